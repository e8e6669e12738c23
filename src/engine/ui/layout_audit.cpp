/*
 * Flattens the active elements of the canvases into one list and tests it for faults. Collect
 * walks a tree parents first, canvases come in draw order and marks go last, so an entry's index
 * stands for its place in the drawing: the higher one lies on top. Oversized texts are reported
 * while Collect measures them; Faults then tests the entries singly and in pairs. Entries name
 * their enclosing control by index, so the list must not be reordered or thinned between
 * collecting and checking.
 */
#include "engine/ui/layout_audit.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"

namespace rb {

namespace {

// Screen pixels an edge may pass another by before it counts: rounding, not design.
constexpr float kSlack = 1;
// A caption keeps this share of its button's height clear at the sides.
constexpr float kCaptionMargin = 0.06f;
// Fills at least this opaque hide what lies under them.
constexpr float kOpaque = 0.99f;
constexpr float kVisible = 0.02f;

struct Element {
    const RectTransform* rect = nullptr;
    std::string path;
    Rect screen;  // the rectangle, or for a text what its letters cover
    bool control = false;
    bool text = false;
    bool shown = false;  // draws something
    bool opaque = false;
    bool picture = false;   // shows a sprite, as icons do
    int ownerControl = -1;  // the nearest control around it
};

// Rectangles that lie apart give a negative width or height, which Meets relies on to reject them.
Rect Intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width),
                top = std::min(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

bool Inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// Both sides must exceed the slack: spans 0 to 100 and 99 to 150 share 1 pixel and do not meet.
bool Meets(const Rect& a, const Rect& b) {
    const Rect both = Intersection(a, b);
    return both.width > kSlack && both.height > kSlack;
}

// Where the text's lines are drawn, in screen pixels.
Rect InkOf(const UiText& text, const Rect& screen) {
    const TextBlock block = text.Layout();
    const float scale = text.transform().lossyScale().y;
    const float width = block.width * scale, height = block.height * scale;
    const float left = screen.x + (screen.width - width) * HorizontalFraction(text.alignment);
    // Measured down from the top edge, as y points up: in a box from y 100 to 160, ink 20 high
    // with a fraction of 0.5 gets its top at 160 - 40 * 0.5 = 140 and its bottom at 120.
    const float top = screen.y + screen.height - (screen.height - height) * FractionFromTop(text.alignment);
    return {left, top - height, width, height};
}

class Audit {
public:
    Audit(const LayoutAuditOptions& options, Vec2 screen)
        : options_(options), screen_{0, 0, screen.x, screen.y} {}

    void Collect(const RectTransform& rect, const std::string& parentPath, int ownerControl) {
        // An inactive element ends the walk here, so its children are left out with it.
        if (!rect.gameObject()->activeInHierarchy()) return;
        Element element;
        element.rect = &rect;
        element.path =
            parentPath.empty() ? rect.gameObject()->name() : parentPath + "/" + rect.gameObject()->name();
        element.screen = rect.ScreenRect();
        element.ownerControl = ownerControl;
        const auto* button = rect.gameObject()->GetComponent<Button>();
        const auto* stick = rect.gameObject()->GetComponent<Joystick>();
        element.control = (button && button->enabled()) || (stick && stick->enabled());
        rect.ForEachGraphic([&](Graphic& graphic) {
            if (graphic.drawnColor().a < kVisible) return;
            if (auto* text = dynamic_cast<UiText*>(&graphic)) {
                if (text->text.empty()) return;
                element.text = true;
                CheckTextSize(*text, element.path);
                // From here on the checks see the letters instead of the box, so empty space
                // around a text neither overlaps anything nor leaves the screen.
                element.screen = InkOf(*text, element.screen);
            } else if (auto* image = dynamic_cast<UiImage*>(&graphic)) {
                element.opaque = element.opaque || graphic.drawnColor().a >= kOpaque;
                element.picture = element.picture || image->sprite.valid();
            }
            element.shown = true;
        });
        const int index = static_cast<int>(elements_.size());
        elements_.push_back(element);
        // A control owns what lies beneath it in the tree until a nested control takes over; its
        // own entry keeps the control outside it.
        const int owner = element.control ? index : ownerControl;
        for (const RectTransform* child : rect.childRects())
            if (child) Collect(*child, element.path, owner);
    }

    // A mark has no rect and no owner. Counting as text makes it a subject of the checks, while it
    // stays non-opaque and so hides nothing.
    void AddMark(const LayoutMark& mark) {
        Element element;
        element.path = mark.name;
        element.screen = mark.area;
        element.text = element.shown = true;
        elements_.push_back(element);
    }

    // Moves the result out, so call it once, after the collecting is done.
    std::vector<LayoutFault> Faults() {
        for (size_t i = 0; i < elements_.size(); ++i) CheckAlone(i);
        for (size_t i = 0; i < elements_.size(); ++i)
            for (size_t j = i + 1; j < elements_.size(); ++j) CheckPair(i, j);
        return std::move(faults_);
    }

private:
    bool Subject(const Element& e) const { return e.control || e.text; }

    void CheckTextSize(const UiText& text, const std::string& path) {
        const TextBlock block = text.Layout();
        const Vec2 box = text.rectTransform().size();
        // Both sizes are taken before the screen scale is applied, so the slack here is one canvas
        // unit, not one screen pixel.
        if (block.width > box.x + kSlack || block.height > box.y + kSlack)
            faults_.push_back({LayoutFaultKind::kTextTooBig, path, {}});
    }

    void CheckAlone(size_t i) {
        const Element& e = elements_[i];
        if ((e.shown || e.control) && !Inside(e.screen, screen_, kSlack))
            faults_.push_back({LayoutFaultKind::kOutside, e.path, {}});
        // The control test comes first because marks have no rect to read. With a minTarget of 48
        // a shorter side of 47 passes and 46 is reported; a control of zero width is skipped.
        if (e.control && options_.minTarget > 0 && e.rect->rect().width > 0 &&
            std::min(e.screen.width, e.screen.height) < options_.minTarget - kSlack)
            faults_.push_back({LayoutFaultKind::kSmallTarget, e.path, {}});
        if (e.text && e.ownerControl >= 0) {
            const Rect& button = elements_[e.ownerControl].screen;
            // On a control 100 pixels high the margin is 6, so with the slack a text starting 4
            // pixels from the side is reported and one at 7 is not.
            const float margin = button.height * kCaptionMargin;
            if (e.screen.x < button.x + margin - kSlack ||
                e.screen.x + e.screen.width > button.x + button.width - margin + kSlack)
                faults_.push_back({LayoutFaultKind::kTextAtEdge, e.path, {}});
        }
    }

    bool Encloses(size_t outer, size_t inner) const {
        const Element& o = elements_[outer];
        const Element& e = elements_[inner];
        return o.rect && e.rect && e.rect->transform().IsChildOf(&o.rect->transform());
    }

    // An opaque fill drawn after `below` and before `above` that hides where they meet, or `above`
    // itself opaque over the whole of `below`, as a detail view over what it tells about.
    bool Hidden(size_t below, size_t above, const Rect& where) const {
        // Fills are tested one at a time and without slack: two that cover the area only together
        // do not hide it.
        for (size_t k = below + 1; k < above; ++k) {
            const Element& e = elements_[k];
            if (e.opaque && !Encloses(k, below) && Inside(where, e.screen, 0)) return true;
        }
        const Element& top = elements_[above];
        return top.opaque && Inside(elements_[below].screen, top.screen, kSlack);
    }

    void CheckPair(size_t i, size_t j) {
        const Element& a = elements_[i];
        const Element& b = elements_[j];
        // What is drawn over every canvas hides pictures too.
        const bool overAll = !a.rect || !b.rect;
        const auto counts = [overAll, this](const Element& e) {
            return Subject(e) || (overAll && e.picture);
        };
        if (!counts(a) || !counts(b) || Encloses(i, j) || Encloses(j, i)) return;
        if (!Meets(a.screen, b.screen)) return;
        // Controls that overlap are named once, not again for the labels on them.
        if (a.ownerControl >= 0 && !Encloses(static_cast<size_t>(a.ownerControl), j) &&
            Meets(elements_[a.ownerControl].screen, b.screen))
            return;
        // Two labels inside one button can still be reported against each other, since their owner
        // encloses both and neither skip applies.
        if (b.ownerControl >= 0 && !Encloses(static_cast<size_t>(b.ownerControl), i) &&
            Meets(elements_[b.ownerControl].screen, a.screen))
            return;
        if (Hidden(i, j, Intersection(a.screen, b.screen))) return;
        faults_.push_back({LayoutFaultKind::kOverlap, a.path, b.path});
    }

    const LayoutAuditOptions& options_;
    Rect screen_;
    std::vector<Element> elements_;
    std::vector<LayoutFault> faults_;
};

}  // namespace

std::vector<LayoutFault> AuditLayout(Scene& scene, const LayoutAuditOptions& options) {
    Audit audit(options, ScreenSize());
    for (Canvas* canvas : UiSystem::Of(scene).CanvasesInDrawOrder()) {
        // The rectangles are read next, so a canvas not yet laid out is laid out here; one that
        // already was is not refreshed.
        if (!canvas->laidOut()) canvas->UpdateLayout();
        audit.Collect(canvas->rectTransform(), {}, -1);
    }
    for (const LayoutMark& mark : options.marks) audit.AddMark(mark);
    return audit.Faults();
}

}  // namespace rb
