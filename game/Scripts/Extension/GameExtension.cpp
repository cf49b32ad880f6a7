/*
 * Shows, hides and moves level objects, and runs actions later on behalf of an owner component.
 * The waits first check that the owner is active, then hand over to the scheduler or, for the end
 * of the frame, to one shared runner object that checks the owner again before it acts. The moves
 * build a tween, attach the completion callback and tell the object's IMovedByLevel, if it has
 * one. The countdown is a routine that does nothing until the caller starts it.
 */
#include "Scripts/Extension/GameExtension.h"

#include "Scripts/DataManager/GameModel.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"

#include <cmath>

using namespace engine;

namespace {
bool activeOwner(const Component* owner) {
    return owner && owner->isAlive() && owner->gameObject() && owner->gameObject()->activeInHierarchy();
}

// Runs queued actions in the late phase of the frame they were queued in.
class EndOfFrameRunner : public Component {
public:
    struct Item {
        Weak<Component> owner;
        // The owner's count when the action was queued. A different count later means the owner
        // was switched off in between, even if it is active again by then.
        uint32_t deactivations;
        std::function<void()> action;
    };
    std::vector<Item> items;
    void LateUpdate() override {
        // The list is moved out first, so an action that queues another one adds to the emptied
        // member and not to the vector being looped over; the new one waits for the next
        // LateUpdate.
        auto now = std::move(items);
        items.clear();
        for (Item& i : now) {
            Component* o = i.owner.get();
            if (!activeOwner(o) || o->gameObject()->deactivationCount() != i.deactivations) continue;
            i.action();
        }
    }
    static EndOfFrameRunner& get() {
        // Held weakly, so if the runner object is ever destroyed the next call builds a new one.
        static Weak<EndOfFrameRunner> runner;
        if (EndOfFrameRunner* r = runner.get()) return *r;
        Object* o = Object::Create("__EndOfFrame", World::get().persistentRoot());
        EndOfFrameRunner* r = o->AddComponent<EndOfFrameRunner>();
        runner = Weak<EndOfFrameRunner>(r);
        return *r;
    }
};

Routine countDown(int64_t timeLeft, std::function<void(int64_t)> report) {
    // The end time is fixed once and the rest is measured against it, so late wake-ups don't add
    // up. With timeLeft 3 and waits of 1.02 s the reports are 3, 2 (1.98 left), 1 (0.96) and 0
    // (-0.06).
    const double target = Time::realtimeSinceStartup() + static_cast<double>(timeLeft);
    if (report) report(timeLeft);
    double left = target - Time::realtimeSinceStartup();
    while (left > 0) {
        co_await WaitSeconds{1.0};
        left = target - Time::realtimeSinceStartup();
        if (report) report(GameExtension::RoundHalfEven(left));
    }
}
} // namespace

SequencePtr GameExtension::sqCharacter;

void GameExtension::Show(Object* o) { if (o) o->SetActive(true); }
void GameExtension::Show(Component* c) { if (c && c->gameObject()) c->gameObject()->SetActive(true); }
void GameExtension::Hide(Object* o) { if (o) o->SetActive(false); }
void GameExtension::Hide(Component* c) { if (c && c->gameObject()) c->gameObject()->SetActive(false); }

void GameExtension::ChangeAlpha(Graphic* g, float a) {
    if (g) g->color.a = a;
}

int64_t GameExtension::RoundHalfEven(double v) {
    // Floor keeps frac in [0, 1) for negative values too: -0.06 gives f = -1 and frac = 0.94, so
    // 0. A tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    double f = std::floor(v);
    double frac = v - f;
    auto r = static_cast<int64_t>(f);
    if (frac > 0.5) return r + 1;
    if (frac < 0.5) return r;
    return (r % 2 == 0) ? r : r + 1;
}

Routine GameExtension::StartCountDownTimer(int64_t timeLeft, std::function<void(int64_t)> report) {
    return countDown(timeLeft, std::move(report));
}

