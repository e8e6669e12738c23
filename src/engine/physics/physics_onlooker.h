#pragma once
// While one lives, the physics is only looked at: queries and reads answer from the shapes, joints
// and masses as they were last made and make none of those waiting. Making them is what a query
// does first otherwise, and the moment they are made orders all Box2D does after, so a caller that
// only watches a level (the player bot) would make it play another way than it plays unwatched.
// Nothing that acts on the physics may run while one lives.
namespace rb {

class PhysicsOnlooker {
public:
    PhysicsOnlooker() { ++watching_; }
    ~PhysicsOnlooker() { --watching_; }
    PhysicsOnlooker(const PhysicsOnlooker&) = delete;
    PhysicsOnlooker& operator=(const PhysicsOnlooker&) = delete;

    static bool watching() { return watching_ > 0; }

private:
    static inline int watching_ = 0;
};

}  // namespace rb
