/*
 * Runs a meal from serving the dish to the win. MucBangSignals leads to ShowView, which readies
 * the pieces of the current level's dish; touching one calls PickFood, and letting go calls
 * LeaveFood, which hides a piece dropped near the mouth and lets the girl chew, laugh and rest.
 * Coming to rest triggers EndTest, and once no piece is left EndMeal follows after a wait and
 * dispatches the win. The counter _meal moves at every start and end, so a wait begun in one meal
 * cannot finish another.
 */
#include "Scripts/GamePlay/MucBang/BgMucBang.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/Utils/MonoSingleton.h"
#include "Scripts/Sounds/SoundManager.h"

#include "engine/log/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"

using namespace engine;

namespace {
constexpr const char* kSoundHaMom = "sound_ingame/nhan_Vat/nhan_Vat_ha_mom";
constexpr const char* kSoundNhai = "sound_ingame/nhan_Vat/nha_vat_nhai";
constexpr const char* kSoundCuoi = "sound_ingame/nhan_Vat/nv_cuoi";

// The value serves as an index into the animation list of GirlSkeleton, so the enum and that list
// must keep the same order.
int anim(AnimGirl a) { return static_cast<int>(a); }
} // namespace

GameModel& BgMucBang::model() const { return Singleton<GameModel>::Instance(); }

// MakeTemplate puts this component on the root and hides only the child bg, so the listener stays
// registered between meals.
void BgMucBang::OnEnable() { Signals::Get<MucBangSignals>().AddListener(this, &BgMucBang::ShowView); }

void BgMucBang::OnDisable() { Signals::Get<MucBangSignals>().RemoveListener(this, &BgMucBang::ShowView); }

// May run again for the same dish: eaten pieces come back, and every piece can be dragged again.
void BgMucBang::ShowView() {
    ++_meal;
    if (_sqMuc) _sqMuc->Kill();
    _sqMuc = nullptr;
    GameExtension::Show(bg);
    GameExtension::SetAnimSkeleton(characterGirl, anim(AnimGirl::Idle), true);

    const int level = model().CurrentLevel();
    // The listeners hold weak references and check them on each touch, so they neither keep the
    // scene or a piece alive nor use one that is gone.
    Weak<BgMucBang> self(this);
    for (FoodMucInfo& info : foodMuc) {
        if (info.level == level) {
            for (FoodMuc* piece : info.foodMuc) {
                if (!piece) continue;
                piece->SetDrag(true);
                GameExtension::Show(piece);
                // One pair of listeners per piece, however often the dish is served.
                piece->onPointerDown.RemoveAllListeners();
                piece->onPointerUp.RemoveAllListeners();
                Weak<FoodMuc> w(piece);
                piece->onPointerDown.AddListener([self, w] {
                    BgMucBang* s = self.get();
                    if (!s) return;
                    if (FoodMuc* p = w.get()) p->gameObject()->SetAsLastSibling();
                    s->PickFood();
                });
                piece->onPointerUp.AddListener([self, w] {
                    BgMucBang* s = self.get();
                    FoodMuc* p = w.get();
                    if (s && p) s->LeaveFood(p);
                });
            }
        }
        // Reached for every dish, which switches off the one served for an earlier level.
        if (info.doAn) info.doAn->SetActive(info.level == level);
    }
}

// A chewing list still running is not stopped here, so its end test can come while this piece is
// in hand. The piece is still active then, and EndTest does not end the meal.
void BgMucBang::PickFood() {
    GameExtension::SetAnimSkeleton(characterGirl, anim(AnimGirl::HaMieng), true);
    SoundManager::Instance()->PlayGameSound(kSoundHaMom, true);
}

void BgMucBang::LeaveFood(FoodMuc* food) {
    if (!food) return;
    GameExtension::SetAnimSkeleton(characterGirl, anim(AnimGirl::Idle), true);
    Vec3 a = food->gameObject()->position();
    Vec3 b = miengGirl ? miengGirl->position() : Vec3{};
    const float dx = a.x - b.x, dy = a.y - b.y;
    // Compares squares, and z is ignored. An offset of 1.2 and 1.5 gives 1.44 + 2.25 = 3.69,
    // within 2 * 2 = 4, so the piece is eaten; 1.5 and 1.5 gives 4.5 and it is not.
    if (dx * dx + dy * dy <= kEatDistance * kEatDistance) {
        PlayGirlList({anim(AnimGirl::Nhai), anim(AnimGirl::Cuoi), anim(AnimGirl::Idle)});
        GameExtension::Hide(food);
    } else {
        SoundManager::Instance()->OffSound();
    }
    // Runs for eaten pieces too, so that they are back in place when ShowView shows them again.
    food->ResetPosAnChor();
}

// Starts the first animation at once and each later one after the length of the one before it. A
// piece eaten while she still chews replaces the list, and with it the pending end test; the new
// list brings its own.
void BgMucBang::PlayGirlList(const std::vector<int>& numbers) {
    if (_sqGirl) _sqGirl->Kill();
    _sqGirl = nullptr;
    Skeleton* girl = characterGirl;
    if (!girl || numbers.empty()) return;
    auto play = [this](int n) {
        GameExtension::SetAnimSkeleton(characterGirl, n, false);
        OnGirlAnimStart(n);
    };
    _sqGirl = tw::Seq(this);
    play(numbers[0]);
    for (size_t k = 1; k < numbers.size(); ++k) {
        _sqGirl->AppendInterval(girl->AnimationDuration(numbers[k - 1]));
        const int n = numbers[k];
        _sqGirl->AppendCallback([play, n] { play(n); });
    }
}

