/*
 * Assembles a level's canvas and hands the parts to one UI component, which acts as the shared
 * record that the builders write into. Positions, sizes and colours come mostly from the level
 * view definition, while the helpers turn them into anchored boxes, sticks and buttons. Health
 * bars and hearts are passed on as templates, so the HUD and the hearts panel can create them
 * later. Handlers for the buttons are not attached here; the builders only create the widgets and
 * store pointers to them.
 */
#include "content/level/level_interface.h"

#include "content/fighter/fighter_rig.h"
#include "content/level/level_palette.h"
#include "content/level/level_texts.h"
#include "content/level/level_view.h"
#include "content/level/results_panels.h"
#include "content/level/stick_release_relay.h"
#include "content/overlays/pause_menu.h"
#include "content/ui/ui_buttons.h"
#include "content/ui/ui_labels.h"
#include "content/weapons/charge_templates.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/json/json_values.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/control/input_handler.h"
#include "game/input/mobile_input.h"
#include "game/interface/hud/hearts_panel.h"
#include "game/interface/hud/hud.h"
#include "game/interface/hud/level_ui.h"
#include "game/interface/hud/progress_bar.h"
#include "game/level/language.h"
#include "game/profile/user.h"

namespace rb {

namespace {

RectTransform* Element(Scene& scene, const char* name, Transform& parent) {
    return scene.CreateObject(name, &parent)->AddComponent<RectTransform>();
}

// Covers the whole bar and takes no taps, so a layer never blocks what lies beneath it.
UiImage* Layer(GameObject& bar, const char* name, Color color) {
    RectTransform& rect = *bar.scene().CreateObject(name, &bar.transform())->AddComponent<RectTransform>();
    rect.Stretch();
    auto* image = rect.gameObject()->AddComponent<UiImage>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// A bar anchored at the HUD's bottom-left corner, its pivot on its left edge, as the HUD places it.
Template HealthBarTemplate() {
    return Template{"Health Bar", [](GameObject& root) {
                        // The definition is looked up when the template is built, not when it is
                        // made. A missing key makes `at` throw.
                        const auto& def = LevelViewDef().at("bar");
                        RectTransform& rect = RequireRectTransform(root);
                        rect.SetAnchors(Vec2::zero(), Vec2::zero());
                        rect.SetPivot({0, 0.5f});
                        rect.SetSizeDelta(JsonVec2(def.at("size")));
                        // The back is drawn by the root itself, and the three layers below become
                        // its children in the order they are created.
                        auto* back = root.AddComponent<UiImage>();
                        back->color = ParseHexColor(def.at("back"));
                        back->raycastTarget = false;
                        auto* bar = root.AddComponent<ProgressBar>();
                        bar->initFilling = InitialFilling::Full;
                        bar->hiddenBar = Layer(root, "hiddenBar", ParseHexColor(def.at("trail")));
                        bar->bar = Layer(root, "bar", ParseHexColor(def.at("front")));
                        bar->glow = Layer(root, "glow", ParseHexColor(def.at("glow")));
                        bar->glowDecline = true;
                        bar->colorGlowDecline = ParseHexColor(def.at("glow"));
                    }};
}

Template HeartTemplate(float size) {
    return Template{"Heart", [size](GameObject& root) {
                        RequireRectTransform(root).SetSizeDelta({size, size});
                        auto* image = root.AddComponent<UiImage>();
                        image->sprite = Graphics::GetSprite("Icon/Heart");
                        image->raycastTarget = false;
                    }};
}

// The box is four times as wide as it is high to leave room for digits: a size of 60 gives 240 by
// 60 with a font of 45.
Template HeartCountTemplate(float size) {
    return Template{"HeartCount", [size](GameObject& root) {
                        RequireRectTransform(root).SetSizeDelta({size * 4, size});
                        auto* label = root.AddComponent<UiText>();
                        label->fontSize = size * 0.75f;
                        label->alignment = TextAnchor::MiddleLeft;
                        label->raycastTarget = false;
                    }};
}

HUD* BuildHud(Scene& scene, Transform& canvas) {
    RectTransform* area = Element(scene, "HUD", canvas);
    area->Stretch();
    auto* hud = area->gameObject()->AddComponent<HUD>();
    // The template is set before Init, so the HUD has it from the start.
    hud->progressBarTemplate = HealthBarTemplate();
    hud->Init();
    return hud;
}

HeartsPanel* BuildHearts(Scene& scene, Transform& canvas) {
    const auto& def = LevelViewDef().at("hearts");
    const float size = def.at("size").get<float>();
    RectTransform* row = Element(scene, "Hearts", canvas);
    row->SetAnchors({0, 1}, {0, 1});
    row->SetPivot({0, 1});
    const Vec2 inset = JsonVec2(def.at("inset"));
    // The inset is written as positive distances, and y is negated because it grows upwards: {40,
    // 30} becomes {40, -30}, which is 40 right of and 30 below the canvas's top-left corner.
    row->SetAnchoredPosition({inset.x, -inset.y});
    row->SetSizeDelta({1000, size});
    auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = def.at("spacing").get<float>();
    // Without forced expansion the hearts keep their own size instead of being spread over the
    // 1000-wide row.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    auto* panel = row->gameObject()->AddComponent<HeartsPanel>();
    panel->parent = &row->transform();
    panel->heartTemplate = HeartTemplate(size);
    panel->countTemplate = HeartCountTemplate(size);
    panel->emptyHeart = Graphics::GetSprite("Icon/HeartEmpty");
    // Init comes last, after the parent, both templates and the empty picture are in place.
    panel->Init();
    return panel;
}

// The pad carries both the picture and the Joystick, and the knob is its child. The offset is
// measured from the given canvas corner, so a stick on the right needs a negative x.
Joystick* BuildStick(Scene& scene, Transform& canvas, const char* name, Vec2 anchor, Vec2 offset) {
    const auto& def = LevelViewDef().at("sticks");
    const float pad = def.at("pad").get<float>(), knobSize = def.at("knob").get<float>();
    RectTransform* area = Element(scene, name, canvas);
    area->SetAnchors(anchor, anchor);
    area->SetSizeDelta({pad, pad});
    area->SetAnchoredPosition(offset);
    area->gameObject()->AddComponent<UiImage>()->sprite = Graphics::GetSprite("Icon/Pad");
    auto* stick = area->gameObject()->AddComponent<Joystick>();
    RectTransform* knob = Element(scene, "knob", area->transform());
    knob->SetSizeDelta({knobSize, knobSize});
    auto* knobImage = knob->gameObject()->AddComponent<UiImage>();
    knobImage->sprite = Graphics::GetSprite("Icon/Knob");
    // The knob lies over the pad and would otherwise catch the touches meant for the Joystick.
    knobImage->raycastTarget = false;
    stick->SetHandle(knob);
    return stick;
}

// Makes a square placement from an offset stored in the definition; the offset's signs must suit
// the anchor, for example a negative x from the right edge.
Placement At(Vec2 anchor, const nlohmann::json& offset, float size) {
    return {anchor, {size, size}, JsonVec2(offset)};
}

// A fight button centred on buttons.<key> from the bottom-right corner, or on
// buttons.portrait.<key> while the screen is taller than wide.
Button* FightButton(Scene& scene, Transform& root, const char* name, const char* picture, const char* key) {
    const auto& buttons = LevelViewDef().at("buttons");
    Button* button = PictureButton(scene, root, name,
                                   At({1, 0}, buttons.at(key), buttons.at("size").get<float>()), picture);
    auto* rect = button->GetComponent<RectTransform>();
    // With the pivot in the middle, the stored offset names the button's centre and not its
    // corner. For a size of 160 and an offset of {-200, 200}, the button spans 120 to 280 from
    // both edges.
    rect->SetPivot({0.5f, 0.5f});
    // The key must exist both under buttons and under buttons.portrait, as `at` throws on a
    // missing one.
    PlaceWhenUpright(*rect, JsonVec2(buttons.at("portrait").at(key)));
    return button;
}

// The sticks and the fight buttons, in one group the interface shows only on a phone.
void BuildTouchControls(Scene& scene, Transform& canvas, UI& ui) {
    RectTransform* group = Element(scene, "mobileInput", canvas);
    group->Stretch();
    Transform& root = group->transform();
    const auto& sticks = LevelViewDef().at("sticks");
    // One inset serves both sticks, mirrored in x: 220 gives {220, 220} on the left and {-220,
    // 220} on the right.
    const float inset = sticks.at("inset").get<float>();
    auto* relay = group->gameObject()->AddComponent<MobileInput>();
    relay->joystickLeft = BuildStick(scene, root, "joystickLeft", {0, 0}, {inset, inset});
    relay->joystickRight = BuildStick(scene, root, "joystickRight", {1, 0}, {-inset, inset});
    // Only the left stick is given to the release relay.
    group->gameObject()->AddComponent<StickReleaseRelay>()->joystick = relay->joystickLeft;

    ui.btnPunch = FightButton(scene, root, "btnPunch", "Icon/Fist", "punch");
    ui.btnJump = FightButton(scene, root, "btnJump", "Icon/Jump", "jump");
    // The group is handed over as a whole, so one SetActive can show or hide the sticks and fight
    // buttons together.
    ui.mobileInput = group->gameObject();
}

// The row of small buttons at the top right: camera, mute (crossed out while the sound is off) and
// the tutorial.
void BuildCornerButtons(Scene& scene, Transform& canvas, UI& ui) {
    const auto& buttons = LevelViewDef().at("buttons");
    const float size = buttons.at("cameraSize").get<float>();
    const Color back = ParseHexColor(buttons.at("back"));
    ui.btnCam = PictureButton(scene, canvas, "btnCam", At({1, 1}, buttons.at("camera"), size), "Icon/Camera");
    ui.btnMute = CaptionButton(scene, canvas, "btnMute", At({1, 1}, buttons.at("mute"), size), back,
                               Language::Say("Sound", "Звук"));
    // The strike is a strip as long as the button is wide and an eighth as thick, turned by 45
    // degrees: a size of 96 gives 96 by 12. As a child of the mute button, it moves and hides with
    // it.
    RectTransform* cross = ColorBox(scene, ui.btnMute->transform(), "mute",
                                    {{0.5f, 0.5f}, {size, size / 8}, {}}, ParseHexColor(buttons.at("muted")));
    // The strip crosses the button, so it must let taps through to it.
    cross->gameObject()->GetComponent<UiImage>()->raycastTarget = false;
    cross->transform().SetLocalRotation(45);
    ui.mute = cross->gameObject();
    ui.btnInfo = CaptionButton(scene, canvas, "btnInfo", At({1, 1}, buttons.at("info"), size), back, "?");
}

void BuildWeaponButtons(Scene& scene, Transform& canvas, UI& ui) {
    const auto& buttons = LevelViewDef().at("buttons");
    const float size = buttons.at("weaponSize").get<float>();
    const Color back = ParseHexColor(buttons.at("back"));
    const auto& portrait = buttons.at("portrait");
    ui.btnTake = CaptionButton(scene, canvas, "btnTake", At({1, 1}, buttons.at("take"), size), back,
                               Language::Say("Take", "Взять"));
    // Held upright, the button changes corners, from the top right to the bottom left, so a whole
    // placement is passed and not just a new position. The portrait offsets therefore count from
    // the bottom-left corner.
    ArrangeWhenUpright(*ui.btnTake->GetComponent<RectTransform>(), At({0, 0}, portrait.at("take"), size));
    ui.btnThrow = CaptionButton(scene, canvas, "btnThrow", At({1, 1}, buttons.at("throw"), size), back,
                                Language::Say("Throw", "Бросить"));
    ArrangeWhenUpright(*ui.btnThrow->GetComponent<RectTransform>(), At({0, 0}, portrait.at("throw"), size));
    // Both start hidden, so neither shows until something activates it.
    ui.btnTake->gameObject()->SetActive(false);
    ui.btnThrow->gameObject()->SetActive(false);
}

}  // namespace

// The UI component is added before its parts, because several builders take it by reference and
// fill in its fields. The others return their widgets, which are stored here.
void BuildLevelInterface(Scene& scene, VirtualCamera& mainCamera, const LevelInterfaceSettings& settings) {
    scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
    auto* canvas = scene.CreateObject("Canvas")->AddComponent<Canvas>();
    // The numbers used for sizes and offsets are in units of this resolution.
    canvas->referenceResolution = {1920, 1080};
    Transform& root = canvas->transform();
    auto* ui = canvas->gameObject()->AddComponent<UI>();
    // The touch controls are built whatever this setting is; it reaches the UI only through
    // onPhone.
    ui->onPhone = settings.touchUi;
    ui->hud = BuildHud(scene, root);
    ui->heartsPanel = BuildHearts(scene, root);
    BuildLevelTexts(scene, root, *ui);
    const TntButton tnt = BuildTntButton(scene, root);
    ui->btnTNT = tnt.view;
    ui->txtCountTNT = tnt.count;
    ui->tntTemplate = TntTemplate();
    ui->panelItems = BuildPalette(scene, root, User::Data());
    BuildCornerButtons(scene, root, *ui);
    BuildWeaponButtons(scene, root, *ui);
    BuildTouchControls(scene, root, *ui);
    // Without a start button, btnStart is not assigned here.
    if (settings.startButton) ui->btnStart = BuildStartButton(scene, root);
    BuildTutorial(scene, root, *ui);
    ui->panelDefeat = BuildPanelDefeat(scene, root);
    ui->panelComplete = BuildPanelComplete(scene, root);
    AddPauseMenu(scene);
    // The handler keeps a plain pointer to the camera, so the camera must live at least as long as
    // the handler uses it.
    scene.CreateObject("Input Handler")->AddComponent<InputHandler>()->cam = &mainCamera;
}

}  // namespace rb
