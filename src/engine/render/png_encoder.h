#pragma once
// A minimal PNG encoder: 8-bit RGBA, no filtering, stored (uncompressed) deflate blocks. Pictures
// come out large but any viewer reads them, and it needs no library.
#include <cstdint>
#include <vector>

#include "engine/render/image.h"

namespace rb {

std::vector<uint8_t> EncodePng(int width, int height, const uint8_t* rgba);
inline std::vector<uint8_t> EncodePng(const Image& image) {
    return EncodePng(image.width, image.height, image.rgba.data());
}

}  // namespace rb
