#pragma once
// Builds the scene of a mission from its definition: the ground, the level manager with the
// mission's template values, the task sequencer with its tasks, the effect services, the user's
// fighter and the fighters of the wave holding the weapons the mission names, what the mission
// places, a camera that follows the user and the mission's interface.
namespace rb {

class Scene;
struct MissionDef;
struct MissionFighterDef;
struct FighterRole;

FighterRole OpponentRole(const MissionFighterDef& fighter);
void BuildMission(Scene& scene, const MissionDef& mission);
// Registers "Mission N" for every mission of the catalogue.
void RegisterMissionScenes();

}  // namespace rb
