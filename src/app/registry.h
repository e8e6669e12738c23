#pragma once
// Every scene and scenario of the build, registered in one place so that build indices are stable.

namespace rb {

void RegisterScenes();
void RegisterScenarios();

}  // namespace rb
