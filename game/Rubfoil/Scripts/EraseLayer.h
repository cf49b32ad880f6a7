// The CPU heart of an erasable layer: the mask, the brush, the input slots and the once-a-frame
// step that turns pointer samples into stamps. The scene component wraps one of these; it polls
// the pointer, maps it into the surface's local space, calls Step once per frame, and uploads
// the dirty part of the visible surface.
//
// A layer is a plain value: copying one (a layer spawned from a template) copies its mask, so
// every copy erases on its own. Brushes are immutable and shared.
#pragma once
#include "Rubfoil/Scripts/EraseBrush.h"
#include "Rubfoil/Scripts/EraseMask.h"
#include "Rubfoil/Scripts/EraseTypes.h"
#include "Rubfoil/Scripts/RubfoilInput.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct ScratchTouch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    EraseVec2 local;                                    // in the surface's local space
};

// What the layer reads from input in one frame.
struct ScratchInputFrame {
    bool buttonPressed = false;                         // pointer button 0 went down this frame
    bool buttonHeld = false;                            // button 0 is down (also in the frame it went down)
    bool buttonReleased = false;                        // button 0 went up this frame
    EraseVec2 pointerLocal;                             // the pointer in the surface's local space
    bool touchSupported = false;
    std::vector<ScratchTouch> touches;                  // used instead of the pointer when not empty
};

// How the surface's local space maps onto its image.
struct EraseGeometry {
    EraseVec2 imageSize{1.0f, 1.0f};                    // image units (texture pixels or UI units)
    EraseVec2 boundsSize{1.0f, 1.0f};                   // the surface's size in world units
    EraseVec2 worldScale{1.0f, 1.0f};                   // the surface's world scale
};

class EraseLayer {
public:
    EraseLayer();                                       // 1 x 1 image, quality High, soft round brush
    explicit EraseLayer(const EraseGeometry& geometry, ScratchQuality quality = ScratchQuality::High);

    // --- Set-up
    void Setup(const EraseGeometry& geometry, ScratchQuality quality); // new mask, all intact
    const EraseGeometry& Geometry() const { return geometry_; }
    void ResetRenderTexture();                          // new mask of the same size, all intact
    void SetBrush(std::shared_ptr<const EraseBrush> brush); // null restores the default soft round brush
    const EraseBrush& Brush() const { return *brush_; }
    // Count only mask pixels where the surface's alpha reaches `threshold`; null counts all.
    void SetCutOff(std::shared_ptr<const AlphaImage> surfaceAlpha, uint8_t threshold = 128);

    // --- What levels change
    void SetBrushScale(EraseVec2 scale);                // = (1, 1)
    EraseVec2 BrushScale() const { return brushScale_; }
    void SetMode(ScratchMode mode) { mode_ = mode; }    // = Erase
    ScratchMode Mode() const { return mode_; }
    void SetInputEnabled(bool on) { inputEnabled_ = on; } // = true; off reads no input, an open stroke stays open
    bool InputEnabled() const { return inputEnabled_; }
    // Tool-tip mode: while set, the pointer button erases under this point (surface local
    // space) instead of under the finger; touches are ignored. Refresh it every frame.
    void SetToolTip(std::optional<EraseVec2> local) { toolTip_ = local; }
    bool HasToolTip() const { return toolTip_.has_value(); }

    // --- Per frame
    void Step(const ScratchInputFrame& input);          // input (when enabled), deferred clear, stamp pass
    // Strokes left open while the surface was hidden start again at their next position: the
    // layer saw nothing of the way between, so it must not draw a line across it.
    void RestartStrokes();

    // --- Direct operations
    void FillInstantly();                               // all erased
    void ClearInstantly();                              // all intact
    void Clear();                                       // all intact at the next Step
    bool ScratchHole(EraseVec2 imagePos);               // one stamp; true when it touched the surface
    bool ScratchLine(EraseVec2 a, EraseVec2 b);         // stamps along a segment
    AlphaImage GetScratchTexture() const { return mask_.Snapshot(); }
    void SetScratchTexture(const AlphaImage& image);    // the image becomes the mask

    EraseVec2 LocalToImage(EraseVec2 local) const;      // surface local space -> image units

    // --- State
    bool IsScratching() const { return input_.IsScratching(); }
    bool IsScratched() const { return isScratched_; }   // a stamp or fill changed the mask in the last stamp pass
    void SetIsScratched(bool v) { isScratched_ = v; }
    uint64_t Changes() const { return changes_; }       // grows with every change of the mask
    float Progress() const { return mask_.Progress(); } // erased fraction, steps of 1/255
    const EraseMask& Mask() const { return mask_; }
    const RubfoilInput& Input() const { return input_; }
    PixelRect TakeDirtyRect() { return mask_.TakeDirty(); } // mask pixels to redraw, once per frame
    PixelRect ComposeVisible(const RgbaImage& surface, PixelRect dirty, RgbaImage& out) const {
        return mask_.ComposeVisible(surface, dirty, out);
    }

private:
    void UpdateInput(const ScratchInputFrame& input);
    void StampPass();
    const EraseStamp* Stamp();
    void Changed();

    EraseGeometry geometry_;
    ScratchQuality quality_ = ScratchQuality::High;
    EraseMask mask_;
    std::shared_ptr<const EraseBrush> brush_;
    std::shared_ptr<const EraseStamp> stamp_;           // brush_ at brushScale_ and quality_, made on demand
    std::shared_ptr<const AlphaImage> cutOff_;
    uint8_t cutOffThreshold_ = 128;
    EraseVec2 brushScale_{1.0f, 1.0f};
    ScratchMode mode_ = ScratchMode::Erase;
    bool inputEnabled_ = true;
    std::optional<EraseVec2> toolTip_;
    RubfoilInput input_;
    bool isScratched_ = false;
    bool pendingClear_ = false;
    uint64_t changes_ = 0;
};
