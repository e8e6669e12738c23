#include "engine/platform/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace rb {

namespace {

// What a stat says a path is, for the reason a file that is not a regular one is refused.
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder";
    if (S_ISFIFO(mode)) return "is a FIFO, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
    if (S_ISSOCK(mode)) return "is a socket, not a file";
    return "is not a regular file";
}

std::string TooLarge(std::size_t maxBytes) {
    return fmt::format("is larger than {0}", ByteSize(maxBytes));
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

}  // namespace

std::string ByteSize(std::uintmax_t bytes) {
    constexpr std::uintmax_t kKilo = 1024;
    if (bytes >= kKilo * kKilo && bytes % (kKilo * kKilo) == 0)
        return fmt::format("{0} MB", bytes / kKilo / kKilo);
    if (bytes >= kKilo && bytes % kKilo == 0) return fmt::format("{0} KB", bytes / kKilo);
    return fmt::format("{0} bytes", bytes);
}

std::optional<std::string> ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes,
                                           std::string& refusal) {
    // Looked at before it is opened: opening some devices already does something.
    struct stat before {};
    if (stat(path.c_str(), &before) != 0) {
        refusal =
            errno == ENOENT ? "does not exist" : fmt::format("cannot be read: {0}", std::strerror(errno));
        return std::nullopt;
    }
    if (!S_ISREG(before.st_mode)) {
        refusal = KindOf(before.st_mode);
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(before.st_size) > maxBytes) {
        refusal = TooLarge(maxBytes);
        return std::nullopt;
    }
    // Non-blocking, and looked at again once open: the path may have been swapped for a FIFO.
    const Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    struct stat opened {};
    if (file.fd < 0 || fstat(file.fd, &opened) != 0) {
        refusal = fmt::format("cannot be read: {0}", std::strerror(errno));
        return std::nullopt;
    }
    if (!S_ISREG(opened.st_mode)) {
        refusal = KindOf(opened.st_mode);
        return std::nullopt;
    }
    std::string text;
    text.resize(std::min<std::size_t>(static_cast<std::size_t>(opened.st_size), maxBytes) + 1);
    std::size_t length = 0;
    for (;;) {
        if (length == text.size()) {
            if (length > maxBytes) break;
            text.resize(std::min(maxBytes + 1, text.size() * 2));
        }
        const ssize_t n = read(file.fd, text.data() + length, text.size() - length);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            refusal = fmt::format("cannot be read: {0}", std::strerror(errno));
            return std::nullopt;
        }
        if (n == 0) break;
        length += static_cast<std::size_t>(n);
    }
    if (length > maxBytes) {
        refusal = TooLarge(maxBytes);
        return std::nullopt;
    }
    text.resize(length);
    return text;
}

}  // namespace rb
