#include "Scripts/GamePlay/GameScene.h"

#include "Scripts/DataManager/GlobalDataManager.h"
#include "Scripts/SDK/FirebaseConfig/FirebaseRemoteConfig.h"
#include "Scripts/GamePlay/Drag/DragItem.h"
#include "Scripts/GamePlay/GameManager.h"
#include "Scripts/GamePlay/LevelHintBoards.h"
#include "Scripts/GamePlay/PopupAdSpace.h"
#include "Scripts/GamePlay/MucBang/Lv1/LevelOneData.h"
#include "Scripts/GamePlay/MucBang/Lv1/PizzaDish.h"
#include "Scripts/GamePlay/MucBang/Lv1/PizzaLevels.h"
#include "Scripts/GamePlay/MucBang/Level2/LevelTwoData.h"
#include "Scripts/GamePlay/MucBang/MucBangLevels.h"
#include "Scripts/GamePlay/MucBang/Lv4/Lv4MucLevels.h"
#include "Scripts/GamePlay/MucBang/lv3/Lv3MucLevels.h"
#include "Scripts/GamePlay/Clean/CleanLevels.h"
#include "Scripts/GamePlay/SuaChua/CarCompactLevels.h"
#include "Scripts/GamePlay/SuaChua/RepairLevels.h"
#include "Scripts/GamePlay/XapXep/SortLevels.h"
#include "Scripts/LoadingScene/SceneList.h"
#include "Scripts/LoadingScene/SceneLoader.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/Popup/PauseGame.h"
#include "Scripts/Popup/RewardedWait.h"
#include "Scripts/Popup/StoreData.h"
#include "Scripts/Popup/PopupLayer.h"
#include "Scripts/SDK/Ads/AdsManager.h"
#include "Scripts/SDK/Ads/AdsRules.h"
#include "Scripts/SDK/Firebase/AppsFlyerUtils.h"
#include "Scripts/SDK/Firebase/FirebaseUtils.h"
#include "Scripts/Sounds/SoundButton.h"
#include "Scripts/Sounds/SoundManager.h"

#include "engine/core/world.h"
#include "engine/ui/ui.h"

using namespace engine;

