// The sprite pixel source of the SDL backend: sprites rasterised exactly as the renderer draws
// them, so outlines traced from them (engine/render/outline.h) fit what is on screen.
#pragma once

namespace engine::sdl {

void InstallSpritePixels();   // engine::SetSpritePixelSource with the real rasteriser

} // namespace engine::sdl
