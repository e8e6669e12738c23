/*
 * Turns the engine's draw calls into calls on one SDL renderer, which targets either a window or
 * an offscreen surface. The two factories make the renderer and hand it to the private
 * constructor, so a live object always has one. Textures are known outside by number, and a map
 * leads from each number to its SDL texture. A frame runs from BeginFrame through clip and
 * geometry calls to EndFrame, with texture uploads possible at other times too.
 */
#include "engine/render/sdl_render_backend.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/log.h"

namespace rb {

// DrawGeometry reinterprets the colour inside each vertex as an SDL_Color, so a difference in size
// has to stop the build.
static_assert(sizeof(VertexColor) == sizeof(SDL_Color), "vertex colours go to SDL as they are");

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForWindow(SDL_Window* window, bool vsync) {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    // The software fallback does not ask for vsync, so PresentsInVsync queries the renderer
    // instead of remembering the request.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error("No renderer for the window: {0}", SDL_GetError());
        return nullptr;
    }
    // Untextured geometry blends by the renderer's draw mode; textured geometry uses the mode set
    // on its texture in CreateTexture.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, nullptr));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Offscreen(PixelSize size) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    // Catches both failures, since a null surface also leaves the renderer null; only the second
    // has a surface to free.
    if (!renderer) {
        Log::Error("No offscreen renderer of {0} x {1}: {2}", size.width, size.height, SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, surface));
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {
    SDL_RendererInfo info{};
    // Asks the renderer itself because ForWindow may have fallen back to software; a failed query
    // leaves snapping off.
    snapToPixels_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool SdlRenderBackend::PresentsInVsync() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

bool SdlRenderBackend::SetVsync([[maybe_unused]] bool vsync) {
#if SDL_VERSION_ATLEAST(2, 0, 18)
    if (SDL_RenderSetVSync(renderer_, vsync ? 1 : 0) == 0) return true;
    Log::Warning("Vsync could not be switched {0}: {1}", vsync ? "on" : "off", SDL_GetError());
#else
    Log::Warning("This SDL cannot switch vsync while running; it changes at the next start");
#endif
    return false;
}

SdlRenderBackend::~SdlRenderBackend() {
    // Order matters: textures belong to the renderer, and the software renderer draws into the
    // surface, so the surface goes last.
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

PixelSize SdlRenderBackend::OutputSize() const {
    if (viewport_.width > 0) return viewport_;
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
    return size;
}

bool SdlRenderBackend::ResizeOutput(PixelSize size) {
    // The surface is never reallocated, so its size is the ceiling: with 800 x 600, a request for
    // 400 x 300 passes and 801 x 600 is refused.
    if (!surface_ || size.width <= 0 || size.height <= 0 || size.width > surface_->w ||
        size.height > surface_->h)
        return false;
    const SDL_Rect corner{0, 0, size.width, size.height};
    if (SDL_RenderSetViewport(renderer_, &corner) != 0) return false;
    viewport_ = size;
    return true;
}

TextureId SdlRenderBackend::CreateTexture(int width, int height, const uint8_t* rgba, TextureFilter filter) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        Log::Error("No texture of {0} x {1}: {2}", width, height, SDL_GetError());
        return 0;
    }
    if (rgba) SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture,
                            filter == TextureFilter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // Numbers count up from 1, which keeps 0 free to mean failure here and no texture in
    // DrawGeometry.
    textures_[next_] = texture;
    return next_++;
}

void SdlRenderBackend::UpdateTexture(TextureId texture, const PixelRect& region, const uint8_t* rgba) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    const SDL_Rect rect{region.x, region.y, region.width, region.height};
    // The source holds only the region's rows, tightly packed: a region 16 wide has a pitch of 64
    // bytes, whatever the texture's width.
    SDL_UpdateTexture(it->second, &rect, rgba, region.width * 4);
}

void SdlRenderBackend::DestroyTexture(TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second);
    textures_.erase(it);
}

void SdlRenderBackend::BeginFrame(Color clear) {
    const Color32 c = Color32::From(clear);
    // A clip left from the previous frame would otherwise still cut the first draws of this one.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderBackend::SetClipRect(const PixelRect* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect rect{clip->x, clip->y, clip->width, clip->height};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderBackend::DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount,
                                    const int* indices, int indexCount) {
    if (vertexCount <= 0) return;
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        auto it = textures_.find(texture);
        // An unknown number leaves the pointer null, so the triangles are drawn in their vertex
        // colours alone.
        if (it != textures_.end()) sdlTexture = it->second;
    }
    if (snapToPixels_) {
        // The caller's vertices are const, so rounding works on a copy whose storage is reused
        // between calls. Two quads sharing an edge at x = 10.4 both move to 10 and still meet.
        snapped_.assign(vertices, vertices + vertexCount);
        for (Vertex& v : snapped_) {
            v.x = std::round(v.x);
            v.y = std::round(v.y);
        }
        vertices = snapped_.data();
    }
    const int stride = static_cast<int>(sizeof(Vertex));
    // Position, colour and texture coordinates are interleaved, so all three pointers start in the
    // first vertex and advance by the same stride.
    SDL_RenderGeometryRaw(renderer_, sdlTexture, &vertices->x, stride,
                          reinterpret_cast<const SDL_Color*>(&vertices->color), stride, &vertices->u, stride,
                          vertexCount, indices, indexCount, static_cast<int>(sizeof(int)));
}

void SdlRenderBackend::EndFrame() {
    // An offscreen target has nothing to present; flushing carries out the queued draws so that
    // the surface holds the picture.
    if (!surface_)
        SDL_RenderPresent(renderer_);
    else
        SDL_RenderFlush(renderer_);
}

bool SdlRenderBackend::ReadPixels(Image& out) {
    const PixelSize size = OutputSize();
    // Sized by OutputSize, so after ResizeOutput the image covers just the corner in use.
    out = Image(size.width, size.height);
    if (out.empty()) return false;
    SDL_RenderFlush(renderer_);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(),
                                size.width * 4) == 0;
}

}  // namespace rb
