// Draws the desktop icon at the sizes given, with the game's own painter: a stick fighter throwing
// a punch on a rounded tile. Usage: ragbrawl_icon <folder> <size>... -> <folder>/<size>.png
#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/platform/png_file.h"
#include "engine/render/color32.h"
#include "engine/render/image.h"
#include "engine/render/picture_painter.h"

namespace {

rb::Image DrawIcon(int size) {
    rb::Image icon(size, size);
    const float s = static_cast<float>(size);
    auto at = [s](float x, float y) { return rb::Vec2{x * s, y * s}; };
    const rb::Color32 tile{226, 84, 58, 255};
    const rb::Color32 ink{255, 255, 255, 255};
    rb::Paint::RoundedRect(icon, {0.03f * s, 0.03f * s, 0.94f * s, 0.94f * s}, 0.2f * s, tile);
    const float limb = std::max(0.045f * s, 0.9f);
    rb::Paint::Circle(icon, at(0.44f, 0.24f), 0.1f * s, ink);
    rb::Paint::Capsule(icon, at(0.44f, 0.36f), at(0.46f, 0.6f), limb, ink);   // body
    rb::Paint::Capsule(icon, at(0.45f, 0.42f), at(0.82f, 0.38f), limb, ink);  // punching arm
    rb::Paint::Capsule(icon, at(0.45f, 0.42f), at(0.26f, 0.56f), limb, ink);  // guard arm
    rb::Paint::Capsule(icon, at(0.46f, 0.6f), at(0.3f, 0.84f), limb, ink);    // back leg
    rb::Paint::Capsule(icon, at(0.46f, 0.6f), at(0.66f, 0.84f), limb, ink);   // front leg
    rb::Paint::Circle(icon, at(0.84f, 0.38f), 0.06f * s, ink);                // fist
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const std::string folder = argv[1];
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0 || !rb::WritePng(folder + "/" + std::to_string(size) + ".png", DrawIcon(size)))
            return 1;
    }
    return 0;
}
