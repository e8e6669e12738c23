#pragma once
// The Box2D world of one scene, made on first use. Each fixed step: make pending colliders and
// joints, teleport bodies whose Transform moved, sweep fast bodies against tunnelling, step, write
// poses back, break overloaded joints, then deliver contact, trigger and break calls. Box2D's own
// callbacks only record; nothing reaches gameplay from inside the step. The passes look only at
// bodies that may be awake and at what changed: most debris of a level sleeps.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/raycast_hit2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/slot_list.h"

class b2Body;
class b2Contact;
class b2Fixture;
class b2Joint;
class b2World;

namespace rb {

class Joint2D;
class QueryShape;
class Scene;

class PhysicsWorld : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    static PhysicsWorld& Of(Scene& scene);
    static PhysicsWorld* Find(const Scene& scene);

    void FixedStep(float dt) override;
    // Bodies are drawn between their poses of the last two steps, so motion looks smooth when the
    // display runs faster than the physics; the simulation itself never sees those poses.
    void BeforeDraw(float stepFraction) override;
    // While set, pictures show these poses instead of the simulation's (a replay drawn from a
    // buffer): it is asked for every moving body before drawing; false leaves the body as it is.
    using ShownPose = std::function<bool(const Rigidbody2D&, Vec2& position, float& degrees)>;
    void ShowPosesInstead(ShownPose pose) { shownPose_ = std::move(pose); }
    void AfterDraw() override;
    // Makes pending colliders, joints and masses now; queries and reads run it first, but not
    // while a PhysicsOnlooker watches.
    void Flush();

    Scene& scene() const { return scene_; }
    b2World& b2world() { return *world_; }
    // Static body at the origin that joints without a connected body hold on to.
    b2Body* groundBody() const { return ground_; }
    // 1 / length of the last step, to turn joint impulses into forces.
    float lastInvDt() const { return lastInvDt_; }

    // Every body of the scene, in no fixed order; it changes only as bodies are made and destroyed.
    const std::vector<Rigidbody2D*>& bodies() const { return bodies_; }

