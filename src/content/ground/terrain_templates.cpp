/*
 * Builds the terrain's chunk and debris templates and fills in the generator's and destructor's
 * settings, nearly all from one JSON file read once. The configure functions hand the templates
 * over, and their objects are built when a template is run. Block ids tie the parts together: an
 * id is a position in the file's "blocks" list, which orders both the tile palette and the
 * generator's block data. Keys are read with at(), so a missing one throws instead of falling back
 * to a default.
 */
#include "content/ground/terrain_templates.h"

#include <string>
#include <vector>

#include "content/assets/asset_loader.h"
#include "content/fighter/fighter_rig.h"
#include "content/ground/ground_order.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/json/json_values.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/graphics.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap_renderer.h"
#include "engine/tilemap/tilemap.h"
#include "engine/tilemap/tilemap_collider2d.h"
#include "game/terrain/block.h"
#include "game/terrain/chunck.h"
#include "game/terrain/generator.h"
#include "game/terrain/world_destructor.h"

namespace rb {

namespace {

// Above the ground's -20 and below the dust's 30, so debris shows in front of the terrain and dust
// in front of the debris.
constexpr int kDebrisOrder = -10;
constexpr int kDustOrder = 30;
// Debris blocks are made at a cell's lower-left corner and cover the cell.
const Vec2 kCellCentre{0.5f, 0.5f};
// The picture covers the collider with its contact offset, as a tile's covers its cell's: blocks at
// rest stand apart by the offset, and a picture of the bare box would show the sky between them.
constexpr float kDebrisPictureSide = 1 + 2 * Physics2D::defaultContactOffset;

// Kept for the whole run, so the templates can return to it whenever they make an object, and
// edits to the file need a restart.
const nlohmann::json& Terrain() {
    static const nlohmann::json terrain = LoadJsonAsset("world/terrain.json");
    return terrain;
}

// Tile sprite id = block id: the palette lists the block pictures in id order.
std::vector<Sprite> BlockPalette() {
    // Reordering "blocks" in the file changes which picture each id shows.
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
                        // The layer goes on the child that holds the tilemap and its collider, not
                        // on the chunk's root object.
                        map.SetLayer(LayerMask::NameToLayer(Terrain().at("chunckLayer").get<std::string>()));
                        map.AddComponent<Tilemap>();
                        // Nothing listens to what touches the ground; fighters' parts hear it themselves.
                        map.AddComponent<TilemapCollider2D>()->SetContactEvents(false);
                        auto* renderer = map.AddComponent<TilemapRenderer>();
                        renderer->palette = BlockPalette();
                        renderer->SetSortingOrder(kGroundOrder);
                    }};
}

// The root holds the body and the box, while the picture and the dust hang on children moved to
// the cell's centre. That keeps the root's origin on the cell's corner, so a block can be made
// straight at a cell's coordinates.
Template DebrisBlockTemplate() {
    return Template{"Block", [](GameObject& root) {
                        const auto& def = Terrain().at("debris");
                        root.SetLayer(LayerMask::NameToLayer(def.at("layer").get<std::string>()));
                        auto* body = root.AddComponent<Rigidbody2D>();
                        body->SetMass(def.at("mass").get<float>());
                        auto* box = root.AddComponent<BoxCollider2D>();
                        box->SetSize({1, 1});
                        // A unit box centred on {0.5, 0.5} covers 0 to 1 on both axes, the same
                        // square as the cell it replaces.
                        box->SetOffset(kCellCentre);
                        box->SetFriction(def.at("friction").get<float>());
                        box->SetContactEvents(false);

                        GameObject& picture = *root.scene().CreateObject("Sprite", &root.transform());
                        picture.transform().SetLocalPosition(kCellCentre);
                        auto* sprite = picture.AddComponent<SpriteRenderer>();
                        // Slightly larger than the box: a contact offset of 0.01 would make the
                        // side 1.02.
                        sprite->size = {kDebrisPictureSide, kDebrisPictureSide};
                        sprite->SetSortingOrder(kDebrisOrder);

                        const auto& dustDef = def.at("dust");
                        GameObject& dustObject = *root.scene().CreateObject("Dust", &root.transform());
                        dustObject.transform().SetLocalPosition(kCellCentre);
                        auto* dust = dustObject.AddComponent<ParticleSystem>();
                        dust->speed = JsonVec2(dustDef.at("speed"));
                        dust->lifetime = JsonVec2(dustDef.at("lifetime"));
                        dust->startSize = dustDef.at("size").get<float>();
                        // Particles shrink to three tenths of their first size, so 0.2 ends at
                        // 0.06.
                        dust->endSize = dust->startSize * 0.3f;
                        dust->spreadAngle = 120;
                        dust->color = ParseHexColor(dustDef.at("color"));
                        dust->SetSortingOrder(kDustOrder);

                        // Added last because it points at the body, the sprite and the dust made
                        // above.
                        auto* block = root.AddComponent<Block>();
                        block->distanceToDestroy = def.at("distanceToDestroy").get<int>();
                        block->body = body;
                        block->spriteRenderer = sprite;
                        block->effect = dust;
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
    // Emptied first, so configuring the same generator again does not append a second set of ids.
    generator.blockData.clear();
    for (size_t id = 0; id < Terrain().at("blocks").size(); ++id)
        generator.blockData.push_back({static_cast<int>(id)});
}

// The destructor must already belong to a scene, since the object for the flying pieces is created
// there as its child.
void ConfigureDestructor(WorldDestructor& destructor) {
    destructor.blockTemplate = DebrisBlockTemplate();
    const auto& budget = Terrain().at("budget");
    DebrisBudget::Settings settings;
    settings.maxBodies = budget.at("maxBodies").get<int>();
    settings.minBodies = budget.at("minBodies").get<int>();
    settings.contactGoal = budget.at("contactGoal").get<int>();
    settings.shrink = budget.at("shrink").get<float>();
    settings.regrowth = budget.at("regrowth").get<int>();
    settings.maxNewPerFrame = budget.at("maxNewPerFrame").get<int>();
    // The budget is built from the complete settings in one go, so every field has to be filled in
    // before this line.
    destructor.budget = DebrisBudget(settings);

    const auto& flying = Terrain().at("flying");
    destructor.flyingSpeed = JsonVec2(flying.at("speed"));
    destructor.flyingSpin = flying.at("spin").get<float>();
    GameObject& object = *destructor.scene().CreateObject("Flying Debris", &destructor.transform());
    auto* pictures = object.AddComponent<ParticleSystem>();
    pictures->lifetime = JsonVec2(flying.at("lifetime"));
    pictures->maxParticles = flying.at("maxPictures").get<int>();
    // The particle system counts gravity as positive downwards, the physics as negative y, hence
    // the sign: -9.81 becomes 9.81. The value is read once here, so a later change of the physics
    // gravity does not reach the pictures.
    pictures->gravity = -Physics2D::gravity.y;
    // The same order as the debris blocks, so flying pieces and solid ones sit at one depth.
    pictures->SetSortingOrder(kDebrisOrder);
    destructor.flyingDebris = pictures;
}

}  // namespace rb
