/*
 * Packs many pictures into one texture and hands out a Sprite for each by name. Add only queues
 * pictures; Build sorts them by height, looks for a page size, copies them in with padding,
 * uploads the page and fills in the sprites. Find gives useful results only after a successful
 * Build. Both Build and Release drop the previous sprites, and Build empties the queue whether it
 * succeeds or not.
 */
#include "engine/render/sprite_atlas.h"

#include <algorithm>

#include "engine/core/log.h"

namespace rb {
namespace {

// Applied on every side, so two neighbouring pictures lie at least four pixels apart.
constexpr int kPad = 2;
constexpr int kMaxSide = 4096;

struct Placement {
    size_t index;
    int x, y;
};

// Shelf packing into a page `width` wide; returns the height used, or -1 when too tall.
int Pack(const std::vector<const Image*>& images, const std::vector<size_t>& order, int width,
         std::vector<Placement>& out) {
    // Build calls this once for each page width it tries, so placements from the last attempt must
    // go.
    out.clear();
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        const int w = images[i]->width + 2 * kPad, h = images[i]->height + 2 * kPad;
        if (w > width) return -1;
        // Starts a new shelf below the tallest picture of the current one. On a page 256 wide,
        // three pictures of 100 x 50 take 104 x 54 each: two fit side by side, the third opens a
        // shelf at y = 54, and the height used is 108.
        if (x + w > width) {
            y += shelf;
            x = 0;
            shelf = 0;
        }
        out.push_back({i, x + kPad, y + kPad});
        x += w;
        shelf = std::max(shelf, h);
    }
    return y + shelf;
}

// Gives fully transparent pixels the colour of their opaque neighbours (alpha stays 0), so that
// filtering across a soft edge blends towards the picture's colour instead of towards black.
Image BleedColour(const Image& image) {
    Image out = image;
    for (int pass = 0; pass < 3; ++pass) {
        // Each pass reads the result of the one before, so colour spreads exactly one pixel a pass
        // and three pixels in all.
        const Image from = out;
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) {
                // Leaves visible pixels alone, and also transparent ones that already carry a
                // colour.
                if (from.At(x, y).a != 0 || (from.At(x, y).r | from.At(x, y).g | from.At(x, y).b) != 0)
                    continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const Color32 c = from.At(x + dx, y + dy);
                        // Neighbours without colour are left out of the average, as they would
                        // darken it; opaque black still counts.
                        if (c.a == 0 && (c.r | c.g | c.b) == 0) continue;
                        r += c.r, g += c.g, b += c.b, ++n;
                    }
                if (n > 0)
                    out.Set(x, y,
                            {static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n),
                             static_cast<uint8_t>(b / n), 0});
            }
    }
    return out;
}

// Copies the picture with its edge pixels repeated into the padding.
void PasteExtruded(Image& page, const Image& image, int x0, int y0) {
    // Clamping the source coordinates repeats the border pixels, so linear filtering at a
    // picture's edge meets its own colour and not a neighbour's.
    for (int y = -kPad; y < image.height + kPad; ++y)
        for (int x = -kPad; x < image.width + kPad; ++x)
            page.Set(x0 + x, y0 + y,
                     image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1)));
}

}  // namespace

void SpriteAtlas::Add(std::string name, Picture picture) {
    // An empty picture would give PasteExtruded a clamp range with its upper end below its lower
    // one.
    if (picture.image.empty()) {
        Log::Warning("Picture \"{0}\" is empty and is left out of the atlas", name);
        return;
    }
    pending_.push_back({std::move(name), std::move(picture)});
}

bool SpriteAtlas::Build(RenderBackend& backend) {
    // The old texture goes first, so after a failed build no earlier sprites remain.
    Release(backend);
    // A plain white patch joins every build, so flat colours can be drawn from the same texture as
    // the pictures. Being added last, it also wins if a queued picture has the same name.
    Picture white{Image(4, 4, {255, 255, 255, 255}), 4, {0.5f, 0.5f}};
    pending_.push_back({std::string(kWhite), std::move(white)});

    std::vector<const Image*> images;
    for (const Pending& p : pending_) images.push_back(&p.picture.image);
    std::vector<size_t> order(images.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // A stable sort keeps pictures of equal height in the order they were added. Tallest first
    // wastes little, since the first picture on a shelf sets its height.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return images[a]->height > images[b]->height; });

    std::vector<Placement> placements;
    int width = 256, height = -1;
    // Doubles the width until the packed height is no greater than the width. Pictures needing 300
    // rows at width 256 move on to 512. If no width fits, the loop ends with `width` above
    // kMaxSide.
    for (; width <= kMaxSide; width *= 2) {
        height = Pack(images, order, width, placements);
        if (height >= 0 && height <= width) break;
    }
    if (width > kMaxSide || height < 0) {
        Log::Error("The {0} pictures do not fit an atlas of {1} pixels", pending_.size(), kMaxSide);
        pending_.clear();
        return false;
    }
    size_ = {width, std::max(height, 1)};
    pixels_ = Image(size_.width, size_.height);
    for (const Placement& place : placements) {
        const Pending& p = pending_[place.index];
        const Image& image = p.picture.image;
        PasteExtruded(pixels_, BleedColour(image), place.x, place.y);
        Sprite sprite;
        // The coordinates cover the picture alone, without its padding.
        sprite.uv = {static_cast<float>(place.x) / size_.width, static_cast<float>(place.y) / size_.height,
                     static_cast<float>(place.x + image.width) / size_.width,
                     static_cast<float>(place.y + image.height) / size_.height};
        // A picture 64 pixels wide at 32 pixels per unit becomes 2 world units wide.
        sprite.size = {image.width / p.picture.pixelsPerUnit, image.height / p.picture.pixelsPerUnit};
        sprite.pivot = p.picture.pivot;
        sprites_[p.name] = sprite;
    }
    pending_.clear();
    texture_ = backend.CreateTexture(size_.width, size_.height, pixels_.rgba.data(), TextureFilter::Linear);
    // The texture exists only once the page is complete, so sprites get its id afterwards. If
    // creation failed the id is 0 and their valid() returns false.
    for (auto& [name, sprite] : sprites_) sprite.texture = texture_;
    return texture_ != 0;
}

void SpriteAtlas::Release(RenderBackend& backend) {
    if (texture_) backend.DestroyTexture(texture_);
    texture_ = 0;
    sprites_.clear();
}

// An unknown name yields a shared sprite with texture 0, which callers can detect with valid(). A
// reference to a found sprite lasts only until the next Build or Release clears the map.
const Sprite& SpriteAtlas::Find(std::string_view name) const {
    static const Sprite kMissing;
    auto it = sprites_.find(name);
    return it == sprites_.end() ? kMissing : it->second;
}

}  // namespace rb
