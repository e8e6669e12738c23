#include "engine/platform/png_file.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/render/png_encoder.h"

namespace rb {

bool WritePng(const std::string& path, int width, int height, const uint8_t* rgba) {
    const std::vector<uint8_t> png = EncodePng(width, height, rgba);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!file) {
        Log::Error("Cannot write the picture \"{0}\"", path);
        return false;
    }
    return true;
}

}  // namespace rb
