#pragma once
// The game's sounds, registered with AudioClips at start-up under these base names, each synthesised
// when it first plays (making them all would hold up the first frame):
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
// Registers every variant of every recipe, to be made when first used; a second call changes nothing.
void RegisterSynthesizedClips();

}  // namespace rb
