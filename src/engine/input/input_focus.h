#pragma once
// Who reads the input while a screen lies over the rest (a pause menu, a settings screen, a modal
// panel): only the components under the topmost screen still shown. To every other component the
// keys, mouse buttons, wheel, touches and gamepad read as idle, except that releases reach everyone,
// so nothing under a screen is left holding a key or a drag. Code outside components (the app's own
// keys, tests) and code that routes pointers by what lies on top (the interface's event system)
// reads through every screen.
#include <vector>

#include "engine/core/object.h"

namespace rb {

class Component;
class GameObject;

class InputFocus {
public:
    // `screen` and everything under it take the input, over any screen taken before; taking it
    // again brings it back on top.
    static void Take(GameObject& screen);
    // The screen below, if any, has the input again; from the next frame on when a component gives
    // it while it runs, since that frame's input was the closing screen's.
    static void Give(GameObject& screen);
    // The topmost screen that is alive and shown; null when nothing lies on top.
    static GameObject* Top();
    // Whether `reader` (null: code outside components) may read the input now.
    static bool Reaches(const Component* reader);
    // Whether the component running now may.
    static bool ReachesRunning();
    static void Reset();

    // Reads through every screen while it lasts.
    class Everywhere {
    public:
        Everywhere();
        ~Everywhere();
        Everywhere(const Everywhere&) = delete;
        Everywhere& operator=(const Everywhere&) = delete;
    };
};

}  // namespace rb
