/*
 * Puts together a level's replay component and the widgets that reflect it, using the shared box
 * and label helpers. Input goes one way, from the button's click to Toggle on the replay, and
 * display goes the other, from the replay's state through LateUpdate to the widgets. The builder
 * fills in the view's pointers right after adding it, and LateUpdate relies on that.
 */
#include "content/level/instant_replay_view.h"

#include "content/ui/ui_boxes.h"
#include "content/ui/ui_labels.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/level/language.h"
#include "game/replay/instant_replay.h"

namespace rb {

namespace {

constexpr float kBarWidth = 520;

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
        // Playing counts as well as offered, because the same button ends a running replay.
        // SetActive is called only when the state differs.
        if (button->activeSelf() != (offered || playing)) button->SetActive(offered || playing);
        caption->text = playing ? Language::Say("Back to play", "В игру") : Language::Say("Replay", "Повтор");
        if (banner->activeSelf() != playing) banner->SetActive(playing);
        if (playing) bar->SetSizeDelta({kBarWidth * replay->progress(), 8});
    }
};

}  // namespace

InstantReplay* BuildInstantReplay(Scene& scene) {
    GameObject* holder = scene.CreateObject("Instant Replay");
    auto* replay = holder->AddComponent<InstantReplay>();
    auto* canvas = scene.CreateObject("Instant Replay Canvas")->AddComponent<Canvas>();
    Transform& root = canvas->transform();
    RectTransform* button =
        ColorBox(scene, root, "btnReplay", {{1, 0}, {310, 84}, {-40, 40}}, Color{0.12f, 0.14f, 0.2f, 0.8f});
    UiText* caption = CoverLabel(scene, button->transform(), 40);
    Ref<InstantReplay> ref(replay);
    auto* click = button->gameObject()->AddComponent<Button>();
    // The callback tests its Ref before the call, so a tap with no replay behind it does nothing.
    click->onClick.AddListener(click, [ref] {
        if (ref) ref->Toggle();
    });
    RectTransform* banner =
        ColorBox(scene, root, "replayBanner", {{0.5f, 1}, {kBarWidth + 40, 110}, {0, -130}},
                 Color{0.05f, 0.05f, 0.08f, 0.6f});
    CoverLabel(scene, banner->transform(), 44)->text = Language::Say("Replay of the punch", "Повтор удара");
    // The bar starts with no width and sits 20 in from the banner's left edge. The banner is 520 +
    // 40 = 560 wide, so a full bar leaves 20 on the right too.
    RectTransform* bar = ColorBox(scene, banner->transform(), "replayBar", {{0, 0}, {0, 8}, {20, 12}},
                                  Color::Rgb(236, 196, 64));

    auto* view = holder->AddComponent<InstantReplayView>();
    view->replay = replay;
    view->button = button->gameObject();
    view->caption = caption;
    view->banner = banner->gameObject();
    view->bar = bar;
    view->button->SetActive(false);
    view->banner->SetActive(false);
    return replay;
}

}  // namespace rb
