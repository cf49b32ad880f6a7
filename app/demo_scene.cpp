/*
 * Builds a small scene object by object and starts a second, separate level scene. The pieces work
 * on one another through listeners: the button starts the cat's laugh, the end of the laugh puts
 * the cat back to idle, and the toggle enables or disables the button. Listeners that touch
 * another object hold it through a Weak handle and test it first, so one that has been destroyed
 * is skipped. Press sounds go through a single callback shared by the whole file, which may be
 * left empty.
 */
#include "demo_scene.h"

#include "Scripts/GamePlay/DemoLevel.h"
#include "engine/core/world.h"
#include "engine/time/scheduler.h"

#include "engine/core/world.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/ui.h"

using namespace engine;

namespace {

std::function<void()> g_pressSound;

// Calling an empty std::function throws std::bad_function_call, so a press before
// SetDemoPressSound is just silent.
void pressSound() {
    if (g_pressSound) g_pressSound();
}

// Follows the finger: screen pixels back into canvas units.
class DemoDrag : public Component, public IPointerDownHandler, public IDragHandler {
public:
    void OnPointerDown(PointerEventData&) override { pressSound(); }
    // With a canvas scale of 0.5, a 10 pixel drag moves the object 20 canvas units. Without the
    // division it would lag behind or outrun the finger whenever the scale isn't 1.
    void OnDrag(PointerEventData& e) override { gameObject()->anchoredPosition += e.delta / Screen::canvasScale(); }
};

Object* node(const std::string& name, Object* parent, Vec2 pos, Vec2 size) {
    Object* o = Object::Create(name, parent);
    o->anchoredPosition = pos;
    o->sizeDelta = size;
    return o;
}

// Turns preserveAspect on for every caller; the button and the toggle box switch it off again
// below, so that their rectangles are filled whatever the sprite's proportions.
Image* image(const std::string& name, Object* parent, Vec2 pos, Vec2 size, SpriteRef sprite) {
    auto* img = node(name, parent, pos, size)->AddComponent<Image>();
    img->sprite = std::move(sprite);
    img->preserveAspect = true;
    return img;
}

Text* label(const std::string& name, Object* parent, Vec2 pos, Vec2 size, const std::string& s, float fontSize) {
    auto* t = node(name, parent, pos, size)->AddComponent<Text>();
    t->text = s;
    t->fontSize = fontSize;
    return t;
}

SkeletonDataRef catData() {
    auto d = std::make_shared<SkeletonData>();
    d->name = "demo_cat";
    d->baseSprite = sprites::Emoji("🐱", 256);
    d->animations = {
        {"idle", 1.2f, Motion::Bob, 0.06f, {}, nullptr},
        {"laugh", 0.4f, Motion::Frames, 0, {sprites::Emoji("😸", 256), sprites::Emoji("😹", 256)}, nullptr},
    };
    return d;
}

void build(Object& root) {
    root.stretchToParent();

    auto* bg = node("Background", &root, {}, {})->AddComponent<Image>();
    bg->gameObject()->stretchToParent();
    bg->color = Color::rgb(0xFFF3E0);
    // The background covers the whole root, so it is kept out of pointer hits.
    bg->raycastTarget = false;

    label("Title", &root, {0, 780}, {900, 120}, "tidyhands", 96)->bold = true;

    // A skeleton with two animations: the button below makes it laugh for a while.
    Object* catObj = node("Cat", &root, {0, 320}, {360, 360});
    auto* cat = catObj->AddComponent<Skeleton>();
    cat->skeletonDataAsset = catData();
    cat->startingAnimation = "idle";
    cat->startingLoop = true;
    Weak<Skeleton> catRef(cat);
    // Only the end of "laugh" leads back to "idle". The name test keeps any other completed
    // animation from restarting idle.
    cat->onComplete.AddListener([catRef](const std::string& anim) {
        if (anim == "laugh" && catRef) catRef->SetAnimation("idle", true);
    });

    // A tween chain: the star hops, spins and settles, forever.
    Image* star = image("Star", &root, {330, 560}, {160, 160}, sprites::Emoji("⭐"));
    Object* s = star->gameObject();
    // Append adds to the end of the chain, Join runs beside the tween just appended. One lap takes
    // 0.5 + 0.5 + 0.15 + 0.15 + 0.4 = 1.7 seconds. It ends at y 560, 360 degrees and scale 1,
    // which looks the same as the start, so the repeat shows no jump. A change to the star's
    // position must be made in the last AnchorPosY too.
    auto seq = tw::Seq(s);
    seq->Append(tw::AnchorPosY(s, 660, 0.5f)->SetEase(Ease::OutQuad));
    seq->Join(tw::LocalRotate(s, 180, 0.5f, RotateMode::FastBeyond360));
    seq->Append(tw::AnchorPosY(s, 560, 0.5f)->SetEase(Ease::InQuad));
    seq->Join(tw::LocalRotate(s, 360, 0.5f, RotateMode::FastBeyond360));
    seq->Append(tw::Scale(s, 1.2f, 0.15f));
    seq->Append(tw::Scale(s, 1.0f, 0.15f));
    seq->AppendInterval(0.4f);
    seq->SetLoops(-1);

    Image* berry = image("Strawberry", &root, {-280, -180}, {200, 200}, sprites::Emoji("🍓", 256));
    berry->gameObject()->AddComponent<DemoDrag>();

    Image* btnImg = image("BtnLaugh", &root, {0, -520}, {460, 150},
                          sprites::RoundedRect(Color::rgb(0x4CAF50), {460, 150}, 40));
    btnImg->preserveAspect = false;
    auto* btn = btnImg->gameObject()->AddComponent<Button>();
    Text* btnLabel = label("Label", btnImg->gameObject(), {}, {440, 140}, "Laugh", 64);
    btnLabel->color = Color::white();
    btnLabel->bold = true;
    btn->onClick.AddListener([catRef] {
        pressSound();
        // Must not loop: the cat goes back to idle through onComplete, once the laugh has played
        // to its end.
        if (catRef) catRef->SetAnimation("laugh", false);
    });

    Image* box = image("Toggle", &root, {-160, -720}, {110, 110}, sprites::RoundedRect(Color::white(), {110, 110}, 20, Color::rgb(0x555555), 6));
    box->preserveAspect = false;
    Image* check = image("Check", box->gameObject(), {}, {90, 90}, sprites::Emoji("✔️"));
    // The check mark lies on top of the box. With its own hits off, a press there is left to the
    // box, which carries the Toggle.
    check->raycastTarget = false;
    auto* toggle = box->gameObject()->AddComponent<Toggle>();
    toggle->graphic = check;
    Text* state = label("ToggleLabel", &root, {90, -720}, {360, 110}, " BẬT", 64);
    state->align = TextAlign::Left;
    Weak<Text> stateRef(state);
    Weak<Button> btnRef(btn);
    toggle->onValueChanged.AddListener([stateRef, btnRef](bool on) {
        pressSound();
        if (stateRef) stateRef->text = on ? " BẬT" : " TẮT";
        // Switching the toggle off also blocks the laugh button until it is switched on again.
        if (btnRef) btnRef->interactable = on;
    });

    label("Notice", &root, {0, -860}, {1000, 90}, "Bạn không đủ khóa", 56)->color = Color::rgb(0xC62828);
}

} // namespace

// Only hands over the name and the build function; no object is made here.
engine::Template DemoScene() { return {"Demo", build}; }

void SetDemoPressSound(std::function<void()> playClick) { g_pressSound = std::move(playClick); }

void ShowDemoLevel() {
    engine::Object* root = engine::World::get().LoadScene(DemoLevel::MakeTemplate());
    DemoLevel* level = root->GetComponent<DemoLevel>();
    engine::Weak<DemoLevel> ref(level);
    // ShowView waits for the next frame instead of running inside the load. The level may be gone
    // by then, so the callback asks the weak handle again.
    engine::Scheduler::NextFrame(level, [ref] {
        if (DemoLevel* l = ref.get()) l->ShowView();
    });
}
