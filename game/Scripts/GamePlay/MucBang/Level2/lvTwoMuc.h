// The shrimp level: scrub, rinse, plate, stove, boil, into the pot, cooked, lift with the
// tongs, onto the board, peel (both claws and the tail, in any order), serve; then the eating
// scene takes over. Nothing can fail: a drop that misses leaves the step waiting.
#pragma once
#include "Scripts/GamePlay/BaseLevel.h"
#include "Scripts/GamePlay/MucBang/Level2/FrameBocTom.h"
#include "Scripts/GamePlay/MucBang/Level2/LevelTwoData.h"
#include "Scripts/GamePlay/MucBang/Level2/ShrimpTools.h"
#include "Scripts/GamePlay/MucBang/Level2/Tom.h"

#include "engine/skeleton/skeleton.h"

#include <vector>

class lvTwoMuc : public BaseLevel {
public:
    BepNauTom* bepNauTom = nullptr;
    FrameBocTom* frameBocTom = nullptr;
    engine::Object* bonRua = nullptr;          // wash basin
    engine::Object* diaTomSong = nullptr;      // raw-shrimp plate
    engine::Object* bep = nullptr;             // stove with its pot
    engine::Object* rectkep = nullptr;         // the tongs' rectangle
    engine::Object* diaTomBoc = nullptr;       // serving plate
    engine::Object* miengGirl = nullptr;       // not used by the steps
    engine::Object* thot = nullptr;            // cutting board
    engine::Object* parentTomRua = nullptr;    // the shrimp's parent in the basin
    engine::Object* vatLieuSong = nullptr;     // raw contents of the pot
    engine::Object* vatLieuChin = nullptr;     // cooked contents of the pot
    engine::Object* bgAn = nullptr;            // not used by the steps
    engine::Object* nuocInNoi = nullptr;       // the water in the pot: where the shrimp goes
    engine::Object* progressNau = nullptr;     // cooking bar
    Tom* tom = nullptr;
    BanChai* banChai = nullptr;
    Kep* kep = nullptr;
    VoiNuoc* voi = nullptr;
    ConTomDrag* conTomDrag = nullptr;
    std::vector<ThitTom*> thitTom;
    engine::Image* imgNuocDuoiBon = nullptr;          // water in the basin
    engine::Image* imgNuocDuoiBonTrenTom = nullptr;   // water over the shrimp in the basin
    engine::Image* imgProgress = nullptr;             // cooking bar's fill
    engine::Skeleton* lua = nullptr;                  // fire
    engine::Skeleton* soi = nullptr;                  // boiling water
    engine::Skeleton* lapLanh = nullptr;              // finale sparkle
    engine::Skeleton* characterGirl = nullptr;        // not used by the steps

    static constexpr float kScrubDone = 90;           // whole percent the scrub must pass
    static constexpr float kPotRadius = 1.0f;         // world units, shrimp to the pot water
    static constexpr float kLiftRadius = 1.5f;        // tongs to the shrimp
    static constexpr float kBoardRadius = 1.0f;       // shrimp to the board
    static constexpr float kCookTime = 3.0f;

    TypeLevel typeLevel() const override { return TypeLevel::MucBang; }
    void ShowView() override;

    // The authored data: the game scene's, else our own.
    const LevelTwoData& levelTwoData() const;

    void SetTomSong();
    void SetTomLuoc();
    void SetTomChin();
    void SetTomBoc();

    // Steps, bound to the tools' events.
    void ScrubCheck(bool isDrag);
    void Rinse(float value);
    void TatNuoc();
    void RaDia();
    void ShowBep();
    void NuocSoi();
    void TomVaoNoi();
    void ShowKep();
    void KepTom();
    void KepTomInThot();
    void SelectBocTom();
    void OnDapCangLeft();
    void OnDapCangRight();
    void OnCatThan();
    void TomChinRaDia();
    void TomBocInDia();

    bool kepTom() const { return _kepTom; }
    bool kepTomInThot() const { return _kepTomInThot; }
    bool dishSent() const { return _dishSent; }

private:
    engine::SequencePtr NewSequence();

    engine::SequencePtr _sqLevel;
    engine::TweenPtr _twBep;                           // the stove sliding in
    bool _kepTom = false;
    bool _kepTomInThot = false;
    bool _scrubbed = false;
    bool _served = false;
    bool _dishSent = false;
    mutable std::shared_ptr<LevelTwoData> _fallback;
};

// The level's template, built for LevelTwoData::Authored().
engine::Template lvTwoMucTemplate();
