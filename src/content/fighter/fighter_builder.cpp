/*
 * Puts a fighter together on an empty root object. BuildFighter makes the animated skeleton first,
 * because the ragdoll is built to follow it, and then adds the gameplay components, which take
 * their pointers from those two. The role decides which controls are added, and a role without
 * gameplay stops after the ragdoll. SpawnFighter wraps this in a template and lifts the spawn
 * point from the feet to the hip, using the height FighterHipHeight works out from the rig.
 */
#include "content/fighter/fighter_builder.h"

#include <algorithm>

#include "content/fighter/fighter_animation_drivers.h"
#include "content/fighter/fighter_animator_controller.h"
#include "content/fighter/fighter_rig.h"
#include "content/fighter/fighter_rig_builder.h"
#include "content/fighter/fighter_tuning.h"
#include "content/fighter/ragdoll_builder.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/ai/noob_ai_behaviour.h"
#include "game/ai/noob_area_checker.h"
#include "game/animation/animation_handler.h"
#include "game/animation/noob_animation_handler.h"
#include "game/body/health_component.h"
#include "game/body/stickman_controller.h"
#include "game/body/trigger_component.h"
#include "game/control/weapon_controls.h"
#include "game/fighters/animation_events.h"
#include "game/fighters/player.h"
#include "game/fighters/player_behaviour.h"
#include "game/fighters/weapon_area.h"
#include "game/level/constants.h"

