/*
 * Opens an SDL window with its render backend and turns SDL's events into window state, pause
 * holds and callbacks. Open gives up early when nothing would be visible, and otherwise returns a
 * window whose Screen values are already filled. From then on PollEvents has to be called
 * regularly; a size change refreshes Screen first and only then calls onResized, so listeners read
 * current values.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/core/game_pause.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"

namespace rb {

namespace {
constexpr int kUnknownRefreshRate = 60;

bool IsSet(const char* value) {
    return value != nullptr && *value != '\0';
}

// With no display SDL falls back to drivers that show nothing, and the game would run unseen as
// fast as it can. A driver the caller asked for by name (tests) is left alone.
bool DisplayMissing([[maybe_unused]] bool driverChosen) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    if (!driverChosen) {
        // Either variable is enough to go on; with DISPLAY alone the driver is fixed to x11.
        const bool wayland = IsSet(std::getenv("WAYLAND_DISPLAY"));
        if (!wayland && !IsSet(std::getenv("DISPLAY"))) return true;
        // Probing for a Wayland display that is not there only prints an error of its own.
        if (!wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
#endif
    return false;
}

bool ShowsNothing(const char* driver) {
    const std::string_view name = driver ? driver : "";
    return name == "offscreen" || name == "dummy";
}

constexpr const char* kNoDisplay = "No display to show the window on; a run with --headless needs none";
}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
    // Read before DisplayMissing, which may set this same hint and would make the driver look
    // chosen by the caller.
    const bool driverChosen = IsSet(SDL_GetHint(SDL_HINT_VIDEODRIVER));
    if (DisplayMissing(driverChosen)) {
        Log::Error("{0}", kNoDisplay);
        return nullptr;
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("No display for the window: {0}", SDL_GetError());
        return nullptr;
    }
    // The variables can be set and SDL still end up on a driver without output, so the running
    // driver is checked too.
    if (!driverChosen && ShowsNothing(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Log::Error("{0}", kNoDisplay);
        return nullptr;
    }
    // Set before the backend can create textures, as SDL reads the scale quality at their
    // creation.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Everything is drawn back to front: a depth buffer would only cost a clear every frame.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (!window) {
        Log::Error("The window could not be made: {0}", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 320, 180);
    auto backend = SdlRenderBackend::ForWindow(window, settings.vsync);
    if (!backend) {
        // No Window owns the handle yet, so it is destroyed by hand.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    std::unique_ptr<Window> result(new Window(window, std::move(backend)));
    result->fullscreen_ = settings.fullscreen;
    // Fills Screen before the caller sees the window; fullscreen_ must be set first because it is
    // copied there.
    result->UpdateScreen();
    return result;
}

Window::Window(SDL_Window* window, std::unique_ptr<SdlRenderBackend> backend)
    : window_(window), backend_(std::move(backend)) {}

Window::~Window() {
    backend_.reset();  // the renderer goes before its window
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

RenderBackend& Window::backend() {
    return *backend_;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_, &mode) != 0 || mode.refresh_rate <= 0) return kUnknownRefreshRate;
    return mode.refresh_rate;
}

bool Window::HasVsync() const {
    return backend_->PresentsInVsync();
}

PixelSize Window::DrawableSize() const {
    return backend_->OutputSize();
}

void Window::UpdateScreen() {
    const PixelSize pixels = DrawableSize();
    int points = 0, unused = 0;
    SDL_GetWindowSize(window_, &points, &unused);
    Screen::width = pixels.width;
    Screen::height = pixels.height;
    // A 1280-point window with 2560 pixels gives 2; a width of 0 points falls back to 1 instead of
    // dividing by zero.
    Screen::pixelRatio = points > 0 ? static_cast<float>(pixels.width) / static_cast<float>(points) : 1.0f;
    Screen::fullScreen = fullscreen_;
}

void Window::SetFullscreen(bool fullscreen) {
    // On refusal fullscreen_, Screen and the listeners stay as they were.
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("Fullscreen switch refused: {0}", SDL_GetError());
        return;
    }
    fullscreen_ = fullscreen;
    UpdateScreen();
    onResized.Invoke(DrawableSize());
}

void Window::SetSize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
    // The drawable does not change while fullscreen, so there is nothing to announce.
    if (fullscreen_) return;
    UpdateScreen();
    onResized.Invoke(DrawableSize());
}

bool Window::SetVsync(bool vsync) {
    return backend_->SetVsync(vsync);
}

bool Window::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                open_ = false;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) open_ = false;
                // Both kinds of absence hold the pause under one reason, and either kind of return
                // releases that reason.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    GamePause::Hold(PauseReason::FocusLost);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                    event.window.event == SDL_WINDOWEVENT_RESTORED)
                    GamePause::Release(PauseReason::FocusLost);
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    UpdateScreen();
                    onResized.Invoke(DrawableSize());
                }
                // SDL sends RESIZED for changes from outside the program, so a SetSize call does
                // not come back through onWindowedResize.
                if (event.window.event == SDL_WINDOWEVENT_RESIZED && !fullscreen_)
                    onWindowedResize.Invoke(event.window.data1, event.window.data2);
                break;
            default:
                break;
        }
        // Sent for events handled above too, and after that handling, so listeners see the updated
        // state.
        onSdlEvent.Invoke(event);
    }
    // A close still lets the remaining events through; the answer is given once the queue is
    // empty.
    return open_;
}

}  // namespace rb
