// A busy interface: a column of 30 rows, each a horizontal group of 8 buttons with labels (about
// 500 elements). UiLayout: a layout of the whole tree. UiRaycast: the same layout, then one pointer
// raycast, in every iteration.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/vertical_layout_group.h"

namespace rb {
namespace {

// The returned RectTransform also serves as the handle to its new object: callers add the other
// components through gameObject().
RectTransform* Element(Scene& scene, const std::string& name, Transform& parent) {
    return scene.CreateObject(name, &parent)->AddComponent<RectTransform>();
}

// Creates 512 objects: one canvas, one column, 30 rows, 240 buttons and 240 labels, so both
// benchmarks work on the same tree.
void BuildMenu(Scene& scene) {
    Screen::width = 1920;
    Screen::height = 1080;
    auto* canvas = scene.CreateObject("Canvas")->AddComponent<Canvas>();
    RectTransform* column = Element(scene, "column", canvas->transform());
    column->Stretch();
    auto* rows = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    // Both kinds of group control their children's width and height, so rows are sized by the
    // column and buttons by their row; no size is set by hand here.
    rows->childControlWidth = rows->childControlHeight = true;
    rows->spacing = 4;
    for (int r = 0; r < 30; ++r) {
        RectTransform* row = Element(scene, "row", column->transform());
        auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        group->childControlWidth = group->childControlHeight = true;
        group->spacing = 6;
        for (int b = 0; b < 8; ++b) {
            RectTransform* button = Element(scene, "button", row->transform());
            button->gameObject()->AddComponent<UiImage>();
            button->gameObject()->AddComponent<Button>();
            RectTransform* label = Element(scene, "label", button->transform());
            label->Stretch();
            auto* text = label->gameObject()->AddComponent<UiText>();
            // Row 2, button 3 gives 2 * 8 + 3 = 19, so the labels run from "Item 0" to "Item 239"
            // without repeats.
            text->text = "Item " + std::to_string(r * 8 + b);
            text->fontSize = 20;
            text->alignment = TextAnchor::MiddleCenter;
        }
    }
}

void UiLayout(benchmark::State& state) {
    Scene scene;
    BuildMenu(scene);
    UiSystem& ui = UiSystem::Of(scene);
    // Building the scene and finding its UiSystem stay outside the loop, the only part the library
    // times.
    for (auto _ : state) ui.UpdateLayout();
    state.counters["elements"] = static_cast<double>(scene.ObjectCount());
}
BENCHMARK(UiLayout)->Unit(benchmark::kMicrosecond);

void UiRaycast(benchmark::State& state) {
    Scene scene;
    BuildMenu(scene);
    UiSystem& ui = UiSystem::Of(scene);
    size_t hits = 0;
    for (auto _ : state) {
        ui.UpdateLayout();
        // The point is the middle of the 1920 by 1080 screen that BuildMenu sets.
        hits += ui.RaycastAll({960, 540}).size();
    }
    // Without a use for the sum, the compiler could drop work from the loop.
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(UiRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rb
