#pragma once
// The instant replay of a critical punch. All through a level the fighters' bone poses go into a
// PoseRing (60 samples a game second). Once the slow motion of a critical punch is over, the
// replay is offered for a few seconds: the InstantReplay key or the view's button plays it, the
// punch again in slow motion, drawn from the ring only, with the simulation held still; it ends by
// itself or at the key or button again, and the game goes on where it stood.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/replay/pose_ring.h"

namespace rb {

class Player;
class Rigidbody2D;

class InstantReplay : public Component {
public:
    // Game seconds shown before the punch and after it, and how fast they play.
    static constexpr double kLeadIn = 0.5;
    static constexpr double kFollow = 1.0;
    static constexpr float kReplayRate = 0.25f;
    // Game seconds the replay stays offered after the slow motion.
    static constexpr float kOfferSeconds = 3.0f;

    enum class State { Watching, SlowMotion, Offered, Playing };

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    State state() const { return state_; }
    bool offered() const { return state_ == State::Offered; }
    bool playing() const { return state_ == State::Playing; }
    // Plays the offered replay, or ends the one playing (the key and the button).
    void Toggle();
    // 0 .. 1 through the replay playing.
    float progress() const;
    const PoseRing& ring() const { return ring_; }

private:
    struct Shown {
        const Rigidbody2D* body;
        BonePose pose;
    };

    void Sample();
    void Play();
    void Stop();
    void ShowPosesAt(double gameTime);
    int SlotOf(Player& fighter);

    PoseRing ring_;
    Ref<Player> roster_[PoseRing::kFighters];
    uint16_t generation_[PoseRing::kFighters] = {};
    std::vector<Shown> shown_;
    State state_ = State::Watching;
    double lastSample_ = -1;
    double punchTime_ = 0;
    double cursor_ = 0;
    double end_ = 0;
    double begin_ = 0;
    float offerLeft_ = 0;
};

}  // namespace rb
