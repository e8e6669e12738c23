/*
 * Awake stamps one shared depth and tint on the listed sprites, skipping empty references; with
 * enableSorting off it changes nothing, skins included.
 */
#include "game/body/depth_sorting_fitter.h"

namespace rb {

void DepthSortingFitter::Awake() {
    if (!enableSorting) return;
    for (const Ref<SpriteRenderer>& ref : spritesAnimated) {
        SpriteRenderer* sprite = ref.Get();
        if (!sprite) continue;
        if (disableSkin) {
            sprite->SetEnabled(false);
            sprite->skinned = false;
        }
        sprite->SetSortingOrder(depth);
        sprite->color = color.ToColor();
    }
}

}  // namespace rb
