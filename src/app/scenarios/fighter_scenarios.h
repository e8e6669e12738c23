#pragma once
// Scripted runs of the fighter: each registers itself under its name.
namespace rb {

void RegisterStandScenario();
void RegisterWalkScenario();
void RegisterJumpScenario();
void RegisterPunchScenario();
void RegisterFallScenario();
void RegisterTntScenario();
void RegisterKnockdownScenario();
void RegisterBladeScenario();
void RegisterDisarmScenario();
void RegisterGunScenario();
void RegisterThrowScenario();

}  // namespace rb
