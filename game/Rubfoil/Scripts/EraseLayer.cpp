/*
 * Turns one frame of pointer or touch samples into stamps on the mask. Step feeds the samples to
 * the input slots, carries out a waiting clear, then stamps each open stroke with the brush
 * resampled for the current scale and quality. The direct operations change the mask without going
 * through the slots. Changes to the mask or to what it counts end in Changed, which raises the
 * flag and the counter that observers read.
 */
#include "Rubfoil/Scripts/EraseLayer.h"

#include <cmath>

namespace {

std::shared_ptr<const EraseBrush> DefaultBrush() {
    static const auto brush = std::make_shared<const EraseBrush>();
    return brush;
}

} // namespace

EraseLayer::EraseLayer() : EraseLayer(EraseGeometry{}) {}

EraseLayer::EraseLayer(const EraseGeometry& geometry, ScratchQuality quality) : brush_(DefaultBrush()) {
    Setup(geometry, quality);
    // A new layer starts intact and unmeasured; only later changes are news to the meter.
    isScratched_ = false;
    changes_ = 0;
}

void EraseLayer::Setup(const EraseGeometry& geometry, ScratchQuality quality) {
    geometry_ = geometry;
    quality_ = quality;
    stamp_.reset();
    ResetRenderTexture();
}

void EraseLayer::ResetRenderTexture() {
    mask_ = EraseMask(geometry_.imageSize, quality_);
    // A new mask counts every pixel, so the cut-off kept from before has to be applied again.
    if (cutOff_) mask_.CountOpaque(*cutOff_, cutOffThreshold_);
    pendingClear_ = false;
    Changed();
}

void EraseLayer::SetBrush(std::shared_ptr<const EraseBrush> brush) {
    brush_ = brush ? std::move(brush) : DefaultBrush();
    stamp_.reset();
}

void EraseLayer::SetCutOff(std::shared_ptr<const AlphaImage> surfaceAlpha, uint8_t threshold) {
    cutOff_ = std::move(surfaceAlpha);
    cutOffThreshold_ = threshold;
    if (cutOff_) mask_.CountOpaque(*cutOff_, cutOffThreshold_);
    else mask_.CountAll();
    // No mask byte changed, but the set of counted pixels did, and Progress with it.
    Changed();
}

void EraseLayer::SetBrushScale(EraseVec2 scale) {
    if (scale.x != brushScale_.x || scale.y != brushScale_.y) stamp_.reset();
    brushScale_ = scale;
}

// The pointer is owned by stamp_ and holds until the brush, its scale or the set-up changes. It is
// null for a zero scale, which callers take as nothing to stamp.
const EraseStamp* EraseLayer::Stamp() {
    if (!stamp_) stamp_ = brush_->Resampled(brushScale_, quality_);
    return stamp_.get();
}

void EraseLayer::Changed() {
    isScratched_ = true;
    ++changes_;
}

EraseVec2 EraseLayer::LocalToImage(EraseVec2 local) const {
    auto axis = [](float l, float scale, float bounds, float image) {
        // A surface with no size can't be mapped; fall back to one image unit per world unit.
        if (!(std::isfinite(bounds) && bounds > 0.0f)) bounds = image;
        // Local zero is the middle of the surface. With scale 1, bounds 2 and image 200, local 0.5
        // becomes (0.5 + 1) * 200 / 2 = 150.
        return (l * scale + bounds * 0.5f) * image / bounds;
    };
    return {axis(local.x, geometry_.worldScale.x, geometry_.boundsSize.x, mask_.ImageSize().x),
            axis(local.y, geometry_.worldScale.y, geometry_.boundsSize.y, mask_.ImageSize().y)};
}

void EraseLayer::UpdateInput(const ScratchInputFrame& in) {
    auto pointer = [&](EraseVec2 local) {
        // The order matters when several flags are set in one frame: the stroke opens before its
        // first sample and closes after its last.
        if (in.buttonPressed) input_.Begin(0);
        if (in.buttonHeld) input_.TryScratch(0, LocalToImage(local));
        if (in.buttonReleased) input_.End(0);
    };
    if (toolTip_) {
        pointer(*toolTip_);
        return;
    }
    if (in.touchSupported && !in.touches.empty()) {
        for (const ScratchTouch& t : in.touches) {
            // Slot 0 belongs to the pointer and finger n uses slot n + 1, so the highest usable
            // finger id is MaxTouchCount - 2.
            if (t.fingerId < 0 || t.fingerId >= RubfoilInput::MaxTouchCount - 1) continue;
            const int slot = t.fingerId + 1;
            switch (t.phase) {
            case TouchPhase::Began: input_.Begin(slot); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: input_.TryScratch(slot, LocalToImage(t.local)); break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: input_.End(slot); break;
            }
        }
        return;
    }
    pointer(in.pointerLocal);
}

void EraseLayer::StampPass() {
    const EraseStamp* stamp = Stamp();
    // One flag for the whole pass: a second finger off the surface must not hide what the
    // first one erased this frame.
    bool any = false;
    for (int slot = 0; slot < RubfoilInput::MaxTouchCount; ++slot) {
        if (!input_.IsScratching(slot) || !stamp) continue;
        const EraseVec2 a = input_.Start(slot), b = input_.EndPosition(slot);
        // A resting finger gives a segment of no length, for which StampLine would place zero
        // stamps, so it gets a single hole instead.
        const float dx = b.x - a.x, dy = b.y - a.y;
        // Each finger stamps where it is, not where the last finger mapped was.
        if (dx * dx + dy * dy < 1e-10f) any |= mask_.StampHole(b, *stamp, mode_);
        else any |= mask_.StampLine(a, b, *stamp, mode_);
    }
    isScratched_ = false;
    if (any) Changed();
}

void EraseLayer::Step(const ScratchInputFrame& input) {
    if (inputEnabled_) UpdateInput(input);
    // Clearing before the stamp pass lets a stroke of the same frame mark the fresh mask instead
    // of being wiped with it.
    if (pendingClear_) {
        pendingClear_ = false;
        mask_.Clear();
        Changed();
    }
    if (input_.IsScratching()) StampPass();
    else isScratched_ = false;
}

void EraseLayer::RestartStrokes() {
    for (int slot = 0; slot < RubfoilInput::MaxTouchCount; ++slot)
        if (input_.IsScratching(slot)) input_.Begin(slot);
}

void EraseLayer::FillInstantly() {
    mask_.Fill();
    Changed();
}

void EraseLayer::ClearInstantly() {
    pendingClear_ = false;
    mask_.Clear();
    Changed();
}

void EraseLayer::Clear() {
    pendingClear_ = true;
    isScratched_ = true;
}

bool EraseLayer::ScratchHole(EraseVec2 imagePos) {
    const EraseStamp* stamp = Stamp();
    if (!stamp || !mask_.StampHole(imagePos, *stamp, mode_)) return false;
    Changed();
    return true;
}

bool EraseLayer::ScratchLine(EraseVec2 a, EraseVec2 b) {
    const EraseStamp* stamp = Stamp();
    if (!stamp || !mask_.StampLine(a, b, *stamp, mode_)) return false;
    Changed();
    return true;
}

void EraseLayer::SetScratchTexture(const AlphaImage& image) {
    // A clear still waiting would otherwise wipe the loaded image at the next Step.
    pendingClear_ = false;
    mask_.Load(image);
    Changed();
}
