/*
 * Puts together the canvas a level is played on: health bar, hearts, camera button, the touch
 * controls when asked for, and the input handler. BuildLevelInterface runs the builders in turn,
 * and they read their layout through ViewDef from a JSON description. Button taps travel as events
 * on EventsHolder, so a button does not know who answers it, while the sticks are handed to
 * MobileInput as pointers. The HUD and the hearts panel are given their templates before Init is
 * called on them, and that order has to stay.
 */
#include "content/level_interface.h"

#include "content/asset_loader.h"
#include "content/fighter_rig.h"
#include "content/stick_release_relay.h"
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
#include "engine/ui/oriented_position.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/input/input_handler.h"
#include "game/input/mobile_input.h"
#include "game/interface/hearts_panel.h"
#include "game/interface/hud.h"
#include "game/interface/progress_bar.h"
#include "game/level/events_holder.h"

namespace rb {

namespace {

// Loaded on the first call and kept until the program ends, so callers may hold references into
// it. Values are read with at(), which throws on a missing key: a gap in the file stops the
// building of the interface instead of giving a default.
const nlohmann::json& ViewDef() {
    static const nlohmann::json view = LoadJsonAsset("scenes/level_view.json");
    return view;
}

RectTransform* Element(Scene& scene, const char* name, Transform& parent) {
    return scene.CreateObject(name, &parent)->AddComponent<RectTransform>();
}

// Stretched over the whole bar, so resizing the root resizes its layers too. It takes no raycasts,
// which leaves touches on the bar to whatever lies beneath.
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
                        const auto& def = ViewDef().at("bar");
                        RectTransform& rect = RequireRectTransform(root);
                        rect.SetAnchors(Vec2::zero(), Vec2::zero());
                        rect.SetPivot({0, 0.5f});
                        rect.SetSizeDelta(JsonVec2(def.at("size")));
                        auto* back = root.AddComponent<UiImage>();
                        back->color = ParseHexColor(def.at("back"));
                        back->raycastTarget = false;
                        auto* bar = root.AddComponent<ProgressBar>();
                        bar->initFilling = InitialFilling::Full;
                        // The order of creation is the order of drawing: the trail lies at the
                        // bottom, the front covers it and the glow comes last, over both.
                        bar->hiddenBar = Layer(root, "hiddenBar", ParseHexColor(def.at("trail")));
                        bar->bar = Layer(root, "bar", ParseHexColor(def.at("front")));
                        bar->glow = Layer(root, "glow", ParseHexColor(def.at("glow")));
                        bar->glowDecline = true;
                        bar->colorGlowDecline = ParseHexColor(def.at("glow"));
                    }};
}

Template HeartTemplate(float size) {
    // The size is captured by value because the function runs when a heart is made, after this
    // parameter is gone.
    return Template{"Heart", [size](GameObject& root) {
                        RequireRectTransform(root).SetSizeDelta({size, size});
                        auto* image = root.AddComponent<UiImage>();
                        image->sprite = Graphics::GetSprite("Icon/Heart");
                        image->raycastTarget = false;
                    }};
}

void BuildHud(Scene& scene, Transform& canvas) {
    RectTransform* area = Element(scene, "HUD", canvas);
    area->Stretch();
    auto* hud = area->gameObject()->AddComponent<HUD>();
    hud->progressBarTemplate = HealthBarTemplate();
    // Comes after the template is set, since Init may already need it to make bars.
    hud->Init();
}

void BuildHearts(Scene& scene, Transform& canvas) {
    const auto& def = ViewDef().at("hearts");
    const float size = def.at("size").get<float>();
    RectTransform* row = Element(scene, "Hearts", canvas);
    row->SetAnchors({0, 1}, {0, 1});
    row->SetPivot({0, 1});
    const Vec2 inset = JsonVec2(def.at("inset"));
    // The file gives the inset as positive distances from the top-left corner, but up is positive
    // here, so y is negated: an inset of (30, 20) becomes the position (30, -20).
    row->SetAnchoredPosition({inset.x, -inset.y});
    // The height is that of one heart. The width is just room to grow: with forced expansion off,
    // the hearts stay packed by the spacing and are not spread over the 1000.
    row->SetSizeDelta({1000, size});
    auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = def.at("spacing").get<float>();
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    auto* panel = row->gameObject()->AddComponent<HeartsPanel>();
    panel->parent = &row->transform();
    panel->heartTemplate = HeartTemplate(size);
    panel->emptyHeart = Graphics::GetSprite("Icon/HeartEmpty");
    panel->Init();
}

