/*
 * Turns the level catalogue into recycled rows of buttons and builds the home screen around them.
 * Menu::ShowView switches the screen on and asks LevelScroll for a reload on a new frame. The
 * scroll list then calls back through its delegate for the row count, the height and the rows, and
 * GetCellView passes a group's entries to ItemGroupCellLevel, which hands them on to its ItemLevel
 * buttons. Catalogue and key count are read from GameModel at each use, so no copy here can go
 * stale. MakeTemplate wires the pointers these methods test for null.
 */
#include "Scripts/Menu/Menu.h"

#include "Scripts/DataManager/GameModel.h"
#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Utils/MonoSingleton.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Popup/Setting.h"
#include "Scripts/Popup/PopupLayer.h"
#include "Scripts/PopupManager/PopupManager.h"
#include "Scripts/SDK/Firebase/FirebaseEvent.h"
#include "Scripts/Sounds/SoundButton.h"

using namespace engine;

// ---- rows and the list ---------------------------------------------------------------------

void ItemGroupCellLevel::SetData(const std::vector<ItemLevelData>& entries) {
    // The loop runs over the buttons, not the entries: with two buttons, a group of one entry
    // fills the first and hides the second, and a third entry would find no button and be left
    // out.
    for (size_t k = 0; k < itemLevel.size(); ++k) {
        ItemLevel* item = itemLevel[k];
        if (!item) continue;
        const bool used = k < entries.size();
        item->gameObject()->SetActive(used);
        if (used) item->ShowView(entries[k]);
    }
}

// The list gets its count and rows from this object, so the link is made in Awake, ahead of the
// reload that Menu::ShowView puts off to a new frame.
void LevelScroll::Awake() {
    if (scroll) scroll->delegate = this;
}

void LevelScroll::ReloadDataLevel() {
    GameExtension::WaitNewFrame(this, [this] {
        if (scroll) scroll->ReloadData();
    });
}

const std::vector<LevelGroupInfo>* LevelScroll::groups() {
    // Null while there is no catalogue; GetNumberOfCells then answers 0 and the list stays empty.
    // The result points into the catalogue itself, so it is fetched again on each call instead of
    // being kept.
    const LevelData* c = GameModel::Catalogue();
    return c ? &c->levels : nullptr;
}

int LevelScroll::GetNumberOfCells(ScrollList&) {
    const auto* gs = groups();
    return gs ? static_cast<int>(gs->size()) : 0;
}

float LevelScroll::GetCellSize(ScrollList&, int) { return cellSize; }

Object* LevelScroll::GetCellView(ScrollList& list, int index) {
    Object* cell = list.DequeueCell(rowTemplate);
    const auto* gs = groups();
    // The index is checked before the cast to size_t, since a negative one would become a huge
    // position. On a bad index or a missing catalogue the cell goes back without new data.
    if (!cell || !gs || index < 0 || index >= static_cast<int>(gs->size())) return cell;
    if (auto* row = cell->GetComponent<ItemGroupCellLevel>()) row->SetData((*gs)[static_cast<size_t>(index)].levelGroup);
    return cell;
}

// ---- the menu --------------------------------------------------------------------------------

void Menu::OnEnable() { showKeys(); }

void Menu::Start() {
    if (btnSetting) btnSetting->onClick.AddListener([] { PopupManager::OpenPopup<Setting>(); });
}

// 99 gives "99" and 100 gives "99+", so the text has at most three characters, which showKeys
// relies on when it picks the font size.
std::string Menu::KeyCountText(int keys) { return keys > 99 ? "99+" : std::to_string(keys); }

void Menu::showKeys() {
    if (!txtKey) return;
    txtKey->text = KeyCountText(Singleton<GameModel>::Instance().Key());
    // Two digits fill the box at the authored size; "99+" is drawn smaller to stay inside it.
    if (_keyFontSize <= 0) _keyFontSize = txtKey->fontSize;
    // Scaled from the stored size, not the current one: 64 gives about 46 for "99+", a second call
    // gives 46 again instead of shrinking further, and the text returns to 64 once the count is
    // back to two digits.
    txtKey->fontSize = txtKey->text.size() > 2 ? _keyFontSize * 0.72f : _keyFontSize;
}

// The object is activated first, so that the reload is requested on a live screen.
void Menu::ShowView() {
    gameObject()->SetActive(true);
    GameServices::LogEvent(FirebaseEvent::Event::MENU);
    GameServices::ShowBanner();
    if (levelScroll) levelScroll->ReloadDataLevel();
    // OnEnable has done this already if the screen was hidden, but it doesn't run for a screen
    // that was active all along, so the count is refreshed here too.
    showKeys();
}

void Menu::Hide() { gameObject()->SetActive(false); }

// ---- authored layout -------------------------------------------------------------------------

