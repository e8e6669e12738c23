/*
 * Creates the replay component together with the button, banner and progress bar that show its
 * state. A tap on the button only calls Toggle on the replay; the view then polls the replay in
 * LateUpdate and derives visibility, caption and bar width from what it reads. The view needs its
 * pointers filled in before its first LateUpdate, because of them only the replay is tested for
 * null.
 */
#include "content/instant_replay_view.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/interface/language.h"
#include "game/replay/instant_replay.h"

namespace rb {

namespace {

constexpr float kBarWidth = 520;

// The anchor also serves as the pivot, so the offset runs between matching points: {1, 0} with
// {-40, 40} puts the box's bottom-right corner 40 left of and 40 above the parent's. Any non-null
// caption makes a label, even an empty one; with a null caption `shown` is left unwritten.
RectTransform* Box(Scene& scene, const char* name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 offset,
                   Color color, const char* caption = nullptr, float fontSize = 0, UiText** shown = nullptr) {
    auto* rect = scene.CreateObject(name, &parent)->AddComponent<RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    rect->gameObject()->AddComponent<UiImage>()->color = color;
    if (!caption) return rect;
    auto* label = scene.CreateObject("label", &rect->transform())->AddComponent<RectTransform>();
    label->Stretch();
    auto* text = label->gameObject()->AddComponent<UiText>();
    text->fontSize = fontSize;
    text->alignment = TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    text->text = caption;
    if (shown) *shown = text;
    return rect;
}

// Shows the button while the replay is offered or playing, and the banner while it plays.
class InstantReplayView : public Component {
public:
    Ref<InstantReplay> replay;
    GameObject* button = nullptr;
    UiText* caption = nullptr;
    GameObject* banner = nullptr;
    RectTransform* bar = nullptr;

    void LateUpdate() override {
        const bool playing = replay && replay->playing();
        const bool offered = replay && replay->offered();
        if (button->activeSelf() != (offered || playing)) button->SetActive(offered || playing);
        const bool rus = Language::Rus();
        caption->text = playing ? (rus ? "В игру" : "Back to play") : (rus ? "Повтор" : "Replay");
        if (banner->activeSelf() != playing) banner->SetActive(playing);
        // A progress of 0.5 gives a width of 520 * 0.5 = 260. The bar's pivot is its bottom-left
        // corner, so it grows to the right.
        if (playing) bar->SetSizeDelta({kBarWidth * replay->progress(), 8});
    }
};

}  // namespace

InstantReplay* BuildInstantReplay(Scene& scene) {
    GameObject* holder = scene.CreateObject("Instant Replay");
    auto* replay = holder->AddComponent<InstantReplay>();
    auto* canvas = scene.CreateObject("Instant Replay Canvas")->AddComponent<Canvas>();
    Transform& root = canvas->transform();
    const bool rus = Language::Rus();
    UiText* caption = nullptr;
    // The caption is empty but not null, so the label exists and the view can set its text in
    // LateUpdate.
    RectTransform* button = Box(scene, "btnReplay", root, {1, 0}, {310, 84}, {-40, 40},
                                Color{0.12f, 0.14f, 0.2f, 0.8f}, "", 40, &caption);
    Ref<InstantReplay> ref(replay);
    auto* click = button->gameObject()->AddComponent<Button>();
    click->onClick.AddListener(click, [ref] {
        if (ref) ref->Toggle();
    });
    RectTransform* banner =
        Box(scene, "replayBanner", root, {0.5f, 1}, {kBarWidth + 40, 110}, {0, -130},
            Color{0.05f, 0.05f, 0.08f, 0.6f}, rus ? "Повтор удара" : "Replay of the punch", 44);
    RectTransform* bar =
        Box(scene, "replayBar", banner->transform(), {0, 0}, {0, 8}, {20, 12}, Color::Rgb(236, 196, 64));

    auto* view = holder->AddComponent<InstantReplayView>();
    view->replay = replay;
    view->button = button->gameObject();
    view->caption = caption;
    view->banner = banner->gameObject();
    view->bar = bar;
    // The view sits on the holder, not on the objects it hides, so it keeps polling while both are
    // inactive.
    view->button->SetActive(false);
    view->banner->SetActive(false);
    return replay;
}

}  // namespace rb
