// The erasable layer as scene components.
//
// Rubfoil       — the surface logic: owns the mask (an EraseLayer), reads the pointer once per
//                 frame and stamps. It draws nothing itself.
// RubfoilImage  — the canvas display: draws the surface with the mask applied over its own
//                 object's rectangle (the manager's ImageCard), so a level can hide the layer's
//                 logic object and keep showing the surface as it was left.
// RubfoilSprite — the world display (the manager's SpriteCard): the surface as a sprite whose
//                 size follows the image's pixels, pixelsPerUnit to a world unit; its mask has
//                 one pixel per image pixel.
// RubfoilManager— set-up: surface art, brush, scale, mode; the level's handle on Card and
//                 Progress.
// EraseProgress — the meter: OnProgress, OnCompleted, OnPause (EraseProgress.h).
//
// Surfaces are RGBA images the levels make in code (SurfaceArt.h): dirt, foam, stains, paint.
#pragma once
#include "Rubfoil/Scripts/EraseLayer.h"

#include "engine/core/object.h"
#include "engine/render/draw.h"

#include <memory>

class EraseProgress;

enum class RubfoilRenderType { MeshRenderer = 0, SpriteRenderer = 1, CanvasRenderer = 2 };
using Quality = ScratchQuality;

class Rubfoil : public engine::Component {
public:
    engine::Object* Surface = nullptr;                  // display object; = this object when unset
    Quality RenderTextureQuality = Quality::High;       // mask resolution divisor
    engine::Vec2 BrushScale{1, 1};                      // stamp scale relative to the brush's pixel size
    bool InputEnabled = true;                           // false: reads no input; an open stroke stays open
    engine::Weak<engine::Object> toolScratch;           // when set, erase under this object, not the finger

    ScratchMode Mode() const { return mode_; }
    void SetMode(ScratchMode m);

    // Art: the surface image (straight RGBA) and the brush.
    void SetSurfaceImage(std::shared_ptr<const RgbaImage> image, bool cutOffAlpha = false);
    const RgbaImage* SurfaceImage() const { return surface_.get(); }
    void SetBrush(std::shared_ptr<const EraseBrush> brush);

    bool IsScratching() const { return layer_.IsScratching(); }
    bool IsScratched() const { return layer_.IsScratched(); }
    void SetIsScratched(bool v) { layer_.SetIsScratched(v); }
    void FillInstantly();
    void ClearInstantly();
    void Clear();
    void ResetRenderTexture();
    bool ScratchHole(engine::Vec2 imagePos);
    bool ScratchLine(engine::Vec2 a, engine::Vec2 b);
    AlphaImage GetScratchTexture() const { return layer_.GetScratchTexture(); }
    void SetScratchTexture(const AlphaImage& image);

    const EraseLayer& layer() const { return layer_; }
    float progress() const { return layer_.Progress(); }

    // The visible surface (surface alpha x (1 - mask)) and what changed since the last draw.
    const RgbaImage& visible() const { return visible_; }
    PixelRect takeUploadRect();
    bool takeFullUpload();

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void EnsureStarted() { if (!started_) Start(); }
    void Step();                                        // the once-a-frame step; none while hidden, once per frame

private:
    void setupGeometry();
    engine::Object* surfaceObject() const { return Surface ? Surface : gameObject(); }
    void compose();
    engine::Vec2 toImageLocal(engine::Vec2 canvasPoint) const;   // canvas -> layer local (centred)

    EraseLayer layer_;
    std::shared_ptr<const RgbaImage> surface_;
    bool cutOff_ = false;
    std::shared_ptr<const EraseBrush> brush_;
    RgbaImage visible_;
    PixelRect upload_;
    bool fullUpload_ = true;       // the display's next draw sends the whole image
    bool fullCompose_ = true;      // the next compose redoes the whole image
    bool started_ = false;
    int64_t lastFrameId_ = -1;
    ScratchMode mode_ = ScratchMode::Erase;
    engine::Vec2 appliedScale_{-1, -1};
    bool worldSprite_ = false;     // shown by a RubfoilSprite: local space in world units
};

class RubfoilImage : public engine::Drawable {
public:
    engine::Weak<Rubfoil> card;
    engine::Color color = engine::Color::white();
    void draw(engine::DrawContext& ctx) override;
};

class RubfoilSprite : public engine::Drawable {
public:
    engine::Weak<Rubfoil> card;
    engine::Color color = engine::Color::white();
    float pixelsPerUnit = 100;                          // surface image pixels per world unit
    engine::Vec2 worldSize() const;                     // unscaled, world units; (0, 0) without art
    void draw(engine::DrawContext& ctx) override;
};

class RubfoilManager : public engine::Component {
public:
    RubfoilRenderType RenderType = RubfoilRenderType::CanvasRenderer;
    std::shared_ptr<const RgbaImage> ScratchSurfaceSprite;   // the surface art
    bool ScratchSurfaceSpriteHasAlpha = false;               // count only its opaque pixels
    std::shared_ptr<const EraseBrush> EraseTexture;          // null: a soft round brush
    engine::Vec2 EraseTextureScale{1, 1};
    Rubfoil* Card = nullptr;
    ScratchMode Mode = ScratchMode::Erase;
    EraseProgress* Progress = nullptr;
    // The display objects; RenderType picks one, shows it and hides the others. This engine has
    // no mesh display: MeshRenderer reports an error.
    engine::Object* MeshCard = nullptr;
    engine::Object* SpriteCard = nullptr;                    // needs a RubfoilSprite
    engine::Object* ImageCard = nullptr;                     // needs a RubfoilImage

    void Awake() override;                                   // the set-up, before the surface starts
    void SetEraseTexture(std::shared_ptr<const EraseBrush> brush);
    void ResetRubfoil();
};
