#pragma once
// How keys and a gamepad drive a menu, beside the pointer and touches: the arrows, the d-pad or the
// left stick move, Return or the South button accepts, the pause key (Esc) or Start, East and Back
// go back. One command a frame reaches one menu, the first that reads it, so a key that opens a
// screen does not act on the screen it opened.
#include <vector>

#include "engine/core/math.h"

namespace rb {

class Button;
class GameObject;

enum class MenuCommand { None, Up, Down, Left, Right, Accept, Back };

class MenuKeys {
public:
    // This frame's command, taken; None when there is none or another menu took it.
    MenuCommand Read();
    // Keeps this frame's command from every menu (a screen that used the keys itself).
    static void TakeFrame();

private:
    MenuCommand StickCommand();

    Vec2 lastStick_;
};

// A control that keys can reach: its button and the marker shown while it has the focus.
struct MenuItem {
    Button* button = nullptr;
    GameObject* marker = nullptr;
};

// The focus among a menu's controls, from top to bottom.
class MenuFocus {
public:
    std::vector<MenuItem> items;

    int index() const { return index_; }
    void Set(int index);
    // Up and Down move the focus (round at the ends), Accept clicks the focused control; any other
    // command is returned for the menu to handle, None when it was handled here.
    MenuCommand Handle(MenuCommand command);
    // Shows the focused control's marker alone.
    void Show() const;
    // Moves the focus to a control the pointer has just come over, so keys and the mouse agree; a
    // pointer that rested there as the menu opened moves nothing.
    void FollowPointer();

private:
    int index_ = 0;
    static constexpr int kNotLooked = -2;
    int hovered_ = kNotLooked;
};

}  // namespace rb
