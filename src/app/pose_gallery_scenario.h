#pragma once
#include <string>

namespace rb {

// "pose-gallery": poses the fighter's skeleton in every state of its animator at several
// normalised times, facing right and facing left, and writes one PNG per state into the --report
// folder, named after the state. The report lists the pictures and any joint bent past its limit.
void RegisterPoseGalleryScenario();

// The state name with every character a file name cannot hold replaced by '_'.
std::string SafeFileName(const std::string& name);

}  // namespace rb
