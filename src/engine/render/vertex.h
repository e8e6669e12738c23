#pragma once
// One corner of a drawn triangle, in pixels of the output (origin top-left, y down). The layout is
// the one SDL's geometry call reads, so batches go to the backend without conversion.
#include <cstdint>

namespace rb {

// 0 is "no texture": the triangles take their vertex colour only.
using TextureId = uint32_t;

struct VertexColor {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct Vertex {
    float x = 0, y = 0;
    VertexColor color;
    float u = 0, v = 0;
};

}  // namespace rb
