#pragma once
// How a level is seen (assets/scenes/level_view.json): the camera rig with the main and the enemy
// virtual camera and their controller, the sky with parallax hills and clouds, and the ground's
// look of grass, dirt and stone rows over an underground that no zoom sees past.
namespace rb {

class GameObject;
class Scene;
class VirtualCamera;

struct LevelCameras {
    GameObject* eye = nullptr;  // the main camera, under its rig
    VirtualCamera* main = nullptr;
    VirtualCamera* enemy = nullptr;
};

// The rig starts looking at (x, groundTop).
LevelCameras BuildLevelCameras(Scene& scene, float x, float groundTop);
// Hills and clouds over [left, right] behind a ground whose top is at y = groundTop.
void BuildBackdrop(Scene& scene, float groundTop);
// Tiles drawn over the ground's rows of cells [left, right) x [groundTop - rows, groundTop), and the
// underground below them. Only a look: the ground's colliders are the caller's.
void BuildGroundLook(Scene& scene, int left, int right, int groundTop, int rows);
// The fill below a ground whose lowest cells end at y = top, centred on x.
void BuildUnderground(Scene& scene, float x, float top);

}  // namespace rb
