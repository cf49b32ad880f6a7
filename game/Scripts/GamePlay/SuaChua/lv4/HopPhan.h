// The powder compact itself: its dust and rim layers, the gel, the foam the toothbrush works up,
// the water drops left by the rinse, its progress bar, and the cleaning steps played on them.
#pragma once
#include "Scripts/GamePlay/SuaChua/CleaningSteps.h"
#include "engine/ui/ui.h"

#include <functional>
#include <vector>

class HopPhan : public engine::Component {
public:
    static constexpr float kScratchDone = 0.9f;     // erased fraction, strictly above
    static constexpr float kFoamRadius = 0.2f;      // world units, toothbrush head to a foam spot
    static constexpr float kRinseRadius = 0.3f;     // world units, spray nozzle to a foam image
    static constexpr int kFoamLeft = 10;            // spots still hidden at a release that finishes the foam
    static constexpr float kFadeTime = 0.5f;

    RubfoilManager* scBui = nullptr;                // dust inside
    RubfoilManager* scBuiVien = nullptr;            // dust on the rim
    std::vector<RubfoilManager*> scGiotNuoc;        // water drops, hidden at the start
    engine::Object* frameProgress = nullptr;
    engine::Image* imgFill = nullptr;
    engine::Object* parentBot = nullptr;            // where the worked-up foam goes
    engine::Image* imgBanHop = nullptr;             // the grimy look
    engine::Image* imgGel = nullptr;                // the poured gel, hidden at the start
    engine::Image* imgKhay = nullptr;               // the puff tray
    std::vector<engine::Image*> bot;                // foam spots, hidden at the start
    engine::Image* botTemplate = nullptr;
    std::vector<engine::Image*> _bots;              // every foam image shown while brushing
    std::function<void()> _done;
    engine::SequencePtr _sq;
    float _progressLau = 0;

    void OnEnable() override;                       // dust layers take no wiping until their step

    // Scratch steps on the dust and the rim: `nuoc` erases, the bar fills, more than 0.9 at a
    // release finishes.
    void InitBui(std::function<void()> done, engine::Object* nuoc, float scale);
    void InitBuiVien(std::function<void()> done, engine::Object* nuoc, float scale);
    void OnPauseQuet(RubfoilManager* layer, float progress);
    void OnProgress(float progress);

    void ShowGel();
    bool IsShowGel() const;
    void ShowBot(engine::Object* dauTool);          // the toothbrush works the gel into foam
    void CheckCoHopDone(std::function<void()> done);
    void HideBot(engine::Object* dauBinh);          // the spray rinses foam away
    void ChecDoneHideBot(std::function<void()> done);

    // The pad wipes up the two water-drop layers; their mean above 0.9 at a release finishes.
    void InitGiotNuoc(std::function<void()> done, engine::Object* nuoc, float scale);
    void OnProgressLauNuoc(float progress);
    void OnPauseLauNuoc(float progress);

    void KeoKhayPhan();                             // the puff tray out
    void GetBotXe(engine::Object* parent);          // authoring: every image under parent becomes a foam spot

    const ScratchSurfaceStep& quet() const { return _quet; }

private:
    void InitScratch(RubfoilManager* layer, std::function<void()> done, engine::Object* tip, float scale);
    ProgressBar Bar() const { return {frameProgress, imgFill}; }
    ScratchSurfaceStep _quet;                       // the dust and rim steps
};
