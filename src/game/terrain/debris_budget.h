#pragma once
// How many debris blocks may live as physical bodies at once. The limit follows the cost of the
// physics step, read as its count of contact pairs (what the solver's work grows with; unlike a
// clock it is the same on every run, so a seeded run repeats): over the goal the limit falls
// towards what lives now, well under it the limit grows back to its ceiling. Debris over the limit
// is shown as bodiless flying pictures instead.
namespace rb {

class DebrisBudget {
public:
    struct Settings {
        int maxBodies = 700;
        int minBodies = 120;
        // Contact pairs in a step the limit aims to stay under: about 4 ms of physics here.
        int contactGoal = 2500;
        // Share of the live count kept when a step runs over its goal.
        float shrink = 0.85f;
        // Bodies added back per frame while steps are cheap.
        int regrowth = 10;
        // New bodies in one frame at most: the first step after them pays for each new one.
        int maxNewPerFrame = 400;
    };

    DebrisBudget() : limit_(Settings{}.maxBodies) {}
    explicit DebrisBudget(const Settings& settings) : settings_(settings), limit_(settings.maxBodies) {}

    const Settings& settings() const { return settings_; }
    int limit() const { return limit_; }
    bool HasRoom(int liveBodies) const {
        return liveBodies < limit_ && madeThisFrame_ < settings_.maxNewPerFrame;
    }
    void Made() { ++madeThisFrame_; }
    // Once a frame, with the last physics step's contact pairs and the bodies alive; starts a new frame.
    void Watch(int stepContacts, int liveBodies);

private:
    Settings settings_;
    int limit_;
    int madeThisFrame_ = 0;
};

}  // namespace rb
