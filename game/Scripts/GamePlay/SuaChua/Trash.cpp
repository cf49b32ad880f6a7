#include "Scripts/GamePlay/SuaChua/Trash.h"

#include "Scripts/Sounds/Sound.h"
#include "Scripts/Sounds/SoundManager.h"

using namespace engine;

void Trash::OnEnable() {
    if (_bound || !napThung) return;
    _bound = true;
    Weak<Trash> self(this);
    _clickId = napThung->onClick.AddListener([self] { if (auto* t = self.get()) t->OpenNapThung(); });
}

void Trash::SetInit(std::function<void()> done) { _done = std::move(done); }

void Trash::OpenNapThung() {
    if (_opened || !_done) return;   // still flying in: the lid waits for its step
    _opened = true;
    if (napThung) napThung->onClick.RemoveAllListeners();
    SoundManager::Instance()->PlayGameSound(Sound::mo_nap_thung_rac, false);
    if (_sq) _sq->Kill();
    _sq = tw::Seq(this);
    if (napThung && posNapThung) {
        Object* lid = napThung->gameObject();
        _sq->Append(tw::Move(lid, posNapThung->position(), kLidTime));
        _sq->Join(tw::Rotate(lid, posNapThung->worldRotation(), kLidTime));
    }
    Weak<Trash> self(this);
    _sq->AppendCallback([self] {
        Trash* t = self.get();
        if (t && t->_done) t->_done();
    });
}
