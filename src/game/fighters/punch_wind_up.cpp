/*
 * Tints the right forearm's sprite while a fist attack waits. Begin saves the sprite's colour,
 * Update polls the wait and End restores the colour; the sprite reference doubles as the glowing
 * flag.
 */
#include "game/fighters/punch_wind_up.h"

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/animation/noob_animation_handler.h"
#include "game/body/stickman_controller.h"
#include "game/effects/audio_manager.h"
#include "game/fighters/player.h"

namespace rb {

void PunchWindUp::Begin(Player& fighter) {
    if (AudioManager::Instance && fighter.Hip()) AudioManager::Instance->PunchWindUp(*fighter.Hip());
    Rigidbody2D* forearm = fighter.Ragdoll() ? fighter.Ragdoll()->RightArm() : nullptr;
    SpriteRenderer* look = forearm ? forearm->GetComponentInChildren<SpriteRenderer>() : nullptr;
    // Beginning again on the sprite already glowing would save the glow as its own colour, and End
    // could no longer bring the real one back.
    if (!look || look == look_.Get()) return;
    End();
    look_ = look;
    own_ = look->color;
    look->color = Color{kGlow.r, kGlow.g, kGlow.b, own_.a};
}

void PunchWindUp::Update(const Player& fighter) {
    if (glowing() && !(fighter.noobAnimations && fighter.noobAnimations->FistAttackWaiting())) End();
}

void PunchWindUp::End() {
    if (SpriteRenderer* look = look_.Get()) look->color = own_;
    look_ = nullptr;
}

}  // namespace rb
