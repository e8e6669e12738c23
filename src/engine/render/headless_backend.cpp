/*
 * Hands out texture ids with only a size behind them and adds up calls, vertices and triangles
 * until BeginFrame clears them.
 */
#include "engine/render/headless_backend.h"

namespace rb {

TextureId HeadlessBackend::CreateTexture(int width, int height, const uint8_t*, TextureFilter) {
    if (width <= 0 || height <= 0) return 0;
    textures_[next_] = {width, height};
    // Ids count up from 1, leaving 0 to mean failure.
    return next_++;
}

void HeadlessBackend::DrawGeometry(TextureId, const Vertex*, int vertexCount, const int*, int indexCount) {
    ++lastFrame_.drawCalls;
    lastFrame_.vertices += vertexCount;
    lastFrame_.triangles += indexCount / 3;
}

PixelSize HeadlessBackend::TextureSize(TextureId texture) const {
    auto it = textures_.find(texture);
    return it == textures_.end() ? PixelSize{} : it->second;
}

}  // namespace rb
