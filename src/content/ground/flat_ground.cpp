/*
 * Builds a level floor as a tilemap and puts the user's fighter on it. The surface height of each
 * column is worked out first, from the depth, then the steps, then the end walls, and only then
 * are the tiles filled in. The same heights give the fighter's start, so it stands on a step if
 * its column has one. The placed callback runs before the function returns.
 */
#include "content/ground/flat_ground.h"

#include <cmath>

#include "content/fighter/fighter_builder.h"
#include "content/ground/ground_order.h"
#include "content/ground/mission_ground.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/graphics.h"
#include "engine/render/tilemap_renderer.h"
#include "engine/tilemap/tilemap.h"
#include "engine/tilemap/tilemap_collider2d.h"
#include "game/body/environment_object.h"
#include "game/fighters/player.h"

namespace rb {

namespace {
// The values are tile ids and index the renderer's palette below, so both must keep the same
// order.
enum FloorTile { kGrass, kDirt, kStone };

// Fills rows from bottom up to but not including top. For 0 to 3 that is stone, dirt, grass; a
// column one cell high is grass only, as the top test comes first.
void Column(Tilemap& map, int x, int bottom, int top) {
    for (int y = bottom; y < top; ++y) map.SetTile({x, y}, y == top - 1 ? kGrass : (y == 0 ? kStone : kDirt));
}
}  // namespace

void BuildFlatGround(Scene& scene, const nlohmann::json& terrain, const GroundStart& start) {
    const int width = terrain.value("width", 80);
    const int depth = terrain.value("depth", 3);
    const int wallHeight = terrain.value("wallHeight", 12);
    // A width of 80 spans columns -40 to 39. The width must be at least 1, since the walls are
    // written to the first and last column.
    const int left = -width / 2, right = left + width;
    GameObject* ground = scene.CreateObject("Ground");
    auto* map = ground->AddComponent<Tilemap>();
    std::vector<int> surface(static_cast<size_t>(width), depth);
    for (const auto& step : terrain.value("steps", nlohmann::json::array())) {
        const int from = step.at("x").get<int>(), to = from + step.at("width").get<int>();
        // Steps are cut off at the floor's ends. Heights count from the floor, so where steps
        // overlap the later one replaces the earlier instead of stacking on it.
        for (int cx = std::max(from, left); cx < std::min(to, right); ++cx)
            surface[static_cast<size_t>(cx - left)] = depth + step.at("height").get<int>();
    }
    // Set after the steps, so a step reaching an end cannot lower the wall.
    surface.front() = surface.back() = depth + wallHeight;
    for (int cx = left; cx < right; ++cx) Column(*map, cx, 0, surface[static_cast<size_t>(cx - left)]);
    ground->AddComponent<TilemapCollider2D>();
    auto* renderer = ground->AddComponent<TilemapRenderer>();
    renderer->palette = {Graphics::GetSprite("Tile/Grass"), Graphics::GetSprite("Tile/Dirt"),
                         Graphics::GetSprite("Tile/Stone")};
    renderer->SetSortingOrder(kGroundOrder);
    ground->AddComponent<EnvironmentObject>();
    // Floor rather than a plain cast, so a start at -0.5 falls in column -1 and not 0.
    const int cell = std::clamp(static_cast<int>(std::floor(start.x)), left, right - 1);
    const Vec2 feet{start.x, static_cast<float>(surface[static_cast<size_t>(cell - left)])};
    // The fighter is placed by its hip, so it is raised by the hip's height to bring its feet to
    // the surface.
    GameObject* user = scene.Instantiate(start.user, feet + Vec2{0, FighterHipHeight()}, 0);
    if (start.placed) start.placed(*user->GetComponent<Player>(), feet, [](Vec2 at) { return at; });
}

}  // namespace rb
