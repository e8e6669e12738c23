#pragma once
// Measurements of a clip's samples: how loud, whether anything is broken.
#include "engine/audio/audio_clip.h"

namespace rb {

struct ClipStats {
    float peak = 0;      // largest magnitude
    float rms = 0;       // root mean square over the whole clip
    float peakTime = 0;  // seconds into the clip of the peak
    float tailRms = 0;   // root mean square of the last 10 ms
    int nonFinite = 0;   // NaN or infinite samples
    int clipped = 0;     // samples at or beyond full scale
};

ClipStats MeasureClip(const AudioClip& clip);

}  // namespace rb
