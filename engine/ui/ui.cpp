/*
 * Draws the widgets, handles their pointer events and stacks children vertically. Each draw method
 * fills a record from the object's world matrix and local shape and adds it to the context's list,
 * with its colour taken from Graphic::drawColor. Button, PointerDownButton and Toggle combine
 * their own flag with CanvasGroup::Interactable, and drawColor dims graphics whose object carries
 * a control that reports itself not interactable. Text has two paths: one draw for the whole
 * string, or one per glyph when onPreRender has listeners.
 */
#include "engine/ui/ui.h"

namespace engine {

// ---- Graphic, Image, Text, LineGraphic -------------------------------------------------------

bool Graphic::raycastHit(Vec2 p) const { return gameObject() && gameObject()->containsCanvasPoint(p); }

// Looks for controls on the graphic's own object only. The loop stops at the first one that is not
// interactable, so two of them still dim once. Dimming leaves alpha alone; the context's alpha is
// multiplied in afterwards, so 0.5 under 0.5 draws at 0.25.
Color Graphic::drawColor(const DrawContext& ctx) const {
    Color c = color;
    if (Object* o = gameObject())
        for (int i = 0; i < o->componentCount(); ++i) {
            Component* comp = o->componentAt(i);
            if (!comp->isActiveAndEnabled()) continue;
            if (auto* s = dynamic_cast<ISelectable*>(comp); s && !s->IsInteractable()) {
                c = {c.r * kDimmed, c.g * kDimmed, c.b * kDimmed, c.a};
                break;
            }
        }
    c.a *= ctx.alpha;
    return c;
}

void Image::SetNativeSize() {
    if (sprite && gameObject()) gameObject()->setSize(sprite->nativeSize);
}

void Image::draw(DrawContext& ctx) {
    Object* o = gameObject();
    DrawQuad q;
    q.sprite = sprite;
    q.xform = o->worldMatrix();
    q.rect = o->localRect();
    // The size tests keep the divisions below away from zero. The smaller ratio makes the sprite
    // fit: 100 x 50 in a 200 x 200 rectangle scales by 2 to 200 x 100, centred.
    if (preserveAspect && sprite && sprite->nativeSize.x > 0 && sprite->nativeSize.y > 0 && q.rect.w > 0 && q.rect.h > 0) {
        float s = std::min(q.rect.w / sprite->nativeSize.x, q.rect.h / sprite->nativeSize.y);
        Vec2 size = sprite->nativeSize * s;
        Vec2 c = q.rect.center();
        q.rect = {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
    }
    q.color = drawColor(ctx);
    if (q.color.a <= 0) return;
    q.fill = fillMethod;
    q.fillAmount = Clamp01(fillAmount);
    q.fillFromEnd = fillFromEnd;
    q.fillStartDeg = fillStartDeg;
    if (q.fill != FillMethod::None && q.fillAmount <= 0) return;
    ctx.list.quad(q);
}

Vec2 Text::preferredSize() const {
    float maxWidth = (wrap && gameObject()) ? gameObject()->size().x : 0;
    return MeasureText(text, fontSize, maxWidth, bold);
}

void Text::draw(DrawContext& ctx) {
    if (text.empty()) return;
    Object* o = gameObject();
    if (onPreRender.count() > 0) {
        // Layout and the event rerun only when the key has changed, so edits listeners make to
        // glyphs_ stay in place across frames. Colour is not part of the key; it is read at each
        // draw.
        if (!laidOut_ || !(layoutKey() == laidOutFor_)) ForceMeshUpdate();
        Color c = drawColor(ctx);
        if (c.a <= 0) return;
        Affine world = o->worldMatrix();
        for (const TextGlyph& g : glyphs_) {
            DrawText t;
            t.text = g.utf8;
            // The glyph's own transform applies first, in the text's local space, then the
            // object's.
            t.xform = world * g.xform;
            t.rect = g.box;
            t.fontSize = fontSize;
            t.color = c;
            t.bold = bold;
            t.wrap = false;
            ctx.list.text(t);   // centred in its cell
        }
        return;
    }
    DrawText t;
    t.text = text;
    t.xform = o->worldMatrix();
    t.rect = o->localRect();
    t.fontSize = fontSize;
    t.color = drawColor(ctx);
    if (t.color.a <= 0) return;
    t.align = align;
    t.valign = valign;
    t.bold = bold;
    t.wrap = wrap;
    ctx.list.text(t);
}

Text::LayoutKey Text::layoutKey() const {
    Object* o = gameObject();
    return {text, fontSize, align, valign, bold, wrap, o ? o->localRect() : Rect{}};
}

// Places the characters as the whole text would be drawn: the block aligned in the rectangle,
// each line aligned in the block.
void Text::layOut() {
    // The key is stored before onPreRender runs, so a listener calling glyphs() gets this layout
    // back instead of starting another one.
    laidOutFor_ = layoutKey();
    laidOut_ = true;
    glyphs_.clear();
    const Rect& r = laidOutFor_.rect;
    TextLayout l = LayoutText(text, fontSize, wrap && r.w > 0 ? r.w : 0, bold);
    const float tw = l.size.x, th = l.size.y;
    const float x0 = align == TextAlign::Left ? r.x : align == TextAlign::Right ? r.x + r.w - tw : r.x + (r.w - tw) * 0.5f;
    const float y0 = valign == TextVAlign::Bottom ? r.y : valign == TextVAlign::Top ? r.y + r.h - th : r.y + (r.h - th) * 0.5f;
    for (const TextLayout::Glyph& g : l.glyphs) {
        // A line without a recorded width counts as wide as the block and so gets no shift.
        // Centred, a 60 wide block in a 100 wide rectangle starts 20 in, and a 40 wide line starts
        // 10 further.
        float lw = static_cast<size_t>(g.line) < l.lineWidths.size() ? l.lineWidths[static_cast<size_t>(g.line)] : tw;
        float lx = align == TextAlign::Left ? 0 : align == TextAlign::Right ? tw - lw : (tw - lw) * 0.5f;
        float lineTop = y0 + th - static_cast<float>(g.line) * l.lineSkip;
        TextGlyph out;
        out.utf8 = g.utf8;
        out.box = {x0 + lx + g.x, lineTop - l.lineSkip, g.width, l.lineSkip};
        out.baseline = lineTop - l.ascent;
        glyphs_.push_back(std::move(out));
    }
}

std::vector<TextGlyph>& Text::glyphs() {
    if (!laidOut_ || !(layoutKey() == laidOutFor_)) layOut();
    return glyphs_;
}

void Text::ForceMeshUpdate() {
    layOut();
    onPreRender.Invoke();
}

void LineGraphic::draw(DrawContext& ctx) {
    if (points.size() < 2) return;
    DrawLine l;
    l.xform = gameObject()->worldMatrix();
    l.points = points;
    l.width = width;
    l.color = drawColor(ctx);
    if (l.color.a <= 0) return;
    ctx.list.line(l);
}

// ---- Button, PointerDownButton, Toggle -------------------------------------------------------

bool Button::IsInteractable() const { return interactable && CanvasGroup::Interactable(gameObject()); }

void Button::OnPointerDown(PointerEventData&) {
    // The pressed_ test keeps a second press from saving the already shrunken scale as the rest
    // scale.
    if (!IsInteractable() || pressed_) return;
    pressed_ = true;
    restScale_ = gameObject()->localScale;
    gameObject()->localScale = restScale_ * kPressedScale;
}

// Interactability is not checked here, so a button switched off while held still returns to its
// rest scale.
void Button::OnPointerUp(PointerEventData&) {
    if (!pressed_) return;
    pressed_ = false;
    gameObject()->localScale = restScale_;
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnDisable() {
    // A button hidden while held (a popup closing under the finger) comes back at full size.
    if (!pressed_) return;
    pressed_ = false;
    gameObject()->localScale = restScale_;
}

bool PointerDownButton::IsInteractable() const { return interactable && CanvasGroup::Interactable(gameObject()); }

void PointerDownButton::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) onDown.Invoke();
}

bool Toggle::IsInteractable() const { return interactable && CanvasGroup::Interactable(gameObject()); }

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    // State and graphic change before the event, so listeners read the new value, and one that
    // sets the same value again returns at once.
    setIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (graphic) graphic->setEnabled(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) setIsOn(!isOn_);
}

