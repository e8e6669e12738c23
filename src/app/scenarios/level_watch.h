#pragma once
// Watches one play of a mission level, from its first frame to its end: won (the mission is
// complete), lost (the user's fighter ran out of health), the user's fighter knocked out (its head
// ran out of health; the level would go on without it for ever) or out of time. Counts the enemies that
// appear during the level, how high they appear above the user's hip, their start health, the
// fighters knocked out and the game time spent in slow motion.
#include <string>

#include <nlohmann/json.hpp>

namespace rb {

class GameObject;
class Player;
class Scene;

// The longest a level may take, in game seconds.
inline constexpr double kLevelCapSeconds = 600;

struct LevelOutcome {
    bool won = false;
    bool lost = false;
    int enemiesSpawned = 0;
    // Hostile fighters knocked out.
    int destroyed = 0;
    // The user's fighter knocked out (its head's health ran out), which the win count also counts.
    bool userDestroyed = false;
    double gameSeconds = 0;
    // Lowest hip of an enemy when it appeared, above the user's hip at that moment; 0 without one.
    double minSpawnHeightAboveHip = 0;
    int startHealth = 0;
    double slowmoSeconds = 0;
    // The mission's tasks completed, and how many it has.
    int tasksDone = 0;
    int tasks = 0;
    // Blows that cost the user's fighter health, and the user's critical punches.
    int userHits = 0;
    int userCrits = 0;
    // Weapons the user's fighter took during the level.
    int userWeaponsTaken = 0;

    void Write(nlohmann::ordered_json& figures) const;
};

// The name of mission `number`'s scene, after setting the profile a fresh level of `wave` starts
// from (the default profile; 0 keeps its wave).
std::string PrepareMission(int number, int wave);
// The first wave mission on the generated terrain; 0 when there is none.
int FirstTerrainMission();

class LevelWatch {
public:
    // On the level's first frame; with `bot` the player bot plays the user's fighter.
    void Begin(Scene& scene, bool bot);
    bool started() const { return started_; }
    // After every frame: true once the level is decided or out of time.
    bool AfterFrame(Scene& scene);
    const LevelOutcome& outcome() const { return outcome_; }

private:
    void WatchUser(const Player& user, GameObject& owner);

    bool started_ = false;
    double start_ = 0;
    bool anySpawned_ = false;
    bool watchingUser_ = false;
    float userHealth_ = 0;
    LevelOutcome outcome_;
};

}  // namespace rb