void BgMucBang::OnGirlAnimStart(int index) {
    switch (static_cast<AnimGirl>(index)) {
    case AnimGirl::Nhai: SoundManager::Instance()->PlayGameSound(kSoundNhai, false); break;
    case AnimGirl::Cuoi: SoundManager::Instance()->PlayGameSound(kSoundCuoi, false); break;
    case AnimGirl::Idle:
        // The list started the rest animation unlooped, so it is set again with looping. Calling
        // SetAnimSkeleton directly, not through the list, keeps this case from triggering itself.
        GameExtension::SetAnimSkeleton(characterGirl, anim(AnimGirl::Idle), true);
        EndTest();
        break;
    default: break;
    }
}

void BgMucBang::EndTest() {
    const int level = model().CurrentLevel();
    for (const FoodMucInfo& info : foodMuc) {
        if (info.level != level) continue;
        for (const FoodMuc* piece : info.foodMuc)
            if (piece && piece->IsActive()) return;
        // Replaces a wait already running, so at most one win is pending.
        if (_sqMuc) _sqMuc->Kill();
        const unsigned meal = _meal;
        _sqMuc = tw::Seq(this);
        _sqMuc->AppendInterval(kWinDelay);
        _sqMuc->AppendCallback([this, meal] { EndMeal(meal); });
        return;   // only the first dish of the level counts
    }
}

void BgMucBang::EndMeal(unsigned meal) {
    // A meal whose level was left (the backdrop hidden, another meal begun) has no result.
    if (meal != _meal || !inMeal()) return;
    // From here on a late callback carrying the old number is turned away, so a meal gives one
    // result.
    ++_meal;
    GameExtension::Hide(bg);
    log::info("ShowPopupResult: LeaveFood");
    SoundManager::Instance()->OffSound();
    // Dispatched last: listeners find the backdrop hidden and inMeal() false, and may begin
    // something new.
    Signals::Get<ResultGameSignals>().Dispatch(ResultPlay::Win);
}

// Stops both the wait for the win and the girl's list, whose rest would otherwise run EndTest and
// start a new wait.
void BgMucBang::HideBg() {
    ++_meal;
    if (_sqMuc) _sqMuc->Kill();
    _sqMuc = nullptr;
    if (_sqGirl) _sqGirl->Kill();
    _sqGirl = nullptr;
    GameExtension::Hide(bg);
}

// ---- authored content ------------------------------------------------------------------------

SkeletonDataRef BgMucBang::GirlSkeleton() {
    // Built on first use and shared by every girl made from the template.
    static const SkeletonDataRef data = [] {
        auto d = std::make_shared<SkeletonData>();
        d->name = "character_girl";
        d->baseSprite = sprites::Emoji("🙂", 256);
        // In AnimGirl order.
        d->animations = {
            {"cuoi", 1.0f, Motion::Frames, 0, {sprites::Emoji("😄", 256), sprites::Emoji("😆", 256)}, nullptr},
            {"ha_mieng", 0.8f, Motion::Pulse, 0.08f, {}, sprites::Emoji("😮", 256)},
            {"idle", 1.6f, Motion::Bob, 0.04f, {}, sprites::Emoji("🙂", 256)},
            {"nhai", 1.2f, Motion::Frames, 0, {sprites::Emoji("😋", 256), sprites::Emoji("😌", 256)}, nullptr},
        };
        return SkeletonDataRef(d);
    }();
    return data;
}

Template BgMucBang::MakeTemplate(std::vector<FoodMucDish> dishes) {
    return Template{"BgMucBang", [dishes = std::move(dishes)](Object& root) {
        root.stretchToParent();
        auto* scene = root.AddComponent<BgMucBang>();

        Object* bg = Object::Create("Bg", &root);
        bg->stretchToParent();
        auto* wall = bg->AddComponent<Image>();
        wall->color = Color::rgb(0xFFE3EC);   // takes the finger: nothing of the level below is touched

        Object* table = Object::Create("Table", bg);
        table->anchoredPosition = {0, -520};
        table->sizeDelta = {1080, 880};
        table->AddComponent<Image>()->sprite = sprites::RoundedRect(Color::rgb(0xC98B5B), {540, 440}, 30);
        table->GetComponent<Image>()->raycastTarget = false;

        Object* girlObj = Object::Create("CharacterGirl", bg);
        girlObj->anchoredPosition = {0, 380};
        girlObj->sizeDelta = {560, 560};
        auto* girl = girlObj->AddComponent<Skeleton>();
        girl->skeletonDataAsset = GirlSkeleton();
        // Has to match an animation name in GirlSkeleton.
        girl->startingAnimation = "idle";
        girl->startingLoop = true;
        Object* bow = Object::Create("Bow", girlObj);
        bow->anchoredPosition = {150, 250};
        bow->sizeDelta = {200, 200};
        auto* bowImg = bow->AddComponent<Image>();
        bowImg->sprite = sprites::Emoji("🎀", 256);
        bowImg->preserveAspect = true;
        bowImg->raycastTarget = false;

        // The mouth sits on the face's lower half.
        Object* mouth = Object::Create("MiengGirl", girlObj);
        mouth->anchoredPosition = {0, -120};
        mouth->sizeDelta = {120, 60};

        scene->bg = bg;
        scene->miengGirl = mouth;
        scene->characterGirl = girl;
        for (const FoodMucDish& d : dishes) {
            if (!d.dish) continue;
            Object* dishRoot = Instantiate(d.dish, bg);
            if (!dishRoot) continue;
            FoodMucInfo info;
            info.level = d.level;
            info.doAn = dishRoot;
            // The argument includes inactive children, so pieces authored hidden are collected as
            // well.
            info.foodMuc = dishRoot->GetComponentsInChildren<FoodMuc>(true);
            scene->foodMuc.push_back(std::move(info));
            dishRoot->SetActive(false);
        }
        bg->SetActive(false);
    }};
}
