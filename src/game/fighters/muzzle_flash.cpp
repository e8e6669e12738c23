/*
 * A countdown drives the renderer: Play refills it and shows the sprite, and Update hides it once
 * the count reaches zero.
 */
#include "game/fighters/muzzle_flash.h"

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace rb {

void MuzzleFlash::Awake() {
    if (renderer) renderer->SetEnabled(false);
}

void MuzzleFlash::Play() {
    left_ = duration;
    if (renderer) renderer->SetEnabled(true);
}

void MuzzleFlash::Update() {
    if (left_ <= 0) return;
    left_ -= Time::deltaTime;
    if (left_ <= 0 && renderer) renderer->SetEnabled(false);
}

}  // namespace rb