namespace {

constexpr Color kSky = Color::rgb(0xFFF1DC);
using popup_ui::kInk;
constexpr Color kCard = popup_ui::kWhite;
constexpr Color kCardEdge = popup_ui::kPaperEdge;

// The card is 40 lower than the 560 row, which leaves 20 free above and below it.
constexpr float kCellW = 440, kCellH = 520;

// One level button: card, thumbnail, number badge, price line, lock frame, key mark.
ItemLevel* buildItemLevel(Object* row, const std::string& name, Vec2 pos) {
    // The card is the root of the button and takes the taps. Positions below are measured from its
    // centre, so its corners lie at 220 and 260.
    Image* card = popup_ui::Panel(row, name, pos, {kCellW, kCellH}, kCard, kCardEdge, 48);
    Object* o = card->gameObject();
    auto* item = o->AddComponent<ItemLevel>();
    item->btn = o->AddComponent<Button>();
    AddSoundButton(item->btn);

    item->imgLevel = popup_ui::Icon(o, "ImgLevel", "🧸", {0, 30}, 300);
    item->imgLevel->preserveAspect = true;

    Image* badge = popup_ui::Panel(o, "LevelBadge", {-kCellW / 2 + 70, kCellH / 2 - 60}, {120, 100}, popup_ui::kCoral, kCard, 44);
    // A tap on the number has to reach the card's button beneath it.
    badge->raycastTarget = false;
    Object* lvl = popup_ui::Node(badge->gameObject(), "TxtLevel", {}, {110, 90});
    item->txtLevel = lvl->AddComponent<Text>();
    item->txtLevel->fontSize = 56;
    item->txtLevel->bold = true;
    item->txtLevel->color = Color::white();

    Object* price = popup_ui::Node(o, "TxtKey", {0, -kCellH / 2 + 60}, {kCellW - 40, 80});
    item->txtKey = price->AddComponent<Text>();
    item->txtKey->text = "";      // a free level shows no price
    item->txtKey->fontSize = 50;
    item->txtKey->bold = true;
    item->txtKey->color = popup_ui::kBlue;

    // The lock frame dims the card and shows a padlock; it lets the tap through to the card.
    Object* lock = popup_ui::Node(o, "FrameUnlock", {}, {kCellW, kCellH});
    // Made after the thumbnail, badge and price, so the shade lies over all three; the key mark is
    // added later still and stays bright.
    Image* shade = lock->AddComponent<Image>();
    shade->sprite = sprites::RoundedRect(Color::rgb(0x000000).withAlpha(0.35f), {kCellW, kCellH}, 48,
                                         Color::rgb(0x8A6A50), 10);
    shade->raycastTarget = false;
    popup_ui::Icon(lock, "Lock", "🔒", {0, 40}, 170);
    item->obFrameUnlock = lock;

    item->objHasKey = popup_ui::Icon(o, "HasKey", "🔑", {kCellW / 2 - 60, kCellH / 2 - 60}, 100)->gameObject();
    return item;
}

Template rowTemplate() {
    return Template{"ItemGroupCellLevel", [](Object& root) {
        root.sizeDelta = {1000, 560};
        auto* row = root.AddComponent<ItemGroupCellLevel>();
        // The order of the pushes is the order in which SetData fills the buttons: left, then
        // right. Cards 440 wide centred at -250 and 250 leave 60 between them and 30 at each side
        // of the 1000 wide row.
        row->itemLevel.push_back(buildItemLevel(&root, "ItemLevel0", {-250, 0}));
        row->itemLevel.push_back(buildItemLevel(&root, "ItemLevel1", {250, 0}));
    }};
}

} // namespace

Template Menu::MakeTemplate() {
    return Template{"Menu", [](Object& root) {
        root.stretchToParent();
        auto* menu = root.AddComponent<Menu>();

        Object* bgObj = Object::Create("Bg", &root);
        bgObj->stretchToParent();
        auto* bg = bgObj->AddComponent<Image>();
        bg->color = kSky;

        popup_ui::Icon(&root, "Logo", "🧽", {-295, 790}, 110);
        Object* title = popup_ui::Node(&root, "Title", {20, 790}, {500, 130});
        auto* t = title->AddComponent<Text>();
        t->text = "tidyhands";
        t->fontSize = 80;
        t->bold = true;
        t->color = kInk;

        // Settings, top left.
        Image* set = popup_ui::Panel(&root, "BtnSetting", {-440, 790}, {140, 140}, Color::rgb(0x4AA8F0), Color::white(), 60);
        menu->btnSetting = set->gameObject()->AddComponent<Button>();
        AddSoundButton(menu->btnSetting);
        popup_ui::Icon(set->gameObject(), "Icon", "⚙️", {}, 96);

        // Key count, top right.
        Image* keys = popup_ui::Panel(&root, "Keys", {400, 790}, {220, 120}, Color::rgb(0xFFE27A), kCardEdge, 50);
        // The box only displays the count, so it lets taps pass.
        keys->raycastTarget = false;
        popup_ui::Icon(keys->gameObject(), "Key", "🔑", {-55, 0}, 84);
        Object* k = popup_ui::Node(keys->gameObject(), "TxtKey", {45, 0}, {110, 100});
        menu->txtKey = k->AddComponent<Text>();
        menu->txtKey->fontSize = 64;
        menu->txtKey->bold = true;
        menu->txtKey->color = kInk;

        // The list fills the middle of the screen; the bottom is left to the banner.
        Object* view = popup_ui::Node(&root, "LevelScroll", {0, -20}, {1040, 1400});
        auto* list = view->AddComponent<ScrollList>();
        list->spacing = 20;
        auto* ls = view->AddComponent<LevelScroll>();
        ls->scroll = list;
        ls->rowTemplate = rowTemplate();
        // Has to match the row height set in rowTemplate; with a smaller value the rows would
        // overlap, with a larger one gaps would open.
        ls->cellSize = 560;
        menu->levelScroll = ls;
    }};
}