    // Queries; see Physics2D. Results are sorted by distance and hold one hit per collider.
    std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask);
    std::vector<RaycastHit2D> ShapeCastAll(const QueryShape& shape, Vec2 direction, float distance,
                                           uint32_t layerMask);
    std::vector<Collider2D*> OverlapAll(const QueryShape& shape, uint32_t layerMask);

    // Whether two colliders may touch at all: layers, pairwise ignores, same body.
    static bool MayTouch(const Collider2D& a, const Collider2D& b);
    static bool IsIgnoredPair(const Collider2D& a, const Collider2D& b);
    void SetIgnored(Collider2D& a, Collider2D& b, bool ignore);

    // What the last step did, for reports and benchmarks.
    struct StepStats {
        int sweptBodies = 0;
        int heldBackBodies = 0;
        int deliveredCalls = 0;
        // Wall-clock cost of the step up to the delivery of its calls.
        float milliseconds = 0;
        // Pairs of shapes close enough to be checked, after the step: what the solver's work grows
        // with, and the same on every run and machine.
        int contacts = 0;
    };
    const StepStats& lastStepStats() const { return stats_; }

    // FNV-1a over the bits of every body's position, angle and velocities, in the order the bodies
    // joined the world: two runs agree on it only where their simulations agree exactly. A scene
    // without physics hashes as a world without bodies.
    uint64_t StateHash() const;
    static uint64_t StateHash(const Scene& scene);

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    friend class Joint2D;
    class Callbacks;

    struct Pair {
        Ref<Collider2D> a, b;
        int touching = 0;
        int64_t enteredStep = -1;
        bool exitPending = false;
    };
    struct Event {
        enum class Kind { CollisionEnter, CollisionExit, TriggerEnter, TriggerStay, TriggerExit, JointBreak };
        Kind kind;
        Ref<Collider2D> a, b;
        // Collision enter only: seen from A, the normal points from A to B and velocities are B's
        // relative to A.
        int count = 0;
        Vec2 normal;
        Vec2 points[Collision2D::kMaxContacts];
        float separations[Collision2D::kMaxContacts] = {};
        Vec2 relativeVelocities[Collision2D::kMaxContacts];
        Ref<Joint2D> joint;
        Ref<Rigidbody2D> bodyA, bodyB;
    };

    // Lists with swap removal; each item remembers its slot.
    template <typename T>
    static void List(std::vector<T*>& list, T& item);
    template <typename T>
    static void Unlist(std::vector<T*>& list, T& item);
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void AddJoint(Joint2D& joint);
    void RemoveJoint(Joint2D& joint);
    void QueueRebuild(Collider2D& collider);
    void QueueRebuild(Joint2D& joint);
    void QueueMass(Rigidbody2D& body);
    // Bookkeeping that lets the passes skip what sleeps and what stands still. Every body Box2D may
    // have woken since the last step must be noted here: the step itself finds the ones it wakes.
    void NoteAwake(Rigidbody2D& body) {
        if (awake_.Has(body)) return;
        awake_.Add(body);
        fresh_.Add(body);
    }
    void NoteAwake(b2Body* body);
    void BodyMoved(Rigidbody2D& body) {
        if (&body != posing_) movedBodies_.Add(body);
    }
    void ColliderMoved(Collider2D& collider);
    void MoveRequested(Rigidbody2D& body) { moveRequests_.Add(body); }
    // Adds the bodies woken by the step to the awake ones, and lets those that sleep now rest.
    void FindAwakeAfterStep();
    // In strict runs, that no awake body is missing from the awake list.
    void CheckAwakeList() const;
    // The bodies of several lists, each once.
    template <typename Each>
    void ForEachListed(std::initializer_list<const std::vector<Rigidbody2D*>*> lists, Each each);
    void SyncCollider(Collider2D& collider, bool refilterAll);
    void UpdateNesting(Rigidbody2D& body);

    void SyncFromTransforms(float dt);
    void SweepFastBodies(float dt);
    void RestoreAfterStep(float dt);
    void WriteBackPoses();
    void RecordPosesBeforeStep();
    // Bodies whose Transform shows their own body, parents first; `stepped` keeps those that moved
    // in the last step.
    void CollectShownBodies(bool stepped);
    // Puts the pose on the body's Transform as if the physics had written it there.
    void ShowPose(Rigidbody2D& rb, Vec2 position, float degrees);
    void BreakOverloadedJoints(float dt);
    void QueueTriggerStays();
    void FinishPendingExits();
    void OrderStepEvents();

    // Contact bookkeeping, called from Box2D's callbacks and from fixture removal.
    void ContactBegan(b2Fixture* fa, b2Fixture* fb, const b2Contact* contact);
    void ContactEnded(b2Fixture* fa, b2Fixture* fb);
    void FixtureGone(b2Fixture* fixture);
    void JointGone(b2Joint* joint);
    // Contacts of the body touching now; see Rigidbody2D::GetContacts.
    void TouchingContacts(const b2Body& body, std::vector<Collision2D>& contacts);
    // Points, normal and velocities of a touching contact into a collision event; `held` is what the
    // sweep held back from B relative to A.
    static void MeasureContact(Event& e, const b2Contact& contact, Vec2 held);
    // Delivers queued calls; calls queued meanwhile are delivered in the same pass.
    void DeliverEvents();
    void Deliver(const Event& event);
    // Velocity the sweep against tunnelling held back from the collider's body this step.
    static Vec2 HeldBySweep(const Collider2D& collider);
    static Collision2D MakeRecord(const Event& e, Collider2D& self, Collider2D& other, bool selfIsA);

    Scene& scene_;
    std::unique_ptr<Callbacks> callbacks_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;

    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Joint2D*> joints_;
    std::vector<Ref<Collider2D>> pendingColliders_;
    std::vector<Ref<Joint2D>> pendingJoints_;
    std::vector<Ref<Rigidbody2D>> pendingMass_;
    std::vector<Rigidbody2D*> writeOrder_;
    std::vector<Rigidbody2D*> interpolated_;
    // Every awake body, and some that went to sleep since the last step.
    SlotList<Rigidbody2D, &Rigidbody2D::awakeSlot_> awake_;
    // Those that joined it since the last step: only they can have a sleeping body touching or
    // joined to them, which the step then wakes.
    SlotList<Rigidbody2D, &Rigidbody2D::freshSlot_> fresh_;
    SlotList<Rigidbody2D, &Rigidbody2D::movedSlot_> movedBodies_;
    SlotList<Rigidbody2D, &Rigidbody2D::moveSlot_> moveRequests_;
    // Bodies below another Transform: a parent may carry them, asleep or not.
    SlotList<Rigidbody2D, &Rigidbody2D::nestedSlot_> nested_;
    // Bodies that fell asleep in a step and were not shown since: their Transform may lag a step.
    SlotList<Rigidbody2D, &Rigidbody2D::restingSlot_> resting_;
    SlotList<Collider2D, &Collider2D::movedSlot_> movedColliders_;
    SlotList<Collider2D, &Collider2D::followingSlot_> following_;
    // Scratch of the step's passes.
    std::vector<Rigidbody2D*> stepBodies_, requests_, moving_, held_;
    std::vector<Collider2D*> stepColliders_;
    std::vector<b2Fixture*> pathFixtures_;
    uint64_t visits_ = 0;
    // The body whose pose ShowPose puts on its Transform at the moment.
    const Rigidbody2D* posing_ = nullptr;
    ShownPose shownPose_;

    std::unordered_map<uint64_t, Pair> collisionPairs_;
    std::unordered_map<uint64_t, Pair> triggerPairs_;
    std::vector<uint64_t> stayKeys_;  // scratch of QueueTriggerStays
    // Keys of pairs whose exit waits, and whether they are trigger pairs.
    std::vector<std::pair<uint64_t, bool>> pendingExitKeys_;
    // While shapes are rebuilt, contacts that end may come back at once: their exits wait a step.
    bool rebuilding_ = false;
    std::vector<Event> events_;
    bool delivering_ = false;

    float lastInvDt_ = 0;
    int64_t steps_ = 0;
    uint64_t bodiesJoined_ = 0;
    uint64_t matrixVersion_ = 0;
    StepStats stats_;
};

}  // namespace rb
