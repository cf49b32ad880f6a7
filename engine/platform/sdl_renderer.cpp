#include "engine/platform/sdl_renderer.h"

#include "engine/log/log.h"
#include "engine/platform/internal/sdl_raster.h"
#include "engine/platform/internal/sdl_fonts.h"
#include "engine/render/triangulate.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <list>
#include <unordered_map>

namespace engine {
namespace {
struct Tex {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    float grown = 1;                    // the raster's own enlargement of its source (font glyphs)
    uint64_t lastUsed = 0;              // frame it was last drawn in
};

SDL_Color toSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

} // namespace

struct SdlRenderer::Impl {
    SDL_Renderer* r = nullptr;
    SDL_Window* window = nullptr;
    SDL_Surface* target = nullptr;      // offscreen only, owned
    SDL_Surface* lastFrame = nullptr;   // window copy for savePng
    bool drewFrame = false;

    // Canvas -> pixels for the frame being drawn.
    int W = 0, H = 0;
    float s = 1, ox = 0, oy = 0;
    SDL_Rect canvasPx{};

    std::unordered_map<std::string, Tex> sprites;   // by sprite key and size class
    struct Fast {
        std::weak_ptr<const Sprite> ref;
        Tex* tex;
        int rung;                       // size class, 0: native
    };
    std::unordered_map<const Sprite*, Fast> spriteFast;

    struct TextEntry {
        std::string key;
        Tex tex;
        int size;
        float w, h;                     // its layout's size, font units
    };
    std::list<TextEntry> texts;   // most recent first
    std::unordered_map<std::string, std::list<TextEntry>::iterator> textIndex;

    struct Layer {
        Tex tex;
        const void* pixels = nullptr;
        uint64_t lastFrame = 0;
    };
    std::unordered_map<const void*, Layer> layers;
    uint64_t frame = 0;

    SDL_Texture* batchTex = nullptr;
    std::vector<SDL_Vertex> verts;
    std::vector<int> idx;
    std::vector<SDL_Rect> clips;
    int emptyClipDepth = 0;             // inside a clip with nothing left: draw nothing
    std::vector<int> tri;
    std::vector<Vec2> scratch;

    ~Impl() {
        for (auto& [k, t] : sprites) SDL_DestroyTexture(t.tex);
        for (auto& e : texts) SDL_DestroyTexture(e.tex.tex);
        for (auto& [k, l] : layers) SDL_DestroyTexture(l.tex.tex);
        if (r) SDL_DestroyRenderer(r);
        if (target) SDL_FreeSurface(target);
        if (lastFrame) SDL_FreeSurface(lastFrame);
    }

    SDL_FPoint px(Vec2 c) const { return {ox + c.x * s, oy - c.y * s}; }

    bool dryRun = false;                // textures made as for drawing, nothing drawn
    void flush() {
        if (!idx.empty() && !dryRun) SDL_RenderGeometry(r, batchTex, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
        verts.clear();
        idx.clear();
    }
    // Starts (or continues) a batch with this texture; returns the first new vertex index.
    int begin(SDL_Texture* t) {
        if (t != batchTex) {
            flush();
            batchTex = t;
        }
        return static_cast<int>(verts.size());
    }
    void vert(Vec2 canvas, SDL_Color c, float u, float v) { verts.push_back({px(canvas), c, {u, v}}); }

    Tex upload(const sdl::RgbaImage& img) {
        Tex t;
        t.tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.w, img.h);
        if (!t.tex) {
            log::error(std::string("RENDER: can't create a texture: ") + SDL_GetError());
            return t;
        }
        SDL_UpdateTexture(t.tex, nullptr, img.px.data(), img.w * 4);
        SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
        t.w = img.w;
        t.h = img.h;
        return t;
    }

