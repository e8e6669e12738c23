#pragma once
// A fighter-shaped tree for the animation drivers: a root with a Player, the animated skeleton with
// both drivers, and a separate hand object standing in for the ragdoll's hand point. Mixed into a
// fixture after test::GameTest, so the statics are fresh before the scene is made.
#include <string>
#include <type_traits>

#include "content/fighter/fighter_animation_drivers.h"
#include "content/fighter/fighter_animator_controller.h"
#include "content/fighter/fighter_rig_builder.h"
#include "engine/animation/animator.h"
#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "game/animation/animation_handler.h"
#include "game/animation/noob_animation_handler.h"
#include "game/fighters/player.h"

namespace rb {

class AnimationDriverFixture {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // `Extra` is a component the drivers should find on the fighter when they wake (a PlayerBehaviour).
    template <typename Extra = void>
    void Build() {
        Scene::CreationBatch batch(scene);
        root = scene.CreateObject("Fighter");
        player = root->AddComponent<Player>();
        if constexpr (!std::is_void_v<Extra>) root->AddComponent<Extra>();
        skeleton = BuildAnimatedSkeleton(*root, DefaultFighterRig(), FighterAnimatorController());
        FighterAnimationDrivers drivers = AddAnimationDrivers(skeleton);
        handler = drivers.handler;
        noob = drivers.noobAnimations;
        animator = skeleton.animator;
        hand = &scene.CreateObject("Hand Point")->transform();
    }

    void RunFor(float seconds) {
        for (float t = 0; t < seconds - 1e-5f; t += kFrame) loop.RunFrame(scene, kFrame);
    }
    std::string State(int layer = 0) const {
        return std::string(animator->GetCurrentAnimatorStateInfo(layer).name);
    }

    Scene scene;
    FrameLoop loop;
    GameObject* root = nullptr;
    Player* player = nullptr;
    FighterSkeleton skeleton;
    AnimationHandler* handler = nullptr;
    NoobAnimationHandler* noob = nullptr;
    Animator* animator = nullptr;
    Transform* hand = nullptr;
};

}  // namespace rb
