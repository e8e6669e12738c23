#pragma once
// What layout groups and size fitters ask of an element, and what they are.
namespace rb {

// Sizes of an element along one axis, in canvas units. Space above the preferred size goes to
// elements in proportion to their flexible size.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

// A component that knows how large its element wants to be (texts, groups, layout elements).
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    // Fields left negative are not set by this source.
    virtual LayoutSizes GetLayoutSizes(int axis) const = 0;
    // Among the sources of one object the highest priority that sets a field wins.
    virtual int layoutPriority() const { return 0; }
    // Layout groups neither size nor place an element one of whose sources says so.
    virtual bool ignoresLayout() const { return false; }
};

// A component that sizes and places rectangles. The layout pass runs per axis, width first, so a
// wrapped text knows its width before it tells its height.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    // Bottom-up: the children's sizes along `axis` are known.
    virtual void CalculateLayoutInput(int /*axis*/) {}
    // Top-down: this element's own size along `axis` is final.
    virtual void SetLayout(int axis) = 0;
    // Controllers of their own rectangle (size fitters) run before those of the children.
    virtual bool controlsSelf() const { return false; }
};

}  // namespace rb
