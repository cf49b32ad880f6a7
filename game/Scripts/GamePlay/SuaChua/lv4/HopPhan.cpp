/*
 * Plays the cleaning steps on the compact. The two dust wipes share _quet, _done and the progress
 * bar; gel, foam, rinse and water drops have their own methods. A step that takes a callback runs
 * it when its own test passes, so the caller decides the order. _bots ties the foam steps
 * together: ShowGel empties it, ShowBot and CheckCoHopDone fill it, and HideBot and
 * ChecDoneHideBot read it. _sq holds one sequence at a time, so starting a new one kills the last.
 */
#include "Scripts/GamePlay/SuaChua/lv4/HopPhan.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

using namespace engine;

using CleaningSteps::Within;

void HopPhan::OnEnable() {
    CleaningSteps::SetInput(scBui, false);
    CleaningSteps::SetInput(scBuiVien, false);
}

void HopPhan::InitScratch(RubfoilManager* layer, std::function<void()> done, Object* tip, float scale) {
    CleaningSteps::BeginWipe(_quet, this, _done, Bar(), kScratchDone, layer, tip, scale, std::move(done));
}

void HopPhan::InitBui(std::function<void()> done, Object* nuoc, float scale) { InitScratch(scBui, std::move(done), nuoc, scale); }

void HopPhan::InitBuiVien(std::function<void()> done, Object* nuoc, float scale) {
    InitScratch(scBuiVien, std::move(done), nuoc, scale);
}

// The step binds its own handlers to the layer's meter; these are the same handlers by name.
void HopPhan::OnPauseQuet(RubfoilManager* layer, float progress) { _quet.OnPause(layer, progress); }

void HopPhan::OnProgress(float progress) { _quet.OnProgress(_quet.layer(), progress); }

void HopPhan::ShowGel() {
    _bots.clear();
    if (_sq) _sq->Kill();
    _sq = tw::Seq(this);
    _sq->AppendInterval(kFadeTime);
    Weak<HopPhan> self(this);
    _sq->AppendCallback([self] {
        HopPhan* h = self.get();
        if (!h || !h->imgGel) return;
        GameExtension::Show(h->imgGel);
        GameExtension::ChangeAlpha(h->imgGel, 1);
    });
}

bool HopPhan::IsShowGel() const { return imgGel && imgGel->gameObject()->activeSelf(); }

void HopPhan::ShowBot(Object* dauTool) {
    if (!dauTool) return;
    for (Image* spot : bot) {
        // A spot that is already showing is skipped, so brushing over it again adds no further
        // foam.
        if (!spot || spot->gameObject()->activeSelf()) continue;
        if (!Within(spot->gameObject(), dauTool, kFoamRadius)) continue;
        GameExtension::Show(spot);
        // One newly reached spot can add two images to _bots, a stamp at the brush head and the
        // spot itself. The rinse has to clear both.
        if (botTemplate && parentBot)
            _bots.push_back(CleaningSteps::StampImage(botTemplate, parentBot, botTemplate->gameObject()->name + "(Clone)",
                                                      dauTool->position()));
        _bots.push_back(spot);
    }
    if (imgGel && imgGel->gameObject()->activeSelf() && Within(imgGel->gameObject(), dauTool, kFoamRadius))
        GameExtension::Hide(imgGel);
}

