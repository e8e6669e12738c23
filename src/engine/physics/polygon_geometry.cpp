/*
 * Checks, cleans and cuts point lists so that the pieces fit Box2D's polygon rules, with plain
 * functions that share no state. Concave outlines go through Triangulate, which leans on IsSimple
 * and SignedArea, while SplitConvex cuts a convex outline with too many corners into fans.
 * ConvexHull and Triangulate report failure as an empty result.
 */
#include "engine/physics/polygon_geometry.h"

#include <algorithm>
#include <cmath>

namespace rb::geometry {

bool IsUsable(float v) {
    return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate;
}
bool IsUsable(Vec2 p) {
    return IsUsable(p.x) && IsUsable(p.y);
}

// Shoelace sum over the edges, kept in double because products of coordinates near 1e6 reach 1e12,
// past what a float holds exactly. A unit square sums to 2 and returns 1, or -1 when wound
// clockwise.
float SignedArea(const std::vector<Vec2>& polygon) {
    double twice = 0;
    for (size_t i = 0, n = polygon.size(); i < n; ++i) {
        Vec2 a = polygon[i], b = polygon[(i + 1) % n];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(twice / 2);
}

std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    // The chains below need the points from left to right, with ties in x settled by y.
    std::sort(points.begin(), points.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> unique;
    for (Vec2 p : points) {
        bool close = false;
        for (Vec2 q : unique)
            if ((p - q).SqrMagnitude() < kWeldDistance * kWeldDistance) close = true;
        if (!close) unique.push_back(p);
    }
    if (unique.size() < 3) return {};
    auto cross = [](Vec2 o, Vec2 a, Vec2 b) {
        return static_cast<double>(a.x - o.x) * (b.y - o.y) - static_cast<double>(a.y - o.y) * (b.x - o.x);
    };
    // One array holds the lower chain and then the upper one, which is why it has twice the room.
    std::vector<Vec2> hull(2 * unique.size());
    size_t k = 0;
    for (size_t i = 0; i < unique.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], unique[i]) <= 0) --k;
        hull[k++] = unique[i];
    }
    // Walks back for the upper chain. `lower` stops its pops from eating into the finished lower
    // chain.
    for (size_t i = unique.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], unique[i]) <= 0) --k;
        hull[k++] = unique[i];
    }
    // The walk back ends on the starting point again, so that repeat is dropped. Points on one
    // line leave two corners here and so no hull.
    hull.resize(k - 1);
    if (hull.size() < 3) return {};
    return hull;
}

std::vector<Vec2> WeldPoints(const std::vector<Vec2>& points, bool loop) {
    std::vector<Vec2> out;
    for (Vec2 p : points)
        if (out.empty() || (p - out.back()).SqrMagnitude() > kWeldDistance * kWeldDistance) out.push_back(p);
    if (loop)
        while (out.size() > 1 && (out.front() - out.back()).SqrMagnitude() <= kWeldDistance * kWeldDistance)
            out.pop_back();
    return out;
}

// Fails when two corners turn opposite ways, so either winding passes. Flat corners are skipped,
// and a polygon with nothing but flat corners is not convex.
bool IsConvex(const std::vector<Vec2>& polygon) {
    const size_t n = polygon.size();
    if (n < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = polygon[i], b = polygon[(i + 1) % n], c = polygon[(i + 2) % n];
        float turn = Vec2::Cross(b - a, c - b);
        if (turn == 0) continue;
        int s = turn > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return sign != 0;
}

namespace {
// The tests are strict: segments that only touch, or lie along each other, do not count as
// crossing.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    auto side = [](Vec2 o, Vec2 p, Vec2 q) { return Vec2::Cross(p - o, q - o); };
    const float d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}
}  // namespace

bool IsSimple(const std::vector<Vec2>& polygon) {
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours across the seam
            if (SegmentsCross(polygon[i], polygon[(i + 1) % n], polygon[j], polygon[(j + 1) % n]))
                return false;
        }
    return true;
}

namespace {
// Needs a counter-clockwise triangle. A point on an edge counts as inside, so it blocks the ear.
bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Vec2::Cross(b - a, p - a) >= 0 && Vec2::Cross(c - b, p - b) >= 0 && Vec2::Cross(a - c, p - c) >= 0;
}
}  // namespace

std::vector<std::vector<Vec2>> Triangulate(std::vector<Vec2> polygon) {
    if (polygon.size() < 3 || !IsSimple(polygon)) return {};
    // The ear test reads a positive cross product as a convex corner, which holds only for
    // counter-clockwise order.
    if (SignedArea(polygon) < 0) std::reverse(polygon.begin(), polygon.end());
    std::vector<std::vector<Vec2>> triangles;
    std::vector<Vec2> rest = polygon;
    // Each pass clips one ear; a polygon that crosses itself runs out of ears.
    while (rest.size() > 3) {
        const size_t n = rest.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            Vec2 a = rest[(i + n - 1) % n], b = rest[i], c = rest[(i + 1) % n];
            if (Vec2::Cross(b - a, c - b) <= 0) continue;  // reflex or flat corner
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                if (InsideTriangle(rest[j], a, b, c)) empty = false;
            }
            if (!empty) continue;
            triangles.push_back({a, b, c});
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) return {};
    }
    triangles.push_back(rest);
    return triangles;
}

std::vector<std::vector<Vec2>> SplitConvex(const std::vector<Vec2>& hull, int maxVertices) {
    std::vector<std::vector<Vec2>> pieces;
    const size_t n = hull.size();
    // At least 1, so the loop always advances. Ten corners with a limit of 8 give step 6: corners
    // 0 to 7, then 0, 7, 8, 9, sharing the edge from 0 to 7.
    const size_t step = static_cast<size_t>(std::max(3, maxVertices)) - 2;
    // Fans around the first corner: corners 0, i .. i + step.
    for (size_t i = 1; i + 1 < n; i += step) {
        std::vector<Vec2> piece{hull[0]};
        for (size_t j = i; j <= std::min(n - 1, i + step); ++j) piece.push_back(hull[j]);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace rb::geometry
