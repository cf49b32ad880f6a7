// UI widgets: image, text, button, toggle, pointer-down button, canvas group, vertical layout,
// full-screen dim, polyline, overlay layer. The scroll view with its recycling list is in
// scroll_list.h.
#pragma once
#include "engine/input/input.h"
#include "engine/render/draw.h"
#include "engine/signal/event.h"
#include "engine/tween/tween.h"

#include <string>
#include <vector>

namespace engine {

// Buttons and toggles: a graphic on the same object draws dimmed while this says no.
struct ISelectable {
    virtual ~ISelectable() = default;
    virtual bool IsInteractable() const = 0;   // own flag and every canvas group above
};

// Base of everything drawn that can take the pointer.
class Graphic : public Drawable, public IRaycastTarget {
public:
    static constexpr float kDimmed = 0.6f;  // colour factor while a selectable here is off
    Color color = Color::white();
    bool raycastTarget = true;              // = true: takes the pointer
    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }
    bool raycastEnabled() const override { return raycastTarget; }
    bool raycastHit(Vec2 canvasPoint) const override;   // inside the object's rectangle
    Color drawColor(const DrawContext& ctx) const;      // colour as drawn: dimming, group alpha
};

class Image : public Graphic {
public:
    SpriteRef sprite;                       // null: a plain rectangle in `color`
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;                   // = 1
    bool fillFromEnd = false;               // Horizontal: from the right; Radial: counter-clockwise
    float fillStartDeg = 90;                // Radial360 start, degrees from +x (90 = top)
    bool preserveAspect = false;            // letterbox the sprite inside the rectangle
    void SetNativeSize();                   // size = the sprite's native size
    void setSprite(SpriteRef s) { sprite = std::move(s); }
    void draw(DrawContext& ctx) override;
};

// One visible character of a text as laid out in its rectangle (the object's local space).
struct TextGlyph {
    std::string utf8;
    Rect box;                               // its cell: its advance wide, a line tall
    float baseline = 0;                     // y of its line's baseline
    Affine xform;                           // moves the cell to where it is drawn; identity: in line
};

class Text : public Graphic {
public:
    Text() { color = Color::black(); raycastTarget = false; }
    std::string text;                       // UTF-8
    float fontSize = 48;                    // canvas units
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    bool bold = false;
    bool wrap = true;
    Vec2 preferredSize() const;             // measured, wrapped at the current width when wrap
    void draw(DrawContext& ctx) override;

    // Per-character placement. While anything listens to onPreRender the text is drawn one
    // character at a time, each cell moved by its glyph's xform. When the text, its size or its
    // rectangle change, the glyphs are laid out again, in line, and onPreRender is raised before
    // the next draw so the listener can move them again.
    Event<> onPreRender;
    std::vector<TextGlyph>& glyphs();       // laid out first when out of date; raises nothing
    void ForceMeshUpdate();                 // lays out now and raises onPreRender

private:
    struct LayoutKey {
        std::string text;
        float fontSize = 0;
        TextAlign align = TextAlign::Center;
        TextVAlign valign = TextVAlign::Middle;
        bool bold = false, wrap = false;
        Rect rect;
        bool operator==(const LayoutKey& o) const {
            return text == o.text && fontSize == o.fontSize && align == o.align && valign == o.valign &&
                   bold == o.bold && wrap == o.wrap && rect.x == o.rect.x && rect.y == o.rect.y &&
                   rect.w == o.rect.w && rect.h == o.rect.h;
        }
    };
    LayoutKey layoutKey() const;
    void layOut();
    std::vector<TextGlyph> glyphs_;
    LayoutKey laidOutFor_;
    bool laidOut_ = false;
};

// A polyline drawn through points in the object's local space (canvas units).
class LineGraphic : public Graphic {
public:
    LineGraphic() { raycastTarget = false; }
    std::vector<Vec2> points;
    float width = 8;
    void draw(DrawContext& ctx) override;
};

// A click button: runs onClick when pressed and released over it. Presses scale it down a
// little while held. Non-interactable buttons draw dimmed and take no click.
class Button : public Component, public ISelectable, public IPointerDownHandler, public IPointerUpHandler,
               public IPointerClickHandler {
public:
    static constexpr float kPressedScale = 0.95f;
    bool interactable = true;               // = true
    Event<> onClick;
    bool IsInteractable() const override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnDisable() override;
private:
    Vec3 restScale_{1, 1, 1};
    bool pressed_ = false;
};

// Fires on the press itself, no release needed.
class PointerDownButton : public Component, public ISelectable, public IPointerDownHandler {
public:
    bool interactable = true;
    Event<> onDown;
    bool IsInteractable() const override;
    void OnPointerDown(PointerEventData& e) override;
};

class Toggle : public Component, public ISelectable, public IPointerClickHandler {
public:
    bool interactable = true;
    Graphic* graphic = nullptr;             // shown while on (check mark); optional
    Event<bool> onValueChanged;
    bool IsInteractable() const override;
    bool isOn() const { return isOn_; }
    void setIsOn(bool on);                  // raises onValueChanged when it changes
    void setIsOnWithoutNotify(bool on);
    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
private:
    bool isOn_ = true;
};

class CanvasGroup : public Component, public AlphaModifier, public IRaycastFilter {
public:
    float alpha = 1;                        // multiplies everything below
    bool interactable = true;               // false: buttons and toggles below take no click
    bool blocksRaycasts = true;             // false: nothing below takes the pointer
    float groupAlpha() const override { return alpha; }
    bool blocksRaycast() const override { return blocksRaycasts; }
    // Whether an object's pointer handlers may act: no group above it is non-interactable.
    static bool Interactable(const Object* o);
};

// Lays out the active children top to bottom in child order, each at its own height.
class VerticalLayout : public Component {
public:
    float spacing = 0;
    float paddingTop = 0, paddingBottom = 0, paddingLeft = 0, paddingRight = 0;
    bool controlChildWidth = false;         // children take the layout's inner width
    bool fitHeight = false;                 // the layout's own height follows its content
    void LateUpdate() override { Rebuild(); }
    void Rebuild();
};

// Draws its subtree after everything else (ads, popups, toasts, dialogs); higher layers on top.
class Overlay : public Component, public LayerModifier {
public:
    int layer = 1;
    int drawLayer() const override { return layer; }
};

// Clips children to this object's rectangle (scroll views).
class RectMask : public Component, public ClipModifier {};

// A full-screen dim behind popups: stretches over its parent, black at the given alpha, takes
// the pointer so nothing below is touched.
Image* AddDim(Object* o, float alpha = 0.6f);

// Tweens for UI values (die with the graphic's object).
namespace tw {
TweenPtr Fade(Graphic* g, float to, float duration);
TweenPtr Fade(CanvasGroup* g, float to, float duration);
TweenPtr Fill(Image* img, float to, float duration);
TweenPtr ColorTo(Graphic* g, Color to, float duration);
} // namespace tw

} // namespace engine
