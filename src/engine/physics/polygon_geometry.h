#pragma once
// Pure polygon helpers that keep Box2D's shape rules: convex, counter-clockwise, at most 8 corners,
// no two corners closer than the solver's slop, real area.
#include <vector>

#include "engine/core/math.h"

namespace rb::geometry {

// Farther than this from the origin, single floats lose the precision contacts need.
inline constexpr float kMaxCoordinate = 1.0e6f;
// Box2D treats corners closer than this as one (its linear slop).
inline constexpr float kWeldDistance = 0.005f;
// Smallest area a convex piece may have.
inline constexpr float kMinArea = 1.0e-5f;
inline constexpr int kMaxPolygonVertices = 8;

bool IsUsable(float v);
bool IsUsable(Vec2 p);
// Twice the signed area would overflow less, but callers want the area: positive when
// counter-clockwise.
float SignedArea(const std::vector<Vec2>& polygon);
// Counter-clockwise hull with collinear and welded corners removed.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);
// Drops corners closer than kWeldDistance to the one before (and the last to the first when `loop`).
std::vector<Vec2> WeldPoints(const std::vector<Vec2>& points, bool loop);
// Cuts a simple polygon (either winding) into counter-clockwise triangles; empty if it is not simple.
std::vector<std::vector<Vec2>> Triangulate(std::vector<Vec2> polygon);
// Cuts a convex counter-clockwise polygon into fans of at most `maxVertices` corners.
std::vector<std::vector<Vec2>> SplitConvex(const std::vector<Vec2>& hull, int maxVertices);
bool IsConvex(const std::vector<Vec2>& polygon);
// No two edges cross (neighbours share only their corner).
bool IsSimple(const std::vector<Vec2>& polygon);

}  // namespace rb::geometry
