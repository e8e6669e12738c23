#pragma once
// Size of the picture the game is drawn into, in pixels (the window's drawable size on high-DPI
// screens). Screen points count pixels from the bottom-left corner, y up. Updated by the window and
// by every drawn frame; headless runs keep the default.
namespace rb {

struct Screen {
    static constexpr int kStartWidth = 1280;
    static constexpr int kStartHeight = 720;

    static inline int width = kStartWidth;
    static inline int height = kStartHeight;
    // Pixels per point of the window (2 on a typical high-DPI display).
    static inline float pixelRatio = 1;
    static inline bool fullScreen = false;

    static void Reset() {
        width = kStartWidth;
        height = kStartHeight;
        pixelRatio = 1;
        fullScreen = false;
    }
};

}  // namespace rb
