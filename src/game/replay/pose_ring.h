#pragma once
// The last seconds of the fighters' bone poses, for an instant replay. Every slot is made when the
// ring is, so keeping a frame never allocates: a full ring overwrites its oldest frame, and a frame
// keeps at most kFighters fighters of kBones bones (the rest are left out of it).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace rb {

struct BonePose {
    Vec2 position;
    float degrees = 0;
};

class PoseRing {
public:
    static constexpr int kSamplesPerSecond = 60;
    static constexpr int kFrames = 5 * kSamplesPerSecond + 20;  // five seconds and a margin
    static constexpr int kFighters = 40;
    static constexpr int kBones = 16;

    struct FighterPose {
        uint16_t slot = 0;  // which fighter: a roster slot and its generation, see InstantReplay
        uint16_t generation = 0;
        uint8_t bones = 0;
        BonePose bone[kBones];
    };
    struct Frame {
        double gameTime = 0;
        int fighters = 0;
        FighterPose fighter[kFighters];
    };

    PoseRing();

    // A new frame to fill, in place of the oldest once the ring is full.
    Frame& Push(double gameTime);
    int size() const { return size_; }
    // 0 is the oldest frame kept.
    const Frame& at(int index) const;
    // The newest frame at or before `gameTime`; -1 when every frame is later.
    int LastAtOrBefore(double gameTime) const;
    void Clear() { size_ = 0; }
    size_t bytes() const { return frames_.capacity() * sizeof(Frame); }

private:
    std::vector<Frame> frames_;
    int oldest_ = 0;
    int size_ = 0;
};

}  // namespace rb
