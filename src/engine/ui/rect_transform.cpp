/*
 * Computes an element's rectangle from anchors, pivot, anchored position and size delta, and
 * mirrors the pivot point into the Transform. Rectangles are not stored: rect() asks the parent's
 * rect() and so on up to the root, so a change to a parent shows at once in its children's sizes.
 * Their Transforms, however, stay as they were until ApplyToTransform runs on them. Lookups of
 * parent and child elements are cached and checked on each call.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace rb {

RectTransform& RequireRectTransform(GameObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    return rect ? *rect : *object.AddComponent<RectTransform>();
}

void RectTransform::Awake() {
    // A layer chosen on purpose stays; the default one becomes the interface layer.
    if (gameObject()->layer() == 0) gameObject()->SetLayer(kInterfaceLayer);
}

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    if (!parent) return nullptr;
    // An empty parentRect_ is looked up again on each call, so an element added later to the same
    // parent is found.
    if (parent != parentSeen_ || !parentRect_) {
        parentSeen_ = parent;
        parentRect_ = parent->gameObject()->GetComponent<RectTransform>();
    }
    return parentRect_.Get();
}

const std::vector<RectTransform*>& RectTransform::childRects() const {
    const std::vector<Transform*>& children = transform().children();
    // Compares the child list in order, so reordering siblings also rebuilds the cache. Equal
    // lists also guarantee that index i is valid in all the cached vectors.
    bool same = children == childrenSeen_;
    for (size_t i = 0; same && i < childRects_.size(); ++i) {
        // A child may have been given its element since, or lost it.
        if (!childRects_[i])
            same = !children[i]->gameObject()->GetComponent<RectTransform>();
        else
            same = childRefs_[i] == childRects_[i];
    }
    if (!same) {
        childrenSeen_ = children;
        childRefs_.clear();
        childRects_.clear();
        for (Transform* child : children) {
            auto* rect = child->gameObject()->GetComponent<RectTransform>();
            childRefs_.emplace_back(rect);
            childRects_.push_back(rect);
        }
    }
    // Returns the cache itself, which a later call may rewrite; do not hold the reference across
    // changes to the children.
    return childRects_;
}

void RectTransform::AttachPart(UiComponent* part) {
    // Attaching the same part twice keeps one entry, so it is not visited twice.
    if (std::find(parts_.begin(), parts_.end(), part) == parts_.end()) parts_.push_back(part);
}

void RectTransform::DetachPart(UiComponent* part) {
    parts_.erase(std::remove(parts_.begin(), parts_.end(), part), parts_.end());
}

Rect RectTransform::ParentRect() const {
    RectTransform* parent = parentRect();
    return parent ? parent->rect() : Rect{};
}

Rect RectTransform::rect() const {
    Rect parent = ParentRect();
    // Under a parent 800 wide, anchors 0.25 to 0.75 span 400, and a size delta of 20 makes the
    // width 420. With pivot 0.5 the rectangle then starts at x = -210.
    Vec2 size = Vec2::Scale(anchorMax_ - anchorMin_, {parent.width, parent.height}) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Vec2::Scale(sizeDelta_, pivot_);
}
Vec2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vec2::Scale(sizeDelta_, Vec2::one() - pivot_);
}

void RectTransform::SetAnchorMin(Vec2 v) {
    anchorMin_ = v;
    ApplyToTransform();
}
void RectTransform::SetAnchorMax(Vec2 v) {
    anchorMax_ = v;
    ApplyToTransform();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    ApplyToTransform();
}
void RectTransform::SetPivot(Vec2 v) {
    pivot_ = v;
    ApplyToTransform();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    anchoredPosition_ = v;
    ApplyToTransform();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    sizeDelta_ = v;
    ApplyToTransform();
}

void RectTransform::SetOffsetMin(Vec2 v) {
    // Moves the lower-left corner while the upper-right stays put. With pivot 0.5, a change of 10
    // takes 10 off the size and shifts the pivot by 5.
    Vec2 change = v - offsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += Vec2::Scale(change, Vec2::one() - pivot_);
    ApplyToTransform();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    // The mirror case: the size grows by the change and the pivot shifts by its own fraction of
    // it, which keeps the lower-left corner fixed.
    Vec2 change = v - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += Vec2::Scale(change, pivot_);
    ApplyToTransform();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect parent = ParentRect();
    float parentSize = axis == 0 ? parent.width : parent.height;
    // Takes off what the anchors already span: for 600 inside a parent of 800 with anchors 0 and
    // 1, the delta becomes -200.
    AxisOf(sizeDelta_, axis) = size - parentSize * (AxisOf(anchorMax_, axis) - AxisOf(anchorMin_, axis));
    ApplyToTransform();
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const int axis = edge == RectEdge::Left || edge == RectEdge::Right ? 0 : 1;
    const bool fromEnd = edge == RectEdge::Right || edge == RectEdge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    // Both anchors meet on the chosen edge, so the size delta is the full size and later changes
    // of the parent's size do not stretch it.
    AxisOf(anchorMin_, axis) = anchor;
    AxisOf(anchorMax_, axis) = anchor;
    AxisOf(sizeDelta_, axis) = size;
    const float pivot = AxisOf(pivot_, axis);
    // The pivot lies inwards from the edge, which is negative from the right or top. With inset
    // 10, size 40 and pivot 0.5 it is 30 from the left or -30 from the top.
    AxisOf(anchoredPosition_, axis) = fromEnd ? -inset - size * (1 - pivot) : inset + size * pivot;
    ApplyToTransform();
}

void RectTransform::Stretch() {
    anchorMin_ = Vec2::zero();
    anchorMax_ = Vec2::one();
    anchoredPosition_ = Vec2::zero();
    sizeDelta_ = Vec2::zero();
    ApplyToTransform();
}

void RectTransform::ApplyToTransform() {
    Rect parent = ParentRect();
    // The point between the anchors at the pivot's fraction, measured from the parent's lower-left
    // corner. Adding parent.Min() makes it relative to the parent's pivot: for a parent 800 wide
    // with pivot 0.5, reference 0 and anchored position 30 give -370.
    Vec2 reference =
        Vec2::Scale(anchorMin_ + Vec2::Scale(anchorMax_ - anchorMin_, pivot_), {parent.width, parent.height});
    Vec2 local = parent.Min() + reference + anchoredPosition_;
    if (!(transform().localPosition() == local)) transform().SetLocalPosition(local);
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint(r.Min()), t.TransformPoint({r.x + r.width, r.y}), t.TransformPoint(r.Max()),
            t.TransformPoint({r.x, r.y + r.height})};
}

Rect RectTransform::ScreenRect() const {
    auto corners = GetWorldCorners();
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    // Tests in local space, so a rotated element is matched by its real shape and not by the
    // larger box that ScreenRect returns.
    return rect().Contains(transform().InverseTransformPoint(screenPoint));
}

}  // namespace rb
