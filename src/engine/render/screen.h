#pragma once
// Size of the picture the game is drawn into, in pixels (the window's drawable size on high-DPI
// screens). Screen points count pixels from the bottom-left corner, y up. Updated by the window and
// by every drawn frame; headless runs keep the default.
namespace rb {

struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
    // Pixels per point of the window (2 on a typical high-DPI display).
    static inline float pixelRatio = 1;
    static inline bool fullScreen = false;
};

}  // namespace rb
