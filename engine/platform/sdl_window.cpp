/*
 * Opens the SDL window with its renderer and turns SDL events into engine input. pollEvents drains
 * the queue into handleEvent, which converts positions to screen pixels with y up and passes them
 * to the input feed functions. These conversions rely on the Screen size, so syncScreenSize runs
 * once at creation and again on each size event. Mouse and touch share pointer numbers: the mouse
 * is 0, and fingers take the lowest free slot.
 */
#include "engine/platform/sdl_window.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowOptions& opts) {
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::error(std::string("WINDOW: can't start SDL video: ") + SDL_GetError() + " (use --headless without a display)");
        return nullptr;
    }
    // Set only once SDL has started, so on the early returns below the destructor still shuts down
    // what was started, and nothing more.
    w->ownsVideo_ = true;
    // Touches arrive as touch events; the mouse copies SDL would make of them are skipped
    // anyway, but mouse-made touches would come back as a second finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (opts.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    w->window_ = SDL_CreateWindow(opts.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, opts.width),
                                  std::max(1, opts.height), flags);
    if (!w->window_) {
        log::error(std::string("WINDOW: can't open a window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, 135, 240);
    w->renderer_ = SdlRenderer::CreateForWindow(w->window_, opts.vsync);
    if (!w->renderer_) return nullptr;
    w->syncScreenSize();
    return w;
}

SdlWindow::~SdlWindow() {
    renderer_.reset();   // textures go before the window they belong to
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Prefers the renderer's output size, which is in real pixels: a 540 x 960 window on a display
// with doubled density gives 1080 x 1920. The window size is the fallback when that yields
// nothing.
void SdlWindow::syncScreenSize() {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_->sdlRenderer(), &w, &h);
    if (w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
    Screen::setSize(w, h);
}

Vec2 SdlWindow::windowToScreen(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Window points and drawable pixels differ on high-density displays.
    float kx = Screen::width() / static_cast<float>(std::max(1, ww)), ky = Screen::height() / static_cast<float>(std::max(1, wh));
    // With a 540 x 960 window and a 1080 x 1920 screen, a click at (100, 200) becomes (200, 1520).
    return {x * kx, Screen::height() - y * ky};
}

// A finger keeps its slot until it lifts. If fingers hold 0 and 1 and the first lifts, the next
// one down gets 0 while the other stays at 1.
int SdlWindow::fingerSlot(long long id) {
    auto it = fingers_.find(id);
    if (it != fingers_.end()) return it->second;
    auto taken = [&](int slot) {
        for (auto& [f, s] : fingers_)
            if (s == slot) return true;
        return false;
    };
    int slot = 0;
    while (taken(slot)) ++slot;
    fingers_[id] = slot;
    return slot;
}

void SdlWindow::handleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: syncScreenSize(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: input::FeedFocus(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: input::FeedFocus(true); break;
        default: break;
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND: input::FeedFocus(false); break;
    case SDL_APP_DIDENTERFOREGROUND: input::FeedFocus(true); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Mouse events that SDL makes from touches are dropped, since the finger events already
        // report them and each touch would count twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        if (e.type == SDL_MOUSEBUTTONDOWN) input::FeedPointerDown(windowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), 0);
        else input::FeedPointerUp(windowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), 0);
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        input::FeedPointerMove(windowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), 0);
        break;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        // A flipped wheel reports its sign reversed, so it is negated to give both settings the
        // same direction.
        float dy = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
        input::FeedWheel(dy, windowToScreen(static_cast<float>(mx), static_cast<float>(my)));
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        input::SetTouchDevice(true);
        // On a 1080 x 1920 screen, a touch at (0.25, 0.1) becomes (270, 1728).
        Vec2 p{e.tfinger.x * Screen::width(), (1.0f - e.tfinger.y) * Screen::height()};   // normalised, y down
        long long fid = static_cast<long long>(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) {
            input::FeedPointerDown(p, fingerSlot(fid));
        } else if (fingers_.count(fid)) {
            // Reached only for a finger whose press was seen. Without that test, the lookup would
            // insert an unknown finger at slot 0 and move the wrong pointer.
            int slot = fingers_[fid];
            if (e.type == SDL_FINGERMOTION) {
                input::FeedPointerMove(p, slot);
            } else {
                input::FeedPointerUp(p, slot);
                // Frees the slot for the next finger.
                fingers_.erase(fid);
            }
        }
        break;
    }
    default: break;
    }
}

// Quitting only sets a flag, so events queued behind it are still handled before this returns
// false.
bool SdlWindow::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e);
    return !quit_;
}

} // namespace engine
