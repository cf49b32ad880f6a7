/*
 * Turns scene state into erasing and erasing into pixels on screen. Once per frame Step gathers
 * the tool tip, pointer and touches in the layer's local units and hands them to the layer;
 * compose() then rewrites the touched part of the visible image and adds it to a pending upload,
 * which the next draw takes. Geometry is measured from the surface object by setupGeometry(), so
 * that object and its image have to be in place before the card starts. The manager does this
 * wiring when it awakes: it picks one display, hides the others and links the card, display and
 * progress meter.
 */
#include "Rubfoil/Scripts/Rubfoil.h"

#include "Rubfoil/Scripts/EraseProgress.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/time/time.h"

using engine::Vec2;

// Kept here as well as in the layer, because setupGeometry() and Step() both push mode_ into the
// layer again.
void Rubfoil::SetMode(ScratchMode m) {
    mode_ = m;
    layer_.SetMode(m);
}

// Before the start the image is just stored, and Start() measures it. Afterwards a new image can
// change the image units and the cut-off, so the whole setup runs again.
void Rubfoil::SetSurfaceImage(std::shared_ptr<const RgbaImage> image, bool cutOffAlpha) {
    surface_ = std::move(image);
    cutOff_ = cutOffAlpha;
    if (started_) setupGeometry();
}

void Rubfoil::SetBrush(std::shared_ptr<const EraseBrush> brush) {
    brush_ = std::move(brush);
    layer_.SetBrush(brush_);
}

void Rubfoil::FillInstantly() { layer_.FillInstantly(); compose(); }
void Rubfoil::ClearInstantly() { layer_.ClearInstantly(); compose(); }
// No compose() here: what this changes in the layer reaches the visible image with the next
// compose(), such as the one that ends Step().
void Rubfoil::Clear() { layer_.Clear(); }
void Rubfoil::ResetRenderTexture() {
    layer_.ResetRenderTexture();
    fullCompose_ = true;
    compose();
}
// The point goes to the layer unconverted, so the caller gives it in the layer's local units, not
// as a canvas point. Composing at once shows the stamp without waiting for Step().
bool Rubfoil::ScratchHole(Vec2 p) {
    bool hit = layer_.ScratchHole(p);
    compose();
    return hit;
}
bool Rubfoil::ScratchLine(Vec2 a, Vec2 b) {
    bool hit = layer_.ScratchLine(a, b);
    compose();
    return hit;
}
void Rubfoil::SetScratchTexture(const AlphaImage& image) {
    // Setup comes first, so that the texture meets a layer already sized for the current surface.
    setupGeometry();
    layer_.SetScratchTexture(image);
    fullCompose_ = true;
    compose();
}

