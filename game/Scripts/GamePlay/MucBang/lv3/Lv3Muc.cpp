/*
 * Links the stations by giving each a callback that starts the next: cooker, then bag, then
 * bottle, back to the cooker's lid, then board, mat and plate. The bag and the bottle each report
 * twice, once as pouring starts so the pot can show rice or water, and once when done. The plate's
 * finale is a single timeline whose times count from the start of its slide.
 */
#include "Scripts/GamePlay/MucBang/lv3/Lv3Muc.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Extension/GameSignals.h"
#include "Scripts/GamePlay/MucBang/lv3/KimbapKit.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

using namespace engine;

void DiaKimBap::ShowView() {
    GameExtension::Show(this);
    for (Image* im : imgMeMieng)
        if (im) GameExtension::ChangeAlpha(im, 0);
    SequencePtr sq = kimbap::Restart(_sqMe, this);
    gameObject()->anchoredPosition = kimbap::Out();
    sq->Insert(0, tw::AnchorPos(gameObject(), kPlace, kimbap::kSlideTime));
    Weak<DiaKimBap> self(this);
    // Fires as the 1 s slide ends, so the sparkle and seeds appear on a plate at rest.
    sq->InsertCallback(kSesameAt, [self] {
        DiaKimBap* d = self.get();
        if (!d) return;
        SoundManager::Instance()->PlayGameSound(Sound::hoan_thanh, false);
        GameExtension::Show(d->lapLanh);
        for (ItemDrop* seed : d->me) GameExtension::Show(seed);   // a seed already shown doesn't fall again
    });
    for (Image* im : imgMeMieng)
        if (im) sq->Insert(kSesameAt, tw::Fade(im, 1, kSesameFade));
    sq->InsertCallback(kReadyAt, [self] {
        DiaKimBap* d = self.get();
        // _reported keeps a second ShowView from sending the dish to the eating scene again.
        if (!d || d->_reported) return;
        d->_reported = true;
        Signals::Get<MucBangSignals>().Dispatch();
    });
}

void Lv3Muc::ShowView() {
    if (!noiCom || !tuiGao) return;
    tuiGao->ShowTuiGao();
    Weak<Lv3Muc> self(this);
    // The bag has already been shown, but gets its callbacks only once the cooker reports.
    noiCom->ShowView([self] {
        Lv3Muc* l = self.get();
        if (!l) return;
        l->tuiGao->SetData([self] { if (Lv3Muc* x = self.get()) x->DoGaoDone(); },
                           [self] { if (Lv3Muc* x = self.get()) x->StartDoGao(); });
    });
}

void Lv3Muc::StartDoGao() { noiCom->ShowGao(); }

void Lv3Muc::DoGaoDone() {
    if (!binhNuoc) return;
    Weak<Lv3Muc> self(this);
    binhNuoc->ShowView(
        [self] {
            Lv3Muc* l = self.get();
            if (l) l->noiCom->SetDongNap([self] { if (Lv3Muc* x = self.get()) x->ShowThot(); });
        },
        [self] { if (Lv3Muc* l = self.get()) l->noiCom->ShowNuoc(); });
}

void Lv3Muc::ShowThot() {
    if (thotKimbap) thotKimbap->ShowView([self = Weak<Lv3Muc>(this)] { if (Lv3Muc* l = self.get()) l->CuonKimBap(); });
}

void Lv3Muc::CuonKimBap() {
    GameExtension::Hide(thotKimbap);
    if (cuonKimbap) cuonKimbap->ShowView([self = Weak<Lv3Muc>(this)] { if (Lv3Muc* l = self.get()) l->ShowDiaKimBap(); });
}

void Lv3Muc::ShowDiaKimBap() {
    if (diaKimBap) diaKimBap->ShowView();
}
