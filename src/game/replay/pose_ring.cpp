/*
 * Keeps frames in a fixed circle of slots and finds one by game time with a binary search, so
 * callers must push times that never go back.
 */
#include "game/replay/pose_ring.h"

namespace rb {

PoseRing::PoseRing() : frames_(kFrames) {}

PoseRing::Frame& PoseRing::Push(double gameTime) {
    int index = 0;
    if (size_ < kFrames) {
        index = (oldest_ + size_++) % kFrames;
    } else {
        index = oldest_;
        oldest_ = (oldest_ + 1) % kFrames;
    }
    Frame& frame = frames_[static_cast<size_t>(index)];
    frame.gameTime = gameTime;
    frame.fighters = 0;
    return frame;
}

const PoseRing::Frame& PoseRing::at(int index) const {
    return frames_[static_cast<size_t>((oldest_ + index) % kFrames)];
}

int PoseRing::LastAtOrBefore(double gameTime) const {
    // Frames are kept in the order of their game time.
    int low = 0, high = size_;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (at(mid).gameTime <= gameTime)
            low = mid + 1;
        else
            high = mid;
    }
    // Here low is the first later frame: times 1, 2, 4 searched for 3 give 2 - 1 = 1.
    return low - 1;
}

}  // namespace rb
