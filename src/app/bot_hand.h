#pragma once
// The player bot's pointer: takes the body at a point with the hook and carries it along a path of
// world points, each reached at its own speed, then lets go, as a hand on the mouse would. It gives the drag
// and drop commands; the bot hands them on with its own.
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "game/replay/control_command.h"

namespace rb {

class BotHand {
public:
    using Give = std::function<void(const ControlCommand&)>;
    struct Waypoint {
        Vec2 at;
        // Units a second on the way to it.
        float speed = 0;
    };

    bool Busy() const { return next_ < path_.size() || holding_; }
    // Takes what lies at `from` and carries it through `path`.
    void Carry(Vec2 from, std::vector<Waypoint> path);
    // One frame of the carrying.
    void Step(float deltaTime, const Give& give);

private:
    std::vector<Waypoint> path_;
    size_t next_ = 0;
    Vec2 at_;
    bool holding_ = false;
};

}  // namespace rb
