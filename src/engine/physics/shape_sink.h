#pragma once
// Turns a collider's local shapes into Box2D fixtures on its body. Every shape is checked first:
// Box2D aborts on degenerate input, so bad shapes are dropped with one log line per rebuild.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"

class b2Body;
class b2Fixture;
class b2Shape;
struct b2FixtureDef;

namespace rb {

class ShapeSink {
public:
    // `toBody` maps collider-local points into the body's frame; `radiusScale` scales radii.
    ShapeSink(b2Body* body, const b2FixtureDef& fixtureDef, std::function<Vec2(Vec2)> toBody,
              float radiusScale, std::vector<b2Fixture*>& out);

    void AddBox(Vec2 center, Vec2 size, float degrees = 0);
    void AddCircle(Vec2 center, float radius);
    // Any simple polygon: convex ones of up to 8 corners become one shape, others are cut up.
    void AddPolygon(const std::vector<Vec2>& points);
    // Two-sided segments through the points, open unless `loop`.
    void AddEdges(const std::vector<Vec2>& points, bool loop);
    // A stadium: two caps of `radius` around the segment a-b.
    void AddCapsule(Vec2 a, Vec2 b, float radius);

    int rejected() const { return rejected_; }
    const std::string& firstProblem() const { return firstProblem_; }

private:
    void AddConvexInBody(const std::vector<Vec2>& bodyPoints);
    void Create(const b2Shape& shape);
    bool Reject(const char* problem);

    b2Body* body_;
    const b2FixtureDef& def_;
    std::function<Vec2(Vec2)> toBody_;
    float radiusScale_;
    std::vector<b2Fixture*>& out_;
    int rejected_ = 0;
    std::string firstProblem_;
};

}  // namespace rb
