#pragma once
// The endless terrain: square chunks of tiles from two layers of gradient noise, created one per
// frame around the player's fighter, which it also places on the surface of a random start column.
// Far chunks are switched off, never destroyed, so their breakage stays.
#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/template.h"
#include "engine/core/vec2_int.h"

namespace rb {

class Chunck;
class Player;

class Generator : public Component {
public:
    struct BlockData {
        // The tile sprite id cells of this block show.
        int sprite = -1;
    };

    Template playerTemplate;
    Template chunckTemplate;
    // Indexed by block id.
    std::vector<BlockData> blockData;
    float globalZoom = 188;
    float globalCutout = 488;
    float zoom = 10;
    float thresoldMain = 0.35f;
    int chunckSize = 88;
    int countChunckY = 10;
    int chunckViewDistance = 3;
    // Ordered: showing and hiding chunks in hash order would build the physics in an order that
    // differs between standard libraries.
    std::map<Vec2Int, Chunck*> dict;
    Ref<Player> player;

    int GetBlockID(int posX, int posY) const;
    Chunck* CreateChunck(int posX, int posY);
    Vec2Int GetPosStartChunck(int& startY) const;
    // Creates at most one missing chunk near the player; returns it, or null.
    Chunck* DynamicCreateChunck();
    // The same around a hip position.
    Chunck* DynamicCreateChunckAround(Vec2 hip);
    // The key of the chunk holding a world position: truncated towards zero, whole chunks.
    Vec2Int ChunckKey(Vec2 position) const;
    // The chunk in `dict` at that key, or null.
    Chunck* FindChunck(Vec2Int key) const;
    // The chunk that owns `cell` of the grid whose origin is `origin` (a chunk's position, or (0, 0)
    // for world cells), and the cell in the owner's grid; null when that chunk was never created.
    Chunck* OwnerOf(Vec2Int origin, Vec2Int cell, Vec2Int& ownerCell) const;

    // The block rules without the surface rule, from the two noise values of a cell.
    static int SolidBlockID(float shapeNoise, float materialNoise, int posY, float cutout, float threshold);

    // Shows the tile maps of chunks nearer than the view distance to `hip`, hides the others.
    void ShowNearChunks(Vec2 hip);

    void Start() override;
    void Update() override;

private:
    int SolidBlockID(int posX, int posY) const;
    Routine StartLevel();
};

}  // namespace rb
