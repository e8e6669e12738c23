#pragma once
// The disc of cells a break removes: offsets (i, j) with i and j in -R .. R - 1 and
// sqrt(i^2 + j^2) < R strictly. An offset of -R is never inside, so the disc is symmetric.
namespace rb::Disc {

// Visits the offsets, outer loop i, inner loop j.
template <typename Visit>
void ForEachOffset(int radius, Visit visit) {
    for (int i = -radius; i < radius; ++i)
        for (int j = -radius; j < radius; ++j)
            if (i * i + j * j < radius * radius) visit(i, j);
}

inline int CellCount(int radius) {
    int count = 0;
    ForEachOffset(radius, [&count](int, int) { ++count; });
    return count;
}

}  // namespace rb::Disc
