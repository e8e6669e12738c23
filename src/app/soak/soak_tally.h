#pragma once
// What a soak played and what it found, for its report.
#include <nlohmann/json.hpp>

namespace rb {

struct SoakTally {
    // Places visited.
    int menus = 0;
    int levelsEntered = 0;
    // Missions played to be lost, without the bot.
    int levelsGivenUp = 0;
    // Levels (the sandbox too) whose results panel opened won or lost.
    int levelsWon = 0;
    int levelsLost = 0;
    // Left through the pause menu, restarted from it.
    int levelsLeft = 0;
    int restarts = 0;
    int sandboxes = 0;
    int terrains = 0;
    // Screens opened.
    int pauses = 0;
    int settingsScreens = 0;
    int stores = 0;
    int chests = 0;
    // Advert cards closed in the menu.
    int adverts = 0;
    // Scene changes the walk did not ask for (a random click on a panel's button, say).
    int scenesLeftByInput = 0;
    // A results panel whose button did not lead on.
    int resultsStuck = 0;
    // The user's fighter's weapons, and what the world's bounds did.
    int weaponsTaken = 0;
    int weaponsThrown = 0;
    int weaponsFlung = 0;
    int weaponsOutOfWorld = 0;
    int tntUsed = 0;
    int fighterBroughtBack = 0;
    int objectsRemoved = 0;
    // Bodies in a scene, most at once, and most left beyond the bounds of a scene that has them.
    int bodiesPeak = 0;
    int bodiesBeyondBoundsPeak = 0;

    void Write(nlohmann::ordered_json& figures) const;
};

}  // namespace rb