void Rubfoil::setupGeometry() {
    engine::Object* s = surfaceObject();
    Vec2 scale = s->lossyScale();
    EraseGeometry g;
    // A zero scale counts as 1 per axis, so a flattened object still gets bounds with a size: (0,
    // 2) becomes (1, 2).
    g.worldScale = {scale.x == 0 ? 1 : scale.x, scale.y == 0 ? 1 : scale.y};
    const RubfoilSprite* sprite = s->GetComponent<RubfoilSprite>();
    // Chosen once per setup and read later by toImageLocal(), so measuring and input conversion
    // agree on the units.
    worldSprite_ = sprite && surface_ && surface_->Valid() && sprite->pixelsPerUnit > 0;
    if (worldSprite_) {
        // Image units are the art's pixels; the bounds are the sprite's size in the world.
        g.imageSize = {static_cast<float>(surface_->width), static_cast<float>(surface_->height)};
        // Art of 200 x 100 pixels at 100 pixels per unit and scale 2 gives an image size of 200 x
        // 100 and bounds of 4 x 2.
        g.boundsSize = {g.imageSize.x / sprite->pixelsPerUnit * g.worldScale.x, g.imageSize.y / sprite->pixelsPerUnit * g.worldScale.y};
    } else {
        Vec2 size = s->size();
        if (sprite) {
            engine::log::error("Rubfoil: the sprite surface '" + s->name + "' has no art or no pixelsPerUnit; it is measured as a canvas image.");
        } else if (!s->GetComponent<RubfoilImage>()) {
            engine::log::error("Rubfoil: the surface '" + s->name + "' has neither a RubfoilSprite nor a RubfoilImage; its rectangle is used.");
        }
        // One bad axis replaces both: 300 x 0 is measured as 1 x 1.
        if (size.x <= 0 || size.y <= 0) {
            engine::log::error("Rubfoil: the surface '" + s->name + "' has no size; give its rectangle a width and height.");
            size = {1, 1};
        }
        g.imageSize = size;                               // image units = the rectangle's canvas units
        g.boundsSize = {size.x * g.worldScale.x, size.y * g.worldScale.y};
    }
    // Setup goes first and every setting is handed over again after it, so the layer ends up
    // matching this component whatever it held before.
    layer_.Setup(g, RenderTextureQuality);
    layer_.SetMode(mode_);
    layer_.SetInputEnabled(InputEnabled);
    layer_.SetBrushScale(BrushScale);
    appliedScale_ = BrushScale;
    if (brush_) layer_.SetBrush(brush_);
    if (surface_ && cutOff_) {
        auto alpha = std::make_shared<AlphaImage>(surface_->width, surface_->height);
        // Alpha is the fourth byte of each RGBA pixel: pixel 2 is read from byte 11.
        for (size_t i = 0; i < alpha->pixels.size(); ++i) alpha->pixels[i] = surface_->pixels[i * 4 + 3];
        layer_.SetCutOff(alpha);
    } else {
        layer_.SetCutOff(nullptr);
    }
    fullCompose_ = true;
    // An empty image fails Valid(), which forces compose() to rebuild it whole. With no surface
    // image yet, fullCompose_ stays set until there is one.
    visible_ = RgbaImage();
    compose();
}

void Rubfoil::Start() {
    started_ = true;
    setupGeometry();
}

// Shown again (a level brings a surface back on when the tool comes near): a finger that was
// held meanwhile starts a fresh stroke where it is now.
void Rubfoil::OnEnable() { layer_.RestartStrokes(); }

void Rubfoil::Update() { Step(); }

// Sprites work in world units around the pivot, canvas images in canvas units around the
// rectangle's centre. With a rectangle from x = 0 to 200, a local x of 150 becomes 50.
Vec2 Rubfoil::toImageLocal(Vec2 canvasPoint) const {
    engine::Object* s = surfaceObject();
    Vec2 local = s->canvasToLocal(canvasPoint);
    if (worldSprite_) return local / engine::kUnitsPerWorld;   // a sprite sits centred on its pivot
    return local - s->localRect().center();               // the layer measures from the centre
}

void Rubfoil::Step() {
    // A hidden surface takes no input and no stamps: levels hide the surfaces the tool is not
    // near so that only those take erasing, while the display keeps showing what is left.
    if (!isActiveAndEnabled()) return;
    if (!started_) Start();
    const int64_t frame = engine::Time::frameCount();
    // Update() and EraseProgress::Update() both call Step(). Whichever comes first in a frame does
    // the work; the other stops here, so a press or a stretch of stroke isn't fed to the layer
    // twice.
    if (lastFrameId_ == frame) return;
    lastFrameId_ = frame;
    if (!(appliedScale_ == BrushScale)) {
        layer_.SetBrushScale(BrushScale);
        appliedScale_ = BrushScale;
    }
    layer_.SetInputEnabled(InputEnabled);
    layer_.SetMode(mode_);
    engine::Object* tip = toolScratch.get();
    if (tip) layer_.SetToolTip(toImageLocal(tip->canvasPosition()));
    else layer_.SetToolTip(std::nullopt);

    ScratchInputFrame in;
    // A press that began on a popup or an ad over the surface is theirs: it erases nothing.
    namespace scene = engine::input::scene;
    in.buttonPressed = scene::GetMouseButtonDown(0);
    // A press counts as held in its own frame, so the layer never sees pressed without held, even
    // when the button goes down and up within one frame.
    in.buttonHeld = scene::GetMouseButton(0) || in.buttonPressed;
    in.buttonReleased = scene::GetMouseButtonUp(0);
    in.pointerLocal = toImageLocal(engine::Screen::ScreenToCanvas(engine::input::mousePosition()));
    in.touchSupported = engine::input::touchSupported();
    if (in.touchSupported) {
        for (int i = 0; i < scene::touchCount(); ++i) {
            engine::Touch t = scene::GetTouch(i);
            ScratchTouch st;
            st.fingerId = t.fingerId;
            // Converted by number, so both enums must give the same phase the same value.
            st.phase = static_cast<TouchPhase>(static_cast<int>(t.phase));
            st.local = toImageLocal(engine::Screen::ScreenToCanvas(t.position));
            in.touches.push_back(st);
        }
    }
    layer_.Step(in);
    compose();
}

