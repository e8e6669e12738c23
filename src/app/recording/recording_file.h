#pragma once
// Recordings on disk.
#include <optional>
#include <string>

#include "game/replay/recording.h"

namespace rb {

// Nothing, with the reason in `error`, when the file is missing or damaged.
std::optional<Recording> ReadRecordingFile(const std::string& path, std::string& error);
bool WriteRecordingFile(const std::string& path, const Recording& recording);

}  // namespace rb
