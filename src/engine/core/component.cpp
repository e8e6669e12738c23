/*
 * Passes a component's requests on to its object's scene, which re-evaluates the enabled state and
 * runs the routines. These calls go through gameObject_, null until GameObject::Attach, so a
 * component's constructor must not use them.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace rb {

Transform& Component::transform() const {
    return gameObject_->transform();
}
Scene& Component::scene() const {
    return gameObject_->scene();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    gameObject_->scene().Refresh(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // enabled_ is not tested here: a disabled component on an active object can still start
    // routines.
    if (!gameObject_->activeInHierarchy() || destroyQueued_) {
        Log::Warning("Routine not started: object '{0}' is inactive or being destroyed", gameObject_->name());
        return {};
    }
    return scene().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    if (handle) scene().routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    scene().routines().StopAll(this);
}

}  // namespace rb
