#include "engine/sdk/consent/consent_dialog.h"

#include "engine/ui/ui.h"

#include <memory>
#include <string>
#include <utility>

namespace engine::sdk::consent {

namespace {
Text* AddLabel(Object* parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size, float fontSize,
               bool bold, Color color) {
    Object* o = Object::Create(name, parent);
    o->anchoredPosition = pos;
    o->setSize(size);
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->bold = bold;
    t->color = color;
    return t;
}

Button* AddButton(Object* parent, const std::string& name, const std::string& label, Vec2 pos, Color fill, Color ink) {
    Object* o = Object::Create(name, parent);
    o->anchoredPosition = pos;
    o->setSize({360, 130});
    o->AddComponent<Image>()->color = fill;
    auto* b = o->AddComponent<Button>();
    Object* l = Object::Create("Label", o);
    l->stretchToParent();
    auto* t = l->AddComponent<Text>();
    t->text = label;
    t->fontSize = 52;
    t->bold = true;
    t->color = ink;
    return b;
}
} // namespace

Object* ShowConsentDialog(std::function<void(Choice)> answered, int layer) {
    Object* root = Object::Create("ConsentDialog");
    root->stretchToParent();
    Object::DontDestroyOnLoad(root);
    root->AddComponent<Overlay>()->layer = layer;
    AddDim(root, 0.7f);

    Object* panel = Object::Create("Panel", root);
    panel->setSize({920, 880});
    panel->AddComponent<Image>()->color = Color{0.98f, 0.97f, 0.94f, 1};

    const Color ink{0.15f, 0.15f, 0.2f, 1};
    AddLabel(panel, "Title", "Your privacy", {0, 330}, {820, 110}, 68, true, ink);
    AddLabel(panel, "Body",
             "We and our ad partners would like to use data from this device to show ads that suit you "
             "and to measure how they do.\n\nThe game plays the same either way.",
             {0, 40}, {800, 440}, 40, false, ink);

    // Both buttons answer through one shared slot, so a double press answers only once.
    auto slot = std::make_shared<std::function<void(Choice)>>(std::move(answered));
    Weak<Object> self(root);
    auto answer = [slot, self](Choice c) {
        auto fn = std::exchange(*slot, nullptr);
        if (!fn) return;
        if (Object* r = self.get()) Object::Destroy(r);
        fn(c);
    };
    AddButton(panel, "BtnDecline", "Decline", {-205, -330}, Color{0.82f, 0.82f, 0.84f, 1}, ink)
        ->onClick.AddListener([answer] { answer(Choice::Decline); });
    AddButton(panel, "BtnAccept", "Accept", {205, -330}, Color{0.2f, 0.62f, 0.34f, 1}, Color::white())
        ->onClick.AddListener([answer] { answer(Choice::Accept); });
    return root;
}

Presenter DialogPresenter(int layer) {
    return [layer](std::function<void(Choice)> answered) { ShowConsentDialog(std::move(answered), layer); };
}

} // namespace engine::sdk::consent
