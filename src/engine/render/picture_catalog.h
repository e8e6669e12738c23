#pragma once
// The pictures drawn at start-up, by name. Register painters before Graphics::Init, which paints
// them all and packs them into one atlas texture; later registrations are ignored until the next
// Init.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace rb {

struct Picture {
    Image image;
    float pixelsPerUnit = 64;  // how many of its pixels make one world unit
    Vec2 pivot{0.5f, 0.5f};
};

class PictureCatalog {
public:
    using Painter = std::function<Picture()>;
    struct Entry {
        std::string name;
        Painter paint;
    };

    // A second registration of a name replaces the first.
    static void Register(std::string name, Painter paint);
    static const std::vector<Entry>& Entries();
    static void Clear();
};

}  // namespace rb
