#pragma once
// Base of every collider. Shapes are given in the object's local space (scaled and mirrored with
// it) and belong to the nearest Rigidbody2D on this object or above it; with none, the collider
// stands alone as static geometry that follows its Transform.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform_watcher.h"

class b2Body;
class b2Fixture;

namespace rb {

class PhysicsWorld;
class Rigidbody2D;
class ShapeSink;

class Collider2D : public Component, private TransformWatcher {
public:
    Collider2D();
    ~Collider2D() override;

    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    // A trigger reports overlaps and pushes nothing.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    // Off: contacts between two such colliders are not recorded and call nothing (loose debris that
    // nobody listens to among itself); contacts with any other collider still are. Set it before the
    // collider first touches anything.
    bool contactEvents() const { return contactEvents_; }
    void SetContactEvents(bool report) { contactEvents_ = report; }

    // Null for a stand-alone collider.
    Rigidbody2D* attachedRigidbody() const;
    // The point of this collider nearest to `worldPoint`; the point itself when inside.
    Vec2 ClosestPoint(Vec2 worldPoint) const;
    bool OverlapPoint(Vec2 worldPoint) const;
    // World box around the shapes; empty when there are none.
    Rect bounds() const;
    // Number of Box2D fixtures the shapes became.
    int shapeCount() const { return static_cast<int>(fixtures_.size()); }

    // Unique for the process; never reused.
    uint32_t id() const { return id_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Adds this collider's shapes in local space; the sink maps, checks and creates them.
    virtual void BuildShapes(ShapeSink& sink) const = 0;
    // Call after any change of shape: the fixtures are rebuilt before the next step or query.
    void ShapeChanged();
    // For a collider whose shapes follow something besides its own settings: ShapesOutdated is
    // asked before every step, and true makes the world rebuild the shapes then.
    struct FollowsOutside {};
    explicit Collider2D(FollowsOutside);
    virtual bool ShapesOutdated() const { return false; }

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    template <typename T, size_t T::*Slot>
    friend class SlotList;

    void TransformChanged() override;

    PhysicsWorld* World() const;
    void Rebuild();
    // Removes the fixtures; `leaving` says the collider stops touching (disable, destroy) rather
    // than being rebuilt, so its contacts end now.
    void DestroyShapes(bool leaving);
    // Pose of this collider's Transform in its body's frame, to notice changes that need a rebuild.
    struct Placement {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
        bool operator==(const Placement&) const = default;
    };
    Placement CurrentPlacement() const;
    void Attach(Rigidbody2D* body);
    void Detach();

    uint32_t id_;
    Vec2 offset_;
    bool isTrigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    bool contactEvents_ = true;

    PhysicsWorld* world_ = nullptr;
    Rigidbody2D* attached_ = nullptr;
    // The static body of a stand-alone collider.
    b2Body* ownBody_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    bool pending_ = false;
    bool registered_ = false;
    size_t worldSlot_ = 0;
    const bool followsOutside_ = false;
    // Slots in the world's lists of colliders whose Transform or layer changed, and of those that
    // follow something outside.
    size_t movedSlot_ = SIZE_MAX, followingSlot_ = SIZE_MAX;
    Placement placement_;
    uint32_t syncedVersion_ = 0;
    int syncedLayer_ = 0;
    // Whether the shapes matched the Transform before the body's pose was written back.
    bool syncedBeforeWriteBack_ = false;
    // Colliders this one must not touch, by id; kept sorted.
    std::vector<uint32_t> ignored_;
};

}  // namespace rb
