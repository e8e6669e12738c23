#include "content/level_interface.h"

#include "content/ui_elements.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/input/mobile_input.h"
#include "game/interface/level_controls.h"

namespace rb {

namespace {

// Canvas units of a 1920 x 1080 reference screen, from the bottom-right corner; the buttons sit
// above the aim stick so that an upright phone has room for them too.
constexpr float kStickInset = 260;
constexpr float kButtonSize = 180;
constexpr Vec2 kPunchOffset{-kStickInset, 540};
constexpr Vec2 kJumpOffset{-kStickInset, 760};

Button* RoundButton(Scene& scene, Transform& canvas, const char* name, Vec2 offset, Color color,
                    const char* text) {
    RectTransform* rect = Element(scene, name, canvas);
    rect->SetAnchors({1, 0}, {1, 0});
    rect->SetSizeDelta({kButtonSize, kButtonSize});
    rect->SetAnchoredPosition(offset);
    auto* image = rect->gameObject()->AddComponent<UiImage>();
    image->sprite = Graphics::GetSprite("Icon/Knob");
    image->color = color;
    auto* button = rect->gameObject()->AddComponent<Button>();
    Label(scene, rect->transform(), text, 40);
    return button;
}

}  // namespace

void BuildLevelInterface(Scene& scene, const LevelInterfaceSettings& settings) {
    auto* controls = scene.CreateObject("UI")->AddComponent<LevelControls>();
    if (!settings.touchUi) return;
    scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
    auto* canvas = scene.CreateObject("Canvas")->AddComponent<Canvas>();
    canvas->referenceResolution = {1920, 1080};
    Transform& root = canvas->transform();

    auto* input = scene.CreateObject("MobileInput")->AddComponent<MobileInput>();
    input->joystickLeft = BuildStick(scene, root, "joystickLeft", {0, 0}, {kStickInset, kStickInset});
    input->joystickRight = BuildStick(scene, root, "joystickRight", {1, 0}, {-kStickInset, kStickInset});
    controls->joystickMove = input->joystickLeft;
    controls->btnPunch = RoundButton(scene, root, "btnPunch", kPunchOffset, Color::Rgb(232, 126, 44),
                                     settings.russian ? "Удар" : "Punch");
    controls->btnJump = RoundButton(scene, root, "btnJump", kJumpOffset, Color::Rgb(80, 160, 230),
                                    settings.russian ? "Прыжок" : "Jump");
}

}  // namespace rb
