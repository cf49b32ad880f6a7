// The game window: resizable, portrait, with its renderer. Pumps SDL events into the input
// feed (mouse as pointer 0, touches with their own ids, wheel, focus) and keeps
// engine::Screen at the drawable size, so the canvas letterboxes on every resize.
#pragma once
#include "engine/platform/sdl_renderer.h"

#include <map>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
    int width = 540;                // = 540 x 960: half the canvas
    int height = 960;
    bool fullscreen = false;
    bool vsync = true;
    std::string title = "tidyhands";
};

class SdlWindow {
public:
    // Null (error logged) when there is no display or SDL can't open a window.
    static std::unique_ptr<SdlWindow> Create(const WindowOptions& opts);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool pollEvents();              // feeds input; false once the user asked to quit
    void handleEvent(const SDL_Event& e);
    bool quitRequested() const { return quit_; }
    SdlRenderer& renderer() { return *renderer_; }
    void syncScreenSize();          // engine::Screen = the drawable size in pixels
    SDL_Window* sdlWindow() const { return window_; }

private:
    SdlWindow() = default;
    Vec2 windowToScreen(float x, float y) const;   // window points (y down) -> screen pixels (y up)
    int fingerSlot(long long fingerId);             // first finger is 0, then the lowest free id
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::map<long long, int> fingers_;
    bool quit_ = false;
    bool ownsVideo_ = false;
};

} // namespace engine
