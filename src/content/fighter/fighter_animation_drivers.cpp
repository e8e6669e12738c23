/*
 * Adds the two animation components to a built fighter and hands them its weapons, its arm IK and
 * the attack tuning. Tuning() reads the asset file once, and fighters made afterwards share those
 * values.
 */
#include "content/fighter/fighter_animation_drivers.h"

#include "content/assets/asset_loader.h"
#include "engine/animation/animation_json.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/animation/animation_handler.h"
#include "game/animation/noob_animation_handler.h"

namespace rb {

namespace {

struct NoobAnimationTuning {
    float attackRate = 1.5f;
    AnimationCurve angleToTimeCurve;
};

const NoobAnimationTuning& Tuning() {
    static const NoobAnimationTuning tuning = [] {
        // The default rate comes from the struct's own initialiser, so 1.5 is written in one
        // place; the curve's keys are given no default.
        const NoobAnimationTuning defaults;
        nlohmann::json j = LoadJsonAsset("animation/noob_animation.json",
                                         {{"/attackRate", NumberRule::Above(0), defaults.attackRate},
                                          {"/angleToTimeCurve/keys/*", NumberRule::Finite(), std::nullopt}});
        return NoobAnimationTuning{j.at("attackRate").get<float>(), CurveFromJson(j.at("angleToTimeCurve"))};
    }();
    return tuning;
}

}  // namespace

FighterAnimationDrivers AddAnimationDrivers(const FighterSkeleton& skeleton) {
    // The drivers look their animator and fighter up when they wake, after their values are in.
    Scene::CreationBatch batch(skeleton.root->scene());
    // `batch` lives until the function returns, so the fields below are set before either
    // component wakes. Without it, AddComponent could wake a driver while its weapons and curve
    // are still unset.
    FighterAnimationDrivers drivers;
    drivers.handler = skeleton.root->AddComponent<AnimationHandler>();
    drivers.handler->rightWeapon = skeleton.rightWeapon;
    drivers.handler->leftWeapon = skeleton.leftWeapon;
    drivers.handler->rightArmIK = skeleton.rightArmIK;
    drivers.handler->leftArmIK = skeleton.leftArmIK;
    drivers.noobAnimations = skeleton.root->AddComponent<NoobAnimationHandler>();
    drivers.noobAnimations->attackRate = Tuning().attackRate;
    drivers.noobAnimations->angleToTimeCurve = Tuning().angleToTimeCurve;
    return drivers;
}

}  // namespace rb