// Brings the graphic in line with isOn_ again, for a graphic assigned or changed since the last
// switch.
void Toggle::OnEnable() {
    if (graphic) graphic->setEnabled(isOn_);
}

// ---- CanvasGroup, VerticalLayout ---------------------------------------------------------------

bool CanvasGroup::Interactable(const Object* o) {
    for (; o; o = o->parent())
        for (int i = 0; i < o->componentCount(); ++i) {
            Component* c = o->componentAt(i);
            if (!c->isActiveAndEnabled()) continue;
            if (auto* g = dynamic_cast<CanvasGroup*>(c); g && !g->interactable) return false;
        }
    return true;
}

void VerticalLayout::Rebuild() {
    Object* o = gameObject();
    if (!o) return;
    float width = o->size().x;
    float innerWidth = width - paddingLeft - paddingRight;
    float y = paddingTop;
    int placed = 0;
    std::vector<Object*> kids;
    // Inactive and destroyed children take up neither height nor spacing.
    for (int i = 0; i < o->childCount(); ++i)
        if (o->child(i)->activeSelf() && !o->child(i)->isDestroyed()) kids.push_back(o->child(i));
    float content = paddingTop + paddingBottom;
    for (Object* c : kids) content += c->size().y;
    if (kids.size() > 1) content += spacing * static_cast<float>(kids.size() - 1);
    // Has to precede reading localRect, since the new height moves the top edge the children hang
    // from. Padding 10 and 10, three children of 50 and spacing 5 make 180.
    if (fitHeight) o->setSize({o->size().x, content});
    // Children are placed from the top edge of the layout's own rectangle.
    Rect r = o->localRect();
    float top = r.y + r.h;
    float left = r.x;
    for (Object* c : kids) {
        // Read before the anchors change, because the resolved size can depend on them; with both
        // anchors at one point, sizeDelta is then the full size.
        Vec2 s = c->size();
        if (controlChildWidth) s.x = innerWidth;
        c->anchorMin = c->anchorMax = o->pivot;   // anchor at the layout's pivot: local = anchored
        c->sizeDelta = s;
        if (placed++ > 0) y += spacing;
        // Without width control the child is centred whatever its pivot: a 100 wide child in 200
        // with pivot.x 0 lands at 50, so it spans 50 to 150.
        float cx = left + paddingLeft + (controlChildWidth ? c->pivot.x * s.x : innerWidth / 2 + (c->pivot.x - 0.5f) * s.x);
        // Converts the child's top edge to its pivot: top 100, y 10, height 40 and pivot.y 0.5
        // give 70, so the child spans 50 to 90.
        float cy = top - y - (1 - c->pivot.y) * s.y;
        c->anchoredPosition = {cx, cy};
        y += s.y;
    }
}

