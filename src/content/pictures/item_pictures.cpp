#include "content/pictures/item_pictures.h"

#include <algorithm>
#include <string>

#include "content/catalogue/items_catalogue.h"
#include "engine/render/picture_painter.h"

namespace rb {

namespace {

constexpr int kIconPixels = 96;
constexpr float kMargin = 0.08f;

// Local corners of a part's box, turned by its angle.
std::vector<Vec2> Corners(const LookPart& part) {
    const Vec2 half = part.size / 2;
    std::vector<Vec2> corners;
    for (Vec2 corner :
         {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y}, Vec2{-half.x, half.y}})
        corners.push_back(part.center + corner.Rotated(part.angle));
    return corners;
}

}  // namespace

Picture PaintLook(const std::vector<LookPart>& look, int pixels) {
    Picture picture{Image(pixels, pixels), static_cast<float>(pixels)};
    if (look.empty()) return picture;
    Vec2 low{Mathf::Infinity, Mathf::Infinity}, high{-Mathf::Infinity, -Mathf::Infinity};
    for (const LookPart& part : look)
        for (Vec2 corner : Corners(part)) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
    const Vec2 extent = high - low;
    const float usable = static_cast<float>(pixels) * (1 - 2 * kMargin);
    const float scale = usable / std::max(extent.x, extent.y);
    const Vec2 middle = (low + high) / 2;
    const float centre = static_cast<float>(pixels) / 2;
    // Pictures run from the top-left corner, y down.
    auto toPixels = [&](Vec2 p) {
        return Vec2{centre + (p.x - middle.x) * scale, centre - (p.y - middle.y) * scale};
    };
    picture.pixelsPerUnit = scale;
    for (const LookPart& part : look) {
        const Color32 color = Color32::From(part.color);
        switch (part.shape) {
            case SpriteShape::Circle:
                Paint::Circle(picture.image, toPixels(part.center), part.size.x / 2 * scale, color);
                break;
            case SpriteShape::Capsule: {
                const float radius = part.size.y / 2;
                const Vec2 axis = Vec2{std::max(0.0f, part.size.x / 2 - radius), 0}.Rotated(part.angle);
                Paint::Capsule(picture.image, toPixels(part.center - axis), toPixels(part.center + axis),
                               radius * scale, color);
                break;
            }
            default: {
                std::vector<Vec2> corners;
                for (Vec2 corner : Corners(part)) corners.push_back(toPixels(corner));
                Paint::Polygon(picture.image, corners, color);
                break;
            }
        }
    }
    Paint::Outline(picture.image, {30, 24, 20, 255}, 2);
    return picture;
}

void RegisterItemPictures() {
    for (const auto& icon : CatalogueIcons()) {
        std::vector<LookPart> look = icon.second;
        PictureCatalog::Register("Item/" + std::to_string(icon.first),
                                 [look] { return PaintLook(look, kIconPixels); });
    }
}

}  // namespace rb
