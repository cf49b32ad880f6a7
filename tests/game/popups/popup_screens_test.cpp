// The result and settings popups drawn headless in both languages: their captions follow the
// language, are drawn, and the popup sits over a dimmed game. `make shots` keeps the pictures.
#include "popup_fixture.h"

#include "Scripts/Popup/LanguageTxt.h"
#include "Scripts/Popup/ResultGame.h"
#include "Scripts/Popup/Setting.h"

#include "harness/screen.h"

#include <algorithm>
#include <map>

namespace {
// A stand-in game screen behind the popup, so the dim has something to darken.
void levelBackdrop() {
    engine::Object* bg = engine::Object::Create("Backdrop");
    bg->sizeDelta = {engine::kCanvasWidth, engine::kCanvasHeight};
    bg->AddComponent<engine::Image>()->color = engine::Color::rgb(0x9ED8F0);
    engine::Object* pizza = engine::Object::Create("Dish", bg);
    pizza->anchoredPosition = {0, -500};
    pizza->sizeDelta = {400, 400};
    pizza->AddComponent<engine::Image>()->sprite = engine::sprites::Emoji("🍕", 256);
}

size_t pixel(int x, int y, int w) { return (static_cast<size_t>(y) * w + x) * 4; }

// Every caption the popup shows now, in tree order.
std::vector<std::string> captionsOf(const engine::Object* popup) {
    std::vector<std::string> out;
    for (engine::Text* t : popup->GetComponentsInChildren<engine::Text>())
        if (!t->text.empty()) out.push_back(t->text);
    return out;
}

std::vector<std::string> drawnTexts() {
    engine::DrawList list;
    engine::BuildDrawList(list);
    std::vector<std::string> out;
    for (const engine::DrawText& t : list.texts()) out.push_back(t.text);
    return out;
}
} // namespace

TEST_F(PopupTest, ResultAndSettingsPopupsDrawInBothLanguages) {
    levelBackdrop();
    model().SetCurrentLevel(0);

    struct Shot { const char* name; const char* popup; int language; bool result; ResultPlay play; };
    const Shot shots[] = {
        {"result_win_en", "win", 0, true, ResultPlay::Win},
        {"result_lose_vi", "lose", 1, true, ResultPlay::Lose},
        {"result_win_vi", "win", 1, true, ResultPlay::Win},
        {"result_lose_en", "lose", 0, true, ResultPlay::Lose},
        {"setting_en", "setting", 0, false, ResultPlay::Win},
        {"setting_vi", "setting", 1, false, ResultPlay::Win},
    };
    std::map<std::string, std::map<int, std::vector<std::string>>> captions;   // popup -> language -> captions
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        model().SetLanguage(s.language);
        engine::Signals::Get<ChangeLanguageSignals>().Dispatch();
        model().levelSaveGame = model().LevelDefault();
        engine::Object* popup = nullptr;
        if (s.result) {
            PopupManager::OpenPopup<ResultGame>([&](ResultGame* p) {
                p->ShowView(engine::sprites::Emoji("🍕", 256), s.play, [] {});
            });
            popup = PopupManager::GetPopup<ResultGame>()->gameObject();
        } else {
            PopupManager::OpenPopup<Setting>();
            popup = PopupManager::GetPopup<Setting>()->gameObject();
        }
        seconds(0.5);

        // Each label with two languages shows the one chosen, and is drawn.
        const std::vector<std::string> drawn = drawnTexts();
        int labels = 0;
        for (LanguageTxt* l : popup->GetComponentsInChildren<LanguageTxt>()) {
            const engine::Text* t = l->GetComponent<engine::Text>();
            ASSERT_NE(t, nullptr) << l->gameObject()->name;
            EXPECT_EQ(t->text, s.language == 1 ? l->txtVietNam : l->txtEnglish) << l->gameObject()->name;
            EXPECT_NE(std::find(drawn.begin(), drawn.end(), t->text), drawn.end()) << "'" << t->text << "' isn't drawn";
            ++labels;
        }
        EXPECT_GT(labels, 0);
        captions[s.popup][s.language] = captionsOf(popup);

        harness::Screen screen;
        const harness::Frame f = screen.draw();
        ASSERT_FALSE(f.rgba.empty());
        // The backdrop's sky blue shows darkened by the dim in the top corner.
        size_t corner = pixel(5, 5, f.width);
        EXPECT_LT(f.rgba[corner + 2], 0xF0 * 0.6);
        // The panel's paper colour fills the panel near its left edge.
        size_t paper = pixel(f.width / 2 - 200, f.height / 2 + 60, f.width);
        EXPECT_GT(f.rgba[paper], 230);
        EXPECT_GT(f.rgba[paper + 1], 220);
        harness::KeepPicture(s.name);
        PopupManager::CloseAllPopup();
    }
    for (const auto& [popup, byLanguage] : captions) {
        SCOPED_TRACE(popup);
        ASSERT_EQ(byLanguage.size(), 2u);
        EXPECT_FALSE(byLanguage.at(0).empty());
        EXPECT_NE(byLanguage.at(0), byLanguage.at(1)) << "the captions don't change with the language";
    }
}
