/*
 * Records the sprites' alphas and the scale on enabling, then derives each frame's look from those
 * records, so rounding doesn't build up.
 */
#include "game/effects/timed_fade.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace rb {

void TimedFade::OnEnable() {
    sprites_.clear();
    for (SpriteRenderer* sprite : GetComponentsInChildren<SpriteRenderer>(true))
        sprites_.push_back({sprite, sprite->color.a});
    startScale_ = transform().localScale();
    age_ = 0;
    done_ = false;
}

void TimedFade::Update() {
    if (done_) return;
    age_ += Time::deltaTime;
    // A lifetime of zero or less finishes in the first Update. Halfway through, a growth of 1.5
    // gives scale 1.25 and half the alpha.
    const float t = lifetime > 0 ? Mathf::Clamp01(age_ / lifetime) : 1.0f;
    transform().SetLocalScale(startScale_ * Mathf::Lerp(1.0f, growth, t));
    for (const Faded& faded : sprites_) faded.sprite->color.a = faded.alpha * (1 - t);
    if (t < 1) return;
    done_ = true;
    if (destroyWhenDone) scene().Destroy(gameObject());
}

}  // namespace rb
