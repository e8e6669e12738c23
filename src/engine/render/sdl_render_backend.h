#pragma once
// The drawing backend over SDL2's renderer: the only file that talks to SDL for drawing. It draws
// into a window, or into an offscreen RGBA surface through SDL's software renderer, which needs no
// video driver at all (headless pictures, benchmarks).
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/render_backend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace rb {

class SdlRenderBackend : public RenderBackend {
public:
    // Null when SDL cannot make a renderer for the window (logged).
    static std::unique_ptr<SdlRenderBackend> ForWindow(SDL_Window* window, bool vsync);
    static std::unique_ptr<SdlRenderBackend> Offscreen(PixelSize size);
    ~SdlRenderBackend() override;

    PixelSize OutputSize() const override;
    bool ResizeOutput(PixelSize size) override;
    TextureId CreateTexture(int width, int height, const uint8_t* rgba, TextureFilter filter) override;
    void UpdateTexture(TextureId texture, const PixelRect& region, const uint8_t* rgba) override;
    void DestroyTexture(TextureId texture) override;
    void BeginFrame(Color clear) override;
    void SetClipRect(const PixelRect* clip) override;
    void DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount) override;
    void EndFrame() override;
    bool ReadPixels(Image& out) override;
    bool PresentsInVsync() const;
    // False (logged) where SDL cannot switch it on a live renderer.
    bool SetVsync(bool vsync);

private:
    SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // the offscreen target, or null on a window
    PixelSize viewport_;    // of the offscreen target's corner pictures are drawn in; 0 for all of it
    // SDL's software renderer draws an upright textured quad as a copy into a rectangle whose corner
    // and size it truncates to whole pixels apart, so neighbouring quads can miss a column between
    // them; with corners on whole pixels already, edges that meet stay met.
    bool snapToPixels_ = false;
    std::vector<Vertex> snapped_;
    TextureId next_ = 1;
    std::unordered_map<TextureId, SDL_Texture*> textures_;
};

}  // namespace rb
