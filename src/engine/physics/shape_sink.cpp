/*
 * Checks box, circle, capsule, polygon and edge descriptions, maps them through `toBody_` and
 * attaches the result to one body as fixtures. Boxes that stay rectangular, circles and edges go
 * straight to Create; everything else becomes corner lists that AddConvexInBody hulls, checks and
 * splits. Create appends each new fixture to the caller's list, while Reject counts what was
 * dropped and keeps the first reason. One call may yield several fixtures, or none.
 */
#include "engine/physics/shape_sink.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/trig.h"
#include "engine/physics/box2d_vec.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/polygon_geometry.h"

namespace rb {

static_assert(Physics2D::defaultContactOffset == b2_polygonRadius, "the engine tells Box2D's polygon skin");

namespace {

constexpr float kMinRadius = 0.001f;
// Corners of one rounded cap of a capsule, from one flat side to the other.
constexpr int kCapCorners = 4;

// Smallest distance across the hull: what stops Box2D from seeing a sliver as a line.
float Thickness(const std::vector<Vec2>& hull) {
    // Each edge's line is paired with the corner farthest from it, and the smallest such distance
    // wins: a 4 x 1 rectangle measures 1 and 4, so the result is 1. An empty hull would give
    // infinity, so the caller tests for that first.
    float thinnest = Mathf::Infinity;
    for (size_t i = 0, n = hull.size(); i < n; ++i) {
        Vec2 a = hull[i], edge = (hull[(i + 1) % n] - a).Normalized();
        float farthest = 0;
        for (Vec2 p : hull) farthest = std::max(farthest, std::fabs(Vec2::Cross(edge, p - a)));
        thinnest = std::min(thinnest, farthest);
    }
    return thinnest;
}

}  // namespace

// `def_` and `out_` are references, so the fixture definition and the list must outlive the sink.
ShapeSink::ShapeSink(b2Body* body, const b2FixtureDef& fixtureDef, std::function<Vec2(Vec2)> toBody,
                     float radiusScale, std::vector<b2Fixture*>& out)
    : body_(body), def_(fixtureDef), toBody_(std::move(toBody)), radiusScale_(radiusScale), out_(out) {}

bool ShapeSink::Reject(const char* problem) {
    if (rejected_++ == 0) firstProblem_ = problem;
    return false;
}

// The shape may live on the caller's stack, since CreateFixture clones it. The definition is
// copied because the shared one is const and each fixture needs its own shape pointer.
void ShapeSink::Create(const b2Shape& shape) {
    b2FixtureDef def = def_;
    def.shape = &shape;
    out_.push_back(body_->CreateFixture(&def));
}

// Takes points already in the body's frame. One bad corner drops the whole outline before any
// fixture is made.
void ShapeSink::AddConvexInBody(const std::vector<Vec2>& bodyPoints) {
    for (Vec2 p : bodyPoints)
        if (!geometry::IsUsable(p)) {
            Reject("a corner is not a finite coordinate within range");
            return;
        }
    std::vector<Vec2> hull = geometry::ConvexHull(bodyPoints);
    if (hull.empty() || geometry::SignedArea(hull) < geometry::kMinArea ||
        Thickness(hull) < 2 * geometry::kWeldDistance) {
        Reject("a polygon has no area (zero size, or its corners on one line)");
        return;
    }
    for (const auto& piece : geometry::SplitConvex(hull, geometry::kMaxPolygonVertices)) {
        b2Vec2 corners[b2_maxPolygonVertices];
        for (size_t i = 0; i < piece.size(); ++i) corners[i] = ToB2(piece[i]);
        b2PolygonShape polygon;
        polygon.Set(corners, static_cast<int32>(piece.size()));
        Create(polygon);
    }
}

void ShapeSink::AddBox(Vec2 center, Vec2 size, float degrees) {
    if (!geometry::IsUsable(center) || !geometry::IsUsable(size) || !geometry::IsUsable(degrees)) {
        Reject("a box has a non-finite or huge centre, size or angle");
        return;
    }
    Vec2 h{std::fabs(size.x) / 2, std::fabs(size.y) / 2};
    std::vector<Vec2> corners;
    // Counter-clockwise from the lower left, so corners 0 and 1 span the width, 0 and 3 the
    // height, and 0 and 2 are opposite.
    for (Vec2 c : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
        corners.push_back(toBody_(center + c.Rotated(degrees)));
    // Still a rectangle in the body (no shear from scaled, turned parents): Box2D makes it directly.
    const Vec2 across = corners[1] - corners[0], up = corners[3] - corners[0];
    const float width = across.Magnitude(), height = up.Magnitude();
    const bool usable = geometry::IsUsable(corners[0]) && geometry::IsUsable(corners[2]);
    // The dot product is compared relative to the side lengths, so the limit is on the angle
    // whatever the size: sides of 2 and 3 allow 0.0006. A box that fails any test here falls
    // through to AddConvexInBody, which either builds it as a polygon or records why not.
    if (usable && width >= 2 * geometry::kWeldDistance && height >= 2 * geometry::kWeldDistance &&
        std::fabs(Vec2::Dot(across, up)) <= 1e-4f * width * height) {
        b2PolygonShape box;
        box.SetAsBox(width / 2, height / 2, ToB2((corners[0] + corners[2]) * 0.5f),
                     Trig::Atan2(across.y, across.x));
        Create(box);
        return;
    }
    AddConvexInBody(corners);
}

void ShapeSink::AddCircle(Vec2 center, float radius) {
    float r = std::fabs(radius) * radiusScale_;
    // An unusable centre is never mapped; NaN stands in so that the check below rejects it.
    Vec2 c = geometry::IsUsable(center) ? toBody_(center) : Vec2{NAN, NAN};
    if (!geometry::IsUsable(c) || !geometry::IsUsable(r)) {
        Reject("a circle has a non-finite or huge centre or radius");
        return;
    }
    if (r < kMinRadius) {
        Reject("a circle has no radius");
        return;
    }
    b2CircleShape circle;
    circle.m_p = ToB2(c);
    circle.m_radius = r;
    Create(circle);
}

void ShapeSink::AddCapsule(Vec2 a, Vec2 b, float radius) {
    if (!geometry::IsUsable(a) || !geometry::IsUsable(b) || !geometry::IsUsable(radius)) {
        Reject("a capsule has a non-finite or huge end or radius");
        return;
    }
    Vec2 along = b - a;
    // Ends this close give no reliable direction to normalize, so the capsule becomes a circle at
    // their midpoint.
    if (along.Magnitude() < geometry::kWeldDistance) {
        AddCircle((a + b) * 0.5f, radius);
        return;
    }
    Vec2 d = along.Normalized();
    Vec2 n{-d.y, d.x};
    float r = std::fabs(radius);
    std::vector<Vec2> corners;
    for (int cap = 0; cap < 2; ++cap) {
        Vec2 end = cap == 0 ? b : a;
        // The second cap negates both axes, which continues the outline in the same turning
        // direction.
        float side = cap == 0 ? 1.0f : -1.0f;
        for (int i = 0; i < kCapCorners; ++i) {
            // Gives -90, -30, 30 and 90 degrees. With a = (0, 0), b = (2, 0) and radius 1, the
            // first cap runs (2, -1), (2.87, -0.5), (2.87, 0.5), (2, 1). `radiusScale_` is not
            // applied, because toBody_ already maps these corners.
            float angle = (-90.0f + 180.0f * static_cast<float>(i) / (kCapCorners - 1)) * Mathf::Deg2Rad;
            corners.push_back(toBody_(end + (d * Trig::Cos(angle) + n * Trig::Sin(angle)) * (r * side)));
        }
    }
    AddConvexInBody(corners);
}

void ShapeSink::AddPolygon(const std::vector<Vec2>& points) {
    for (Vec2 p : points)
        if (!geometry::IsUsable(p)) {
            Reject("a polygon corner is not a finite coordinate within range");
            return;
        }
    std::vector<Vec2> local = geometry::WeldPoints(points, true);
    if (geometry::IsConvex(local)) {
        std::vector<Vec2> mapped;
        for (Vec2 p : local) mapped.push_back(toBody_(p));
        AddConvexInBody(mapped);
        return;
    }
    auto triangles = geometry::Triangulate(local);
    if (triangles.empty()) {
        Reject("a polygon crosses itself or has fewer than three corners");
        return;
    }
    // Triangles are checked one by one, so a sliver is dropped without losing the rest.
    for (const auto& triangle : triangles) {
        std::vector<Vec2> mapped;
        for (Vec2 p : triangle) mapped.push_back(toBody_(p));
        AddConvexInBody(mapped);
    }
}

void ShapeSink::AddEdges(const std::vector<Vec2>& points, bool loop) {
    std::vector<Vec2> mapped;
    for (Vec2 p : points) {
        if (!geometry::IsUsable(p)) {
            Reject("an edge point is not a finite coordinate within range");
            return;
        }
        mapped.push_back(toBody_(p));
    }
    // Welding follows the mapping, so closeness is judged in the body's frame, unlike in
    // AddPolygon.
    mapped = geometry::WeldPoints(mapped, loop);
    if (mapped.size() < 2) {
        Reject("an edge needs two points apart from each other");
        return;
    }
    // A loop of four points gives four segments, an open chain three. A loop welded down to two
    // points gives one, not the same segment twice.
    const size_t segments = loop && mapped.size() > 2 ? mapped.size() : mapped.size() - 1;
    for (size_t i = 0; i < segments; ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(ToB2(mapped[i]), ToB2(mapped[(i + 1) % mapped.size()]));
        Create(edge);
    }
}

}  // namespace rb