void Rubfoil::compose() {
    // Leaving before the dirty rectangle is taken keeps the change pending in the layer until
    // there is a surface to compose.
    if (!surface_ || !surface_->Valid()) return;
    PixelRect dirty = layer_.TakeDirtyRect();
    if (!visible_.Valid() || fullCompose_) {
        dirty = {0, 0, layer_.Mask().Width(), layer_.Mask().Height()};
        fullCompose_ = false;
        fullUpload_ = true;   // the display uploads it whole at its next draw
    }
    if (dirty.Empty()) return;
    // Mask pixels go in and surface pixels come out. With a mask 100 wide and a surface 400 wide,
    // mask columns 10 to 20 become surface columns 40 to 80.
    PixelRect written = layer_.ComposeVisible(*surface_, dirty, visible_);
    // United rather than assigned, since several composes can run before one draw and each part
    // still has to be uploaded.
    upload_.Unite(written);
}

PixelRect Rubfoil::takeUploadRect() {
    PixelRect r = upload_;
    upload_ = {};
    return r;
}

bool Rubfoil::takeFullUpload() {
    bool f = fullUpload_;
    fullUpload_ = false;
    return f;
}

// ---- display --------------------------------------------------------------------------------

namespace {
// Both displays share one texture per card: only the pixels changed since the last frame go up,
// and taking them here is what lets the next frame start from an empty change.
void DrawVisible(Rubfoil& c, const engine::Object& at, engine::Rect rect, engine::Color color,
                 engine::DrawContext& ctx) {
    const RgbaImage& v = c.visible();
    PixelRect up = c.takeUploadRect();
    engine::DrawRgba r;
    r.owner = &c;
    r.width = v.width;
    r.height = v.height;
    r.pixels = &v.pixels;
    r.fullUpload = c.takeFullUpload();
    // Corners become position and size: (40, 0) to (80, 20) is sent as x 40, y 0, width 40, height
    // 20.
    r.dirty = {static_cast<float>(up.x0), static_cast<float>(up.y0), static_cast<float>(up.Width()), static_cast<float>(up.Height())};
    r.xform = at.worldMatrix();
    r.rect = rect;
    r.color = color.withAlpha(color.a * ctx.alpha);
    ctx.list.rgba(r);
}
} // namespace

void RubfoilImage::draw(engine::DrawContext& ctx) {
    Rubfoil* c = card.get();
    if (!c || !c->visible().Valid()) return;
    DrawVisible(*c, *gameObject(), gameObject()->localRect(), color, ctx);
}

// A zero size means there is nothing to show; draw() and the manager both check for it. The
// object's own scale is not included.
Vec2 RubfoilSprite::worldSize() const {
    const Rubfoil* c = card.get();
    const RgbaImage* art = c ? c->SurfaceImage() : nullptr;
    if (!art || !art->Valid() || pixelsPerUnit <= 0) return {0, 0};
    return {art->width / pixelsPerUnit, art->height / pixelsPerUnit};
}

