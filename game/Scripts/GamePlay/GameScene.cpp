#include "Scripts/GamePlay/GameScene.h"

#include "Scripts/DataManager/GlobalDataManager.h"
#include "Scripts/GamePlay/GameManager.h"
#include "Scripts/GamePlay/PopupAdSpace.h"
#include "Scripts/GamePlay/XapXep/SortLevels.h"
#include "Scripts/LoadingScene/SceneList.h"
#include "Scripts/LoadingScene/SceneLoader.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/Popup/StoreData.h"
#include "Scripts/PopupManager/PopupLayer.h"
#include "Scripts/SDK/Ads/AdsManager.h"
#include "Scripts/SDK/Firebase/FirebaseUtils.h"
#include "Scripts/Sounds/SoundManager.h"

#include "engine/core/world.h"
#include "engine/ui/ui.h"

using namespace engine;

namespace GameScene {

std::shared_ptr<LevelData> LevelCatalogue() {
    auto data = std::make_shared<LevelData>();
    // Two levels a row, in play order; `level` is the place in the flat catalogue.
    int level = 0;
    LevelGroupInfo row;
    for (ItemLevelData e : SortLevelCatalogue()) {
        e.level = level++;
        row.levelGroup.push_back(std::move(e));
        if (row.levelGroup.size() == 2) {
            data->levels.push_back(std::move(row));
            row = {};
        }
    }
    if (!row.levelGroup.empty()) data->levels.push_back(std::move(row));
    return data;
}

std::vector<FoodMucDish> MucBangDishes() { return {}; }

namespace {

constexpr Color kBar = Color::rgb(0xFFF6E5);
constexpr Color kBarEdge = Color::rgb(0xE8A85C);
constexpr Color kInk = Color::rgb(0x5A3A22);

Button* roundButton(Object* parent, const std::string& name, const std::string& emoji, Vec2 pos, Color fill) {
    Image* img = popup_ui::Panel(parent, name, pos, {130, 130}, fill, Color::white(), 65);
    popup_ui::Icon(img->gameObject(), "Icon", emoji, {}, 84);
    return img->gameObject()->AddComponent<Button>();
}

// Countdown at the top, the level's buttons around it.
Object* buildGamePlayUi(Object* canvas, GameManager* gm) {
    Object* ui = popup_ui::Node(canvas, "UIGamePlay", {}, {});
    ui->stretchToParent();

    Image* timer = popup_ui::Panel(ui, "Timer", {0, 860}, {320, 120}, kBar, kBarEdge, 56);
    timer->raycastTarget = false;
    popup_ui::Icon(timer->gameObject(), "Clock", "⏰", {-100, 0}, 80);
    Object* txt = popup_ui::Node(timer->gameObject(), "TxtTimeLeft", {40, 0}, {220, 100});
    gm->txtTimeLeft = txt->AddComponent<Text>();
    gm->txtTimeLeft->text = "02:15";
    gm->txtTimeLeft->fontSize = 60;
    gm->txtTimeLeft->bold = true;
    gm->txtTimeLeft->color = kInk;

    Weak<GameManager> w(gm);
    auto bind = [w](Button* b, void (GameManager::*fn)()) {
        b->onClick.AddListener([w, fn] {
            if (GameManager* g = w.get()) (g->*fn)();
        });
    };
    bind(roundButton(ui, "BtnBack", "🏠", {-450, 860}, Color::rgb(0x4AA8F0)), &GameManager::BackMenu);
    bind(roundButton(ui, "BtnReplay", "🔄", {-300, 860}, Color::rgb(0x5CC44E)), &GameManager::Replay);
    Button* hint = roundButton(ui, "BtnHint", "💡", {300, 860}, Color::rgb(0xFFA928));
    bind(hint, &GameManager::ShowHint);
    gm->btnHint = hint;
    bind(roundButton(ui, "BtnPause", "⏸️", {450, 860}, Color::rgb(0xFF8A5B)), &GameManager::PauseGame);
    bind(roundButton(ui, "BtnSkip", "⏭️", {450, 710}, Color::rgb(0xB58BE8)), &GameManager::NextLevelPopup);
    return ui;
}

// The service singletons live on objects of their own at the top of the scene (they are kept
// across scene loads, which takes their whole top object along), made when the scene wakes
// unless an earlier scene already made them.
class SceneServices : public Component {
public:
    void Awake() override {
        FirebaseUtils::Ins();
        if (!World::get().FindFirst<AdsManager>(true)) Instantiate(AdsManager::DefaultTemplate(), nullptr);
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
        gdm->storeData = std::make_shared<StoreData>(StoreData{{{5, TypePrice::Ads}, {10, TypePrice::Ads}, {1, TypePrice::Free}}});

        Object* gmObj = Object::Create("GameManager", &root);
        auto* gm = gmObj->AddComponent<GameManager>();

        // Bottom to top: the menu, the level, the eating scene, the level's buttons, popups.
        gm->menu = Instantiate(Menu::MakeTemplate(), canvas)->GetComponent<Menu>();
        gm->parentLevel = Object::Create("LevelParent", canvas);
        gm->parentLevel->stretchToParent();
        gm->bgMucBang = Instantiate(BgMucBang::MakeTemplate(dishes), canvas)->GetComponent<BgMucBang>();
        gm->uiGamePlay = buildGamePlayUi(canvas, gm);
        Instantiate(PopupLayerTemplate(), canvas)->AddComponent<PopupAdSpace>();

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
