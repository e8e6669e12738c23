#pragma once
// Collects the triangles of a frame in drawing order and hands them to the backend in as few
// calls as possible: consecutive draws with the same texture and clip become one batch. Positions
// come in the coordinates of the current View (world units, or screen points) and are turned into
// pixels as they are added.
#include <vector>

#include "engine/render/render_backend.h"
#include "engine/render/view.h"

namespace rb {

// Texture coordinates of a picture: (u0, v0) its top-left corner, (u1, v1) its bottom-right.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    constexpr bool operator==(const UvRect&) const = default;
};

VertexColor ToVertexColor(Color c);

class DrawList {
public:
    void Reset();
    void SetView(const View& view) { view_ = view; }
    const View& view() const { return view_; }

    // Clips what follows to a rectangle of the current view's space; nullptr stops clipping.
    void SetClip(const Rect* spaceRect);

    // A quad with corners bottom-left, bottom-right, top-right, top-left in view space.
    void Quad(TextureId texture, const Vec2 (&corners)[4], const UvRect& uv, VertexColor color);
    // An axis-aligned rectangle in view space.
    void Rectangle(TextureId texture, const Rect& rect, const UvRect& uv, VertexColor color);
    // Triangles whose vertex positions are in view space (cached geometry); copied and projected.
    void Triangles(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                   int indexCount);

    void Submit(RenderBackend& backend) const;

    int BatchCount() const { return static_cast<int>(batches_.size()); }
    int VertexCount() const { return static_cast<int>(vertices_.size()); }

private:
    struct Batch {
        TextureId texture;
        int clip;  // index into clips_, -1 for none
        int firstVertex, vertexCount, firstIndex, indexCount;
    };
    // The batch that the next `vertexCount` vertices go into, opening one when texture or clip change.
    Batch& BatchFor(TextureId texture);

    View view_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
    std::vector<PixelRect> clips_;
    int currentClip_ = -1;
};

}  // namespace rb
