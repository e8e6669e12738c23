#pragma once
// Holds game time still for as long as anyone asks: the window when it loses focus or is minimised,
// a pause menu while it is open. Each reason is held and let go on its own, so a window regaining
// focus does not resume a game the player paused. An instant replay holds it while it plays. The frame loop
// keeps running (drawing, input, menus), but game time, fixed steps and scaled time stand still. Sound
// follows it where the app asks Audio to.
namespace rb {

enum class PauseReason { FocusLost, Menu, Replay };

class GamePause {
public:
    static void Hold(PauseReason reason);
    static void Release(PauseReason reason);
    static bool IsHeld(PauseReason reason);
    // Any reason held.
    static bool active();
    static void Reset();
};

}  // namespace rb