namespace GameScene {

namespace {
// Every shipped level in play order, with the dish the eating scene serves for cooking levels.
struct Shipped {
    ItemLevelData entry;
    engine::Template dish;      // empty for levels that aren't cooking levels
};

std::vector<Shipped> ShippedLevels() {
    std::vector<Shipped> out;
    for (ItemLevelData& e : SortLevelCatalogue()) out.push_back({std::move(e), {}});
    out.push_back({PizzaLevelEntry(), PizzaDishTemplate<FoodMuc>()});
    for (ItemLevelData& e : Lv3MucCatalogue()) out.push_back({std::move(e), Lv3MucDish<FoodMuc>()});
    std::vector<ItemLevelData> cooking = MucBangLevelCatalogue();   // shrimp, hamburger
    if (cooking.size() == 2) {
        out.push_back({cooking[0], ShrimpDishTemplate<FoodMuc>()});
        out.push_back({cooking[1], BurgerDishTemplate<FoodMuc>()});
    }
    for (ItemLevelData& e : RepairLevelCatalogue()) out.push_back({std::move(e), {}});   // scooter, bicycle
    for (ItemLevelData& e : Lv4MucCatalogue()) out.push_back({std::move(e), Lv4MucDish<FoodMuc>()});
    for (ItemLevelData& e : CarCompactLevelCatalogue()) out.push_back({std::move(e), {}});   // car, powder compact
    for (ItemLevelData& e : CleanLevelCatalogue()) out.push_back({std::move(e), {}});        // room, table, pet bath
    for (size_t i = 0; i < out.size(); ++i) out[i].entry.level = static_cast<int>(i);   // place in the flat catalogue
    return out;
}
} // namespace

std::shared_ptr<LevelData> LevelCatalogue() {
    auto data = std::make_shared<LevelData>();
    // Two levels a row, in play order.
    LevelGroupInfo row;
    for (Shipped& s : ShippedLevels()) {
        row.levelGroup.push_back(std::move(s.entry));
        if (row.levelGroup.size() == 2) {
            data->levels.push_back(std::move(row));
            row = {};
        }
    }
    if (!row.levelGroup.empty()) data->levels.push_back(std::move(row));
    return data;
}

std::vector<FoodMucDish> MucBangDishes() {
    std::vector<FoodMucDish> dishes;
    for (Shipped& s : ShippedLevels())
        if (s.dish) dishes.push_back({s.entry.level, std::move(s.dish)});
    return dishes;
}

namespace {

constexpr Color kBar = Color::rgb(0xFFF6E5);
constexpr Color kBarEdge = Color::rgb(0xE8A85C);
constexpr Color kInk = Color::rgb(0x5A3A22);

Button* roundButton(Object* parent, const std::string& name, const std::string& emoji, Vec2 pos, Color fill,
                    SoundBtn click = SoundBtn::BaseButton) {
    Image* img = popup_ui::Panel(parent, name, pos, {112, 112}, fill, Color::white(), 56);
    popup_ui::Icon(img->gameObject(), "Icon", emoji, {}, 72);
    Button* b = img->gameObject()->AddComponent<Button>();
    AddSoundButton(b, click);
    return b;
}

// One row at the very top, so the level below keeps all of its space: home and replay, the
// countdown, then hint, pause and skip.
Object* buildGamePlayUi(Object* canvas, GameManager* gm) {
    Object* ui = popup_ui::Node(canvas, "UIGamePlay", {}, {});
    ui->stretchToParent();

    Image* timer = popup_ui::Panel(ui, "Timer", {-55, 870}, {290, 112}, kBar, kBarEdge, 56);
    timer->raycastTarget = false;
    popup_ui::Icon(timer->gameObject(), "Clock", "⏰", {-95, 0}, 72);
    Object* txt = popup_ui::Node(timer->gameObject(), "TxtTimeLeft", {35, 0}, {200, 100});
    gm->txtTimeLeft = txt->AddComponent<Text>();
    gm->txtTimeLeft->text = "02:15";
    gm->txtTimeLeft->fontSize = 56;
    gm->txtTimeLeft->bold = true;
    gm->txtTimeLeft->color = kInk;

    Weak<GameManager> w(gm);
    auto bind = [w](Button* b, void (GameManager::*fn)()) {
        b->onClick.AddListener([w, fn] {
            if (GameManager* g = w.get()) (g->*fn)();
        });
    };
    bind(roundButton(ui, "BtnBack", "🏠", {-475, 870}, Color::rgb(0x4AA8F0), SoundBtn::ButtonBack), &GameManager::BackMenu);
    bind(roundButton(ui, "BtnReplay", "🔄", {-345, 870}, Color::rgb(0x5CC44E)), &GameManager::Replay);
    Button* hint = roundButton(ui, "BtnHint", "💡", {195, 870}, Color::rgb(0xFFA928));
    bind(hint, &GameManager::ShowHint);
    gm->btnHint = hint;
    // Pause opens the pause with its skip and "give up"; a tap on the countdown opens the plain
    // pause, the level's picture and "resume".
    bind(roundButton(ui, "BtnPause", "⏸️", {335, 870}, Color::rgb(0xFF8A5B)), &GameManager::PauseGame2);
    bind(roundButton(ui, "BtnSkip", "⏭️", {475, 870}, Color::rgb(0xB58BE8)), &GameManager::NextLevelPopup);
    timer->raycastTarget = true;
    Button* timerButton = timer->gameObject()->AddComponent<Button>();
    AddSoundButton(timerButton, SoundBtn::BaseButton);
    bind(timerButton, &GameManager::PauseGame);
    // The row's full width, buttons and all: nothing the player drops may settle under it.
    DragItem::ReserveStrip(popup_ui::Node(ui, "ButtonRow", {0, 870}, {kCanvasWidth, 112}));
    return ui;
}

// The service singletons live on objects of their own at the top of the scene (they are kept
// across scene loads, which takes their whole top object along), made when the scene wakes
// unless an earlier scene already made them.
//
// Remote configuration wakes before the pacing gate, which reads its capping time once, when it
// starts: the analytics check and the fetch both answer through the main-thread queue, drained
// at the start of the next frame, before anything made in this one starts.
class SceneServices : public Component {
public:
    void Awake() override {
        FirebaseUtils::Ins();
        FirebaseRemoteConfig::Ins();
        AppsFlyerUtils::Ins();
        if (!World::get().FindFirst<AdsManager>(true)) Instantiate(AdsManager::DefaultTemplate(), nullptr);
        AdsRules::Ins();
    }
};

} // namespace

Template MakeTemplate(std::shared_ptr<LevelData> catalogue, std::vector<FoodMucDish> dishes) {
    return Template{"GameScene", [catalogue, dishes](Object& root) {
        root.stretchToParent();

        Object* canvas = Object::Create("Canvas", &root);
        canvas->stretchToParent();

        Object* dataObj = Object::Create("GlobalDataManager", &root);
        auto* gdm = dataObj->AddComponent<GlobalDataManager>();
        gdm->levelData = catalogue;
        gdm->canvas = canvas;
        gdm->levelOneData = LevelOneData::Default();
        gdm->levelTwoData = LevelTwoData::Authored();
        gdm->storeData = std::make_shared<StoreData>(StoreData{{{5, TypePrice::Ads}, {10, TypePrice::Ads}, {1, TypePrice::Free}}});

        Object* gmObj = Object::Create("GameManager", &root);
        auto* gm = gmObj->AddComponent<GameManager>();

        // Bottom to top: the menu, the level, the eating scene, the level's buttons, popups.
        gm->menu = Instantiate(Menu::MakeTemplate(), canvas)->GetComponent<Menu>();
        gm->parentLevel = Object::Create("LevelParent", canvas);
        gm->parentLevel->stretchToParent();
        gm->bgMucBang = Instantiate(BgMucBang::MakeTemplate(dishes), canvas)->GetComponent<BgMucBang>();
        gm->uiGamePlay = buildGamePlayUi(canvas, gm);
        Object* popups = Instantiate(PopupLayerTemplate(AddLevelHintBoards), canvas);
        popups->AddComponent<PopupAdSpace>();
        if (auto* pause = popups->GetComponentInChildren<::PauseGame>(true); pause && pause->btnGiveUp) {
            Weak<GameManager> w(gm);
            pause->btnGiveUp->onClick.AddListener([w] {
                if (GameManager* g = w.get()) g->ShowFailResult();
            });
        }
        Instantiate(RewardedWait::MakeTemplate(), canvas);

        Object::Create("SoundManager", &root)->AddComponent<SoundManager>();
        root.AddComponent<SceneServices>();
    }};
}

Template MakeTemplate() { return MakeTemplate(LevelCatalogue(), MucBangDishes()); }

} // namespace GameScene

namespace SceneList {
Template Scene(int index) {
    switch (index) {
    case kLoading: return SceneLoader::MakeTemplate();
    case kGame: return GameScene::MakeTemplate();
    default: return {};
    }
}
} // namespace SceneList
