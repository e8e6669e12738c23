/*
 * Lays out the level's texts: the task strip, the wave banner, the tutorial window and the start
 * button. Widgets are created at positions for a wide screen, and the top ones also get a lower
 * position for an upright one. The builders store the objects and labels in the UI, so that it can
 * change words and visibility later. The offsets form one column down the screen, so changing a
 * height or offset means checking its neighbours.
 */
#include "content/level/level_texts.h"

#include "content/ui/ui_buttons.h"
#include "content/ui/ui_labels.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/interface/hud/level_ui.h"
#include "game/level/language.h"

namespace rb {

namespace {

const Color kStrip{0.08f, 0.1f, 0.16f, 0.55f};
// See-through, so the fighter shows behind the first wave's tutorial.
const Color kWindow = Color::Rgb(34, 40, 56, 180);
const Color kGo = Color::Rgb(74, 168, 84);

// Upright, the top corners' buttons take the width: the texts go below them.
void LowerWhenUpright(RectTransform& box, float portraitY) {
    // Only y changes and x is read from the box's present position, so the box must be placed
    // first.
    PlaceWhenUpright(box, {box.anchoredPosition().x, portraitY});
}

// Pages hang from the window's top edge, 16 below it. The text is shrunk to fit its 900 by 140 box
// and never exceeds 38.
GameObject* Page(Scene& scene, Transform& window, const char* name, const char* text) {
    RectTransform* page = PlacedBox(scene, window, name, {{0.5f, 1}, {900, 140}, {0, -16}});
    UiText* label = CoverLabel(scene, page->transform(), 38, TextAnchor::UpperLeft);
    label->text = text;
    label->bestFit = true;
    label->maxSize = 38;
    return page->gameObject();
}

}  // namespace

void BuildLevelTexts(Scene& scene, Transform& canvas, UI& ui) {
    RectTransform* task = ColorBox(scene, canvas, "txtTask", {{0.5f, 1}, {880, 90}, {0, -30}}, kStrip);
    ui.txtTask = CoverLabel(scene, task->transform(), 40);
    ui.txtTask->bestFit = true;
    ui.txtTask->maxSize = 40;
    // Upright, the strip spans 300 to 390 below the top, the banner 420 to 550, and the tutorial
    // starts at 560.
    LowerWhenUpright(*task, -300);
    ui.taskPanel = task->gameObject();
    ui.taskPanel->SetActive(false);

    // The task strip ends 30 + 90 = 120 below the top, so the banner at 150 clears it by 30. The
    // banner ends at 280, just where the tutorial window begins.
    RectTransform* wave = ColorBox(scene, canvas, "panelWave", {{0.5f, 1}, {560, 130}, {0, -150}}, kStrip);
    ui.txtWave = CoverLabel(scene, wave->transform(), 80);
    LowerWhenUpright(*wave, -420);
    ui.panelWave = wave->gameObject();
    ui.panelWave->SetActive(false);
}

void BuildTutorial(Scene& scene, Transform& canvas, UI& ui) {
    // Under the banner and clear of the sticks and the fight buttons, so a phone can play with it open.
    RectTransform* window =
        ColorBox(scene, canvas, "panelTutor", {{0.5f, 1}, {940, 360}, {0, -280}}, kWindow);
    LowerWhenUpright(*window, -560);
    Transform& root = window->transform();
    // The desktop and mobile pages fill the same spot, so only one of them should be visible at a
    // time. Neither is hidden here, and nor is the window.
    ui.tutorPart1_Desktop = Page(scene, root, "tutorPart1_Desktop",
                                 Language::Say("A and D walk, Space jumps, F punches.\n"
                                               "E takes a weapon, Q lets go, R held aims at the pointer.\n"
                                               "Drag anything with the mouse, the wheel zooms.",
                                               "A и D - ходьба, пробел - прыжок, F - удар.\n"
                                               "E - взять оружие, Q - бросить, R - целиться в курсор.\n"
                                               "Мышью можно тащить что угодно, колесо - приближение."));
    ui.tutorPart1_Mobile = Page(scene, root, "tutorPart1_Mobile",
                                Language::Say("The left stick walks, the right stick aims and strikes.\n"
                                              "The buttons jump and punch.\n"
                                              "Drag anything with a finger, pinch to zoom.",
                                              "Левый джойстик - ходьба, правый - прицел и удар.\n"
                                              "Кнопки - прыжок и удар.\n"
                                              "Пальцем можно тащить что угодно, щипок - приближение."));
    // Between the first page and the button, so both pages read at once.
    RectTransform* second = PlacedBox(scene, root, "tutorPart2", {{0.5f, 0}, {900, 60}, {0, 134}});
    UiText* secondText = CoverLabel(scene, second->transform(), 34);
    secondText->bestFit = true;
    secondText->maxSize = 34;
    // The floor keeps the fitting from making the text smaller than 16.
    secondText->minSize = 16;
    secondText->text = Language::Say("Tap the TNT button, then the ground, to place a charge.",
                                     "Нажмите на кнопку динамита, затем на землю, чтобы поставить заряд.");
    ui.tutorPart2 = second->gameObject();
    // Large enough for a thumb on a phone.
    ui.btnPonel = CaptionButton(scene, root, "btnPonel", {{0.5f, 0}, {240, 112}, {0, 12}}, kGo, "OK");
    ui.panelTutor = window->gameObject();
}

// Sits 210 above the bottom edge, clear of the item palette, whose top is at 36 + 130 = 166. The
// caller gets the button without a click handler.
Button* BuildStartButton(Scene& scene, Transform& canvas) {
    return CaptionButton(scene, canvas, "btnStart", {{0.5f, 0}, {360, 120}, {0, 210}}, kGo,
                         Language::Say("Start", "Старт"));
}

}  // namespace rb
