#include "game/terrain/fps_counter.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/text_renderer.h"

namespace rb {

void FPSCounter::Start() {
    m_FpsNextPeriod = Time::realtimeSinceStartup + fpsMeasurePeriod;
    m_Text = GetComponent<TextRenderer>();
}

void FPSCounter::Update() {
    ++m_FpsAccumulator;
    if (Time::realtimeSinceStartup > m_FpsNextPeriod) {
        m_CurrentFps = static_cast<int>(static_cast<float>(m_FpsAccumulator) / fpsMeasurePeriod);
        m_FpsAccumulator = 0;
        m_FpsNextPeriod += fpsMeasurePeriod;
    }
    // The rate changes twice a second; what follows it may change every frame.
    if (m_Text) m_Text->text = fmt::format(fmt::runtime(display), m_CurrentFps) + suffix;
}

}  // namespace rb
