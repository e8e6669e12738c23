#pragma once
// Scripted runs of the menu: each registers itself under its name.
namespace rb {

void RegisterJourneyScenario();
void RegisterMenuChallengeScenario();
void RegisterLayoutCheckScenario();
void RegisterMenuFlowScenario();
void RegisterMenuPicturesScenario();

}  // namespace rb
