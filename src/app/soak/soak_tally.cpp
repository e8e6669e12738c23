/*
 * Copies the soak's counters into the JSON object the caller passes in. The keys form the report's
 * vocabulary, separate from the field names, so renaming a field leaves the report unchanged.
 */
#include "app/soak/soak_tally.h"

namespace rb {

// Assigns by key: a figure already present under the same name is overwritten, others stay. The
// object is ordered, so new keys appear in the sequence of these lines.
void SoakTally::Write(nlohmann::ordered_json& figures) const {
    figures["menus_visited"] = menus;
    figures["levels_entered"] = levelsEntered;
    figures["levels_given_up"] = levelsGivenUp;
    figures["levels_won"] = levelsWon;
    figures["levels_lost"] = levelsLost;
    figures["levels_left"] = levelsLeft;
    figures["restarts"] = restarts;
    figures["sandboxes"] = sandboxes;
    figures["terrains"] = terrains;
    figures["pauses"] = pauses;
    figures["settings_screens"] = settingsScreens;
    figures["stores"] = stores;
    figures["chests"] = chests;
    figures["adverts"] = adverts;
    figures["scenes_left_by_input"] = scenesLeftByInput;
    figures["results_stuck"] = resultsStuck;
    figures["weapons_taken"] = weaponsTaken;
    figures["weapons_thrown"] = weaponsThrown;
    figures["weapons_flung"] = weaponsFlung;
    figures["weapons_out_of_world"] = weaponsOutOfWorld;
    figures["tnt_used"] = tntUsed;
    figures["fighter_brought_back"] = fighterBroughtBack;
    figures["objects_removed"] = objectsRemoved;
    figures["bodies_peak"] = bodiesPeak;
    // The key drops the word peak, yet the figure is the highest count, not the final one.
    figures["bodies_beyond_bounds"] = bodiesBeyondBoundsPeak;
}

}  // namespace rb
