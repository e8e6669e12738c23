#pragma once
// Every file the game reads comes through ReadBoundedFile: only a regular file is read, and only up
// to the size its kind can have, so that a folder, a FIFO, a device or a file of gigabytes put where
// the game looks is refused at once rather than hanging or filling memory.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace rb {

// The largest file of each kind the game reads, far above what any of them holds today.
struct FileLimits {
    static constexpr std::size_t kSettings = 256 * 1024;         // a few KB today
    static constexpr std::size_t kRecording = 64 * 1024 * 1024;  // an hour is a few MB
    static constexpr std::size_t kAsset = 8 * 1024 * 1024;       // the largest is some 32 KB
    static constexpr std::size_t kFont = 64 * 1024 * 1024;       // a system font with every script
    static constexpr std::size_t kSmallText = 64 * 1024;         // lists of folders, marks
};

// "256 KB", "64 MB", "12 bytes": a size for a log line.
std::string ByteSize(std::uintmax_t bytes);

// The whole file at `path`, or nothing with the reason in `refusal` ("is a folder", "is larger
// than 256 KB", "does not exist", ...). Never blocks on a FIFO or a device, never reads more than
// `maxBytes` + 1 bytes, also from a file that grows while it is read.
std::optional<std::string> ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes,
                                           std::string& refusal);

}  // namespace rb
