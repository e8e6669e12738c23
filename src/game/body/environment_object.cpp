/*
 * Refuses a point that lies 0.8 or less from a remembered splash; empty references are skipped and
 * block nothing.
 */
#include "game/body/environment_object.h"

#include "engine/core/game_object.h"

namespace rb {

bool EnvironmentObject::AvailableSpace(Vec2 pos) const {
    for (const Ref<GameObject>& splash : splashes)
        if (splash && Vec2::Distance(splash->transform().position(), pos) <= kSplashSpacing) return false;
    return true;
}

void EnvironmentObject::AddSplash(GameObject* splash) {
    splashes.emplace_back(splash);
}

}  // namespace rb
