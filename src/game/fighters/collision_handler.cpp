/*
 * Turns the physics contacts of one body part into lost health, decals, blood splashes and
 * close-combat hits. New contacts from OnCollisionEnter2D and, during a strike, resting contacts
 * gathered in FixedUpdate both pass through HandleHit. It lets a contact in by collisionRate, the
 * clock that Update advances and the hit paths set back to zero, then sends it to TakeHit,
 * HostileAttack or LocalPunch as speed, team and limb allow. Until SetPlayer has supplied the
 * fighter, a contact can cause damage but no attack.
 */
#include "game/fighters/collision_handler.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/tween.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/body/environment_object.h"
#include "game/body/health_component.h"
#include "game/body/hit_rules.h"
#include "game/body/stickman_controller.h"
#include "game/effects/audio_manager.h"
#include "game/effects/blood_manager.h"
#include "game/effects/effect_manager.h"
#include "game/fighters/player.h"
#include "game/fighters/punch_charge.h"
#include "game/level/events_holder.h"
#include "game/level/level_state.h"

namespace rb {

namespace {
// A hostile fighter's attack lands only when its cooldown clock is past this.
constexpr float kHostileAttackRate = 0.9f;
constexpr float kHostileBlastDelay = 0.01f;
// Rolls from 0 to 9: a missed hostile attack above 6 hurts the user's fighter; a landed punch
// screams above 4.
constexpr int kMissedAttackDamageAbove = 6;
// Rolls 5 to 9 scream, five in ten; for the constant above, rolls 7 to 9 hurt, three in ten.
constexpr int kScreamAbove = 4;
constexpr float kKnockOutSoundDelay = 1.0f;
constexpr float kRecoveryWait = 3.0f;
constexpr float kRecoveryPoll = 0.5f;
constexpr float kRecoveryDuration = 3.0f;
constexpr int kRestVelocity = 10;

// The counter lives as long as the process and is not reset between levels, so later parts
// continue the numbering; the first part gets 1.
int NextPartNumber() {
    static int number = 0;
    return ++number;
}

// The charge of a punch's blast, for its radius and flags; null outside a level.
PunchCharge* PunchBlast(Vec2 point) {
    GameObject* blast = EffectManager::Punch(point);
    return blast ? blast->GetComponent<PunchCharge>() : nullptr;
}
}  // namespace

void CollisionHandler::Start() {
    gameObject()->SetName(gameObject()->name() + " " + std::to_string(NextPartNumber()));
    hp = GetComponent<HealthComponent>();
    for (auto* decals : {&leftDecals, &rightDecals})
        for (SpriteRenderer* decal : *decals) {
            BloodManager::SetColor(decal);
            // Alpha is cleared after the colour is set, so a decal starts invisible whatever alpha
            // that colour carries. List entries must not be null.
            decal->color = decal->color.WithAlpha(0);
        }
}

// The clock starts at zero, so a fresh part ignores contacts until HitRules::kHitRate seconds have
// passed.
void CollisionHandler::Update() {
    collisionRate += Time::deltaTime;
}

// A limb already resting on what it strikes begins no contact: while the strike counts, what it
// touches is hit, under the same rate as a contact that begins.
void CollisionHandler::FixedUpdate() {
    if (collisionRate < HitRules::kHitRate || !StrikesWithThisPart()) return;
    auto* body = GetComponent<Rigidbody2D>();
    if (!body) return;
    body->GetContacts(touching_);
    // The first contact that counts sets collisionRate back to zero, and HandleHit then turns the
    // rest of the list away at its rate check.
    for (const Collision2D& contact : touching_) HandleHit(contact);
}

// The punch thrusts the right arm, a hostile fighter's strike both arms.
bool CollisionHandler::StrikesWithThisPart() const {
    if (!player_ || !player_->Attacking) return false;
    // A hostile fighter strikes with either arm, AI or not; for other teams an AI fighter's arms
    // do not strike here.
    if (player_->Team() == Team::Hostile) return IsRightArm() || IsPart(player_->Ragdoll()->LeftArm());
    return IsRightArm() && !player_->NoobAIBehaviour();
}

void CollisionHandler::OnCollisionEnter2D(const Collision2D& collision) {
    HandleHit(collision);
}

void CollisionHandler::HandleHit(const Collision2D& collision) {
    if (collisionRate < HitRules::kHitRate) return;
    const float speed = collision.relativeVelocity.Magnitude();
    // The side is measured before TakeHit because ShowDecal, called from there, picks its decal
    // list by dir.
    if (speed > HitRules::kSideSpeed) CheckCollisionDirection(collision);
    if (speed > HitRules::kDamageSpeed) TakeHit(collision, speed);
    if (!player_) return;
    const StickmanController* ragdoll = player_->Ragdoll();
    // The rate check at the top is not repeated, so a contact that has just cost this part health
    // can still be its attack. globalRate goes back to zero when a friendly fighter is knocked
    // down or a missed strike's roll succeeds; after other strikes only collisionRate holds the
    // next one back.
    if (player_->Team() == Team::Hostile && player_->Attacking && !ragdoll->IsStuned &&
        !ragdoll->IsDestroyed && player_->globalRate > kHostileAttackRate)
        HostileAttack(collision);
    if (player_->Attacking && IsRightArm() && !player_->NoobAIBehaviour()) LocalPunch(collision);
}

void CollisionHandler::TakeHit(const Collision2D& collision, float speed) {
    const float damage = HitRules::Damage(speed);
    // Health stops at zero: 12 health less 20 damage leaves 0, not -8.
    if (hp) hp->SetValue(std::max(hp->Value() - damage, 0.0f));
    LevelState* level = LevelState::Running();
    // The level total takes the whole damage of the hit, even beyond the health that was left,
    // with the fraction cut off: 7.9 adds 7.
    if (player_ && player_->NoobAIBehaviour() && player_->Team() == Team::Hostile && level)
        level->totalDamage += static_cast<int>(damage);
    // Listeners run after health has dropped, so HeadCollision's check in its handler sees the
    // reduced value. ShowDecal below needs the same order.
    if (onCollision.HasListeners()) onCollision.Invoke(speed);
    EventsHolder::onBodyPartCollicion.Invoke(this, collision);
    ShowDecal();
    CheckOtherCollider(collision);
    collisionRate = 0;
}

void CollisionHandler::HostileAttack(const Collision2D& collision) {
    collisionRate = 0;
    rb::Player* attacker = player_;
    rb::Player* victim = collision.collider->gameObject()->GetComponentInParent<rb::Player>();
    const bool knockedDown = victim && victim->Team() == Team::Friendly;
    if (knockedDown) {
        StickmanController* victimRagdoll = victim->Ragdoll();
        victimRagdoll->IsStuned = true;
        victimRagdoll->Stun();
        Log::Debug("Ударил");
        // The recovery coroutine is started on the victim's ragdoll, which it works on, not on the
        // attacking part.
        victimRagdoll->StartCoroutine(CheckRestoreNoobick(victimRagdoll));
        if (auto* health = victim->GetComponent<HealthComponent>())
            health->SetValue(std::max(
                health->Value() - static_cast<float>(HitRules::PlayerDamage(LevelState::Wave)), 0.0f));
        attacker->globalRate = 0;
    }
    // The delayed call outlives this contact, so it captures the point by value and the attacker
    // through a Ref that it tests before use.
    const Vec2 point = collision.GetContact(0).point;
    Ref<rb::Player> attackerRef(attacker);
    // Only a strike that met no fighter at all may still hurt the user through its blast.
    const bool missed = victim == nullptr;
    Tweens::DelayedCall(kHostileBlastDelay, [attackerRef, point, missed] {
        PunchCharge* blast = PunchBlast(point);
        if (blast && attackerRef) blast->layerMask = attackerRef->attackingMask;
        EffectManager::PunchEffect(point);
        // The roll is made only after a miss. When it succeeds, the attacker's cooldown restarts
        // here, as it does above for a knock-down.
        if (missed && Random::Range(0, 10) > kMissedAttackDamageAbove) {
            if (blast) blast->playerDamage = true;
            if (attackerRef) attackerRef->globalRate = 0;
        }
    });
}

void CollisionHandler::LocalPunch(const Collision2D& collision) {
    collisionRate = 0;
    const int roll = Random::Range(0, 10);
    const Vec2 point = collision.GetContact(0).point;
    EffectManager::PunchEffect(point);
    PunchCharge* blast = PunchBlast(point);
    if (blast) blast->radius = player_->punchPower;
    // Scenery without a rigidbody leaves target null; the punch then still makes its effect and
    // blast.
    Rigidbody2D* otherBody = collision.rigidbody;
    rb::Player* target = otherBody ? otherBody->gameObject()->GetComponentInParent<rb::Player>() : nullptr;
    if (target) {
        target->Ragdoll()->Stun();
        if (target->NoobAIBehaviour()) {
            // One punch finishes an AI fighter, while others are only stunned. With IsDestroyed
            // set, HeadCollision will not announce the same defeat again when the head's health
            // runs out.
            target->Ragdoll()->IsDestroyed = true;
            EventsHolder::onStickmanDestroyed.Invoke(target);
            Ref<rb::Player> puncher(player_);
            Tweens::DelayedCall(kKnockOutSoundDelay, [puncher] {
                if (puncher && AudioManager::Instance) AudioManager::Instance->NoobVShoke(*puncher->Hip());
            });
            if (Random::Range(0, 10) > kScreamAbove && AudioManager::Instance)
                AudioManager::Instance->Screem(*target->Hip());
        }
    }
    // A critical punch replaces the punchPower radius set above with critPower, so this must come
    // after it.
    if (HitRules::IsCritical(roll)) {
        if (blast) {
            blast->spawnEffect = true;
            blast->radius = player_->critPower;
        }
        Log::Debug("CRIT !!!");
        if (target) EventsHolder::onCritPunch.Invoke(target);
    }
}

// Reads player_ without a test; callers must have checked it first.
bool CollisionHandler::IsRightArm() const {
    return IsPart(player_->Ragdoll()->RightArm());
}

bool CollisionHandler::IsPart(const Rigidbody2D* limb) const {
    return limb && limb->gameObject() == gameObject();
}

void CollisionHandler::CheckCollisionDirection(const Collision2D& collision) {
    if (!damageDirection) return;
    const Vec2 normal = collision.GetContact(0).normal;
    // The rotation is set from the contact normal and read back as a local angle, which makes it
    // relative to the parent transform. A local angle of -30 wraps to 330; with an angleOffset of
    // 90 the sum is 420, and the subtraction below brings it to 60.
    damageDirection->SetRotation(HitRules::HitAngle(normal));
    float e = Mathf::Repeat(damageDirection->localRotation(), 360.0f) + static_cast<float>(angleOffset);
    if (e > 360) e -= 360;
    // An angle that fits no side leaves dir as the last classified hit set it.
    if (auto side = HitRules::ClassifySide(e)) dir = *side;
}

void CollisionHandler::ShowDecal() {
    if (leftDecals.empty() || !hp) return;
    const std::vector<SpriteRenderer*>* decals = dir == CollisionDir::Left    ? &leftDecals
                                                 : dir == CollisionDir::Right ? &rightDecals
                                                                              : nullptr;
    if (!decals) return;
    // Passing the list size lets the rule choose an index that fits; no result leaves the decals
    // as they are.
    if (auto fade = HitRules::Decal(hp->Value(), hp->MaxValue(), decals->size())) {
        SpriteRenderer* decal = (*decals)[fade->index];
        decal->color = decal->color.WithAlpha(fade->opacity);
    }
}

void CollisionHandler::CheckOtherCollider(const Collision2D& collision) {
    auto* surface = collision.collider->gameObject()->GetComponent<EnvironmentObject>();
    if (!surface) return;
    const Vec2 contact = collision.GetContact(0).point;
    if (!surface->AvailableSpace(contact)) return;
    // A surface may fix either coordinate of its splashes. With PosY at 2 and no PosX, a contact
    // at (5, 2.1) puts the splash at (5, 2).
    const Vec2 at{surface->PosX().value_or(contact.x), surface->PosY().value_or(contact.y)};
    if (GameObject* splash = BloodManager::SpawnSplash(at, static_cast<float>(surface->Angle())))
        surface->AddSplash(splash);
}

// Both bodies hear of a break; the part dies only when the broken joint was its own, not when
// a limb hanging from it came off.
void CollisionHandler::OnJointBreak2D(Joint2D& joint) {
    if (joint.gameObject() != gameObject()) return;
    if (hp) hp->SetValue(0);
    if (LevelState* level = LevelState::Running()) ++level->countParts;
}

// Waits three seconds, then looks at the speed every half second. A body that slows to 10 or less
// at 3.2 seconds is therefore released at 3.5. Clearing IsStuned lets the fighter attack again
// while its muscles regain force.
Routine CollisionHandler::CheckRestoreNoobick(StickmanController* ragdoll) {
    co_await Wait(kRecoveryWait);
    while (ragdoll->Velocity() > kRestVelocity) co_await Wait(kRecoveryPoll);
    ragdoll->IsStuned = false;
    ragdoll->RestoreMuscleForce(kRecoveryDuration);
}

}  // namespace rb
