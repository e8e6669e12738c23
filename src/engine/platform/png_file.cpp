/*
 * Encodes RGBA pixels to PNG in memory and opens the file only afterwards, so a picture that
 * cannot be encoded leaves a file already at that path untouched.
 */
#include "engine/platform/png_file.h"

#include <fstream>
#include <vector>

#include "engine/core/log.h"

// The encoder lives in this file only; the file itself is written below, so stb needs no stdio.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace rb {
namespace {

// Callback for stb; it appends, so the output may arrive in several pieces.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const uint8_t* rgba) {
    std::vector<uint8_t> png;
    // The size tests come first and keep the encoder from running on an empty picture. Rows are
    // tightly packed at four bytes a pixel: 100 pixels wide means a stride of 400.
    if (width <= 0 || height <= 0 ||
        !stbi_write_png_to_func(Append, &png, width, height, 4, rgba, width * 4)) {
        Log::Error("Cannot encode the {0} x {1} picture \"{2}\"", width, height, path);
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!file) {
        Log::Error("Cannot write the picture \"{0}\"", path);
        return false;
    }
    return true;
}

}  // namespace rb