TaskHandle GameExtension::WaitNewFrame(Component* owner, std::function<void()> action) {
    if (!activeOwner(owner)) return {};
    return Scheduler::NextFrame(owner, std::move(action));
}

bool GameExtension::WaitEndFrame(Component* owner, std::function<void()> action) {
    if (!activeOwner(owner) || !action) return false;
    EndOfFrameRunner::get().items.push_back({Weak<Component>(owner), owner->gameObject()->deactivationCount(), std::move(action)});
    return true;
}

TaskHandle GameExtension::WaitTimeout(Component* owner, std::function<void()> action, float seconds) {
    if (!activeOwner(owner)) return {};
    return Scheduler::After(owner, seconds, std::move(action), TimeMode::Scaled);
}

void GameExtension::FlyInSound(Component* owner) {
    tw::DelayedCall(owner, GameModel::timeWaitItemIn, [] {
        SoundManager::Instance()->PlaySoundAtPoint(Sound::do_vat_bay_vao, -1);
    }, /*ignoreTimeScale=*/true);
}

namespace {
// A draggable the level sends somewhere must not be pulled back by its own slide inside.
void Fly(Component* c, const TweenPtr& t) {
    if (IMovedByLevel* d = c->gameObject()->GetComponent<IMovedByLevel>()) d->FlyBy(t);
}
} // namespace

TweenPtr GameExtension::MoveItem(Component* c, Vec3 pos, std::function<void()> done) {
    if (!c || !c->gameObject()) return nullptr;
    TweenPtr t = tw::Move(c->gameObject(), {pos.x, pos.y, 0}, GameModel::timeItemInOut);
    if (done) t->OnComplete(std::move(done));
    Fly(c, t);
    return t;
}

TweenPtr GameExtension::MoveItemIn(Component* c, Vec3 pos, std::function<void()> done) {
    if (!c || !c->gameObject()) return nullptr;
    Object* o = c->gameObject();
    // Placed outside before it is activated, so it doesn't appear at its old position first.
    o->setPosition(GameModel::PosOut);
    o->SetActive(true);
    TweenPtr t = tw::Move(o, {pos.x, pos.y, 0}, GameModel::timeItemInOut);
    if (done) t->OnComplete(std::move(done));
    FlyInSound(c);
    Fly(c, t);
    return t;
}

TweenPtr GameExtension::MoveItemOut(Component* c, std::function<void()> done) {
    if (!c || !c->gameObject()) return nullptr;
    Object* o = c->gameObject();
    Weak<Object> wo(o);
    TweenPtr t = tw::Move(o, GameModel::PosOut, GameModel::timeItemInOut);
    // The object is hidden before done runs, so done may show it again; the weak reference skips
    // an object that is already gone.
    t->OnComplete([wo, done = std::move(done)] {
        if (Object* obj = wo.get()) obj->SetActive(false);
        if (done) done();
    });
    FlyInSound(c);
    Fly(c, t);
    return t;
}

void GameExtension::LimitDrag(Component* c, float left, float right, float top, float bottom) {
    if (!c || !c->gameObject()) return;
    // A reference, so the clamps write straight to the object. Left and bottom are distances from
    // zero: with left = 100, an x of -150 becomes -100.
    Vec2& p = c->gameObject()->anchoredPosition;
    if (p.x > right) p.x = right;
    if (p.x < -left) p.x = -left;
    if (p.y > top) p.y = top;
    if (p.y < -bottom) p.y = -bottom;
}

// Appends without clearing the list, each child directly before its own descendants; the parent
// itself is not added.
std::vector<Object*>& GameExtension::GetAllChildren(Object* parent, std::vector<Object*>& list) {
    if (!parent) return list;
    for (int i = 0; i < parent->childCount(); ++i) {
        Object* ch = parent->child(i);
        list.push_back(ch);
        GetAllChildren(ch, list);
    }
    return list;
}

std::vector<Object*> GameExtension::GetAllChildren(Object* parent) {
    std::vector<Object*> list;
    GetAllChildren(parent, list);
    return list;
}

std::vector<Object*> GameExtension::GetAllChild(Object* rect) { return GetAllChildren(rect); }