// ---- AddDim --------------------------------------------------------------------------------

Image* AddDim(Object* o, float alpha) {
    if (!o) return nullptr;
    Object* dim = Object::Create("Dim", o);
    dim->stretchToParent();
    // Goes ahead of the existing children, so the dim does not end up as the last sibling over
    // them.
    dim->SetAsFirstSibling();
    auto* img = dim->AddComponent<Image>();
    img->color = Color::black().withAlpha(alpha);
    img->raycastTarget = true;
    return img;
}

// ---- tweens --------------------------------------------------------------------------------

namespace tw {
// The lambdas hold a raw pointer; passing g as the target as well makes the tween die with it, so
// they don't run on a destroyed graphic.
TweenPtr Fade(Graphic* g, float to, float duration) {
    return To(g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, to, duration);
}
TweenPtr Fade(CanvasGroup* g, float to, float duration) {
    return To(g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, to, duration);
}
// The setter stores the value as it comes; Image::draw clamps it to 0..1.
TweenPtr Fill(Image* img, float to, float duration) {
    return To(img, [img] { return img->fillAmount; }, [img](float v) { img->fillAmount = v; }, to, duration);
}
// Writes all four channels, so a Fade running on the same graphic competes with it for alpha.
TweenPtr ColorTo(Graphic* g, Color to, float duration) {
    return To(g, [g] { return g->color; }, [g](Color c) { g->color = c; }, to, duration);
}
} // namespace tw

} // namespace engine
