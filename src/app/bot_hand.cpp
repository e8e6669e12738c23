/*
 * Turns a path into at most one pointer command a frame: Carry only stores the path, and
 * successive Step calls take hold, move and finally drop.
 */
#include "app/bot_hand.h"

#include <utility>

namespace rb {

void BotHand::Carry(Vec2 from, std::vector<Waypoint> path) {
    path_ = std::move(path);
    next_ = 0;
    at_ = from;
    holding_ = false;
}

void BotHand::Step(float deltaTime, const Give& give) {
    if (!holding_ && next_ < path_.size()) {
        give({ControlKind::Drag, at_});
        holding_ = true;
        return;
    }
    if (!holding_) return;
    if (next_ >= path_.size()) {
        give({ControlKind::Drop, {}});
        holding_ = false;
        return;
    }
    const Vec2 gap = path_[next_].at - at_;
    const float stride = path_[next_].speed * deltaTime;
    // A waypoint within one stride is landed on exactly, so the hand never overshoots; the unused
    // part of the stride is lost.
    if (gap.Magnitude() <= stride)
        at_ = path_[next_++].at;
    else
        at_ = at_ + gap.Normalized() * stride;
    give({ControlKind::Drag, at_});
}

}  // namespace rb
