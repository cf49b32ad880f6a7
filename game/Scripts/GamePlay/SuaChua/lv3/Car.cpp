/*
 * Plays the washing steps on the car: two wipes that share one scratch step and one progress bar,
 * and between them the foam, which is revealed, released and rinsed off bubble by bubble. The
 * caller hands each step a callback that runs when the step is finished.
 */
#include "Scripts/GamePlay/SuaChua/lv3/Car.h"

#include "Scripts/Extension/GameExtension.h"

using namespace engine;

void Car::InitScratch(RubfoilManager* layer, std::function<void()> done, Object* tip, float scale) {
    CleaningSteps::BeginWipe(_quet, this, _done, Bar(), kScratchDone, layer, tip, scale, std::move(done));
}

void Car::InitBanXe(std::function<void()> done, Object* nuoc, float scale) { InitScratch(scBanXe, std::move(done), nuoc, scale); }

void Car::InitNuoc(std::function<void()> done, Object* relau, float scale) { InitScratch(scNuoc, std::move(done), relau, scale); }

// The step binds its own handlers to the layer's meter; these are the same handlers by name.
void Car::OnPauseQuet(RubfoilManager* layer, float progress) { _quet.OnPause(layer, progress); }

void Car::OnProgress(float progress) { _quet.OnProgress(_quet.layer(), progress); }

void Car::ShowBot(Object* posBinhXit) {
    _foam.spots = &bot;
    _foam.revealRadius = kBubbleRadius;
    _foam.releaseLimit = kBubblesLeft;
    _foam.Reveal(posBinhXit);
}

void Car::CheckXitXeDone(std::function<void()> done) {
    _foam.spots = &bot;
    _foam.releaseLimit = kBubblesLeft;
    Weak<Car> self(this);
    // If the car is gone by then, its own part is skipped but done still runs.
    _foam.Release([self, done = std::move(done)] {
        if (Car* c = self.get()) {
            c->ShowScNuoc();
            GameExtension::Hide(c->imgBanXe);
        }
        if (done) done();
    });
}

void Car::ShowScNuoc() {
    if (!scNuoc) return;
    GameExtension::Show(scNuoc->gameObject());
    CleaningSteps::SetInput(scNuoc, false);
}

void Car::HideBot(Object* posBanChai) {
    if (!posBanChai) return;
    for (Image* b : bot)
        if (b && b->gameObject()->activeSelf() && CleaningSteps::Within(b->gameObject(), posBanChai, kBubbleRadius))
            GameExtension::Hide(b);
}

void Car::ChecDoneHideBot(std::function<void()> done) {
    // A single bubble still showing keeps the rinse open; an empty list counts as rinsed.
    for (Image* b : bot)
        if (b && b->gameObject()->activeSelf()) return;
    // From the level, done starts the wipe of the water film, so the bar is shown once that step
    // is set up.
    if (done) done();
    Bar().Show();
}

void Car::GetBotXe(Object* parent) {
    if (!parent) return;
    // The parent's own image is left out. Calls append, so run it once per parent.
    for (Image* im : parent->GetComponentsInChildren<Image>(true))
        if (im->gameObject() != parent) bot.push_back(im);
}