Joystick* BuildStick(Scene& scene, Transform& canvas, const char* name, Vec2 anchor, Vec2 offset) {
    const auto& def = ViewDef().at("sticks");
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
    // The knob lies over the pad and must not catch the touch itself, so that a press in the
    // middle still reaches the pad, whose object carries the Joystick.
    knobImage->raycastTarget = false;
    stick->SetHandle(knob);
    return stick;
}

// Works for any event type whose Invoke takes no arguments. The rect is returned so that a caller
// can still change the pivot or add to the object.
template <typename Bus>
RectTransform* BuildButton(Scene& scene, Transform& canvas, const char* name, const char* icon, Vec2 anchor,
                           Vec2 offset, float size, Bus& event) {
    RectTransform* rect = Element(scene, name, canvas);
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta({size, size});
    rect->SetAnchoredPosition(offset);
    rect->gameObject()->AddComponent<UiImage>()->sprite = Graphics::GetSprite(icon);
    auto* button = rect->gameObject()->AddComponent<Button>();
    // The event is captured by reference and has to outlive the button; the callers here pass
    // events held by EventsHolder.
    button->onClick.AddListener(button, [&event] { event.Invoke(); });
    return rect;
}

// A button at buttons.<key> from the bottom-right corner, or at buttons.portrait.<key> while the
// screen is taller than wide.
template <typename Bus>
void BuildTouchButton(Scene& scene, Transform& canvas, const char* name, const char* icon, const char* key,
                      Bus& event) {
    const auto& buttons = ViewDef().at("buttons");
    RectTransform* rect = BuildButton(scene, canvas, name, icon, {1, 0}, JsonVec2(buttons.at(key)),
                                      buttons.at("size").get<float>(), event);
    // The key is looked up twice, so a new button needs an entry both under buttons and under
    // buttons.portrait. The landscape place is taken from the position BuildButton has just set,
    // which keeps the two from drifting apart.
    auto* place = rect->gameObject()->AddComponent<OrientedPosition>();
    place->landscape = rect->anchoredPosition();
    place->portrait = JsonVec2(buttons.at("portrait").at(key));
}

void BuildTouchControls(Scene& scene, Transform& canvas) {
    const auto& sticks = ViewDef().at("sticks");
    const float inset = sticks.at("inset").get<float>();
    auto* relay = canvas.gameObject()->AddComponent<MobileInput>();
    // The sticks mirror each other: with an inset of 200 the left one sits at (200, 200) from the
    // bottom-left corner and the right one at (-200, 200) from the bottom-right.
    relay->joystickLeft = BuildStick(scene, canvas, "joystickLeft", {0, 0}, {inset, inset});
    relay->joystickRight = BuildStick(scene, canvas, "joystickRight", {1, 0}, {-inset, inset});
    // Watches the left stick only, and has to follow the line that builds it, as the pointer is
    // copied here.
    canvas.gameObject()->AddComponent<StickReleaseRelay>()->joystick = relay->joystickLeft;

    BuildTouchButton(scene, canvas, "btnPunch", "Icon/Fist", "punch", EventsHolder::onPunchClicked);
    BuildTouchButton(scene, canvas, "btnJump", "Icon/Jump", "jump", EventsHolder::jumpClicked);
}

}  // namespace

void BuildLevelInterface(Scene& scene, VirtualCamera& mainCamera, const LevelInterfaceSettings& settings) {
    scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
    auto* canvas = scene.CreateObject("Canvas")->AddComponent<Canvas>();
    // Sizes and offsets, here and in the JSON description, are in units of this resolution, not in
    // the pixels of the actual screen.
    canvas->referenceResolution = {1920, 1080};
    Transform& root = canvas->transform();
    BuildHud(scene, root);
    BuildHearts(scene, root);
    const auto& buttons = ViewDef().at("buttons");
    // With the pivot moved to the button's own top-right corner, the offset is the gap to the
    // corner of the screen whatever the size: (-20, -20) leaves 20 on both sides.
    BuildButton(scene, root, "btnCam", "Icon/Camera", {1, 1}, JsonVec2(buttons.at("camera")),
                buttons.at("cameraSize").get<float>(), EventsHolder::onBtnCamClicked)
        ->SetPivot({1, 1});
    if (settings.touchUi) BuildTouchControls(scene, root);
    // Only the address is stored, so the camera has to live as long as the handler uses it.
    scene.CreateObject("Input Handler")->AddComponent<InputHandler>()->cam = &mainCamera;
}

}  // namespace rb
