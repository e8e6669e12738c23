/*
 * Stands in for a graphics library by keeping a size per texture handle and a set of counters per
 * frame. BeginFrame zeroes the counters and EndFrame leaves them alone, so a frame's counts stay
 * readable until the next one begins.
 */
#pragma once
// The backend of headless runs: keeps no pixels and counts what would have been drawn, so tests can
// see batching and culling.
#include <unordered_map>

#include "engine/render/render_backend.h"

namespace rb {

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    int vertices = 0;
};

class HeadlessBackend : public RenderBackend {
public:
    explicit HeadlessBackend(PixelSize size = {1280, 720}) : size_(size) {}

    void SetOutputSize(PixelSize size) { size_ = size; }
    PixelSize OutputSize() const override { return size_; }
    // Any size is accepted, even one larger than the current output, because no real target limits
    // it.
    bool ResizeOutput(PixelSize size) override {
        size_ = size;
        return true;
    }
    TextureId CreateTexture(int width, int height, const uint8_t* rgba, TextureFilter filter) override;
    void UpdateTexture(TextureId, const PixelRect&, const uint8_t*) override {}
    // Erasing a handle that is not in the map does nothing, so destroying twice is harmless here.
    void DestroyTexture(TextureId texture) override { textures_.erase(texture); }
    void BeginFrame(Color) override { lastFrame_ = {}; }
    void SetClipRect(const PixelRect*) override {}
    void DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount) override;
    void EndFrame() override {}
    bool ReadPixels(Image&) override { return false; }

    // Counts since the last BeginFrame.
    const DrawStats& lastFrame() const { return lastFrame_; }
    PixelSize TextureSize(TextureId texture) const;
    int TextureCount() const { return static_cast<int>(textures_.size()); }

private:
    PixelSize size_;
    // Starts at 1 because CreateTexture returns 0 for failure.
    TextureId next_ = 1;
    std::unordered_map<TextureId, PixelSize> textures_;
    DrawStats lastFrame_;
};

}  // namespace rb