namespace rb {

namespace {

// Each fighter draws in its own band of sorting orders, so two never interleave.
constexpr int kSortingBand = 100;

// The counter is shared by the whole process and also counts fighters built for looks alone. Bases
// run 0, 100, up to 4900; the 51st fighter starts again at 0, which keeps the sorting orders
// bounded.
int NextSortingBase() {
    static int fighters = 0;
    return (fighters++ % 50) * kSortingBand;
}

// The offset is in the parent's frame. The box is made a trigger, so it reports overlaps without
// pushing bodies, and the TriggerComponent is told which collider is its own.
TriggerComponent* AddArea(GameObject& parent, const char* name, Vec2 offset, Vec2 size) {
    GameObject* area = parent.scene().CreateObject(name, &parent.transform());
    area->transform().SetLocalPosition(offset);
    auto* box = area->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    auto* trigger = area->AddComponent<TriggerComponent>();
    trigger->MineCollider = Ref<Collider2D>(box);
    return trigger;
}

// The four areas hang on the skeleton, which follows the hip upright.
void AddAreaChecker(GameObject& root, GameObject& skeleton, Player& player, const FighterTuning& tuning) {
    // The checker sits on the root while its areas sit on the skeleton. The tuning describes the
    // right side only, and the left side negates x: an offset of (0.6, 0.2) puts the left area at
    // (-0.6, 0.2).
    auto* checker = root.AddComponent<NoobAreaChecker>();
    checker->player = &player;
    const Vec2 low = tuning.lowAreaOffset, top = tuning.topAreaOffset;
    checker->leftLow = AddArea(skeleton, "Left Low", {-low.x, low.y}, tuning.lowAreaSize);
    checker->leftTop = AddArea(skeleton, "Left Top", {-top.x, top.y}, tuning.topAreaSize);
    checker->rightLow = AddArea(skeleton, "Right Low", low, tuning.lowAreaSize);
    checker->rightTop = AddArea(skeleton, "Right Top", top, tuning.topAreaSize);
}

// Hangs on the skeleton with the area sensor; only a friendly AI fighter's zone ever takes a weapon.
void AddWeaponArea(GameObject& skeleton, const FighterTuning& tuning) {
    GameObject* zone = skeleton.scene().CreateObject("Weapon Area", &skeleton.transform());
    zone->transform().SetLocalPosition(tuning.weaponAreaOffset);
    auto* box = zone->AddComponent<BoxCollider2D>();
    box->SetSize(tuning.weaponAreaSize);
    box->SetIsTrigger(true);
    auto* highlight = zone->AddComponent<SpriteRenderer>(SpriteShape::Box, tuning.weaponAreaSize);
    highlight->color = tuning.weaponAreaColor;
    zone->AddComponent<WeaponArea>();
}

// Gives null when the ragdoll has no body for the bone, so a rig without that limb still builds.
SpriteRenderer* LookOf(const Ragdoll& ragdoll, const std::string& bone) {
    Rigidbody2D* body = ragdoll.Body(bone);
    return body ? body->GetComponentInChildren<SpriteRenderer>() : nullptr;
}

}  // namespace

// Measured from the rig data alone, so it can be called before any fighter exists. The result is
// not below zero, because the search starts at the hip's own height.
float FighterHipHeight() {
    const FighterRig& rig = DefaultFighterRig();
    // The lowest tip of a leg, walking the bone chain from the hip in the rest pose.
    float lowest = 0;
    for (const FighterBoneDef& bone : rig.bones) {
        float rotation = 0;
        Vec2 tip{};
        std::vector<const FighterBoneDef*> chain;
        // A root bone's empty parent name finds no bone, which ends the walk. The chain is
        // gathered from the bone upwards and must be reversed, since rotations add up from the
        // root down.
        for (const FighterBoneDef* b = &bone; b; b = rig.FindBone(b->parent)) chain.push_back(b);
        std::reverse(chain.begin(), chain.end());
        // A bone's position is given in its parent's frame, so it is turned by the rotation
        // gathered so far before the bone adds its own. Take a thigh at the hip turned -90 with
        // length 0.5, and a shin at (0.5, 0) with rotation 0 and length 0.4: the shin's joint
        // lands at (0, -0.5), its tip at (0, -0.9), and the hip height is 0.9.
        for (const FighterBoneDef* b : chain) {
            tip += b->position.Rotated(rotation);
            rotation += b->rotation;
        }
        tip += Vec2{bone.length, 0}.Rotated(rotation);
        // Capsules end at their bone's tip.
        lowest = std::min(lowest, tip.y);
    }
    return -lowest;
}

void BuildFighter(GameObject& root, const FighterRole& setup) {
    const FighterRig& rig = DefaultFighterRig();
    const FighterTuning& tuning = DefaultFighterTuning();
    root.SetLayer(Constants::LAYER_PLAYER);

    FighterSkeleton skeleton = BuildAnimatedSkeleton(root, rig, FighterAnimatorController());
    RagdollOptions options;
    options.look = setup.zombieLook ? &rig.zombie : &rig.player;
    options.gameplay = setup.gameplay;
    options.sortingBase = NextSortingBase();
    Ragdoll ragdoll = BuildRagdoll(root, rig, skeleton, tuning, options);
    // Without gameplay there is no Player on the root, so SpawnFighter has none to return for such
    // a role.
    if (!setup.gameplay) return;

    skeleton.animator->SetEventReceiverObject(&root);
    auto* player = root.AddComponent<Player>();
    // The rig must name bones that have ragdoll bodies as hip and head, because their transforms
    // are taken without a null test.
    player->hip = &ragdoll.Body(rig.ragdoll.hip)->transform();
    player->head = &ragdoll.Body(rig.ragdoll.head)->transform();
    player->ragdoll = ragdoll.controller;
    player->team = setup.team;
    player->leftArmTop = LookOf(ragdoll, "Left Upper Arm");
    player->groundedRayLength = tuning.groundedRayLength;
    player->attackingMask = tuning.attackingMask;

    auto* events = root.AddComponent<AnimationEvents>();
    events->animator = skeleton.animator;
    events->ragdoll = ragdoll.controller;
    events->jumpPower = tuning.jumpPower;
    events->punchPower = tuning.eventPunchPower;
    events->physicsMoveSpeed = tuning.physicsMoveSpeed;

    const FighterAnimationDrivers drivers = AddAnimationDrivers(skeleton);
    player->animationHandler = drivers.handler;
    player->noobAnimations = drivers.noobAnimations;

    // The two control flags are independent. With neither set, the fighter has a Player and its
    // animation drivers but nothing added here to steer it.
    if (setup.localControl) {
        root.AddComponent<HealthComponent>();
        root.AddComponent<PlayerBehaviour>();
        root.AddComponent<WeaponControls>();
    }
    if (setup.aiControlled) {
        player->noobAIBehaviour = root.AddComponent<NoobAIBehaviour>();
        player->noobAIBehaviour->currentState = setup.aiState;
        AddAreaChecker(root, *skeleton.root, *player, tuning);
        AddWeaponArea(*skeleton.root, tuning);
    }
}

Template FighterTemplate(FighterRole setup) {
    return Template{setup.localControl ? "Player" : "Noob",
                    [setup](GameObject& root) { BuildFighter(root, setup); }};
}

Player* SpawnFighter(Scene& scene, Vec2 feet, const FighterRole& setup) {
    // The root stands at the hip: with a hip height of 0.9, feet at y = 2 put it at y = 2.9.
    GameObject* root = scene.Instantiate(FighterTemplate(setup), feet + Vec2{0, FighterHipHeight()}, 0);
    return root->GetComponent<Player>();
}

}  // namespace rb
