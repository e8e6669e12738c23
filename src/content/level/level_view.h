#pragma once
// How a level is seen (assets/scenes/level_view.json): the camera rig with the main and the enemy
// virtual camera and their controller, the sky with parallax hills and clouds, and the ground's
// look of grass, dirt and stone rows over an underground that no zoom sees past.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"

namespace rb {

class GameObject;
class Scene;
class VirtualCamera;

// assets/scenes/level_view.json, read once.
const nlohmann::json& LevelViewDef();

struct LevelCameras {
    GameObject* eye = nullptr;  // the main camera, under its rig
    VirtualCamera* main = nullptr;
    VirtualCamera* enemy = nullptr;
};

// The rig starts looking at (x, groundTop).
LevelCameras BuildLevelCameras(Scene& scene, float x, float groundTop);
// How the backdrop meets the ground: hills stand on a flat ground for good; over ground that rises
// and falls they also take their share of the camera's climbs, so they stay behind the surface.
enum class GroundRelief { Flat, Uneven };
// Hills and clouds over a span centred on `groundAt`, the top of the ground at the start. Over uneven
// ground they are placed for the view of a fighter standing there, which will still sink by
// `viewDrop` (a fighter dropped onto the ground falls into place).
void BuildBackdrop(Scene& scene, Vec2 groundAt, GroundRelief relief, float viewDrop = 0);
// Tiles drawn over the ground's rows of cells [left, right) x [groundTop - rows, groundTop), and the
// underground below them. Only a look: the ground's colliders are the caller's.
void BuildGroundLook(Scene& scene, int left, int right, int groundTop, int rows);
// The fill below a ground whose lowest cells end at y = top, centred on x.
void BuildUnderground(Scene& scene, float x, float top);

}  // namespace rb