    // Sprites are rasterised at the size they are drawn, from their description (shapes) or
    // their SVG (emoji): one drawn at its native size or up to a quarter octave below it uses
    // the native raster; any other a raster made at the next size class at or above the drawn
    // size, so the GPU only ever shrinks a picture, by at most a quarter octave (1.19), made
    // once per class.
    int sizeClassFor(float drawnPx, float nativePx) const {
        static const std::vector<int> classes = [] {
            std::vector<int> v;
            for (int i = 0;; ++i) {
                int c = static_cast<int>(std::ceil(8 * std::pow(2.0, i / 4.0)));
                if (c >= kMaxRaster) break;
                v.push_back(c);
            }
            v.push_back(kMaxRaster);
            return v;
        }();
        if (drawnPx <= 0 || (nativePx >= drawnPx && nativePx <= kClassStep * drawnPx)) return 0;   // 0: native
        for (int c : classes)
            if (c >= drawnPx) return std::min(c, maxRaster);
        return maxRaster;
    }
    int maxRaster = kMaxRaster;         // lowered to what the renderer's textures can hold
    void limitRasters() {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(r, &info) != 0) return;
        for (int m : {info.max_texture_width, info.max_texture_height})
            if (m > 0) maxRaster = std::min(maxRaster, m);
    }
    static constexpr float kClassStep = 1.1892f;   // 2^(1/4)
    // The pixels of a sprite's native raster (its size rounded to whole pixels).
    static Vec2 rasterSize(const Sprite& sp) {
        return {std::max(1.0f, std::round(sp.nativeSize.x)), std::max(1.0f, std::round(sp.nativeSize.y))};
    }
    static constexpr int kMaxRaster = 4096;
    // The sprite as drawn at `px` pixels across its longer side: geometry in native pixels
    // grows with it, so outlines and corners keep their look.
    static Sprite scaledTo(const Sprite& sp, int px) {
        Sprite out = sp;
        Vec2 n = rasterSize(sp);
        float k = static_cast<float>(px) / std::max(n.x, n.y);
        // Whole pixels, rounded up: the raster is never smaller than asked on either side.
        out.nativeSize = {std::max(1.0f, std::ceil(n.x * k - 1e-3f)), std::max(1.0f, std::ceil(n.y * k - 1e-3f))};
        out.outlineWidth *= k;
        out.cornerRadius *= k;
        out.labelSize *= k;
        for (Vec2& p : out.points) p = p * k;
        return out;
    }

