/*
 * Reads and writes a whole recording as one text under a shared size limit, leaving the format to
 * ParseRecording and WriteRecording.
 */
#include "app/recording/recording_file.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/bounded_file.h"
#include "engine/platform/file_document.h"

namespace rb {

std::optional<Recording> ReadRecordingFile(const std::string& path, std::string& error) {
    std::string refusal;
    const std::optional<std::string> text = ReadBoundedFile(path, FileLimits::kRecording, refusal);
    if (!text) {
        // The refusal finishes the sentence begun here, after the path.
        error = fmt::format("The recording {0} {1}", path, refusal);
        return std::nullopt;
    }
    ParsedRecording parsed = ParseRecording(*text);
    // On success `error` keeps whatever the caller had in it, so test the returned optional
    // instead.
    if (!parsed.recording) error = fmt::format("{0} is not a whole recording ({1})", path, parsed.error);
    // A member is not moved implicitly on return; without the move the frames would be copied.
    return std::move(parsed.recording);
}

bool WriteRecordingFile(const std::string& path, const Recording& recording) {
    FileDocument file(path, FileLimits::kRecording);
    if (!file.Write(WriteRecording(recording))) {
        Log::Error("The recording could not be written to {0}", path);
        return false;
    }
    Log::Info("Recorded {0} frames to {1}", recording.frames.size(), path);
    return true;
}

}  // namespace rb
