#pragma once
// Plays the drawn menu as a player would, for scripted runs: a queue of steps, each run after a
// frame until it says it is done; clicks go through the pointer at the element's middle, so a
// control that is hidden, covered or not interactable does not answer.
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"

#include "engine/input/key_code.h"
#include "engine/input/scripted_input.h"

namespace rb {

class GameObject;
class Menu;
class Scene;

class MenuDriver {
public:
    // True when the step is over; it runs again after the next frame otherwise.
    using Step = std::function<bool()>;

    MenuDriver();

    // After every frame: runs the current step; false once the queue is empty.
    bool AfterFrame();
    void Then(Step step);
    // Puts steps before the rest of the queue, in the given order (for loops).
    void Next(std::deque<Step> steps);
    bool idle() const { return steps_.empty(); }
    // Drops the queue and lets go of the button, as a screen changes under it.
    void Clear();

    // A click on the element's middle: pointer moved and button pressed in one frame, let go in the
    // next. Nothing happens when the object is gone.
    Step Click(std::function<GameObject*()> target);
    // A click on a point of the world as the main camera shows it; nothing happens without one.
    Step ClickWorld(std::function<std::optional<Vec2>()> point);
    // The button pressed on a point of the world, the pointer swept in a straight line to `to` (the
    // platform's pointer coordinates) over `frames` frames and let go there: a fling.
    Step DragWorld(std::function<std::optional<Vec2>()> from, Vec2 to, int frames);
    // Holds a key for `frames` frames.
    Step Hold(KeyCode key, int frames);
    // Waits for `frames` frames.
    static Step Wait(int frames);
    // Waits until `done` holds, for `maxFrames` frames at most.
    static Step WaitUntil(std::function<bool()> done, int maxFrames);

    // Coins from the coin key held `coinFrames` frames, the card offers opened from the chest button,
    // the largest bought and the offers closed.
    std::deque<Step> BuyCards(Menu& menu, int coinFrames);
    // The chest opened (`opened` runs then) and its reward panel closed.
    std::deque<Step> OpenChest(Menu& menu, std::function<void()> opened);
    // The advert card over the menu, if one is up, closed once its close button shows (within
    // `maxFrames`); no steps when none is up.
    std::deque<Step> CloseAdvert(Scene& scene, int maxFrames);
    // A click on the Play of the warning before a player's first mission, when it is up.
    Step PastDefeatWarning(const Menu& menu);

    // The menu of the scene, or null.
    static Menu* FindMenu(Scene& scene);
    // The buy button of the card offer with the most cards.
    static GameObject* LargestOfferButton(const Menu& menu);
    // A child by path under the object.
    static GameObject* Child(GameObject* parent, const std::string& path);

private:
    // A click at the point given in the platform's pointer coordinates.
    Step ClickAt(std::function<std::optional<Vec2>()> inputPoint);

    ScriptedInput input_;
    std::deque<Step> steps_;
};

}  // namespace rb