    // drawn: the sprite's width and height on the target, in pixels (0: unknown, native).
    Tex* spriteTexture(const SpriteRef& sp, Vec2 drawn) {
        // Scaled evenly until both sides are at least as drawn (a stretched shape too).
        Vec2 n = rasterSize(*sp);
        float drawnPx = std::max(drawn.x / n.x, drawn.y / n.y) * std::max(n.x, n.y);
        Tex* t = lookupSprite(sp, drawnPx);
        t->lastUsed = frame;
        if (t->tex && drawn.x > 0 && drawn.y > 0) {   // how far this draw enlarges the picture's own detail
            float mag = std::max(drawn.x / static_cast<float>(std::max(1, t->w)), drawn.y / static_cast<float>(std::max(1, t->h))) * t->grown;
            if (mag > worstMag) {
                worstMag = mag;
                worstMagSprite = !sp->emoji.empty() ? sp->emoji : !sp->name.empty() ? sp->name : sp->key();
            }
        }
        return t;
    }
    // drawnPx: the longer side of a raster at least as large as the sprite is drawn (0: native).
    Tex* lookupSprite(const SpriteRef& sp, float drawnPx) {
        Vec2 n = rasterSize(*sp);
        const int size = sizeClassFor(drawnPx, std::max(n.x, n.y));
        auto f = spriteFast.find(sp.get());
        if (f != spriteFast.end() && !f->second.ref.expired() && f->second.rung == size) return f->second.tex;
        std::string key = sp->key();
        if (size) key += "@" + std::to_string(size);
        auto it = sprites.find(key);
        if (it == sprites.end()) {
            sdl::RgbaImage img = size ? sdl::RasteriseSprite(scaledTo(*sp, size)) : sdl::RasteriseSprite(*sp);
            Tex t = upload(img);
            if (!t.tex) t = placeholderTex();
            t.grown = img.grown;
            spriteBytes += static_cast<size_t>(t.w) * t.h * 4;
            it = sprites.emplace(key, t).first;
        }
        if (spriteFast.size() > 4 * sprites.size() + 64)   // drop entries of sprites gone
            for (auto i = spriteFast.begin(); i != spriteFast.end();) i = i->second.ref.expired() ? spriteFast.erase(i) : std::next(i);
        spriteFast[sp.get()] = {sp, &it->second, size};
        return &it->second;
    }
    size_t spriteBytes = 0;             // of every texture in `sprites`
    // Over the budget, the textures drawn longest ago go (never one this frame drew); a sprite
    // drawn again is rasterised again.
    void trimSprites(size_t budget) {
        if (spriteBytes <= budget) return;
        std::vector<std::pair<uint64_t, const std::string*>> old;
        for (auto& [k, t] : sprites)
            if (t.lastUsed != frame) old.push_back({t.lastUsed, &k});
        std::sort(old.begin(), old.end());
        std::vector<const Tex*> gone;
        std::vector<std::string> keys;
        for (auto& [used, key] : old) {
            if (spriteBytes <= budget) break;
            Tex& t = sprites[*key];
            spriteBytes -= static_cast<size_t>(t.w) * t.h * 4;
            if (t.tex) SDL_DestroyTexture(t.tex);
            gone.push_back(&t);
            keys.push_back(*key);
        }
        if (gone.empty()) return;   // all this frame's own: nothing to let go until it draws less
        for (auto i = spriteFast.begin(); i != spriteFast.end();)
            i = std::find(gone.begin(), gone.end(), i->second.tex) != gone.end() ? spriteFast.erase(i) : std::next(i);
        for (auto& k : keys) sprites.erase(k);
    }
    float worstMag = 0;                 // this frame's
    float worstTextMag = 0;
    std::string worstMagSprite;
    // Pixels across local rectangle lr drawn through m, along its own sides.
    Vec2 drawnPx(const Affine& m, Rect lr) const {
        return {m.applyVector({lr.w, 0}).length() * s, m.applyVector({0, lr.h}).length() * s};
    }
    // No texture: the quad is drawn as a plain magenta rectangle instead.
    static Tex placeholderTex() { return {}; }

