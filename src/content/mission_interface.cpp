/*
 * Creates the canvas, event system and pause menu of a mission, a banner that follows the task
 * manager, and optionally a start button. The banner is driven by the manager's onTaskInited
 * event; the button sets the simulation going through the global manager instances and then hides
 * itself.
 */
#include "content/mission_interface.h"

#include "content/pause_menu.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/interface/language.h"
#include "game/level/game_manager.h"
#include "game/level/task.h"
#include "game/level/task_manager.h"
#include "game/level/task_start_simulated.h"

namespace rb {

namespace {

// The one `anchor` is used for both anchors and the pivot, so the offset runs from that edge of
// the parent to the same edge of the panel. The banner, at {0.5, 1} with offset -30 and height 90,
// covers 30 to 120 units below the top.
RectTransform* Panel(Scene& scene, const char* name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 offset,
                     Color color) {
    auto* rect = scene.CreateObject(name, &parent)->AddComponent<RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    rect->gameObject()->AddComponent<UiImage>()->color = color;
    return rect;
}

UiText* Label(Scene& scene, Transform& parent, float size) {
    auto* rect = scene.CreateObject("label", &parent)->AddComponent<RectTransform>();
    rect->Stretch();
    auto* label = rect->gameObject()->AddComponent<UiText>();
    label->fontSize = size;
    label->alignment = TextAnchor::MiddleCenter;
    // The label covers its parent, so it must let clicks through to the button beneath.
    label->raycastTarget = false;
    return label;
}

}  // namespace

void StartSimulation() {
    if (GameManager::Instance) GameManager::Instance->startSimulated = true;
    if (!TaskManager::Instance) return;
    // The cast gives null both for no current task and for a task of another type, so the click
    // completes nothing but a start task.
    if (auto* start = dynamic_cast<TaskStartSimulated*>(TaskManager::Instance->CurrentTask()))
        start->Simulation_Started();
}

void BuildMissionInterface(Scene& scene, TaskManager& tasks, bool startButton) {
    scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
    auto* canvas = scene.CreateObject("Canvas")->AddComponent<Canvas>();
    Transform& root = canvas->transform();
    AddPauseMenu(scene);

    RectTransform* banner =
        Panel(scene, "txtTask", root, {0.5f, 1}, {1100, 90}, {0, -30}, Color{0.08f, 0.1f, 0.16f, 0.55f});
    // Hidden until a task is announced, so no empty bar shows.
    banner->gameObject()->SetActive(false);
    UiText* text = Label(scene, banner->transform(), 40);
    Ref<TaskManager> manager(&tasks);
    Ref<GameObject> shown(banner->gameObject());
    // The manager and banner are held by checked references; `text` is a plain pointer, covered by
    // the test of the banner it is a child of.
    tasks.onTaskInited.AddListener(&tasks, [manager, shown, text] {
        const Task* task = manager ? manager->CurrentTask() : nullptr;
        if (!task || !shown) return;
        shown->SetActive(true);
        text->text = Language::Rus() ? task->descriptionRus : task->descriptionEng;
    });
    if (!startButton) return;
    RectTransform* start =
        Panel(scene, "btnStart", root, {0.5f, 0}, {360, 120}, {0, 60}, Color::Rgb(74, 168, 84));
    auto* button = start->gameObject()->AddComponent<Button>();
    UiText* caption = Label(scene, start->transform(), 52);
    caption->text = Language::Rus() ? "Старт" : "Start";
    Ref<GameObject> startObject(start->gameObject());
    button->onClick.AddListener(button, [startObject] {
        StartSimulation();
        if (startObject) startObject->SetActive(false);
    });
}

}  // namespace rb
