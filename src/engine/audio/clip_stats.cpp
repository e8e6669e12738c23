/*
 * Walks a clip's samples once to gather its peak, loudness and defects, setting NaN and infinite
 * samples aside so that they cannot spoil the sums.
 */
#include "engine/audio/clip_stats.h"

#include <cmath>

namespace rb {

ClipStats MeasureClip(const AudioClip& clip) {
    ClipStats stats;
    const auto& samples = clip.samples();
    if (samples.empty()) return stats;
    // The last hundredth of a second, 441 samples at 44100 Hz; a clip shorter than that is all
    // tail.
    const size_t tailStart =
        samples.size() - std::min(samples.size(), static_cast<size_t>(clip.frequency() / 100));
    double sum = 0, tailSum = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float s = samples[i];
        if (!std::isfinite(s)) {
            ++stats.nonFinite;
            continue;
        }
        const float magnitude = std::abs(s);
        if (magnitude >= 1.0f) ++stats.clipped;
        if (magnitude > stats.peak) {
            stats.peak = magnitude;
            stats.peakTime = static_cast<float>(i) / static_cast<float>(clip.frequency());
        }
        sum += static_cast<double>(s) * s;
        if (i >= tailStart) tailSum += static_cast<double>(s) * s;
    }
    // Skipped samples still count in the divisor, so they weigh as silence.
    stats.rms = static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
    stats.tailRms = static_cast<float>(std::sqrt(tailSum / static_cast<double>(samples.size() - tailStart)));
    return stats;
}

}  // namespace rb
