#pragma once
// Position, rotation (degrees about the view axis) and scale of a scene object, local to its parent.
// A negative scale mirrors: children of a parent flipped in x turn the other way round.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/transform_watcher.h"

namespace rb {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    Transform* root();
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    // Child by name, or by a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    // Keeps the world pose by default, like re-hanging a picture without moving it.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    Vec2 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec2 localScale() const { return localScale_; }
    void SetLocalPosition(Vec2 p);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 s);

    Vec2 position() const;
    float rotation() const;
    Vec2 lossyScale() const;
    void SetPosition(Vec2 world);
    void SetRotation(float worldDegrees);
    void SetPositionAndRotation(Vec2 world, float worldDegrees);

    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    Vec2 TransformDirection(Vec2 local) const;
    Vec2 InverseTransformDirection(Vec2 world) const;
    Vec2 right() const { return Vec2::FromAngle(rotation()); }
    Vec2 up() const { return Vec2::FromAngle(rotation() + 90.0f); }
    // -1 when the world picture is mirrored (an odd number of negative scales above and here).
    float Handedness() const;

    // Bumped whenever the world pose may have changed, here or above; lets physics notice teleports.
    uint32_t version() const { return version_; }
    // A watcher joins once and leaves before it goes.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

private:
    struct World {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
        float cos = 1, sin = 0;
    };
    const World& world() const;
    void Invalidate();
    void Detach();
    void TellWatchers();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec2 localPosition_;
    float localRotation_ = 0;
    Vec2 localScale_{1, 1};
    mutable World world_;
    mutable bool dirty_ = true;
    uint32_t version_ = 0;
    TransformWatcher* watchers_ = nullptr;

    friend class GameObject;
    friend class Scene;
};

}  // namespace rb
