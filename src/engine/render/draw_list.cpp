/*
 * Vertices and indices of all batches lie in two shared arrays, and a batch records its range in
 * each. A draw asks BatchFor for the batch to extend, then appends projected vertices and indices
 * counted from that batch's first vertex. View and clip apply to the draws made after they are
 * set. Submit replays the batches in order and changes nothing in the list. Reset empties it and
 * drops the clip but keeps the view.
 */
#include "engine/render/draw_list.h"

#include <cmath>

namespace rb {

VertexColor ToVertexColor(Color c) {
    const Color32 c32 = Color32::From(c);
    return {c32.r, c32.g, c32.b, c32.a};
}

void DrawList::Reset() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clips_.clear();
    currentClip_ = -1;
}

void DrawList::SetClip(const Rect* spaceRect) {
    if (!spaceRect) {
        currentClip_ = -1;
        return;
    }
    // Pixel y runs down while view y runs up, so Min can land below Max on screen; the min and max
    // below sort that out. Rounding goes outwards to keep partly covered pixels: 10.2 to 20.5
    // gives x0 = 10 and a width of 11.
    const Vec2 a = view_.ToPixels(spaceRect->Min());
    const Vec2 b = view_.ToPixels(spaceRect->Max());
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x)));
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y)));
    const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x)));
    const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
    clips_.push_back({x0, y0, x1 - x0, y1 - y0});
    currentClip_ = static_cast<int>(clips_.size()) - 1;
}

DrawList::Batch& DrawList::BatchFor(TextureId texture) {
    // Clips are compared by index, and each SetClip adds an entry, so setting an equal rectangle
    // again still opens a new batch.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != currentClip_) {
        batches_.push_back({texture, currentClip_, static_cast<int>(vertices_.size()), 0,
                            static_cast<int>(indices_.size()), 0});
    }
    return batches_.back();
}

void DrawList::Quad(TextureId texture, const Vec2 (&corners)[4], const UvRect& uv, VertexColor color) {
    Batch& batch = BatchFor(texture);
    // Submit passes a pointer to the batch's first vertex, so indices are relative to it. The
    // second quad of a batch has base 4 and adds 7, 4, 5, 5, 6, 7.
    const int base = batch.vertexCount;
    const float us[4] = {uv.u0, uv.u1, uv.u1, uv.u0};
    // The corners start at the bottom, and v1 is the picture's bottom edge.
    const float vs[4] = {uv.v1, uv.v1, uv.v0, uv.v0};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = view_.ToPixels(corners[i]);
        vertices_.push_back({p.x, p.y, color, us[i], vs[i]});
    }
    // This diagonal: SDL's software renderer turns such pairs into one copy and gets the other
    // diagonal's texture coordinates wrong.
    for (int i : {3, 0, 1, 1, 2, 3}) indices_.push_back(base + i);
    batch.vertexCount += 4;
    batch.indexCount += 6;
}

void DrawList::Rectangle(TextureId texture, const Rect& rect, const UvRect& uv, VertexColor color) {
    const Vec2 lo = rect.Min(), hi = rect.Max();
    Quad(texture, {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}}, uv, color);
}

void DrawList::Triangles(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                         int indexCount) {
    Batch& batch = BatchFor(texture);
    const int base = batch.vertexCount;
    const float s = view_.scale;
    // The projection is folded into one scale and two offsets. With scale 10, origin (2, 1) and
    // output height 100, the point (5, 3) lands on pixel (30, 80).
    const float ox = -view_.origin.x * s;
    const float oy = view_.output.height + view_.origin.y * s;
    for (int i = 0; i < vertexCount; ++i) {
        Vertex v = vertices[i];
        v.x = v.x * s + ox;
        v.y = oy - v.y * s;
        vertices_.push_back(v);
    }
    for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
    batch.vertexCount += vertexCount;
    batch.indexCount += indexCount;
}

void DrawList::Submit(RenderBackend& backend) const {
    int clip = -1;
    for (const Batch& batch : batches_) {
        if (batch.clip != clip) {
            clip = batch.clip;
            backend.SetClipRect(clip < 0 ? nullptr : &clips_[static_cast<size_t>(clip)]);
        }
        backend.DrawGeometry(batch.texture, vertices_.data() + batch.firstVertex, batch.vertexCount,
                             indices_.data() + batch.firstIndex, batch.indexCount);
    }
    // The backend would otherwise keep the last clip for later drawing.
    if (clip >= 0) backend.SetClipRect(nullptr);
}

}  // namespace rb
