/*
 * Gives each field of the shared clock its declared default again; the two lists must stay equal.
 */
#include "engine/core/time.h"

namespace rb {

void Time::Reset() {
    timeScale = 1.0f;
    fixedDeltaTime = 0.02f;
    deltaTime = unscaledDeltaTime = 0.0f;
    time = fixedTime = realtimeSinceStartup = 0.0;
    frameCount = fixedStepCount = 0;
    targetFrameRate = -1;
    maximumDeltaTime = 1.0f / 3.0f;
    maximumFixedStepsPerFrame = 3;
    inFixedStep = false;
}

}  // namespace rb
