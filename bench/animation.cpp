// Cost of posing fighters: every bone of 16 fighters' animators sampled, blended, mirrored and
// written in one frame, with arm IK and a weapon pose layer on top, and the world rotations the
// muscles read afterwards.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/fighter/fighter_animator_controller.h"
#include "content/fighter/fighter_rig_builder.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"

namespace rb {
namespace {

constexpr int kFighters = 16;
constexpr float kFrame = 1.0f / 60.0f;

void AnimatorSample16(benchmark::State& state) {
    Scene scene;
    const char* bodyStates[] = {"& Run",       "& Zombie Walk", "& Idle",
                                "$ One Punch", "Dance 03",      "& Noob Jump Backflip"};
    const char* poseTriggers[] = {"LROHP", "MOHP", "TTHP", "Idle"};
    std::vector<Animator*> animators;
    std::vector<Transform*> bones;
    for (int i = 0; i < kFighters; ++i) {
        GameObject* fighter = scene.CreateObject("Fighter");
        FighterSkeleton skeleton =
            BuildAnimatedSkeleton(*fighter, DefaultFighterRig(), FighterAnimatorController());
        Animator* animator = skeleton.animator;
        bones.insert(bones.end(), skeleton.bones.begin(), skeleton.bones.end());
        animator->SetFloat("Dir", i % 2 ? 1.0f : -1.0f);
        animator->Play(bodyStates[i % 6], 0, 0.1f * static_cast<float>(i % 10));
        animator->SetTrigger(poseTriggers[i % 4]);
        animators.push_back(animator);
    }
    for (auto _ : state) {
        for (Animator* animator : animators) animator->Advance(kFrame);
        // The muscles then read every bone's world rotation.
        float sum = 0;
        for (Transform* bone : bones) sum += bone->rotation();
        benchmark::DoNotOptimize(sum);
    }
    state.counters["fighters"] = kFighters;
}
BENCHMARK(AnimatorSample16)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rb
