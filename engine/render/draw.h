// The draw list: what one frame shows, in canvas units (1080 x 1920, origin at the centre,
// y up), built by walking the scene tree depth first (siblings in order). Backends (the SDL
// renderer, the offscreen PNG writer) consume it; nothing here touches SDL.
//
// [SECTION] Commands   — sprite quads, text, textured polygons, lines, clip push/pop
// [SECTION] Drawable   — the component base that emits commands (images, texts, skeletons...)
// [SECTION] Modifiers  — group alpha and rectangle clipping applied to a subtree
// [SECTION] Backend    — what a renderer implements; text measuring for layout
#pragma once
#include "engine/core/object.h"
#include "engine/render/sprite.h"

#include <string>
#include <vector>

namespace engine {

// [SECTION] Commands
enum class FillMethod { None, Horizontal, Vertical, Radial360 };
enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct DrawQuad {
    SpriteRef sprite;           // null: a plain coloured rectangle
    Affine xform;               // local rectangle space -> canvas
    Rect rect;                  // in local space
    Color color;                // tint; alpha already multiplied by group alphas
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;       // 0..1
    bool fillFromEnd = false;   // Horizontal: from the right; Vertical: from the top; Radial: counter-clockwise
    float fillStartDeg = 90;    // Radial360: start angle, degrees from +x, counter-clockwise = top
};

struct DrawText {
    std::string text;           // UTF-8
    Affine xform;
    Rect rect;
    float fontSize = 40;        // canvas units
    Color color = Color::black();
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    bool bold = false;
    bool wrap = true;
};

struct DrawPolygon {            // a textured (or plain) polygon: sliced pieces, masks
    SpriteRef sprite;
    Affine xform;
    std::vector<Vec2> points;   // local space
    std::vector<Vec2> uvs;      // 0..1 over the sprite, y up; same count as points; empty: plain
    Color color;
};

struct DrawLine {               // a polyline (UI line graphic)
    Affine xform;
    std::vector<Vec2> points;   // local space
    float width = 4;            // canvas units
    Color color;
};

struct DrawRgba {               // raw pixels updated at run time (erasable layers)
    const void* owner = nullptr;        // cache key: one texture per owner
    int width = 0, height = 0;
    const std::vector<uint8_t>* pixels = nullptr;   // RGBA8, top row first
    Rect dirty;                 // pixel rectangle changed since the last frame (w == 0: none)
    bool fullUpload = false;
    Affine xform;
    Rect rect;
    Color color;
};

struct DrawCommand {
    enum Kind { Quad, Text, Polygon, Line, Rgba, ClipPush, ClipPop } kind;
    size_t index = 0;           // into the list's vector of that kind
    Rect clip;                  // ClipPush: canvas-space rectangle (intersected with the current one)
};

class DrawList {
public:
    void clear();
    void quad(const DrawQuad& q);
    void text(const DrawText& t);
    void polygon(const DrawPolygon& p);
    void line(const DrawLine& l);
    void rgba(const DrawRgba& r);
    void pushClip(Rect canvasRect);
    void popClip();
    const std::vector<DrawCommand>& commands() const { return cmds_; }
    const std::vector<DrawQuad>& quads() const { return quads_; }
    const std::vector<DrawText>& texts() const { return texts_; }
    const std::vector<DrawPolygon>& polygons() const { return polys_; }
    const std::vector<DrawLine>& lines() const { return lines_; }
    const std::vector<DrawRgba>& rgbas() const { return rgbas_; }
private:
    std::vector<DrawCommand> cmds_;
    std::vector<DrawQuad> quads_;
    std::vector<DrawText> texts_;
    std::vector<DrawPolygon> polys_;
    std::vector<DrawLine> lines_;
    std::vector<DrawRgba> rgbas_;
};

// What a Drawable gets while the tree is walked.
struct DrawContext {
    DrawList& list;
    float alpha = 1;            // product of the group alphas above
};

// [SECTION] Drawable
// Components that show something derive from this. draw() runs only for active, enabled
// components, in tree order; an object's drawables draw before its children.
class Drawable : public Component {
public:
    virtual void draw(DrawContext& ctx) = 0;
};

// [SECTION] Modifiers
// Multiplies the alpha of everything below (a canvas group implements this).
class AlphaModifier {
public:
    virtual ~AlphaModifier() = default;
    virtual float groupAlpha() const = 0;
};
// Clips everything below to this object's rectangle (axis-aligned in canvas space).
class ClipModifier {
public:
    virtual ~ClipModifier() = default;
    virtual bool clipsChildren() const { return true; }
};
// Draws after everything else regardless of tree position (overlays: ads, toasts, dialogs).
// Higher layers draw later. Objects without one are layer 0.
class LayerModifier {
public:
    virtual ~LayerModifier() = default;
    virtual int drawLayer() const = 0;
};

// Walks the scene (scene root, then the persistent root) into the list. `leaveOut`, when given,
// is passed over with everything below it: what is behind an object shows where it stood.
void BuildDrawList(DrawList& out, const Object* leaveOut = nullptr);

// [SECTION] Backend
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void render(const DrawList& list, Color clearColor) = 0;   // draws and presents a frame
    virtual bool savePng(const std::string& path) = 0;                 // the last frame
};

// Where each character of a text goes, for texts drawn one character at a time (curved
// lettering). Canvas units: a glyph's x runs from the left end of its line, lines stack down
// from the top of the block by lineSkip, and each line's baseline is ascent below its top.
struct TextLayout {
    struct Glyph {
        std::string utf8;           // one character
        int line = 0;
        float x = 0, width = 0;     // its advance within the line
    };
    std::vector<Glyph> glyphs;      // visible characters only (no blanks), in text order
    std::vector<float> lineWidths;
    float lineSkip = 0;
    float ascent = 0;
    Vec2 size;                      // the whole block
};

// Text measuring for layout (preferred sizes). The platform installs the real one; the default
// estimates from character counts so headless layout still works.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual Vec2 measure(const std::string& utf8, float fontSize, float maxWidth, bool bold) = 0;
    // Breaks lines as measure does; the default spaces characters evenly, like the estimate.
    virtual TextLayout layout(const std::string& utf8, float fontSize, float maxWidth, bool bold);
};
void SetTextMeasurer(TextMeasurer* m);   // not owned; null restores the estimate
Vec2 MeasureText(const std::string& utf8, float fontSize, float maxWidth = 0, bool bold = false);
TextLayout LayoutText(const std::string& utf8, float fontSize, float maxWidth = 0, bool bold = false);

} // namespace engine
