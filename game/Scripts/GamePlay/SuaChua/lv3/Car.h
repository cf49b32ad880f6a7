// The car being washed: its mud and water-film layers, the foam bubbles, the dirty look of its
// paint and the progress bar of the two wiping steps, with the steps played on them.
#pragma once
#include "Scripts/GamePlay/SuaChua/CleaningSteps.h"
#include "engine/ui/ui.h"

#include <functional>
#include <vector>

class Car : public engine::Component {
public:
    static constexpr float kScratchDone = 0.9f;     // erased fraction, strictly above
    static constexpr float kBubbleRadius = 0.3f;    // world units, nozzle to a bubble
    static constexpr int kBubblesLeft = 7;          // bubbles still hidden at a release that finishes the foam

    RubfoilManager* scBanXe = nullptr;              // mud over the body
    RubfoilManager* scNuoc = nullptr;               // water film, hidden at the start
    engine::Object* frameProgress = nullptr;
    engine::Image* imgFill = nullptr;
    engine::Image* imgBanXe = nullptr;              // the dirty look of the paint
    std::vector<engine::Image*> bot;                // foam bubbles, hidden at the start
    std::function<void()> _done;

    // Scratch steps: `nuoc` (the jet's nozzle, the rag's head) erases, the bar fills, more than
    // 0.9 at a release finishes.
    void InitBanXe(std::function<void()> done, engine::Object* nuoc, float scale);
    void InitNuoc(std::function<void()> done, engine::Object* relau, float scale);
    void OnPauseQuet(RubfoilManager* layer, float progress);
    void OnProgress(float progress);

    void ShowBot(engine::Object* posBinhXit);       // bubbles near the foam nozzle appear
    void CheckXitXeDone(std::function<void()> done);
    void ShowScNuoc();                              // the water film, not yet wipeable
    void HideBot(engine::Object* posBanChai);       // bubbles near the jet's nozzle are rinsed off
    void ChecDoneHideBot(std::function<void()> done);
    void GetBotXe(engine::Object* parent);          // authoring: every image under parent becomes a bubble

    const ScratchSurfaceStep& quet() const { return _quet; }

private:
    void InitScratch(RubfoilManager* layer, std::function<void()> done, engine::Object* tip, float scale);
    ProgressBar Bar() const { return {frameProgress, imgFill}; }
    ScratchSurfaceStep _quet;
    FoamSpotStep _foam;
};
