#pragma once
// Scripted runs of whole levels: each registers itself under its name.
namespace rb {

void RegisterLevelScenario();
void RegisterWavesScenario();
void RegisterSlowmoScenario();
void RegisterLevelPicturesScenario();
void RegisterWavePicturesScenario();

}  // namespace rb
