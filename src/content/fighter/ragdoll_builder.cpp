/*
 * Turns a fighter's rig into jointed physics bodies posed on its skeleton, and on request into a
 * playable fighter. BuildRagdoll walks the rig's bodies once, giving each a rigidbody, a collider,
 * a hinge if some ancestor bone has a body, and its drawing. It then switches off collisions
 * between the parts and, with gameplay on, hands the finished bodies to the controller. Bodies are
 * looked up by object name, which is the bone name, so the rig has to list a parent body before
 * its children.
 */
#include "content/fighter/ragdoll_builder.h"

#include <cmath>
#include <stdexcept>

#include "content/fighter/fighter_rig_builder.h"
#include "content/fighter/fighter_tuning.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/capsule_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/body/health_component.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/collision_handler.h"
#include "game/fighters/head_collision.h"
#include "game/level/constants.h"

namespace rb {

namespace {

// Added on both sides of a shape, so an outline is 0.07 larger than its fill in each direction.
constexpr float kOutlineWidth = 0.035f;
constexpr float kEyeSize = 0.07f;
// Drawing order steps within one fighter: outline, fill, decals per limb.
constexpr int kOrdersPerLimb = 4;

// Position and rotation are both local, so a child made with the defaults lies exactly on its
// parent.
GameObject* Child(GameObject& parent, const std::string& name, Vec2 localPosition = {},
                  float localRotation = 0) {
    GameObject* object = parent.scene().CreateObject(name, &parent.transform());
    object->transform().SetLocalPosition(localPosition);
    object->transform().SetLocalRotation(localRotation);
    return object;
}

// Any paint name other than "shirt" or "pants" falls through to skin, including an empty or
// misspelt one.
Color PaintOf(const FighterLookDef& look, const std::string& paint) {
    if (paint == "shirt") return look.shirt;
    if (paint == "pants") return look.pants;
    return look.skin;
}

SpriteRenderer* Shape(GameObject& object, SpriteShape shape, Vec2 size, Color color, int order) {
    auto* sprite = object.AddComponent<SpriteRenderer>(shape, size);
    sprite->color = color;
    sprite->SetSortingOrder(order);
    return sprite;
}

// The limb as an outlined capsule (a disc for the head) along the bone.
void DrawLook(GameObject& body, const FighterBoneDef& bone, const FighterColliderDef& collider,
              const FighterLookDef& look, int order) {
    const Color fill = PaintOf(look, bone.paint);
    if (collider.shape == FighterColliderDef::Shape::Circle) {
        // The disc sits on the collider's centre, and the face and the eye are its children, so
        // their offsets count from the middle of the head, not from the start of the bone.
        GameObject* head = Child(body, "Look", collider.center);
        const float d = collider.radius * 2;
        Shape(*head, SpriteShape::Circle, {d + kOutlineWidth * 2, d + kOutlineWidth * 2}, look.outline,
              order);
        GameObject* face = Child(*head, "Face");
        Shape(*face, SpriteShape::Circle, {d, d}, fill, order + 1);
        GameObject* eye = Child(*head, "Eye", {collider.radius * 0.25f, -collider.radius * 0.45f});
        Shape(*eye, SpriteShape::Circle, {kEyeSize, kEyeSize}, look.eyes, order + 3);
        return;
    }
    // A body's origin is the start of its bone, so the capsule is centred half a length along it.
    GameObject* limb = Child(body, "Look", {bone.length / 2, 0});
    const float thick = bone.width;
    // Half a thickness is added past each end so the round caps overlap at the joints. A bone 0.4
    // long and 0.1 wide gets a fill of 0.5 by 0.1 and an outline of 0.57 by 0.17.
    const float length = bone.length + thick;
    Shape(*limb, SpriteShape::Capsule, {length + kOutlineWidth * 2, thick + kOutlineWidth * 2}, look.outline,
          order);
    GameObject* fillObject = Child(*limb, "Fill");
    Shape(*fillObject, SpriteShape::Capsule, {length, thick}, fill, order + 1);
}

// Two decals on each side of the limb, invisible until the part is hurt.
void AddDecals(GameObject& body, CollisionHandler& handler, const FighterBoneDef& bone,
               const FighterColliderDef& collider, const FighterTuning& tuning, int order) {
    const float size = tuning.decalRadius * 2;
    const bool round = collider.shape == FighterColliderDef::Shape::Circle;
    for (int side = 0; side < 2; ++side) {
        // The first side lies on positive y of the body's frame and goes to leftDecals, the second
        // mirrors it into rightDecals.
        const float across =
            (side == 0 ? 1.0f : -1.0f) * (round ? collider.radius * 0.5f : bone.width * 0.2f);
        auto& decals = side == 0 ? handler.leftDecals : handler.rightDecals;
        for (float share : {tuning.decalAlong.x, tuning.decalAlong.y}) {
            // On a limb the share runs from the bone's start; on a disc it runs across the
            // diameter. A share of 0.3 gives 0.3 of the length on a limb, but (0.3 - 0.5) * 2 =
            // -0.4 radii from the centre of a head.
            const Vec2 at = round ? collider.center + Vec2{(share - 0.5f) * collider.radius * 2, across}
                                  : Vec2{bone.length * share, across};
            GameObject* decal = Child(body, side == 0 ? "Left Decal" : "Right Decal", at);
            // Order + 2 puts the decal over the fill at + 1 and under the eye at + 3.
            decals.push_back(Shape(*decal, SpriteShape::Circle, {size, size}, Color::Clear(), order + 2));
        }
    }
}

void AddCollider(GameObject& object, const FighterBoneDef& bone, const FighterColliderDef& def,
                 float friction) {
    Collider2D* collider = nullptr;
    if (def.shape == FighterColliderDef::Shape::Circle) {
        auto* circle = object.AddComponent<CircleCollider2D>();
        circle->SetRadius(def.radius);
        circle->SetOffset(def.center);
        collider = circle;
    } else {
        auto* capsule = object.AddComponent<CapsuleCollider2D>();
        capsule->SetDirection(CapsuleDirection2D::Horizontal);
        // The length never drops below the thickness: a bone 0.1 long with radius 0.08 gets a 0.16
        // by 0.16 capsule. The thickness comes from the collider's radius, while the drawn one
        // comes from the bone's width, so the two are tuned separately.
        capsule->SetSize({std::max(bone.length, def.radius * 2), def.radius * 2});
        capsule->SetOffset({bone.length / 2, 0});
        collider = capsule;
    }
    collider->SetFriction(friction);
}

// The child has to stand in its rest pose already, because the limits below are shifted on the
// assumption that the hinge's zero is that pose.
void AddJoint(GameObject& object, Rigidbody2D& parent, const FighterBodyDef& def, const FighterBoneDef& bone,
              float breakForce) {
    auto* hinge = object.AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(&parent);
    hinge->SetAnchor({});
    // A zero leaves the hinge's own break force untouched instead of writing a force of zero into
    // it.
    if (breakForce > 0) hinge->breakForce = breakForce;
    if (!def.limits) return;
    // The rig bounds the child's local rotation, in the rig's own angles; the hinge counts from
    // where it was made.
    const float rest = bone.rotation;
    // With a rest rotation of 30, rig limits of -10 and 120 become hinge limits of -40 and 90.
    hinge->SetUseLimits(true);
    hinge->SetLimits({def.limits->x - rest, def.limits->y - rest});
}

// The nearest ancestor bone that carries a body.
const FighterBodyDef* ParentBody(const FighterRig& rig, const FighterBoneDef& bone) {
    // Bones without a body are stepped over: if C hangs from B and B from A, and only A and C have
    // bodies, C is hinged to A. The walk ends with null once a parent name matches no bone, which
    // marks the root body.
    for (const FighterBoneDef* b = rig.FindBone(bone.parent); b; b = rig.FindBone(b->parent))
        if (const FighterBodyDef* body = rig.FindBody(b->name)) return body;
    return nullptr;
}

}  // namespace

// Compares object names, so renaming a part's object breaks the lookup. Returns null when no body
// carries the name.
Rigidbody2D* Ragdoll::Body(const std::string& bone) const {
    for (Rigidbody2D* body : bodies)
        if (body->gameObject()->name() == bone) return body;
    return nullptr;
}

Ragdoll BuildRagdoll(GameObject& parent, const FighterRig& rig, const FighterSkeleton& skeleton,
                     const FighterTuning& tuning, const RagdollOptions& options) {
    Ragdoll ragdoll;
    ragdoll.root = Child(parent, "Ragdoll");
    // Without a look from the caller the fighter wears the rig's player colours.
    const FighterLookDef& look = options.look ? *options.look : rig.player;

    for (const FighterBodyDef& def : rig.ragdoll.bodies) {
        const FighterBoneDef* bone = rig.FindBone(def.bone);
        Transform* animated = skeleton.Bone(def.bone);
        // A missing bone stops the build rather than being skipped, since the muscles later pair
        // bodies with rig entries by index.
        if (!bone || !animated)
            throw std::runtime_error("ragdoll: no bone \"" + def.bone + "\" in the skeleton");
        GameObject* object = Child(*ragdoll.root, def.bone);
        // Parts are siblings under the root, not nested like the bones, so they take world poses.
        // This has to come before AddJoint, which relies on the rest pose.
        object->transform().SetPositionAndRotation(animated->position(), animated->rotation());
        object->SetLayer(Constants::LAYER_PLAYER);
        auto* body = object->AddComponent<Rigidbody2D>();
        body->SetMass(def.mass);
        body->SetInertiaScale(rig.ragdoll.inertiaScale);
        body->SetGravityScale(rig.ragdoll.gravityScale);
        body->SetDrag(rig.ragdoll.linearDamping);
        body->SetAngularDrag(rig.ragdoll.angularDamping);
        const bool foot = def.bone == rig.ragdoll.rightLeg || def.bone == rig.ragdoll.leftLeg;
        AddCollider(*object, *bone, def.collider, foot ? tuning.footFriction : tuning.bodyFriction);
        // The parent's body is fetched from those built so far, which is why parents come first in
        // the rig. A body with no ancestor body gets no hinge.
        if (const FighterBodyDef* parentDef = ParentBody(rig, *bone))
            AddJoint(*object, *ragdoll.Body(parentDef->bone), def, *bone, tuning.jointBreakForce);
        // Orders follow the bone's place in the rig's bone list, not the body's, so FindBone has
        // to return a pointer into rig.bones. With a base of 100, bone 3 draws at 112 to 115.
        const int boneIndex = static_cast<int>(bone - rig.bones.data());
        const int order = options.sortingBase + boneIndex * kOrdersPerLimb;
        DrawLook(*object, *bone, def.collider, look, order);
        ragdoll.bodies.push_back(body);

        // The body is already recorded, so a bodies-only ragdoll still has its joints, drawing and
        // ignored collisions.
        if (!options.gameplay) continue;
        object->AddComponent<HealthComponent>();
        // Its angle offset is the rest rotation less 90, wrapped into one turn: a part at 90
        // degrees gets 0, one at 0 gets 270, and one at -90 gets 180.
        auto* handler = object->AddComponent<CollisionHandler>();
        // Body frames run along the bones: measure hit sides as if the part stood upright.
        handler->angleOffset = static_cast<int>(std::lround(Mathf::Repeat(animated->rotation() - 90, 360)));
        handler->damageDirection = &Child(*object, "Damage Direction")->transform();
        AddDecals(*object, *handler, *bone, def.collider, tuning, order);
        if (def.bone == rig.ragdoll.head) object->AddComponent<HeadCollision>();
    }

    // A fighter's own limbs pass through each other; only the hinges hold them together.
    for (size_t i = 0; i < ragdoll.bodies.size(); ++i)
        for (size_t j = i + 1; j < ragdoll.bodies.size(); ++j)
            Physics2D::IgnoreCollision(ragdoll.bodies[i]->GetComponent<Collider2D>(),
                                       ragdoll.bodies[j]->GetComponent<Collider2D>());

    // The controller pointer stays null on this path, so callers that build without gameplay must
    // not use it.
    if (!options.gameplay) return ragdoll;
    auto* controller = ragdoll.root->AddComponent<StickmanController>();
    for (size_t i = 0; i < rig.ragdoll.bodies.size(); ++i) {
        const FighterBodyDef& def = rig.ragdoll.bodies[i];
        // Index i names the same part in both lists because the loop above adds exactly one body
        // per rig entry. Each muscle ties a physical body to the animated bone it belongs to.
        controller->muscles.push_back(
            Muscle{ragdoll.bodies[i], skeleton.Bone(def.bone), 0, def.muscleForce, def.angleOffset, nullptr});
    }
    controller->forceVector = rig.ragdoll.forceVector;
    controller->moveDelay = rig.ragdoll.moveDelay;
    controller->rightLeg = ragdoll.Body(rig.ragdoll.rightLeg);
    controller->leftLeg = ragdoll.Body(rig.ragdoll.leftLeg);
    controller->rightArm = ragdoll.Body(rig.ragdoll.rightArm);
    controller->leftArm = ragdoll.Body(rig.ragdoll.leftArm);
    // A name containing "Right" fills the right hand and any other name the left, so a later point
    // of the same side replaces an earlier one. The point's parent must name a bone with a body.
    for (const FighterAttachmentDef& point : rig.ragdoll.handPoints) {
        Transform* hand =
            &Child(*ragdoll.Body(point.parent)->gameObject(), point.name, point.position)->transform();
        (point.name.find("Right") != std::string::npos ? controller->rightHandPoint
                                                       : controller->leftHandPoint) = hand;
    }
    controller->musclePower = tuning.musclePower;
    controller->maxMoveVelocity = tuning.maxMoveVelocity;
    controller->stunThresold = tuning.stunThresold;
    controller->startHP = tuning.startHP;
    controller->jointTorquePerForce = tuning.jointTorquePerForce;
    ragdoll.controller = controller;
    return ragdoll;
}

}  // namespace rb
