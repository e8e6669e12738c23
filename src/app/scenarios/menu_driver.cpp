/*
 * Queues small closures and runs at most one per frame, feeding one ScriptedInput with pointer and
 * key events. A factory such as Click or Hold only builds a step; nothing is pressed until the
 * step is queued with Then or Next and AfterFrame reaches it. Target functions are called at that
 * moment, so a step can be planned before its object exists. Progress across frames sits behind
 * shared pointers, so copies of a step share it and a finished step cannot be queued again. Input
 * steps hold the driver's address, so the driver must not move while they wait.
 */
#include "app/scenarios/menu_driver.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/input_pointers.h"
#include "engine/ui/rect_transform.h"
#include "game/interface/chest/panel_chest_reward.h"
#include "game/interface/menu/menu.h"
#include "game/interface/menu/panel_missions.h"
#include "game/interface/store/item_buy_cards.h"
#include "game/services/advert_card_panel.h"
#include "game/services/built_in_adverts.h"

namespace rb {

MenuDriver::MenuDriver() = default;

bool MenuDriver::AfterFrame() {
    if (steps_.empty()) return false;
    // Out of the queue while it runs, so the steps it queues cannot move it.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    // An unfinished step goes back to the front, ahead even of steps it has just queued through
    // Next.
    if (!step()) steps_.push_front(std::move(step));
    // The call that finishes the last step already returns false, not the one after it.
    return !steps_.empty();
}

void MenuDriver::Clear() {
    steps_.clear();
    // A click dropped between its two frames has lost the step that would release the button, so
    // it is released here.
    input_.ReleaseButton(input_.frame(), 0);
}

void MenuDriver::Then(Step step) {
    steps_.push_back(std::move(step));
}

void MenuDriver::Next(std::deque<Step> steps) {
    // Called from a running step, this places the new steps before all that still wait; the first
    // of them runs after the next frame.
    steps_.insert(steps_.begin(), steps.begin(), steps.end());
}

MenuDriver::Step MenuDriver::Click(std::function<GameObject*()> target) {
    return ClickAt([target]() -> std::optional<Vec2> {
        GameObject* object = target();
        RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
        // No object or no rectangle gives no point, and ClickAt then ends the step without a
        // press.
        if (!rect) return std::nullopt;
        const Rect area = rect->ScreenRect();
        // Input counts pixels from the top; the flip of y is its own inverse.
        return InputToScreenPoint({area.x + area.width / 2, area.y + area.height / 2});
    });
}

std::deque<MenuDriver::Step> MenuDriver::BuyCards(Menu& menu, int coinFrames) {
    Menu* m = &menu;
    // The steps are only returned; the caller queues them with Then or Next. They keep the menu's
    // address, so the menu must outlive them.
    return {Hold(KeyCode::G, coinFrames), Click([m] { return m->btnChest->gameObject(); }),
            Click([m] { return LargestOfferButton(*m); }),
            Click([m] { return Child(m->panelBuyCards, "panel/btnClose"); })};
}

std::deque<MenuDriver::Step> MenuDriver::OpenChest(Menu& menu, std::function<void()> opened) {
    Menu* m = &menu;
    return {Click([m] { return m->btnChest->gameObject(); }),
            [opened] {
                if (opened) opened();
                return true;
            },
            Click([m] { return Child(m->panelChestReward->gameObject(), "panel/btnOk"); })};
}

std::deque<MenuDriver::Step> MenuDriver::CloseAdvert(Scene& scene, int maxFrames) {
    const AdvertCardPanel* advert = scene.FindObjectOfType<AdvertCardPanel>();
    // Looked up now, not when the steps run, so call this once the advert is already up.
    if (!advert || !advert->card->activeInHierarchy()) return {};
    return {WaitUntil(
                [advert] {
                    const std::optional<AdvertCard>& shown = advert->adverts->Showing();
                    // The countdown alone is not enough: the close button must be active too, or
                    // the click would find nothing to press.
                    return !shown ||
                           (shown->secondsLeft <= 0 && advert->btnClose->gameObject()->activeInHierarchy());
                },
                maxFrames),
            Click([advert] { return advert->btnClose ? advert->btnClose->gameObject() : nullptr; })};
}

MenuDriver::Step MenuDriver::PastDefeatWarning(const Menu& menu) {
    const PanelMissions* missions = menu.panelMissions;
    return Click([missions]() -> GameObject* {
        // Checked when the step runs; with no warning up the step ends without a press, so it can
        // be queued in either case.
        const bool up = missions->defeatWarning && missions->defeatWarning->activeInHierarchy();
        return up && missions->btnWarnedPlay ? missions->btnWarnedPlay->gameObject() : nullptr;
    });
}

namespace {
std::optional<Vec2> WorldToInput(const std::optional<Vec2>& world) {
    const Camera* camera = Camera::main();
    if (!camera || !world) return std::nullopt;
    return InputToScreenPoint(camera->WorldToScreenPoint(*world));
}
}  // namespace

MenuDriver::Step MenuDriver::ClickWorld(std::function<std::optional<Vec2>()> point) {
    return ClickAt([point] { return WorldToInput(point()); });
}

MenuDriver::Step MenuDriver::DragWorld(std::function<std::optional<Vec2>()> from, Vec2 to, int frames) {
    auto start = std::make_shared<std::optional<Vec2>>();
    // -1 means not pressed yet, then it counts the moves made. With 10 frames the step takes 12
    // runs: one to press, ten to move, one to release.
    auto done = std::make_shared<int>(-1);
    return [this, from, to, frames, start, done] {
        if (*done < 0) {
            *start = WorldToInput(from());
            if (!*start) return true;
            input_.MovePointer(input_.frame(), **start);
            input_.PressButton(input_.frame(), 0);
            *done = 0;
            return false;
        }
        if (*done < frames) {
            ++*done;
            const float share = static_cast<float>(*done) / static_cast<float>(frames);
            // Both ends are in pointer coordinates, as the start was converted before the press.
            // With 4 frames the shares are 0.25, 0.5, 0.75 and 1, so the last move lands on the
            // target.
            input_.MovePointer(input_.frame(), **start + (to - **start) * share);
            return false;
        }
        input_.ReleaseButton(input_.frame(), 0);
        return true;
    };
}

MenuDriver::Step MenuDriver::ClickAt(std::function<std::optional<Vec2>()> inputPoint) {
    auto pressed = std::make_shared<bool>(false);
    return [this, inputPoint, pressed] {
        if (*pressed) {
            input_.ReleaseButton(input_.frame(), 0);
            return true;
        }
        const std::optional<Vec2> at = inputPoint();
        // Ending here is clean for the queue: nothing was pressed, so no release is owed.
        if (!at) return true;
        input_.MovePointer(input_.frame(), *at);
        input_.PressButton(input_.frame(), 0);
        *pressed = true;
        return false;
    };
}

MenuDriver::Step MenuDriver::Hold(KeyCode key, int frames) {
    auto left = std::make_shared<int>(-1);
    return [this, key, frames, left] {
        if (*left < 0) {
            input_.PressKey(input_.frame(), key);
            *left = frames;
        }
        // The pressing run counts as well: with 3 frames the key goes down in the first run and up
        // in the third.
        if (--*left > 0) return false;
        input_.ReleaseKey(input_.frame(), key);
        return true;
    };
}

MenuDriver::Step MenuDriver::Wait(int frames) {
    auto left = std::make_shared<int>(frames);
    // Wait(2) returns false, then true, so the step behind it runs on the third frame.
    return [left] { return --*left <= 0; };
}

MenuDriver::Step MenuDriver::WaitUntil(std::function<bool()> done, int maxFrames) {
    auto left = std::make_shared<int>(maxFrames);
    // The condition is asked first and a success uses up no frame. The step ends the same way on a
    // timeout, so later steps must cope with the condition not holding.
    return [done, left] { return done() || --*left <= 0; };
}

Menu* MenuDriver::FindMenu(Scene& scene) {
    return scene.FindObjectOfType<Menu>();
}

GameObject* MenuDriver::LargestOfferButton(const Menu& menu) {
    ItemBuyCards* best = nullptr;
    for (ItemBuyCards* offer : menu.itemsBuyCards)
        if (!best || offer->count > best->count) best = offer;
    return best && best->btnBuy ? best->btnBuy->gameObject() : nullptr;
}

GameObject* MenuDriver::Child(GameObject* parent, const std::string& path) {
    Transform* found = parent ? parent->transform().Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

}  // namespace rb
