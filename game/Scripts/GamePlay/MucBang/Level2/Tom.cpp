/*
 * Holds the shrimp together while the level moves it from parent to parent: its position, claw
 * pose, part sprites, mud, washing bar and highlights. Eraser progress comes in through
 * OnEraseProgress and is kept as a percentage, which the brush's drag event passes on to the
 * callback given to Chai. Peeling clicks go to the callbacks given to OnSelectBocTom. Moves run on
 * a tween of their own, apart from the level's sequence.
 */
#include "Scripts/GamePlay/MucBang/Level2/Tom.h"

#include "Rubfoil/Scripts/EraseProgress.h"
#include "Scripts/Extension/GameExtension.h"

using namespace engine;

void Tom::Awake() {
    if (!rectTom) rectTom = gameObject();
    Weak<Tom> self(this);
    // Takes a pointer to the member, not the callback itself, so the click reads whatever is
    // stored at that moment. Awake can therefore bind once, before OnSelectBocTom is called; until
    // then a click does nothing.
    auto bind = [self](Button* b, std::function<void()> Tom::*handler) {
        if (!b) return;
        b->onClick.AddListener([self, handler] {
            Tom* t = self.get();
            if (t && t->*handler) (t->*handler)();
        });
    };
    bind(btnCangTrai, &Tom::_dapCangLeft);
    bind(btnCangPhai, &Tom::_dapCangRight);
    bind(btnThan, &Tom::_catDuoi);
}

void Tom::OnSelectBocTom(std::function<void()> dapCangLeft, std::function<void()> dapCangRight,
                         std::function<void()> catDuoi) {
    _dapCangLeft = std::move(dapCangLeft);
    _dapCangRight = std::move(dapCangRight);
    _catDuoi = std::move(catDuoi);
}

Vec2 Tom::AnCorPosTom() const { return rectTom ? rectTom->anchoredPosition : Vec2{}; }

void Tom::RotateCang(float rotateLeft, float rotateRight, Vec2 posLeft, Vec2 posRight) {
    if (rectcangTrai) {
        rectcangTrai->setWorldRotation(rotateLeft);
        rectcangTrai->anchoredPosition = posLeft;
    }
    if (rectcangPhai) {
        rectcangPhai->setWorldRotation(rotateRight);
        rectcangPhai->anchoredPosition = posRight;
    }
}

// The position is in the new parent's space. A running MoveTom is not stopped and would go on
// writing the position, so call this between moves.
void Tom::SetTom(Object* parent, Vec2 pos) {
    rectTom->SetParent(parent, false);
    rectTom->anchoredPosition = pos;
}

// A new move replaces the running one, so two tweens never pull at the same position.
void Tom::MoveTom(Vec2 from, Vec2 to, std::function<void()> moveDone) {
    if (_sqTom) _sqTom->Kill();
    rectTom->anchoredPosition = from;
    _sqTom = tw::AnchorPos(rectTom, to, kMoveTime)->SetOwner(this);
    if (moveDone) _sqTom->OnComplete(std::move(moveDone));
}

void Tom::InitScratch(std::shared_ptr<const EraseBrush> texture, float scale) {
    SetActiveBunTom(true);
    if (imgFill) imgFill->fillAmount = 0;
    // An inactive shrimp still gets its mud and an empty bar, but no brush is set up.
    if (!gameObject()->activeInHierarchy()) return;
    GameExtension::WaitNewFrame(this, [self = Weak<Tom>(this), texture = std::move(texture), scale] {
        Tom* t = self.get();
        if (!t || !t->bunTom) return;
        t->bunTom->SetEraseTexture(texture);
        // The eraser outlives one call of InitScratch; the flag keeps a repeated call from adding
        // a second listener.
        if (t->bunTom->Progress && !t->_progressBound) {
            t->_progressBound = true;
            t->bunTom->Progress->OnProgress.AddListener([self](float p) { if (Tom* tt = self.get()) tt->OnEraseProgress(p); });
        }
        if (t->bunTom->Card) t->bunTom->Card->BrushScale = {scale, scale};
    });
}

void Tom::SetActiveBunTom(bool active) {
    if (bunTom) bunTom->gameObject()->SetActive(active);
    if (frameProgress) frameProgress->SetActive(active);
}

// Halves round to the even percent: 0.125 gives 12 and 0.375 gives 38.
void Tom::OnEraseProgress(float progress) {
    if (imgFill) imgFill->fillAmount = progress;
    progressChai = static_cast<float>(GameExtension::RoundHalfEven(static_cast<double>(progress) * 100.0));
}

void Tom::OnToolDragItem(bool isDrag) {
    if (bunTom && bunTom->Card) bunTom->Card->InputEnabled = isDrag;
    if (_chai) _chai(progressChai, isDrag);
}

void Tom::Chai(std::function<void(float, bool)> chai) { _chai = std::move(chai); }

void Tom::SetBanTom() {
    for (Image* dirt : banTom) {
        if (!dirt) continue;
        // Held weakly, as the dirt object may be gone when its fade ends.
        Weak<Object> wo(dirt->gameObject());
        tw::Fade(dirt, 0, kRinseTime)->SetOwner(this)->OnComplete([wo] { if (Object* o = wo.get()) o->SetActive(false); });
    }
}

// Alpha decides both look and use: above 0.5 the part can be clicked, at 0.5 or below neither the
// glow nor the button takes input.
void Tom::SetLight(Image* light, Button* btn, float alpha) {
    const bool choosable = alpha > 0.5f;
    if (light) {
        light->color.a = alpha;
        light->raycastTarget = choosable;
    }
    if (btn) btn->interactable = choosable;
}

void Tom::SetLightSelectCang(float alpha) {
    SetLightSelectCangLeft(alpha);
    SetLightSelectCangRight(alpha);
}
void Tom::SetLightSelectCangLeft(float alpha) { SetLight(lightSelectCangLeft, btnCangTrai, alpha); }
void Tom::SetLightSelectCangRight(float alpha) { SetLight(lightSelectCangRight, btnCangPhai, alpha); }
void Tom::SetLightSelectDuoi(float alpha) { SetLight(lightSelectDuoi, btnThan, alpha); }

void Tom::SetSpriteTom(SpriteRef dau, SpriteRef than, SpriteRef cangLeft, SpriteRef cangRight, SpriteRef chanTrai,
                       SpriteRef chanPhai) {
    std::pair<Image*, SpriteRef> parts[] = {{head, std::move(dau)},          {duoi, std::move(than)},
                                            {cangTrai, std::move(cangLeft)}, {cangPhai, std::move(cangRight)},
                                            {leftLeg, std::move(chanTrai)},  {legRight, std::move(chanPhai)}};
    for (auto& [img, spr] : parts) {
        if (!img) continue;
        // Skipping null lets a caller change one part, such as a peeled claw, without knowing the
        // other five.
        if (spr) img->sprite = std::move(spr);
        img->SetNativeSize();
    }
}
