#pragma once
// Scripted runs on the generated terrain: each registers itself under its name.
namespace rb {

void RegisterTerrainWalkScenario();
void RegisterTerrainPicturesScenario();
void RegisterBlastScenario();
void RegisterImpactScenario();
void RegisterJoinScenario();

}  // namespace rb