    // A text's texture and the size of its layout (font units at `size`). drawSize > 0: drawn
    // at that font size instead, lines broken as at `size`, for a target that shows the canvas
    // enlarged; the texture then covers the same box, only with more pixels.
    struct TextTex {
        Tex* tex;
        float w, h;
    };
    TextTex textTexture(const std::string& text, int size, bool bold, float wrapPx, TextAlign align, size_t limit, int drawSize) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "|%d|%d|%.1f|%d|%d", size, bold ? 1 : 0, wrapPx, static_cast<int>(align), drawSize);
        std::string key = text + buf;
        auto it = textIndex.find(key);
        if (it != textIndex.end()) {
            texts.splice(texts.begin(), texts, it->second);
            return {&texts.front().tex, texts.front().w, texts.front().h};
        }
        Tex t;
        float lw = 0, lh = 0;
        if (SDL_Surface* surf = sdl::RenderText(text, size, bold, wrapPx, align, drawSize)) {
            t.tex = SDL_CreateTextureFromSurface(r, surf);
            t.w = surf->w;
            t.h = surf->h;
            lw = static_cast<float>(surf->w);
            lh = static_cast<float>(surf->h);
            if (drawSize > 0) {
                sdl::TextLines tl = sdl::BreakLines(text, size, bold, wrapPx);
                lw = static_cast<float>(tl.width);
                lh = static_cast<float>(tl.height());
            }
            SDL_FreeSurface(surf);
            if (t.tex) {
                SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
            }
        }
        texts.push_front({key, t, size, lw, lh});
        textIndex[key] = texts.begin();
        while (texts.size() > std::max<size_t>(limit, 1)) {
            if (texts.back().tex.tex == batchTex) flush();
            if (texts.back().tex.tex) SDL_DestroyTexture(texts.back().tex.tex);
            textIndex.erase(texts.back().key);
            texts.pop_back();
        }
        return {&texts.front().tex, lw, lh};
    }

    // A textured quad over local rectangle lr, texture coordinates (u0, v0) top left.
    void quad(SDL_Texture* t, const Affine& m, Rect lr, SDL_Color c, float u0, float v0, float u1, float v1) {
        // Top left first, clockwise on screen: SDL's software renderer then draws upright
        // quads as plain (much faster) copies.
        int b = begin(t);
        vert(m.apply({lr.x, lr.y + lr.h}), c, u0, v0);
        vert(m.apply({lr.x + lr.w, lr.y + lr.h}), c, u1, v0);
        vert(m.apply({lr.x + lr.w, lr.y}), c, u1, v1);
        vert(m.apply({lr.x, lr.y}), c, u0, v1);
        idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }

    void drawQuad(const DrawQuad& q) {
        if (q.color.a <= 0 || q.rect.w == 0 || q.rect.h == 0) return;
        SDL_Texture* t = nullptr;
        Color color = q.color;
        if (q.sprite) {
            Tex* tx = spriteTexture(q.sprite, drawnPx(q.xform, q.rect));
            t = tx->tex;
            if (!t) color = Color(1, 0, 1, color.a);
        }
        SDL_Color c = toSdl(color);
        float a = Clamp01(q.fillAmount);
        Rect r = q.rect;
        switch (q.fill) {
        case FillMethod::None:
            quad(t, q.xform, r, c, 0, 0, 1, 1);
            return;
        case FillMethod::Horizontal: {
            if (a <= 0) return;
            float u0 = q.fillFromEnd ? 1 - a : 0, u1 = q.fillFromEnd ? 1 : a;
            quad(t, q.xform, {r.x + r.w * u0, r.y, r.w * (u1 - u0), r.h}, c, u0, 0, u1, 1);
            return;
        }
        case FillMethod::Vertical: {
            if (a <= 0) return;
            float y0 = q.fillFromEnd ? 1 - a : 0, y1 = q.fillFromEnd ? 1 : a;   // y up, from the bottom
            quad(t, q.xform, {r.x, r.y + r.h * y0, r.w, r.h * (y1 - y0)}, c, 0, 1 - y1, 1, 1 - y0);
            return;
        }
        case FillMethod::Radial360: drawRadial(t, q, c, a); return;
        }
    }

    void drawRadial(SDL_Texture* t, const DrawQuad& q, SDL_Color c, float amount) {
        if (amount <= 0) return;
        const Rect& r = q.rect;
        Vec2 ctr = r.center();
        float hw = r.w * 0.5f, hh = r.h * 0.5f;
        float dir = q.fillFromEnd ? 1.0f : -1.0f;   // clockwise unless filling from the end
        float start = q.fillStartDeg * kDeg2Rad, sweep = amount * 2 * kPi;
        // Boundary points where the ray leaves the rectangle; corners inside the sweep are
        // added so every fan edge runs along one side.
        auto edge = [&](float ang) {
            float cs = std::cos(ang), sn = std::sin(ang);
            float k = std::min(std::fabs(cs) > 1e-6f ? hw / std::fabs(cs) : 1e9f, std::fabs(sn) > 1e-6f ? hh / std::fabs(sn) : 1e9f);
            return Vec2{ctr.x + cs * k, ctr.y + sn * k};
        };
        float corner[4] = {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw), std::atan2(-hh, hw)};
        std::vector<float>& angs = scratchAngles;
        angs.clear();
        angs.push_back(0);
        for (float cr : corner) {
            float off = std::fmod((cr - start) * dir + 8 * kPi, 2 * kPi);   // progress along the sweep
            if (off > 1e-5f && off < sweep - 1e-5f) angs.push_back(off);
        }
        angs.push_back(sweep);
        std::sort(angs.begin(), angs.end());
        auto uv = [&](Vec2 p) { return std::pair<float, float>{(p.x - r.x) / r.w, 1 - (p.y - r.y) / r.h}; };
        int b = begin(t);
        auto [cu, cv] = uv(ctr);
        vert(q.xform.apply(ctr), c, cu, cv);
        for (float off : angs) {
            Vec2 p = edge(start + dir * off);
            auto [u, v] = uv(p);
            vert(q.xform.apply(p), c, u, v);
        }
        int n = static_cast<int>(angs.size());
        for (int i = 0; i + 1 < n; ++i) idx.insert(idx.end(), {b, b + 1 + i, b + 2 + i});
    }
    std::vector<float> scratchAngles;

    void drawText(const DrawText& t, size_t limit) {
        if (t.text.empty() || t.color.a <= 0) return;
        int size = sdl::FontSizeFor(t.fontSize);
        float k = t.fontSize / static_cast<float>(size);
        float wrap = t.wrap && t.rect.w > 0 ? t.rect.w / k : 0;
        // Shown larger than the canvas (a big window or full screen): drawn at the pixel size.
        int drawSize = s > 1.001f ? static_cast<int>(std::ceil(t.fontSize * s - 0.01f)) : 0;
        TextTex tx = textTexture(t.text, size, t.bold, wrap, t.align, limit, drawSize == size ? 0 : drawSize);
        if (!tx.tex->tex) return;
        float tw = tx.w * k, th = tx.h * k;
        Vec2 drawn{t.xform.applyVector({tw, 0}).length() * s, t.xform.applyVector({0, th}).length() * s};
        worstTextMag = std::max({worstTextMag, drawn.x / static_cast<float>(std::max(1, tx.tex->w)), drawn.y / static_cast<float>(std::max(1, tx.tex->h))});
        const Rect& r = t.rect;
        float x0 = t.align == TextAlign::Left ? r.x : t.align == TextAlign::Right ? r.x + r.w - tw : r.x + (r.w - tw) * 0.5f;
        float y0 = t.valign == TextVAlign::Bottom ? r.y : t.valign == TextVAlign::Top ? r.y + r.h - th : r.y + (r.h - th) * 0.5f;
        quad(tx.tex->tex, t.xform, {x0, y0, tw, th}, toSdl(t.color), 0, 0, 1, 1);
    }

    // A piece shows part of its sprite: the whole sprite's size follows from how far the
    // piece's uvs reach against how far its points do.
    Vec2 polygonSpritePx(const DrawPolygon& p) const {
        Rect pts = boundsOf(p.points), uv = boundsOf(p.uvs);
        if (uv.w <= 1e-4f && uv.h <= 1e-4f) return {};
        Affine m = p.xform;
        float w = uv.w > 1e-4f ? m.applyVector({pts.w / uv.w, 0}).length() : 0;
        float h = uv.h > 1e-4f ? m.applyVector({0, pts.h / uv.h}).length() : 0;
        if (w <= 0) w = h;   // a piece one texel wide: its other side tells
        if (h <= 0) h = w;
        return Vec2{w, h} * s;
    }
    static Rect boundsOf(const std::vector<Vec2>& v) {
        if (v.empty()) return {};
        float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
        for (Vec2 q : v) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }

    void drawPolygon(const DrawPolygon& p) {
        if (p.points.size() < 3 || p.color.a <= 0) return;
        bool textured = p.sprite && p.uvs.size() == p.points.size();
        SDL_Texture* t = nullptr;
        Color color = p.color;
        if (textured) {
            t = spriteTexture(p.sprite, polygonSpritePx(p))->tex;
            if (!t) color = Color(1, 0, 1, color.a);
        }
        SDL_Color c = toSdl(color);
        Triangulate(p.points, tri);
        int b = begin(t);
        for (size_t i = 0; i < p.points.size(); ++i)
            vert(p.xform.apply(p.points[i]), c, textured ? p.uvs[i].x : 0, textured ? 1 - p.uvs[i].y : 0);
        for (int i : tri) idx.push_back(b + i);
    }

    void drawLine(const DrawLine& l) {
        if (l.points.size() < 2 || l.color.a <= 0 || l.width <= 0) return;
        SDL_Color c = toSdl(l.color);
        scratch.clear();
        for (auto& p : l.points) scratch.push_back(l.xform.apply(p));
        float hw = l.width * 0.5f;
        begin(nullptr);
        for (size_t i = 0; i + 1 < scratch.size(); ++i) {
            Vec2 a = scratch[i], d = scratch[i + 1] - a;
            float len = d.length();
            if (len <= 1e-6f) continue;
            Vec2 n{-d.y / len * hw, d.x / len * hw};
            int b = static_cast<int>(verts.size());
            vert(a + n, c, 0, 0);
            vert(a - n, c, 0, 0);
            vert(scratch[i + 1] - n, c, 0, 0);
            vert(scratch[i + 1] + n, c, 0, 0);
            idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
        // Round joins so bends don't show notches.
        for (size_t i = 1; i + 1 < scratch.size(); ++i) {
            int b = static_cast<int>(verts.size());
            vert(scratch[i], c, 0, 0);
            const int kSeg = 12;
            for (int k = 0; k <= kSeg; ++k) {
                float ang = k * 2 * kPi / kSeg;
                vert(scratch[i] + Vec2{std::cos(ang) * hw, std::sin(ang) * hw}, c, 0, 0);
            }
            for (int k = 0; k < kSeg; ++k) idx.insert(idx.end(), {b, b + 1 + k, b + 2 + k});
        }
    }

    void drawRgba(const DrawRgba& d) {
        if (!d.pixels || d.width <= 0 || d.height <= 0 || d.pixels->size() < static_cast<size_t>(d.width) * d.height * 4) return;
        Layer& L = layers[d.owner];
        bool whole = d.fullUpload || !L.tex.tex || L.tex.w != d.width || L.tex.h != d.height || L.pixels != d.pixels->data() ||
                     L.lastFrame + 1 != frame;
        if (!L.tex.tex || L.tex.w != d.width || L.tex.h != d.height) {
            if (L.tex.tex) {
                if (L.tex.tex == batchTex) flush();
                SDL_DestroyTexture(L.tex.tex);
            }
            L.tex.tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, d.width, d.height);
            if (!L.tex.tex) return;
            SDL_SetTextureBlendMode(L.tex.tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(L.tex.tex, SDL_ScaleModeLinear);
            L.tex.w = d.width;
            L.tex.h = d.height;
        }
        const uint8_t* base = d.pixels->data();
        if (whole) {
            if (L.tex.tex == batchTex) flush();
            SDL_UpdateTexture(L.tex.tex, nullptr, base, d.width * 4);
        } else if (d.dirty.w > 0 && d.dirty.h > 0) {
            int x0 = std::clamp(static_cast<int>(std::floor(d.dirty.x)), 0, d.width);
            int y0 = std::clamp(static_cast<int>(std::floor(d.dirty.y)), 0, d.height);
            int x1 = std::clamp(static_cast<int>(std::ceil(d.dirty.x + d.dirty.w)), 0, d.width);
            int y1 = std::clamp(static_cast<int>(std::ceil(d.dirty.y + d.dirty.h)), 0, d.height);
            if (x1 > x0 && y1 > y0) {
                if (L.tex.tex == batchTex) flush();
                SDL_Rect rc{x0, y0, x1 - x0, y1 - y0};
                SDL_UpdateTexture(L.tex.tex, &rc, base + (static_cast<size_t>(y0) * d.width + x0) * 4, d.width * 4);
            }
        }
        L.pixels = base;
        L.lastFrame = frame;
        if (d.color.a > 0 && !dryRun) copyEx(L.tex.tex, d.xform, d.rect, toSdl(d.color));
    }

    // Layers change after their first draw, and SDL's software triangle path keeps showing
    // the first pixels it saw (SDL 2.26); a rotated copy reads the texture afresh each time.
    void copyEx(SDL_Texture* t, const Affine& m, Rect lr, SDL_Color c) {
        flush();
        Vec2 ctr = m.apply(lr.center());
        Vec2 ex = m.applyVector({lr.w, 0}), ey = m.applyVector({0, lr.h});
        float w = ex.length() * s, h = ey.length() * s;
        if (w <= 0 || h <= 0) return;
        bool mirrored = m.a * m.d - m.b * m.c < 0;
        SDL_FPoint cp = px(ctr);
        SDL_FRect dst{cp.x - w * 0.5f, cp.y - h * 0.5f, w, h};
        double angle = -std::atan2(ex.y, ex.x) * kRad2Deg;   // pixel rows run down: clockwise
        SDL_SetTextureColorMod(t, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t, c.a);
        SDL_RenderCopyExF(r, t, nullptr, &dst, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }

    SDL_Rect toPxRect(Rect c) const {
        int x0 = static_cast<int>(std::lround(ox + c.x * s)), x1 = static_cast<int>(std::lround(ox + (c.x + c.w) * s));
        int y0 = static_cast<int>(std::lround(oy - (c.y + c.h) * s)), y1 = static_cast<int>(std::lround(oy - c.y * s));
        return {x0, y0, x1 - x0, y1 - y0};
    }
    void applyClip() {
        SDL_Rect c = clips.back();
        SDL_RenderSetClipRect(r, &c);
    }
    void pushClip(Rect canvas) {
        flush();
        SDL_Rect a = clips.back(), b = toPxRect(canvas), out{};
        bool any = a.w > 0 && a.h > 0 && SDL_IntersectRect(&a, &b, &out);
        if (!any) out = {0, 0, 0, 0};
        clips.push_back(out);
        // SDL reads an empty clip rectangle as "no clipping"; skip drawing instead.
        if (!any) ++emptyClipDepth;
        else if (emptyClipDepth == 0) applyClip();
    }
    void popClip() {
        if (clips.size() <= 1) {
            log::warning("RENDER: clip pop without a push; the draw list is unbalanced");
            return;
        }
        flush();
        SDL_Rect top = clips.back();
        clips.pop_back();
        if (top.w <= 0 || top.h <= 0) --emptyClipDepth;
        if (emptyClipDepth == 0) applyClip();
    }

    void frameBegin(Color clearColor) {
        ++frame;
        worstMag = 0;
        worstTextMag = 0;
        worstMagSprite.clear();
        SDL_GetRendererOutputSize(r, &W, &H);
        s = std::min(W / kCanvasWidth, H / kCanvasHeight);
        ox = W * 0.5f;
        oy = H * 0.5f;
        canvasPx = toPxRect({-kCanvasWidth / 2, -kCanvasHeight / 2, kCanvasWidth, kCanvasHeight});
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        if (!dryRun) SDL_RenderClear(r);
        SDL_Color cc = toSdl(clearColor);
        SDL_SetRenderDrawColor(r, cc.r, cc.g, cc.b, 255);
        if (!dryRun) SDL_RenderFillRect(r, &canvasPx);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        clips.assign(1, canvasPx);
        emptyClipDepth = 0;
        applyClip();
        batchTex = nullptr;
    }

    void frameEnd(size_t spriteBudget) {
        flush();
        trimSprites(spriteBudget);
        // Layers not drawn this frame lose their texture: their owner may be gone, and a new
        // owner at the same address must not inherit old pixels.
        for (auto it = layers.begin(); it != layers.end();) {
            if (it->second.lastFrame != frame) {
                SDL_DestroyTexture(it->second.tex.tex);
                it = layers.erase(it);
            } else {
                ++it;
            }
        }
        drewFrame = true;
    }
};

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlRenderer::~SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Window* window, bool vsync) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    auto impl = std::make_unique<Impl>();
    impl->window = window;
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    impl->r = SDL_CreateRenderer(window, -1, flags);
    if (!impl->r) impl->r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->r) {
        log::error(std::string("RENDER: can't create a renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    impl->limitRasters();
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height) {
    auto impl = std::make_unique<Impl>();
    impl->target = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (impl->target) impl->r = SDL_CreateSoftwareRenderer(impl->target);
    if (!impl->r) {
        log::error(std::string("RENDER: can't create the offscreen renderer: ") + SDL_GetError());
        return nullptr;
    }
    impl->limitRasters();
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

void SdlRenderer::render(const DrawList& list, Color clearColor) {
    Impl& m = *impl_;
    m.frameBegin(clearColor);
    for (const DrawCommand& c : list.commands()) {
        if (c.kind == DrawCommand::ClipPush) { m.pushClip(c.clip); continue; }
        if (c.kind == DrawCommand::ClipPop) { m.popClip(); continue; }
        if (m.emptyClipDepth > 0) continue;
        switch (c.kind) {
        case DrawCommand::Quad: m.drawQuad(list.quads()[c.index]); break;
        case DrawCommand::Text: m.drawText(list.texts()[c.index], textCacheLimit); break;
        case DrawCommand::Polygon: m.drawPolygon(list.polygons()[c.index]); break;
        case DrawCommand::Line: m.drawLine(list.lines()[c.index]); break;
        case DrawCommand::Rgba: m.drawRgba(list.rgbas()[c.index]); break;
        default: break;
        }
    }
    m.frameEnd(spriteCacheBytes);
    if (m.window) {
        if (keepLastFrame_) {
            if (!m.lastFrame || m.lastFrame->w != m.W || m.lastFrame->h != m.H) {
                if (m.lastFrame) SDL_FreeSurface(m.lastFrame);
                m.lastFrame = SDL_CreateRGBSurfaceWithFormat(0, m.W, m.H, 32, SDL_PIXELFORMAT_RGBA32);
            }
            SDL_RenderSetClipRect(m.r, nullptr);
            if (m.lastFrame) SDL_RenderReadPixels(m.r, nullptr, SDL_PIXELFORMAT_RGBA32, m.lastFrame->pixels, m.lastFrame->pitch);
        }
        SDL_RenderPresent(m.r);
    } else {
        SDL_RenderFlush(m.r);
    }
}

bool SdlRenderer::readPixels(std::vector<uint8_t>& rgba, int& w, int& h) const {
    const Impl& m = *impl_;
    if (!m.drewFrame) return false;
    SDL_Surface* src = m.target ? m.target : m.lastFrame;
    if (!src) return false;
    w = src->w;
    h = src->h;
    rgba.resize(static_cast<size_t>(w) * h * 4);
    SDL_LockSurface(src);
    int rc = SDL_ConvertPixels(w, h, src->format->format, src->pixels, src->pitch, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4);
    SDL_UnlockSurface(src);
    return rc == 0;
}

bool SdlRenderer::savePng(const std::string& path) {
    Impl& m = *impl_;
    if (!m.drewFrame) {
        log::error("RENDER: savePng('" + path + "') before any frame was drawn; render a frame first");
        return false;
    }
    SDL_Surface* src = m.target ? m.target : m.lastFrame;
    SDL_Surface* temp = nullptr;
    if (!src) {   // a window frame that wasn't kept: read what is on the renderer now
        temp = SDL_CreateRGBSurfaceWithFormat(0, m.W, m.H, 32, SDL_PIXELFORMAT_RGBA32);
        if (temp) SDL_RenderReadPixels(m.r, nullptr, SDL_PIXELFORMAT_RGBA32, temp->pixels, temp->pitch);
        src = temp;
    }
    bool ok = src && IMG_SavePNG(src, path.c_str()) == 0;
    if (!ok) log::error("RENDER: can't write '" + path + "': " + IMG_GetError());
    if (temp) SDL_FreeSurface(temp);
    return ok;
}

int SdlRenderer::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->r, &w, &h);
    return w;
}
int SdlRenderer::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->r, &w, &h);
    return h;
}
size_t SdlRenderer::cachedSpriteTextures() const { return impl_->sprites.size(); }
size_t SdlRenderer::cachedSpriteBytes() const {
    size_t n = 0;
    for (auto& [k, t] : impl_->sprites) n += static_cast<size_t>(t.w) * t.h * 4;
    return n;
}
void SdlRenderer::setDryRun(bool on) { impl_->dryRun = on; }
float SdlRenderer::worstMagnification() const { return impl_->worstMag; }
float SdlRenderer::worstTextMagnification() const { return impl_->worstTextMag; }
const std::string& SdlRenderer::worstMagnifiedSprite() const { return impl_->worstMagSprite; }
size_t SdlRenderer::cachedTextTextures() const { return impl_->texts.size(); }
SDL_Renderer* SdlRenderer::sdlRenderer() const { return impl_->r; }

} // namespace engine
