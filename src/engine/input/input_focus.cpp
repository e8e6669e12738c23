#include "engine/input/input_focus.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/running_component.h"
#include "engine/core/time.h"

namespace rb {

namespace {
struct Focus {
    std::vector<Ref<GameObject>> screens;  // bottom first
    int everywhere = 0;
    // A frame in which a screen gave the input back while it ran: what was pressed then closed the
    // screen, so no component reads it again until the next frame.
    int64_t givenInFrame = -1;
};

Focus& F() {
    static Focus focus;
    return focus;
}

void Remove(GameObject& screen) {
    auto& screens = F().screens;
    screens.erase(std::remove_if(screens.begin(), screens.end(),
                                 [&](const Ref<GameObject>& s) { return !s || s.Get() == &screen; }),
                  screens.end());
}
}  // namespace

void InputFocus::Take(GameObject& screen) {
    Remove(screen);
    F().screens.emplace_back(&screen);
}

void InputFocus::Give(GameObject& screen) {
    Remove(screen);
    if (RunningComponent::Get()) F().givenInFrame = Time::frameCount;
}

GameObject* InputFocus::Top() {
    const auto& screens = F().screens;
    for (auto it = screens.rbegin(); it != screens.rend(); ++it)
        if (GameObject* screen = it->Get(); screen && screen->activeInHierarchy()) return screen;
    return nullptr;
}

bool InputFocus::Reaches(const Component* reader) {
    if (!reader || F().everywhere > 0) return true;
    if (F().givenInFrame == Time::frameCount) return false;
    const GameObject* top = Top();
    return !top || reader->transform().IsChildOf(&top->transform());
}

bool InputFocus::ReachesRunning() {
    return Reaches(RunningComponent::Get());
}

void InputFocus::Reset() {
    F() = Focus{};
}

InputFocus::Everywhere::Everywhere() {
    ++F().everywhere;
}

InputFocus::Everywhere::~Everywhere() {
    --F().everywhere;
}

}  // namespace rb