void HopPhan::CheckCoHopDone(std::function<void()> done) {
    int hidden = 0;
    for (Image* spot : bot)
        if (spot && !spot->gameObject()->activeSelf()) ++hidden;
    // Counts what is still hidden, not what is shown: with 30 spots, 19 shown leave 11 hidden and
    // brushing goes on, while 20 shown leave 10 and finish it. An empty list finishes at once.
    if (hidden > kFoamLeft) return;
    for (Image* spot : bot) {
        if (!spot || spot->gameObject()->activeSelf()) continue;
        GameExtension::Show(spot);
        // The spots filled in here go into _bots too, otherwise the rinse would not hide them or
        // wait for them.
        _bots.push_back(spot);
    }
    if (_sq) _sq->Kill();
    _sq = tw::Seq(this);
    if (imgGel) _sq->Append(tw::Fade(imgGel, 0, kFadeTime));
    else _sq->AppendInterval(kFadeTime);
    if (imgBanHop) _sq->Join(tw::Fade(imgBanHop, 0, kFadeTime));
    Weak<HopPhan> self(this);
    _sq->AppendCallback([self] {
        HopPhan* h = self.get();
        if (!h) return;
        for (RubfoilManager* m : h->scGiotNuoc) {
            if (!m) continue;
            GameExtension::Show(m->gameObject());
            // The drops appear after the fade but take no wiping until InitGiotNuoc arms them.
            CleaningSteps::SetInput(m, false);
        }
    });
    // Runs at once, while the fade above is still playing, so the next step begins before the
    // drops are shown.
    if (done) done();
}

void HopPhan::HideBot(Object* dauBinh) {
    if (!dauBinh) return;
    for (Image* b : _bots)
        if (b && b->gameObject()->activeSelf() && Within(b->gameObject(), dauBinh, kRinseRadius)) GameExtension::Hide(b);
}

void HopPhan::ChecDoneHideBot(std::function<void()> done) {
    // Hidden images stay in _bots, so the test is whether one is still active, not whether the
    // list is empty.
    for (Image* b : _bots)
        if (b && b->gameObject()->activeSelf()) return;
    if (done) done();
    Bar().Show();
}

void HopPhan::InitGiotNuoc(std::function<void()> done, Object* nuoc, float scale) {
    _done = std::move(done);
    Bar().SetFill(0);
    _progressLau = 0;
    Bar().Show();
    Weak<HopPhan> self(this);
    Weak<Object> tip(nuoc);
    GameExtension::WaitNewFrame(this, [self, tip, scale] {
        HopPhan* h = self.get();
        if (!h) return;
        for (RubfoilManager* m : h->scGiotNuoc) {
            if (!m || !m->Card || !m->Progress) continue;
            m->Progress->OnPause.AddListener([self](float p) {
                if (HopPhan* x = self.get()) x->OnPauseLauNuoc(p);
            });
            m->Progress->OnProgress.AddListener([self](float p) {
                if (HopPhan* x = self.get()) x->OnProgressLauNuoc(p);
            });
            CleaningSteps::Arm(m, tip.get(), {scale, scale});
        }
    });
}

void HopPhan::OnProgressLauNuoc(float) {
    // The meter's own value is ignored because it covers one layer: layers at 1.0 and 0.5 fill the
    // bar to 0.75. The sound starts only when this mean has risen and nothing else is playing.
    float a = CleaningSteps::MeanProgress(scGiotNuoc);
    Bar().SetFill(a);
    SoundManager* sound = SoundManager::Instance();
    if (a > _progressLau && !sound->IsSoundPlaying()) sound->PlayGameSound(Sound::cha, true);
    _progressLau = a;
}

void HopPhan::OnPauseLauNuoc(float) {
    SoundManager::Instance()->OffSound();
    float a = CleaningSteps::MeanProgress(scGiotNuoc);
    Bar().SetFill(a);
    if (a <= kScratchDone || !_done) return;
    Bar().Hide();
    for (RubfoilManager* m : scGiotNuoc) {
        if (!m) continue;
        CleaningSteps::SetInput(m, false);
        GameExtension::Hide(m->gameObject());
    }
    // Both layers' meters report the same release: the pad's step hands on once.
    auto d = std::move(_done);
    // A moved-from std::function has no guaranteed state, so it is emptied by hand for the !_done
    // test above to stop a second report. Doing it before the call also keeps a callback that d
    // may store.
    _done = nullptr;
    if (d) d();
}

void HopPhan::KeoKhayPhan() { GameExtension::MoveItemOut(imgKhay); }

void HopPhan::GetBotXe(Object* parent) {
    if (!parent) return;
    for (Image* im : parent->GetComponentsInChildren<Image>(true))
        if (im->gameObject() != parent) bot.push_back(im);
}
