#pragma once
// The last log lines, kept in fixed memory so that a crash report can write them out from a signal
// handler without allocating. Long lines are cut.
#include <string_view>

namespace rb {

class RecentLines {
public:
    static constexpr int kLines = 40;
    static constexpr int kLineBytes = 240;

    static void Add(std::string_view line);
    // Writes the lines, oldest first, one per line, to the file descriptor; only write(2), so it
    // may run inside a signal handler.
    static void WriteTo(int fd);
    static void Clear();
};

}  // namespace rb
