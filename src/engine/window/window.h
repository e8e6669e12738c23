#pragma once
// The game's window over SDL2: resizable, high-DPI aware (drawing uses the drawable size in real
// pixels), closing it ends the run, losing focus or being minimised pauses
// the game (GamePause) until it is back. The only file that talks to SDL about
// windows and the event queue; every event it takes goes out through `onSdlEvent`, where the input
// layer listens.
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/render/render_backend.h"

union SDL_Event;
struct SDL_Window;

namespace rb {

class SdlRenderBackend;

struct WindowSettings {
    std::string title = "Ragbrawl";
    int width = 1280;  // points; high-DPI screens give more pixels
    int height = 720;
    bool vsync = true;
    bool fullscreen = false;
};

class Window {
public:
    // Null (logged) when there is no display or SDL cannot make the window or its renderer.
    static std::unique_ptr<Window> Open(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Takes every pending event: handles quit, focus and size changes and passes each one on.
    // Returns false once the window has been closed.
    bool PollEvents();
    bool IsOpen() const { return open_; }
    void Close() { open_ = false; }
    void SetFullscreen(bool fullscreen);
    bool fullscreen() const { return fullscreen_; }
    // The size in points the window has when not fullscreen; a fullscreen window takes it on leaving.
    void SetSize(int width, int height);
    // Whether presenting waits for the display; false (logged) where the renderer cannot switch.
    bool SetVsync(bool vsync);

    PixelSize DrawableSize() const;
    // The display's refresh in Hz; 60 when SDL does not know it.
    int RefreshRate() const;
    // Whether presenting waits for the display, which then paces the frames.
    bool HasVsync() const;
    RenderBackend& backend();
    SDL_Window* handle() const { return window_; }

    // Every SDL event, after the window's own handling. The event is transient: copy what must stay.
    Event<const SDL_Event&> onSdlEvent;
    // The drawable size in pixels after a resize or a fullscreen switch.
    Event<PixelSize> onResized;
    // The window's new size in points, when the player or the desktop resized it while not fullscreen.
    Event<int, int> onWindowedResize;

private:
    Window(SDL_Window* window, std::unique_ptr<SdlRenderBackend> backend);
    void UpdateScreen();

    SDL_Window* window_;
    std::unique_ptr<SdlRenderBackend> backend_;
    bool open_ = true;
    bool fullscreen_ = false;
};

}  // namespace rb
