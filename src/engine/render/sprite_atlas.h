#pragma once
// Many small pictures packed into one texture, so that everything drawn from them batches into few
// backend calls. Pictures are packed in rows, tallest first, each with its border pixels repeated
// around it so that filtering at the edges never picks up a neighbour.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/picture_catalog.h"
#include "engine/render/render_backend.h"
#include "engine/render/sprite.h"

namespace rb {

class SpriteAtlas {
public:
    // The opaque white square every atlas holds, for flat-coloured shapes.
    static constexpr std::string_view kWhite = "White";

    void Add(std::string name, Picture picture);
    // Packs what was added and uploads it; replaces an earlier build. False when the texture could
    // not be made or the pictures do not fit the largest page.
    bool Build(RenderBackend& backend);
    void Release(RenderBackend& backend);

    // An invalid sprite when the name is unknown.
    const Sprite& Find(std::string_view name) const;
    const Sprite& White() const { return Find(kWhite); }
    TextureId texture() const { return texture_; }
    PixelSize size() const { return size_; }
    const Image& pixels() const { return pixels_; }

private:
    struct Pending {
        std::string name;
        Picture picture;
    };
    std::vector<Pending> pending_;
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Sprite, NameHash, std::equal_to<>> sprites_;
    TextureId texture_ = 0;
    PixelSize size_;
    Image pixels_;
};

}  // namespace rb
