#pragma once
// Finds what a player would see as a broken screen in the scene's interface as last laid out:
// controls or texts lying over one another, anything reaching past the screen's edges, texts
// larger than their boxes or touching their button's edges, and touch targets too small for a
// finger. Elements are named by their path from the canvas.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace rb {

class Scene;

struct LayoutFault {
    std::string kind;
    std::string element;
    std::string other;  // the element it lies over, for overlaps
};

// Something drawn over every canvas outside the interface trees, in screen pixels.
struct LayoutMark {
    std::string name;
    Rect area;
};

struct LayoutAuditOptions {
    // The shortest side a control may have, in screen pixels; 0 skips the check.
    float minTarget = 0;
    std::vector<LayoutMark> marks;
};

namespace LayoutFaultKind {
inline constexpr const char* kOverlap = "overlaps";
inline constexpr const char* kOutside = "outside the screen";
inline constexpr const char* kTextTooBig = "text larger than its box";
inline constexpr const char* kTextAtEdge = "text touching its button's edge";
inline constexpr const char* kSmallTarget = "touch target too small";
}  // namespace LayoutFaultKind

std::vector<LayoutFault> AuditLayout(Scene& scene, const LayoutAuditOptions& options);

}  // namespace rb
