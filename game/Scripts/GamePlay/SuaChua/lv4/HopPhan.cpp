#include "Scripts/GamePlay/SuaChua/lv4/HopPhan.h"

#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

using namespace engine;

namespace {
float Dist2D(const Object* a, const Object* b) {
    Vec3 pa = a->position(), pb = b->position();
    return Vec2{pa.x - pb.x, pa.y - pb.y}.length();
}
void SetFill(Image* fill, float v) {
    if (fill) fill->fillAmount = v;
}
} // namespace

void HopPhan::OnEnable() {
    for (RubfoilManager* m : {scBui, scBuiVien})
        if (m && m->Card) m->Card->InputEnabled = false;
}

std::function<void()> HopPhan::TakeDone() {
    // Every meter reports each release, and one lift can reach a handler more than once in a
    // frame: a finished step hands its continuation on exactly once.
    std::function<void()> d = std::move(_done);
    _done = nullptr;
    return d;
}

void HopPhan::InitScratch(RubfoilManager* layer, std::function<void()> done, Object* tip, float scale) {
    _done = std::move(done);
    SetFill(imgFill, 0);
    GameExtension::Show(frameProgress);
    if (!layer || !layer->Card || !layer->Progress) return;
    Weak<HopPhan> self(this);
    layer->Progress->OnPause.AddListener([self, layer](float p) {
        if (HopPhan* h = self.get()) h->OnPauseQuet(layer, p);
    });
    layer->Progress->OnProgress.AddListener([self](float p) {
        if (HopPhan* h = self.get()) h->OnProgress(p);
    });
    layer->Card->InputEnabled = true;
    layer->Card->BrushScale = {scale, scale};
    layer->Card->toolScratch = Weak<Object>(tip);
}

void HopPhan::InitBui(std::function<void()> done, Object* nuoc, float scale) { InitScratch(scBui, std::move(done), nuoc, scale); }

void HopPhan::InitBuiVien(std::function<void()> done, Object* nuoc, float scale) {
    InitScratch(scBuiVien, std::move(done), nuoc, scale);
}

void HopPhan::OnPauseQuet(RubfoilManager* layer, float progress) {
    SetFill(imgFill, progress);
    if (progress <= kScratchDone) return;
    GameExtension::Hide(frameProgress);
    if (layer) GameExtension::Hide(layer->gameObject());
    if (auto d = TakeDone()) d();
}

void HopPhan::OnProgress(float progress) { SetFill(imgFill, progress); }

void HopPhan::ShowGel() {
    _bots.clear();
    if (_sq) _sq->Kill();
    _sq = tw::Seq(this);
    _sq->AppendInterval(kFadeTime);
    _sq->AppendCallback([this] {
        if (!imgGel) return;
        GameExtension::Show(imgGel);
        GameExtension::ChangeAlpha(imgGel, 1);
    });
}

bool HopPhan::IsShowGel() const { return imgGel && imgGel->gameObject()->activeSelf(); }

void HopPhan::ShowBot(Object* dauTool) {
    if (!dauTool) return;
    for (Image* spot : bot) {
        if (!spot || spot->gameObject()->activeSelf()) continue;
        if (Dist2D(spot->gameObject(), dauTool) > kFoamRadius) continue;
        GameExtension::Show(spot);
        if (botTemplate && parentBot) {
            Object* copy = Object::Create(botTemplate->gameObject()->name + "(Clone)", parentBot);
            copy->sizeDelta = botTemplate->gameObject()->sizeDelta;
            copy->localScale = botTemplate->gameObject()->localScale;
            Image* im = copy->AddComponent<Image>();
            im->sprite = botTemplate->sprite;
            im->color = botTemplate->color;
            im->preserveAspect = botTemplate->preserveAspect;
            im->raycastTarget = false;
            copy->setPosition(dauTool->position());
            copy->setWorldRotation(0);
            copy->SetActive(true);
            _bots.push_back(im);
        }
        _bots.push_back(spot);
    }
    if (imgGel && imgGel->gameObject()->activeSelf() && Dist2D(imgGel->gameObject(), dauTool) <= kFoamRadius)
        GameExtension::Hide(imgGel);
}

void HopPhan::CheckCoHopDone(std::function<void()> done) {
    int hidden = 0;
    for (Image* spot : bot)
        if (spot && !spot->gameObject()->activeSelf()) ++hidden;
    if (hidden > kFoamLeft) return;
    for (Image* spot : bot) {
        if (!spot || spot->gameObject()->activeSelf()) continue;
        GameExtension::Show(spot);
        _bots.push_back(spot);
    }
    if (_sq) _sq->Kill();
    _sq = tw::Seq(this);
    if (imgGel) _sq->Append(tw::Fade(imgGel, 0, kFadeTime));
    else _sq->AppendInterval(kFadeTime);
    if (imgBanHop) _sq->Join(tw::Fade(imgBanHop, 0, kFadeTime));
    _sq->AppendCallback([this] {
        for (RubfoilManager* m : scGiotNuoc) {
            if (!m) continue;
            GameExtension::Show(m->gameObject());
            if (m->Card) m->Card->InputEnabled = false;
        }
    });
    if (done) done();
}

void HopPhan::HideBot(Object* dauBinh) {
    if (!dauBinh) return;
    for (Image* b : _bots)
        if (b && b->gameObject()->activeSelf() && Dist2D(b->gameObject(), dauBinh) <= kRinseRadius) GameExtension::Hide(b);
}

void HopPhan::ChecDoneHideBot(std::function<void()> done) {
    for (Image* b : _bots)
        if (b && b->gameObject()->activeSelf()) return;
    if (done) done();
    GameExtension::Show(frameProgress);
}

void HopPhan::InitGiotNuoc(std::function<void()> done, Object* nuoc, float scale) {
    _done = std::move(done);
    SetFill(imgFill, 0);
    _progressLau = 0;
    GameExtension::Show(frameProgress);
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
            m->Card->InputEnabled = true;
            m->Card->BrushScale = {scale, scale};
            m->Card->toolScratch = tip;
        }
    });
}

float HopPhan::MeanGiotNuoc() const {
    float sum = 0;
    int n = 0;
    for (RubfoilManager* m : scGiotNuoc) {
        if (!m || !m->Progress) continue;
        sum += m->Progress->currentProgress();
        ++n;
    }
    return n > 0 ? sum / static_cast<float>(n) : 0.0f;
}

void HopPhan::OnProgressLauNuoc(float) {
    float a = MeanGiotNuoc();
    SetFill(imgFill, a);
    SoundManager* sound = SoundManager::Instance();
    if (a > _progressLau && !sound->IsSoundPlaying()) sound->PlayGameSound(Sound::cha, true);
    _progressLau = a;
}

void HopPhan::OnPauseLauNuoc(float) {
    SoundManager::Instance()->OffSound();
    float a = MeanGiotNuoc();
    SetFill(imgFill, a);
    if (a <= kScratchDone) return;
    GameExtension::Hide(frameProgress);
    for (RubfoilManager* m : scGiotNuoc) {
        if (!m) continue;
        if (m->Card) m->Card->InputEnabled = false;
        GameExtension::Hide(m->gameObject());
    }
    if (auto d = TakeDone()) d();
}

void HopPhan::KeoKhayPhan() { GameExtension::MoveItemOut(imgKhay); }

void HopPhan::GetBotXe(Object* parent) {
    if (!parent) return;
    for (Image* im : parent->GetComponentsInChildren<Image>(true))
        if (im->gameObject() != parent) bot.push_back(im);
}
