/*
 * Turns rig data into live objects under a parent. Bones come first, then the weapon holders on
 * them, then the animator that is given both to pose, and last the arm IK, which needs the
 * animator and the finished bones.
 */
#include "content/fighter/fighter_rig_builder.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace rb {

namespace {

GameObject* Hang(GameObject& parent, const std::string& name, Vec2 position, float rotation = 0) {
    GameObject* object = parent.scene().CreateObject(name, &parent.transform());
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalRotation(rotation);
    return object;
}

}  // namespace

// Searches by object name. Weapon holders and IK targets are not in the list, so their names give
// null here.
Transform* FighterSkeleton::Bone(const std::string& name) const {
    for (Transform* bone : bones)
        if (bone->gameObject()->name() == name) return bone;
    return nullptr;
}

FighterSkeleton BuildAnimatedSkeleton(GameObject& parent, const FighterRig& rig,
                                      std::shared_ptr<const AnimatorController> controller) {
    FighterSkeleton skeleton;
    skeleton.root = Hang(parent, kSkeletonObjectName, {});
    for (const FighterBoneDef& def : rig.bones) {
        // The parent is used without a null test, so the rig must list parents before children, as
        // FighterRig::FromJson enforces.
        Transform* boneParent = def.parent.empty() ? &skeleton.root->transform() : skeleton.Bone(def.parent);
        skeleton.bones.push_back(
            &Hang(*boneParent->gameObject(), def.name, def.position, def.rotation)->transform());
    }
    // Names used by holders and arm IK may still be unknown at this point, so they are tested
    // here.
    auto bone = [&](const std::string& name) {
        Transform* found = skeleton.Bone(name);
        if (!found) throw std::runtime_error("rig: no bone \"" + name + "\" to hang things on");
        return found;
    };
    // The holders are posed with the bones, so a mirrored pose turns the weapons' tilt too.
    std::vector<Transform*> posed = skeleton.bones;
    for (const FighterAttachmentDef& holder : rig.weaponHolders) {
        // A name containing "Right" fills the right slot and any other name the left one; a second
        // holder for the same side replaces the pointer, though both are posed.
        Transform* t =
            &Hang(*bone(holder.parent)->gameObject(), holder.name, holder.position, holder.rotation)
                 ->transform();
        (holder.name.find("Right") != std::string::npos ? skeleton.rightWeapon : skeleton.leftWeapon) = t;
        posed.push_back(t);
    }

    skeleton.animator = skeleton.root->AddComponent<Animator>();
    // Must follow the holder loop, since the list of posed transforms is moved away here.
    skeleton.animator->SetController(std::move(controller), std::move(posed));
    for (const FighterArmIkDef& def : rig.armIk) {
        // The target hangs at the origin of its own parent object, so it can be moved away from
        // the hand and returned to rest by zeroing its local position.
        GameObject* ikParent = Hang(*bone(def.parent)->gameObject(), def.name, def.position);
        Transform* target = &Hang(*ikParent, def.target, {})->transform();
        (def.name.find("Right") != std::string::npos ? skeleton.rightArmIK : skeleton.leftArmIK) = target;
        Transform* lower = bone(def.lower);
        // Found whenever the lookup above succeeded, since the skeleton's bones carry the rig's
        // names.
        const FighterBoneDef* lowerDef = rig.FindBone(def.lower);
        skeleton.animator->AddArmIk({bone(def.upper), lower, target, &ikParent->transform(), lowerDef->length,
                                     def.weightParameter, def.bend});
    }
    return skeleton;
}

}  // namespace rb
