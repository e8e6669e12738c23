/*
 * Turns world/terrain.json into a chunk template and into the generator's settings. The file's
 * block list feeds both the tile palette and the generator's block data, so a block's position in
 * that list is its id on both sides, and reordering the names changes which picture an id shows.
 */
#include "content/terrain_templates.h"

#include <string>
#include <vector>

#include "content/asset_loader.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/graphics.h"
#include "engine/render/tilemap_renderer.h"
#include "engine/tilemap/tilemap.h"
#include "engine/tilemap/tilemap_collider2d.h"
#include "game/terrain/chunck.h"
#include "game/terrain/generator.h"

namespace rb {

namespace {

constexpr int kGroundOrder = -20;

const nlohmann::json& Terrain() {
    // Parsed on the first call and kept for the rest of the run, so later edits to the file have
    // no effect until a restart.
    static const nlohmann::json terrain = LoadJsonAsset("world/terrain.json");
    return terrain;
}

// Tile sprite id = block id: the palette lists the block pictures in id order.
std::vector<Sprite> BlockPalette() {
    std::vector<Sprite> palette;
    for (const auto& name : Terrain().at("blocks"))
        palette.push_back(Graphics::GetSprite(name.get<std::string>()));
    return palette;
}

}  // namespace

Template ChunckTemplate() {
    return Template{"Chunck", [](GameObject& root) {
                        root.AddComponent<Chunck>();
                        GameObject& map = *root.scene().CreateObject("Tilemap", &root.transform());
                        // The layer goes on the child because that is the object carrying the
                        // collider.
                        map.SetLayer(LayerMask::NameToLayer(Terrain().at("chunckLayer").get<std::string>()));
                        map.AddComponent<Tilemap>();
                        map.AddComponent<TilemapCollider2D>();
                        auto* renderer = map.AddComponent<TilemapRenderer>();
                        renderer->palette = BlockPalette();
                        renderer->SetSortingOrder(kGroundOrder);
                    }};
}

void ConfigureGenerator(Generator& generator) {
    const auto& def = Terrain().at("generator");
    generator.globalZoom = def.at("globalZoom").get<float>();
    generator.globalCutout = def.at("globalCutout").get<float>();
    generator.zoom = def.at("zoom").get<float>();
    generator.thresoldMain = def.at("thresoldMain").get<float>();
    generator.chunckSize = def.at("chunckSize").get<int>();
    generator.countChunckY = def.at("countChunckY").get<int>();
    generator.chunckViewDistance = def.at("chunckViewDistance").get<int>();
    generator.chunckTemplate = ChunckTemplate();
    // Clearing first keeps a second call from doubling the list. Three block names give the ids 0,
    // 1 and 2.
    generator.blockData.clear();
    for (size_t id = 0; id < Terrain().at("blocks").size(); ++id)
        generator.blockData.push_back({static_cast<int>(id)});
}

}  // namespace rb
