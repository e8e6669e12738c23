#include "engine/window/window.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"

namespace rb {

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("No display for the window: {0}", SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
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
        SDL_DestroyWindow(window);
        return nullptr;
    }
    std::unique_ptr<Window> result(new Window(window, std::move(backend)));
    result->fullscreen_ = settings.fullscreen;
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

PixelSize Window::DrawableSize() const {
    return backend_->OutputSize();
}

void Window::UpdateScreen() {
    const PixelSize pixels = DrawableSize();
    int points = 0, unused = 0;
    SDL_GetWindowSize(window_, &points, &unused);
    Screen::width = pixels.width;
    Screen::height = pixels.height;
    Screen::pixelRatio = points > 0 ? static_cast<float>(pixels.width) / static_cast<float>(points) : 1.0f;
    Screen::fullScreen = fullscreen_;
}

void Window::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("Fullscreen switch refused: {0}", SDL_GetError());
        return;
    }
    fullscreen_ = fullscreen;
    UpdateScreen();
    onResized.Invoke(DrawableSize());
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
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    UpdateScreen();
                    onResized.Invoke(DrawableSize());
                }
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) SetFullscreen(!fullscreen_);
                break;
            default:
                break;
        }
        onSdlEvent.Invoke(event);
    }
    return open_;
}

}  // namespace rb
