#pragma once
// Block ids of terrain cells; a cell's tile shows the picture of its id.
namespace rb {

struct BLOCKS {
    static constexpr int EMPTY = -1;
    // Dirt with open air directly above: the grassy surface.
    static constexpr int GROUND = 0;
    static constexpr int DIRT = 1;
    static constexpr int STONE = 2;
};

}  // namespace rb
