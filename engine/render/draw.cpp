/*
 * Flattens the scene into a draw list and measures text for layout. BuildDrawList walks both roots
 * depth first while each Drawable adds its commands through the context; subtrees with a non-zero
 * layer are put aside and walked afterwards in layer order. The list keeps the drawing order in
 * cmds_ and the details in one vector per kind, so the two must grow together. Text measuring goes
 * through a replaceable measurer that starts as an estimate.
 */
#include "engine/render/draw.h"

#include "engine/core/world.h"

#include <algorithm>

namespace engine {

void DrawList::clear() {
    cmds_.clear();
    quads_.clear();
    texts_.clear();
    polys_.clear();
    lines_.clear();
    rgbas_.clear();
}
// The size is read before the push, so it is the index of the item about to be added: 0 for the
// first quad, 1 for the second.
void DrawList::quad(const DrawQuad& q) { cmds_.push_back({DrawCommand::Quad, quads_.size(), {}}); quads_.push_back(q); }
void DrawList::text(const DrawText& t) { cmds_.push_back({DrawCommand::Text, texts_.size(), {}}); texts_.push_back(t); }
void DrawList::polygon(const DrawPolygon& p) { cmds_.push_back({DrawCommand::Polygon, polys_.size(), {}}); polys_.push_back(p); }
void DrawList::line(const DrawLine& l) { cmds_.push_back({DrawCommand::Line, lines_.size(), {}}); lines_.push_back(l); }
void DrawList::rgba(const DrawRgba& r) { cmds_.push_back({DrawCommand::Rgba, rgbas_.size(), {}}); rgbas_.push_back(r); }
void DrawList::pushClip(Rect r) { cmds_.push_back({DrawCommand::ClipPush, 0, r}); }
void DrawList::popClip() { cmds_.push_back({DrawCommand::ClipPop, 0, {}}); }

namespace {
struct Deferred {
    int layer;
    size_t order;
    const Object* obj;
    float alpha;
};

void walk(const Object* o, float alpha, DrawList& out, std::vector<Deferred>* deferred, bool isDeferredRoot,
          const Object* leaveOut) {
    if (!o->activeInHierarchy() || o == leaveOut) return;
    bool clip = false;
    // A separate pass before drawing, so a layer, alpha or clip anywhere among the components is
    // known before the first Drawable runs.
    for (int i = 0; i < o->componentCount(); ++i) {
        Component* c = o->componentAt(i);
        if (!c->isActiveAndEnabled()) continue;
        // deferred is null while the put-off subtrees are walked: a layer nested in one is drawn
        // in place, and the vector can't grow under the loop that reads it.
        if (!isDeferredRoot && deferred)
            if (auto* l = dynamic_cast<LayerModifier*>(c); l && l->drawLayer() != 0) {
                deferred->push_back({l->drawLayer(), deferred->size(), o, alpha});
                return;
            }
        if (auto* a = dynamic_cast<AlphaModifier*>(c)) alpha *= a->groupAlpha();
        if (auto* m = dynamic_cast<ClipModifier*>(c); m && m->clipsChildren()) clip = true;
    }
    // Skips the children too, and leaves before pushClip so that pushes and pops stay paired.
    if (alpha <= 0) return;
    DrawContext ctx{out, alpha};
    for (int i = 0; i < o->componentCount(); ++i) {
        Component* c = o->componentAt(i);
        if (!c->isActiveAndEnabled()) continue;
        if (auto* d = dynamic_cast<Drawable*>(c)) d->draw(ctx);
    }
    // The object's own drawables are already in the list, so the clip affects only its children.
    if (clip) out.pushClip(o->canvasBounds());
    for (int i = 0; i < o->childCount(); ++i) walk(o->child(i), alpha, out, deferred, false, leaveOut);
    if (clip) out.popClip();
}
} // namespace

void BuildDrawList(DrawList& out, const Object* leaveOut) {
    out.clear();
    std::vector<Deferred> deferred;
    World& w = World::get();
    // Passing true draws a root in place even if it carries a layer itself.
    walk(w.sceneRoot(), 1, out, &deferred, true, leaveOut);
    walk(w.persistentRoot(), 1, out, &deferred, true, leaveOut);
    // Stable, so subtrees on the same layer keep the order in which the walks met them.
    std::stable_sort(deferred.begin(), deferred.end(), [](const Deferred& a, const Deferred& b) { return a.layer < b.layer; });
    // Overlays inside overlays keep their own order within the outer one.
    for (auto& d : deferred) walk(d.obj, d.alpha, out, nullptr, true, leaveOut);
}

namespace {
struct EstimateMeasurer final : TextMeasurer {
    Vec2 measure(const std::string& s, float size, float maxWidth, bool bold) override {
        size_t glyphs = 0;
        for (unsigned char ch : s) if ((ch & 0xC0) != 0x80) ++glyphs;   // UTF-8 lead bytes
        // Ten regular characters at size 40 come to 10 * 40 * 0.55 = 220 wide. With maxWidth 100
        // that is ceil(2.2) = 3 lines, giving 100 x 144.
        float w = static_cast<float>(glyphs) * size * (bold ? 0.6f : 0.55f);
        float lines = 1;
        if (maxWidth > 0 && w > maxWidth) { lines = std::ceil(w / maxWidth); w = maxWidth; }
        return {w, lines * size * 1.2f};
    }
};
EstimateMeasurer g_estimate;
TextMeasurer* g_measurer = &g_estimate;
} // namespace

// m must stay alive until it is replaced, since only the pointer is kept.
void SetTextMeasurer(TextMeasurer* m) { g_measurer = m ? m : &g_estimate; }
Vec2 MeasureText(const std::string& s, float size, float maxWidth, bool bold) {
    return g_measurer->measure(s, size, maxWidth, bold);
}
TextLayout LayoutText(const std::string& s, float size, float maxWidth, bool bold) {
    return g_measurer->layout(s, size, maxWidth, bold);
}

TextLayout TextMeasurer::layout(const std::string& s, float size, float maxWidth, bool bold) {
    TextLayout out;
    const float advance = size * (bold ? 0.6f : 0.55f);   // as the estimate measures
    out.lineSkip = size * 1.2f;
    out.ascent = size * 0.95f;
    int line = 0;
    float x = 0;
    auto endLine = [&] {
        out.lineWidths.push_back(x);
        out.size.x = std::max(out.size.x, x);
        ++line;
        x = 0;
    };
    for (size_t i = 0; i < s.size();) {
        size_t n = 1;   // bytes of this code point
        while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
        std::string ch = s.substr(i, n);
        i += n;
        if (ch == "\n") { endLine(); continue; }
        // Breaks between characters, not words. At size 40 regular the advance is 22, so maxWidth
        // 50 holds two characters (44) and the third starts a new line. The x > 0 test avoids an
        // empty line when even one character is wider than maxWidth.
        if (maxWidth > 0 && x > 0 && x + advance > maxWidth) endLine();
        // A space adds no glyph but still moves x, so it counts in the line's width.
        if (ch != " ") out.glyphs.push_back({ch, line, x, advance});
        x += advance;
    }
    // Closes the last line; empty text therefore still has one line and its height.
    endLine();
    out.size.y = static_cast<float>(line) * out.lineSkip;
    return out;
}

} // namespace engine
