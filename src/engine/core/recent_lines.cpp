/*
 * Stores log lines in a static ring of fixed slots: once all are full, Add overwrites the oldest,
 * and WriteTo walks from the oldest to the newest.
 */
#include "engine/core/recent_lines.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace rb {

namespace {
struct Ring {
    char text[RecentLines::kLines][RecentLines::kLineBytes];
    int length[RecentLines::kLines];
    int next;
    int count;
};
Ring ring;

void WriteAll(int fd, const char* data, size_t size) {
    // write may take only part of the data, so the rest is offered again; on an error it is
    // dropped.
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written <= 0) return;
        data += written;
        size -= static_cast<size_t>(written);
    }
}
}  // namespace

void RecentLines::Add(std::string_view line) {
    const int slot = ring.next;
    const size_t size = std::min(line.size(), static_cast<size_t>(kLineBytes));
    std::memcpy(ring.text[slot], line.data(), size);
    ring.length[slot] = static_cast<int>(size);
    ring.next = (slot + 1) % kLines;
    ring.count = std::min(ring.count + 1, kLines);
}

void RecentLines::WriteTo(int fd) {
    // Adding kLines keeps the value from going negative: next 3 with count 40 gives slot 3, the
    // oldest.
    const int first = (ring.next - ring.count + kLines) % kLines;
    for (int i = 0; i < ring.count; ++i) {
        const int slot = (first + i) % kLines;
        WriteAll(fd, ring.text[slot], static_cast<size_t>(ring.length[slot]));
        WriteAll(fd, "\n", 1);
    }
}

void RecentLines::Clear() {
    ring.next = 0;
    ring.count = 0;
}

}  // namespace rb