void RubfoilSprite::draw(engine::DrawContext& ctx) {
    Rubfoil* c = card.get();
    if (!c || !c->visible().Valid()) return;
    const Vec2 size = worldSize() * engine::kUnitsPerWorld;
    if (size.x <= 0 || size.y <= 0) return;
    // Centred on the pivot, matching toImageLocal(), which subtracts no centre for a sprite.
    DrawVisible(*c, *gameObject(), {-size.x / 2, -size.y / 2, size.x, size.y}, color, ctx);
}

// ---- manager --------------------------------------------------------------------------------

namespace {
const char* RenderTypeName(RubfoilRenderType t) {
    switch (t) {
    case RubfoilRenderType::MeshRenderer: return "MeshRenderer";
    case RubfoilRenderType::SpriteRenderer: return "SpriteRenderer";
    case RubfoilRenderType::CanvasRenderer: return "CanvasRenderer";
    }
    return "?";
}
} // namespace

void RubfoilManager::Awake() {
    if (!Card) {
        engine::log::error("Rubfoil is null!");
        return;
    }
    Card->SetBrush(EraseTexture);
    Card->BrushScale = EraseTextureScale;
    Card->SetMode(Mode);

    // The display RenderType asks for is shown and the others hidden.
    engine::Object* display = nullptr;
    const char* field = "ImageCard";
    switch (RenderType) {
    case RubfoilRenderType::MeshRenderer: display = MeshCard; field = "MeshCard"; break;
    case RubfoilRenderType::SpriteRenderer: display = SpriteCard; field = "SpriteCard"; break;
    case RubfoilRenderType::CanvasRenderer: display = ImageCard; field = "ImageCard"; break;
    }
    // The comparison with display keeps an object shown when it fills two slots. If the wanted
    // display is not set, the others are still hidden before the error below.
    for (engine::Object* o : {MeshCard, SpriteCard, ImageCard})
        if (o && o != display) o->SetActive(false);
    const std::string who = "RubfoilManager '" + gameObject()->name + "': ";
    if (!display) {
        engine::log::error(who + "RenderType " + RenderTypeName(RenderType) + " shows the surface on " + field +
                           ", which is not set; set it or pick the RenderType of the display you have.");
        return;
    }
    display->SetActive(true);
    // Set before the image, because on a card that has already started SetSurfaceImage() measures
    // this object straight away.
    Card->Surface = display;
    Card->SetSurfaceImage(ScratchSurfaceSprite, ScratchSurfaceSpriteHasAlpha);
    if (Progress) Progress->Card = engine::Weak<Rubfoil>(Card);
    switch (RenderType) {
    case RubfoilRenderType::MeshRenderer:
        engine::log::error(who + "the MeshCard '" + display->name +
                           "' can't show the surface: there is no mesh display; use SpriteRenderer or CanvasRenderer.");
        return;
    case RubfoilRenderType::SpriteRenderer:
        if (RubfoilSprite* view = display->GetComponent<RubfoilSprite>()) {
            // The card has to be linked before worldSize() is asked, since the size is read from
            // the card's art and would otherwise be zero, leaving the rectangle unchanged.
            view->card = engine::Weak<Rubfoil>(Card);
            // The rectangle follows the sprite, so taps and layout see what is drawn.
            const Vec2 size = view->worldSize() * engine::kUnitsPerWorld;
            if (size.x > 0 && size.y > 0) display->setSize(size);
            return;
        }
        engine::log::error(who + "the SpriteCard '" + display->name + "' has no RubfoilSprite to show the surface.");
        return;
    case RubfoilRenderType::CanvasRenderer:
        if (RubfoilImage* view = display->GetComponent<RubfoilImage>()) {
            view->card = engine::Weak<Rubfoil>(Card);
            return;
        }
        engine::log::error(who + "the ImageCard '" + display->name + "' has no RubfoilImage to show the surface.");
        return;
    }
}

void RubfoilManager::SetEraseTexture(std::shared_ptr<const EraseBrush> brush) {
    // Stored even without a Card, and copied before the move below empties the parameter.
    EraseTexture = brush;
    if (Card) Card->SetBrush(std::move(brush));
}

void RubfoilManager::ResetRubfoil() {
    if (Card) Card->ResetRenderTexture();
}
