// Headless drawing to PNG files with the software renderer: no window, no display.
// Tests and --screenshot use these.
#pragma once
#include "engine/render/draw.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

constexpr Color kDefaultClearColor{0.93f, 0.93f, 0.93f, 1};

// Builds the draw list of the current scene and writes one frame to path.
bool RenderSceneToPng(const std::string& path, int width = 1080, int height = 1920, Color clear = kDefaultClearColor);
bool RenderListToPng(const DrawList& list, const std::string& path, int width = 1080, int height = 1920,
                     Color clear = kDefaultClearColor);
// Reads a PNG back as RGBA8, top row first (tests check pixels with it).
bool LoadPngRgba(const std::string& path, std::vector<uint8_t>& rgba, int& width, int& height);

} // namespace engine
