/*
 * Keeps local values as the source and derives world values from them only when asked. The setters
 * and SetParent run Invalidate over the subtree, which marks caches stale and tells watchers;
 * world() later rebuilds a stale cache from the parent's, going up the chain as far as needed.
 * Rotation and scale are combined separately, without shear, and a mirrored parent reverses the
 * sense of its child's rotation.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/trig.h"

namespace rb {

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_->name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // Names need not be unique: when the rest of the path fails under one match, the next
        // sibling with that name is tried.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// A transform counts as its own child, so SetParent also refuses to hang one under itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// Touches only the links; local values and the cached world values stay as they were, and
// SetParent updates them afterwards.
void Transform::Detach() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // Read before the links change; afterwards they could be worked out through the new parent.
    Vec2 p = position();
    float r = rotation();
    Vec2 s = lossyScale();
    Detach();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        if (parent_) {
            Vec2 ps = parent_->lossyScale();
            localScale_ = {ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y};
            localPosition_ = parent_->InverseTransformPoint(p);
            // With the parent at 30 and mirrored, a world rotation of 50 becomes -20, which
            // world() turns back into 30 + 20.
            localRotation_ = Mathf::WrapAngle((r - parent_->rotation()) * parent_->Handedness());
        } else {
            localScale_ = s;
            localPosition_ = p;
            localRotation_ = r;
        }
    }
    Invalidate();
    owner_->HierarchyChanged();
}

void Transform::AddWatcher(TransformWatcher& watcher) {
    // The link lives in the watcher itself, so a watcher can be in just one transform's list at a
    // time.
    watcher.nextWatcher_ = watchers_;
    watchers_ = &watcher;
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    for (TransformWatcher** link = &watchers_; *link; link = &(*link)->nextWatcher_)
        if (*link == &watcher) {
            *link = watcher.nextWatcher_;
            watcher.nextWatcher_ = nullptr;
            return;
        }
}

void Transform::TellWatchers() {
    // The link is read after the call, so TransformChanged must not remove its own watcher: that
    // would null the link and cut the walk short.
    for (TransformWatcher* w = watchers_; w; w = w->nextWatcher_) w->TransformChanged();
}

void Transform::Invalidate() {
    dirty_ = true;
    ++version_;
    TellWatchers();
    // Children are visited even if already stale, because their watchers and version_ follow each
    // change.
    for (Transform* child : children_) child->Invalidate();
}

void Transform::SetLocalPosition(Vec2 p) {
    localPosition_ = p;
    Invalidate();
}
void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    Invalidate();
}
void Transform::SetLocalScale(Vec2 s) {
    localScale_ = s;
    Invalidate();
}

const Transform::World& Transform::world() const {
    if (!dirty_) return world_;
    if (parent_) {
        const World& pw = parent_->world();
        float handed = Mathf::Sign(pw.scale.x) * Mathf::Sign(pw.scale.y);
        world_.position = parent_->TransformPoint(localPosition_);
        world_.rotation = pw.rotation + handed * localRotation_;
        world_.scale = Vec2::Scale(pw.scale, localScale_);
    } else {
        world_.position = localPosition_;
        world_.rotation = localRotation_;
        world_.scale = localScale_;
    }
    float r = world_.rotation * Mathf::Deg2Rad;
    world_.cos = Trig::Cos(r);
    world_.sin = Trig::Sin(r);
    dirty_ = false;
    return world_;
}

Vec2 Transform::position() const {
    return world().position;
}
float Transform::rotation() const {
    return world().rotation;
}
Vec2 Transform::lossyScale() const {
    return world().scale;
}
float Transform::Handedness() const {
    Vec2 s = world().scale;
    return Mathf::Sign(s.x) * Mathf::Sign(s.y);
}

void Transform::SetPosition(Vec2 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(float degrees) {
    SetLocalRotation(parent_ ? (degrees - parent_->rotation()) * parent_->Handedness() : degrees);
}

void Transform::SetPositionAndRotation(Vec2 p, float degrees) {
    // Sets both fields directly, so the subtree is invalidated and its watchers told once, not
    // twice.
    if (parent_) {
        localPosition_ = parent_->InverseTransformPoint(p);
        localRotation_ = (degrees - parent_->rotation()) * parent_->Handedness();
    } else {
        localPosition_ = p;
        localRotation_ = degrees;
    }
    Invalidate();
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    const World& w = world();
    // Scales, then rotates, then moves: at (10, 0), turned by 90 degrees with scale 2, local (1,
    // 0) becomes (2, 0), then (0, 2), then (10, 2).
    Vec2 s{local.x * w.scale.x, local.y * w.scale.y};
    return {w.position.x + s.x * w.cos - s.y * w.sin, w.position.y + s.x * w.sin + s.y * w.cos};
}

Vec2 Transform::InverseTransformPoint(Vec2 p) const {
    const World& w = world();
    Vec2 d = p - w.position;
    Vec2 r{d.x * w.cos + d.y * w.sin, -d.x * w.sin + d.y * w.cos};
    // A zero scale has no inverse; that axis yields 0 instead of a division by zero.
    return {w.scale.x != 0 ? r.x / w.scale.x : 0, w.scale.y != 0 ? r.y / w.scale.y : 0};
}

Vec2 Transform::TransformDirection(Vec2 d) const {
    const World& w = world();
    return {d.x * w.cos - d.y * w.sin, d.x * w.sin + d.y * w.cos};
}

Vec2 Transform::InverseTransformDirection(Vec2 d) const {
    const World& w = world();
    return {d.x * w.cos + d.y * w.sin, -d.x * w.sin + d.y * w.cos};
}

}  // namespace rb
