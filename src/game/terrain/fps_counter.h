#pragma once
// Frames per second over periods of 0.5 s of real time, so slow motion does not lower the figure;
// shown in the text label on the same object when there is one.
#include <string>

#include "engine/core/component.h"

namespace rb {

class TextRenderer;

class FPSCounter : public Component {
public:
    static constexpr float fpsMeasurePeriod = 0.5f;
    static constexpr const char* display = "{0} FPS";

    int FPS() const { return m_CurrentFps; }
    // Text shown after the rate, such as the debris budget; empty for none.
    std::string suffix;

    void Start() override;
    void Update() override;

private:
    int m_FpsAccumulator = 0;
    double m_FpsNextPeriod = 0;
    int m_CurrentFps = 0;
    TextRenderer* m_Text = nullptr;
};

}  // namespace rb
