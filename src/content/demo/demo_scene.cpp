/*
 * Builds the whole sandbox in code. BuildDemoScene sets the frame rate, lays down the camera,
 * backdrop and floor, starts the CrateDropper with the first crates, adds the CratePusher with its
 * dust, and finishes with the interface. Crates from the start set, the timer and the button all
 * come from SpawnDemoBox and are handed to the dropper's Track, so they count towards one limit.
 * Camera, hills, crates and title are placed relative to kFloorRows, while the clouds have fixed
 * world heights.
 */
#include "content/demo/demo_scene.h"

#include "content/demo/crate_dropper.h"
#include "content/demo/crate_pusher.h"
#include "content/ui/ui_boxes.h"
#include "content/ui/ui_labels.h"

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/tilemap_renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/tilemap/tilemap.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace rb {
namespace {

// The floor spans these cells; its top is at y = kFloorRows.
constexpr int kFloorLeft = -40;
constexpr int kFloorRight = 40;
constexpr int kFloorRows = 3;
constexpr int kStartBoxes = 7;
constexpr float kCrateMass = 2;
constexpr int kFramesPerSecond = 60;

// The values index the TilemapRenderer's palette in BuildFloor, so the order here and the order of
// the sprites there must match.
enum FloorTile { kGrass, kDirt, kStone };

void BuildCamera(Scene& scene) {
    GameObject* eye = scene.CreateObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>();
    GameObject* rig = scene.CreateObject("CM vcam");
    rig->transform().SetPosition({0, kFloorRows + 3.2f});
    rig->AddComponent<VirtualCamera>();
}

void BuildBackdrop(Scene& scene) {
    const struct {
        Vec2 position;
        float scale;
    } clouds[] = {{{-7, 10.2f}, 1.0f}, {{-1.5f, 11.2f}, 0.7f}, {{5.5f, 9.8f}, 1.2f}, {{11, 11}, 0.8f}};
    for (const auto& cloud : clouds) {
        auto* sprite =
            scene.CreateObject("cloud")->AddComponent<SpriteRenderer>(Graphics::GetSprite("Cloud"));
        sprite->transform().SetPosition(cloud.position);
        sprite->transform().SetLocalScale({cloud.scale, cloud.scale});
        sprite->SetSortingOrder(-100);
    }
    // Far hills: wide pale discs sunk below the floor line, two rows for depth.
    for (int i = 0; i < 10; ++i) {
        // The rows alternate along x, which runs from -30 to 28.5 in steps of 6.5, so each row has
        // a hill every 13 units. The near ones, 11 wide, leave gaps of 2; the far ones, 15 wide,
        // overlap by 2 and close the horizon behind them.
        const bool near = i % 2 == 1;
        const Vec2 size = near ? Vec2{11, 3.6f} : Vec2{15, 5.5f};
        auto* sprite = scene.CreateObject("hill")->AddComponent<SpriteRenderer>(SpriteShape::Circle, size);
        sprite->color = near ? Color::Rgb(126, 176, 120) : Color::Rgb(160, 196, 172);
        sprite->transform().SetPosition(
            {-30.0f + static_cast<float>(i) * 6.5f, kFloorRows + (near ? 0.1f : 0.6f)});
        // Near hills cover far ones, and both cover the clouds at -100.
        sprite->SetSortingOrder(near ? -89 : -90);
    }
}

void BuildFloor(Scene& scene) {
    GameObject* floor = scene.CreateObject("Floor");
    auto* map = floor->AddComponent<Tilemap>();
    // x stops before kFloorRight, giving 80 columns from -40 to 39. With three rows there is one
    // each of stone, dirt and grass from the bottom up; extra rows would become dirt.
    for (int x = kFloorLeft; x < kFloorRight; ++x)
        for (int y = 0; y < kFloorRows; ++y)
            map->SetTile({x, y}, y == kFloorRows - 1 ? kGrass : (y == 0 ? kStone : kDirt));
    auto* renderer = floor->AddComponent<TilemapRenderer>();
    renderer->palette = {Graphics::GetSprite("Tile/Grass"), Graphics::GetSprite("Tile/Dirt"),
                         Graphics::GetSprite("Tile/Stone")};
    // One solid slab under the whole floor: the demo's floor never breaks.
    auto* slab = scene.CreateObject("FloorCollider", &floor->transform())->AddComponent<BoxCollider2D>();
    // Size and offset come from the same constants as the tiles: 80 by 3, centred on (0, 1.5),
    // which covers x from -40 to 40 and y from 0 to 3. Changing the constants therefore moves the
    // picture and the solid ground together.
    slab->SetSize({static_cast<float>(kFloorRight - kFloorLeft), static_cast<float>(kFloorRows)});
    slab->SetOffset({static_cast<float>(kFloorLeft + kFloorRight) / 2, static_cast<float>(kFloorRows) / 2});
}

RectTransform* Element(Scene& scene, const char* name, Transform& parent) {
    return scene.CreateObject(name, &parent)->AddComponent<RectTransform>();
}

void BuildStick(Scene& scene, Transform& canvas, const char* name, Vec2 anchor, Vec2 offset) {
    RectTransform* pad = Element(scene, name, canvas);
    pad->SetAnchors(anchor, anchor);
    pad->SetSizeDelta({300, 300});
    pad->SetAnchoredPosition(offset);
    pad->gameObject()->AddComponent<UiImage>()->sprite = Graphics::GetSprite("Icon/Pad");
    auto* stick = pad->gameObject()->AddComponent<Joystick>();
    RectTransform* knob = Element(scene, "knob", pad->transform());
    knob->SetSizeDelta({130, 130});
    auto* knobImage = knob->gameObject()->AddComponent<UiImage>();
    knobImage->sprite = Graphics::GetSprite("Icon/Knob");
    // The Joystick sits on the pad, so a touch on the knob has to pass through to the pad beneath
    // it.
    knobImage->raycastTarget = false;
    stick->SetHandle(knob);
}

void BuildInterface(Scene& scene, const DemoSettings& settings, CrateDropper& dropper) {
    // CratePusher looks this object up to leave clicks on controls alone; without it, a click on
    // the button would also knock a crate behind it.
    scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
    auto* canvas = scene.CreateObject("Canvas")->AddComponent<Canvas>();
    canvas->referenceResolution = {1920, 1080};
    Transform& root = canvas->transform();

    RectTransform* banner =
        ColorBox(scene, root, "banner", {{0.5f, 1}, {1040, 100}, {0, -40}}, Color{0.08f, 0.1f, 0.16f, 0.55f});
    CoverLabel(scene, banner->transform(), 42)->text =
        settings.russian ? "Нажмите на ящик, чтобы толкнуть его" : "Click a box to push it";

    RectTransform* drop =
        ColorBox(scene, root, "btnDrop", {{1, 1}, {380, 110}, {-40, -40}}, Color::Rgb(232, 126, 44));
    auto* button = drop->gameObject()->AddComponent<Button>();
    CoverLabel(scene, drop->transform(), 46)->text = settings.russian ? "Бросить ящик" : "Drop a box";
    // Held as a Ref, which tests false once the dropper is gone, so a click then does nothing. The
    // scene is captured by plain reference and must outlive the button.
    Ref<CrateDropper> target = &dropper;
    button->onClick.AddListener(button, [&scene, target] {
        if (!target) return;
        target->Track(SpawnDemoBox(scene, {Random::Range(-6.0f, 6.0f), target->dropHeight},
                                   Random::Range(0.0f, 90.0f)));
    });

    if (settings.touchUi) {
        BuildStick(scene, root, "joystickMove", {0, 0}, {260, 260});
        BuildStick(scene, root, "joystickAim", {1, 0}, {-260, 260});
    }
}

}  // namespace

// The picture and the collider are both one unit square; change them together, or crates will
// touch where they are not drawn.
GameObject* SpawnDemoBox(Scene& scene, Vec2 position, float rotation) {
    GameObject* box = scene.CreateObject("Box");
    box->transform().SetPositionAndRotation(position, rotation);
    auto* sprite = box->AddComponent<SpriteRenderer>(Graphics::GetSprite("Box"));
    sprite->size = {1, 1};
    box->AddComponent<Rigidbody2D>()->SetMass(kCrateMass);
    box->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    return box;
}

void BuildDemoScene(Scene& scene, const DemoSettings& settings) {
    Time::targetFrameRate = kFramesPerSecond;
    BuildCamera(scene);
    BuildBackdrop(scene);
    BuildFloor(scene);
    auto* dropper = scene.CreateObject("CrateDropper")->AddComponent<CrateDropper>();
    dropper->dropHeight = kFloorRows + 10.0f;
    // With the dropper's default limit of 24, the seven crates tracked here leave room for 17 more
    // before the oldest is removed.
    for (int i = 0; i < kStartBoxes; ++i) {
        // Crate i aims for x = -6 + 2i, so the set spans -6 to 6; a jitter of up to 0.4 leaves
        // neighbouring centres at least 1.2 apart.
        const float x = -6.0f + 2.0f * static_cast<float>(i) + Random::Range(-0.4f, 0.4f);
        dropper->Track(SpawnDemoBox(scene, {x, kFloorRows + 4.0f + Random::Range(0.0f, 4.0f)},
                                    Random::Range(0.0f, 90.0f)));
    }
    auto* pusher = scene.CreateObject("CratePusher")->AddComponent<CratePusher>();
    auto* dust = scene.CreateObject("Dust")->AddComponent<ParticleSystem>();
    dust->color = Color::Rgb(236, 214, 170);
    dust->speed = {1.5f, 4.0f};
    dust->gravity = 4;
    dust->startSize = 0.35f;
    dust->endSize = 0.1f;
    dust->SetSortingOrder(20);
    pusher->dust = dust;
    auto* title = scene.CreateObject("Title")->AddComponent<TextRenderer>(
        "RAGBRAWL", TextStyle{0.9f, Color{1, 1, 1, 0.55f}});
    title->transform().SetPosition({0, kFloorRows + 5.6f});
    // In front of the hills at -89 and below the dust at 20.
    title->SetSortingOrder(-50);
    BuildInterface(scene, settings, *dropper);
}

}  // namespace rb
