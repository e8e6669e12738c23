#pragma once
// Base of the interface's components: each sits on an element (a RectTransform, added when
// missing) and registers there what layout and drawing ask of it, so the passes over a tree find
// sources, controllers and graphics without searching every component of every object.
// Subclasses that override Awake or OnDestroy must call these versions.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace rb {

class Graphic;
class LayoutController;
class LayoutSource;
class RectTransform;

class UiComponent : public Component {
public:
    RectTransform& rectTransform() const;

    void Awake() override;
    void OnDestroy() override;

    virtual LayoutSource* asLayoutSource() { return nullptr; }
    virtual LayoutController* asLayoutController() { return nullptr; }
    virtual Graphic* asGraphic() { return nullptr; }

private:
    Ref<RectTransform> rect_;
};

}  // namespace rb
