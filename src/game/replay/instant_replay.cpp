/*
 * Records fighters' poses while the game runs and plays back the stretch around the last critical
 * punch while the game is held. A punch leads from Watching to SlowMotion, the recovered time
 * scale to Offered, and from there the player starts Playing or the offer lapses. LateUpdate
 * either records or shows, so the ring stays unchanged during playback. Playing owns two things
 * that Stop must give back: the pause hold and the physics world's pose override, which reads
 * shown_.
 */
#include "game/replay/instant_replay.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/game_pause.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/player.h"
#include "game/flow/game_manager.h"
#include "game/input/key_bindings.h"
#include "game/level/events_holder.h"

namespace rb {

void InstantReplay::Awake() {
    // Room for 40 fighters of 16 bones, 640 entries, so rebuilding the list in each playback frame
    // does not allocate.
    shown_.reserve(static_cast<size_t>(PoseRing::kFighters * PoseRing::kBones));
    EventsHolder::onCritPunch.AddListener(this, [this](Player*) {
        // A punch reported during playback must not change the state: Playing would end without
        // Stop, leaving the hold and the override in place.
        if (state_ == State::Playing) return;
        punchTime_ = Time::time;
        state_ = State::SlowMotion;
    });
}

void InstantReplay::OnDestroy() {
    // The override captures this component, so it has to be removed before the component goes.
    if (state_ == State::Playing) Stop();
}

void InstantReplay::Toggle() {
    // Not under the pause menu, which holds the game for its own reason.
    if (GamePause::IsHeld(PauseReason::Menu)) return;
    if (state_ == State::Offered)
        Play();
    else if (state_ == State::Playing)
        Stop();
}

float InstantReplay::progress() const {
    // Both ends are 0 until the first replay, hence the guard against dividing by zero.
    return end_ > begin_ ? static_cast<float>((cursor_ - begin_) / (end_ - begin_)) : 0.0f;
}

void InstantReplay::Update() {
    // Runs before the switch, so a replay started by the key already advances its cursor in this
    // same frame.
    if (KeyBindings::Pressed(GameAction::InstantReplay)) Toggle();
    switch (state_) {
        case State::SlowMotion:
            if (Time::timeScale >= GameManager::kLevelTimeScale) {
                state_ = State::Offered;
                offerLeft_ = kOfferSeconds;
                Log::Debug("Instant replay offered in frame {0}", Time::frameCount);
            }
            break;
        case State::Offered:
            offerLeft_ -= Time::deltaTime;
            if (offerLeft_ <= 0) state_ = State::Watching;
            break;
        case State::Playing:
            // Real time, since the game is held. The full 1.5 game seconds at a rate of 0.25 last
            // 6 real seconds.
            cursor_ += static_cast<double>(Time::unscaledDeltaTime * kReplayRate);
            if (cursor_ >= end_) Stop();
            break;
        case State::Watching:
            break;
    }
}

void InstantReplay::LateUpdate() {
    if (state_ == State::Playing)
        ShowPosesAt(cursor_);
    else
        Sample();
}

// Finds the fighter's slot or gives it the first free one; -1 when all are taken. The whole roster
// is searched before a free slot is used, or a fighter listed further on would get a second one.
// The generation goes up with each new holder, so poses recorded for the previous one no longer
// match.
int InstantReplay::SlotOf(Player& fighter) {
    int free = -1;
    for (int i = 0; i < PoseRing::kFighters; ++i) {
        if (roster_[i] == &fighter) return i;
        if (free < 0 && !roster_[i]) free = i;
    }
    if (free < 0) return -1;
    roster_[free] = &fighter;
    ++generation_[free];
    return free;
}

// The gap is 0.9 / 60 = 0.015 s. At 60 frames a second (0.0167 s apart) each frame is kept, at 120
// (0.0083 s) every second one.
void InstantReplay::Sample() {
    // Poses change only with game time; a paused game adds nothing.
    // A little under the period, so a frame rate of the sample rate keeps every frame.
    if (!GameManager::Instance || Time::time < lastSample_ + 0.9 / PoseRing::kSamplesPerSecond) return;
    lastSample_ = Time::time;
    PoseRing::Frame& frame = ring_.Push(Time::time);
    for (const Ref<Player>& ref : GameManager::Instance->allPlayers) {
        Player* fighter = ref.Get();
        if (!fighter || !fighter->Ragdoll() || frame.fighters == PoseRing::kFighters) continue;
        const int slot = SlotOf(*fighter);
        // Tested before an entry of the frame is claimed, so no entry is left without a slot.
        if (slot < 0) continue;
        PoseRing::FighterPose& pose = frame.fighter[frame.fighters++];
        pose.slot = static_cast<uint16_t>(slot);
        pose.generation = generation_[slot];
        pose.bones = 0;
        for (const Muscle& muscle : fighter->Ragdoll()->muscles) {
            if (pose.bones == PoseRing::kBones) break;
            const Transform& bone = muscle.bone->transform();
            // A bone is known only by its place in muscles, so playback relies on that order
            // staying the same.
            pose.bone[pose.bones++] = {bone.position(), bone.rotation()};
        }
    }
}

void InstantReplay::Play() {
    if (ring_.size() < 2) return;
    // The span is cut to what the ring holds. For a punch at 12.0 with frames from 8.0 to 12.6, it
    // runs from 11.5 to 12.6.
    begin_ = std::max(ring_.at(0).gameTime, punchTime_ - kLeadIn);
    end_ = std::min(ring_.at(ring_.size() - 1).gameTime, punchTime_ + kFollow);
    // Nothing has been held yet, so giving up here leaves the state as it was.
    if (end_ <= begin_) return;
    cursor_ = begin_;
    state_ = State::Playing;
    GamePause::Hold(PauseReason::Replay);
    Log::Debug("Instant replay of {0:.2f} to {1:.2f} s playing from frame {2}", begin_, end_,
               Time::frameCount);
    if (PhysicsWorld* world = PhysicsWorld::Find(gameObject()->scene()))
        world->ShowPosesInstead([this](const Rigidbody2D& body, Vec2& position, float& degrees) {
            // The search needs shown_ sorted by body address. A body not in the list gets false
            // and its outputs are left alone.
            auto it = std::lower_bound(
                shown_.begin(), shown_.end(), &body,
                [](const Shown& s, const Rigidbody2D* b) { return std::less<>()(s.body, b); });
            if (it == shown_.end() || it->body != &body) return false;
            position = it->pose.position;
            degrees = it->pose.degrees;
            return true;
        });
    // Fills the list at once, so a body asked about before the next LateUpdate already has its
    // pose.
    ShowPosesAt(cursor_);
}

void InstantReplay::Stop() {
    // Back to Watching rather than Offered: a replay plays once for each punch.
    state_ = State::Watching;
    shown_.clear();
    GamePause::Release(PauseReason::Replay);
    if (PhysicsWorld* world = PhysicsWorld::Find(gameObject()->scene())) world->ShowPosesInstead(nullptr);
}

// Blends the two frames around the given time: between 2.00 and 2.02, a time of 2.005 gives t =
// 0.25. A time before the oldest frame shows the oldest, and at the newest both frames are the
// same one, so the span is 0 and t stays 0. The ring must not be empty, which Play makes sure of.
void InstantReplay::ShowPosesAt(double gameTime) {
    shown_.clear();
    const int at = std::max(0, ring_.LastAtOrBefore(gameTime));
    const PoseRing::Frame& from = ring_.at(at);
    const PoseRing::Frame& to = ring_.at(std::min(at + 1, ring_.size() - 1));
    const double span = to.gameTime - from.gameTime;
    const float t =
        span > 0 ? static_cast<float>(std::clamp((gameTime - from.gameTime) / span, 0.0, 1.0)) : 0.0f;
    for (int f = 0; f < from.fighters; ++f) {
        const PoseRing::FighterPose& a = from.fighter[f];
        Player* fighter = roster_[a.slot].Get();
        // Skips a fighter that is gone and a slot that has since passed to another.
        if (!fighter || generation_[a.slot] != a.generation || !fighter->Ragdoll()) continue;
        // Matched by slot, as the order may differ between frames. A fighter missing from the
        // later frame holds its earlier pose.
        const PoseRing::FighterPose* b = &a;
        for (int g = 0; g < to.fighters; ++g)
            if (to.fighter[g].slot == a.slot && to.fighter[g].generation == a.generation) b = &to.fighter[g];
        const std::vector<Muscle>& muscles = fighter->Ragdoll()->muscles;
        const int bones = std::min<int>({a.bones, b->bones, static_cast<int>(muscles.size())});
        for (int i = 0; i < bones; ++i) {
            const BonePose& p = a.bone[i];
            const BonePose& q = b->bone[i];
            shown_.push_back(
                {muscles[static_cast<size_t>(i)].bone,
                 {Vec2::Lerp(p.position, q.position, t), Mathf::LerpAngle(p.degrees, q.degrees, t)}});
        }
    }
    // Sorted for the binary search in Play's callback. std::less orders unrelated pointers
    // consistently, which a plain < does not promise.
    std::sort(shown_.begin(), shown_.end(),
              [](const Shown& x, const Shown& y) { return std::less<>()(x.body, y.body); });
}

}  // namespace rb
