#pragma once
// The game's sounds, synthesised at start-up and registered with AudioClips under these base names:
//   punch        a fist landing on a body
//   scream       a fighter crying out, several voices
//   explosion    a charge going off
//   rock_strike  a block of terrain breaking or landing
//   rock_hit     a hard knock against stone
//   spawn        a fighter appearing
//   zombie       a zombie's groan
//   knockout     a fighter knocked senseless
#include <string>
#include <vector>

namespace rb {

struct SoundRecipe {
    std::string baseName;
    int variants;
    std::vector<float> (*synthesize)(int variant);
};

const std::vector<SoundRecipe>& SoundRecipes();
// Builds every variant of every recipe and registers it; a second call changes nothing.
void RegisterSynthesizedClips();

}  // namespace rb
