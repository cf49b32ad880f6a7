// The kimbap level: five stations one after another, each started by the previous one's
// completion: the rice cooker, the vegetables on the board, the sausage on the board, the rolling
// mat, and the finished plate, which hands the dish to the eating scene (MucBangSignals). Like
// every cooking level it never reports a win itself.
#pragma once
#include "Scripts/GamePlay/BaseLevel.h"
#include "Scripts/GamePlay/MucBang/ItemDrop.h"
#include "Scripts/GamePlay/MucBang/lv3/CuonKimbap.h"
#include "Scripts/GamePlay/MucBang/lv3/NoiCom.h"
#include "Scripts/GamePlay/MucBang/lv3/ThotKinbap.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/ui.h"

#include <vector>

// The finished plate: it slides in, sparkles, the sesame falls on it, and the dish is ready.
class DiaKimBap : public engine::Component {
public:
    std::vector<ItemDrop*> me;                 // sesame seeds, hidden until the finale
    std::vector<engine::Image*> imgMeMieng;    // sesame drawn on the slices
    engine::Skeleton* lapLanh = nullptr;       // the sparkle
    engine::SequencePtr _sqMe;

    static constexpr engine::Vec2 kPlace{0, -150};
    static constexpr float kSesameAt = 1.0f;
    static constexpr float kSesameFade = 0.5f;
    static constexpr float kReadyAt = 3.5f;    // the dish goes to the eating scene

    void ShowView();
    bool reported() const { return _reported; }

private:
    bool _reported = false;
};

class Lv3Muc : public BaseLevel {
public:
    NoiCom* noiCom = nullptr;
    BinhNuoc* binhNuoc = nullptr;
    TuiGao* tuiGao = nullptr;
    ThotKinbap* thotKimbap = nullptr;
    CuonKimbap* cuonKimbap = nullptr;
    DiaKimBap* diaKimBap = nullptr;

    TypeLevel typeLevel() const override { return TypeLevel::MucBang; }
    void ShowView() override;

    void StartDoGao();
    void DoGaoDone();
    void ShowThot();
    void CuonKimBap();
    void ShowDiaKimBap();
};
