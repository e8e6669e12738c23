#pragma once
// What drawing needs from a graphics library: textures made from RGBA pixels, batches of textured,
// coloured triangles in output pixels, a clip rectangle, presenting, and reading the picture back.
// Everything above this interface (sprites, tilemaps, text, the interface toolkit) draws through a
// DrawList, which batches and then calls DrawGeometry once per texture and clip run.
//
// Output pixels: origin at the top-left corner, y down. Texture coordinates run 0..1.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/render/vertex.h"

namespace rb {

struct PixelSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

// In output pixels; an empty rectangle hides everything drawn while it is set.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

enum class TextureFilter { Nearest, Linear };

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Size of the picture being drawn (the window's drawable size, or the offscreen target's).
    virtual PixelSize OutputSize() const = 0;
    // Draws the pictures that follow at `size` in the corner of an offscreen target at least that
    // large; false where the output is a window's or the target is smaller.
    virtual bool ResizeOutput(PixelSize /*size*/) { return false; }

    // Returns 0 when the texture cannot be made. `rgba` holds width * height * 4 bytes, rows top down.
    virtual TextureId CreateTexture(int width, int height, const uint8_t* rgba,
                                    TextureFilter filter = TextureFilter::Linear) = 0;
    // Replaces a region of a texture (glyph caches grow their pages this way).
    virtual void UpdateTexture(TextureId texture, const PixelRect& region, const uint8_t* rgba) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    virtual void BeginFrame(Color clear) = 0;
    // nullptr switches clipping off.
    virtual void SetClipRect(const PixelRect* clip) = 0;
    // `indices` point into `vertices`; three make a triangle. Colours multiply the texture.
    virtual void DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                              int indexCount) = 0;
    virtual void EndFrame() = 0;

    // The picture drawn so far this frame (call before EndFrame on a window). False when this
    // backend keeps no pixels.
    virtual bool ReadPixels(Image& out) = 0;
};

}  // namespace rb
