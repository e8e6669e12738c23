// Physics step of a busy fight scene through our layer and straight on Box2D, and the terrain
// chunk collider. Figures are medians of repetitions; the ratio of the two steps is the layer's cost.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/capsule_collider2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tilemap/tilemap.h"
#include "engine/tilemap/tilemap_collider2d.h"

namespace rb {
namespace {

// Measures physics through the engine's layer and on plain Box2D in matching scenes. OursFight and
// RawFight offer the same calls, so the templates RunPile, RunScale and RunBlast can drive either
// one; a method that a template needs must exist in both. A fight is filled first and stepped
// afterwards, and its step counter feeds the pose its ragdolls follow. The tunnelling runs build
// small worlds of their own, and Chunk holds a tile map whose collider is rebuilt inside a scene
// step.
constexpr float kStep = 0.02f;
constexpr int kRagdolls = 16;
constexpr int kPileSide = 53;  // 2,809 boxes
constexpr int kWarmUpSteps = 50;
constexpr int kTimedSteps = 200;
constexpr float kBoneMass = 3;
constexpr float kLimit = 45;
constexpr int kFloorCells = 250;  // from x = -100

// Twelve bones of a fighter about two cells tall, hip at the origin.
struct BoneSpec {
    Vec2 position;
    Vec2 size;  // vertical capsule
    int parent;
    // Joint position relative to the hip, like `position`, not to the bone.
    Vec2 anchor;
};
// Parents must stand before their children, because AddRagdoll looks a parent up among the bones
// it has already made. Step relies on the row count to tell which bone an index means.
const BoneSpec kBones[] = {
    {{0, 0}, {0.3f, 0.35f}, -1, {}},                     // pelvis
    {{0, 0.3f}, {0.3f, 0.35f}, 0, {0, 0.15f}},           // belly
    {{0, 0.65f}, {0.35f, 0.45f}, 1, {0, 0.45f}},         // chest
    {{0, 1.1f}, {0.35f, 0.4f}, 2, {0, 0.9f}},            // head
    {{-0.25f, 0.6f}, {0.15f, 0.4f}, 2, {-0.25f, 0.8f}},  // upper arms, forearms
    {{-0.25f, 0.25f}, {0.13f, 0.4f}, 4, {-0.25f, 0.42f}},
    {{0.25f, 0.6f}, {0.15f, 0.4f}, 2, {0.25f, 0.8f}},
    {{0.25f, 0.25f}, {0.13f, 0.4f}, 6, {0.25f, 0.42f}},
    {{-0.1f, -0.35f}, {0.16f, 0.45f}, 0, {-0.1f, -0.15f}},  // thighs, shins
    {{-0.1f, -0.75f}, {0.14f, 0.45f}, 8, {-0.1f, -0.55f}},
    {{0.1f, -0.35f}, {0.16f, 0.45f}, 0, {0.1f, -0.15f}},
    {{0.1f, -0.75f}, {0.14f, 0.45f}, 10, {0.1f, -0.55f}},
};

// The lowest capsule ends 0.975 below the hip (0.75 + 0.45 / 2), so a hip 1 above a surface starts
// the feet just clear of it. Ragdoll 2 starts at (-3.6, 1), ragdoll 3 at (19, 54), over a pile
// whose top is at 53.
Vec2 RagdollHip(int i) {
    // Half stand on the floor beside the pile, half on top of it.
    return i % 2 == 0 ? Vec2{-2.0f - static_cast<float>(i) * 0.8f, 1.0f}
                      : Vec2{10.0f + static_cast<float>(i) * 3.0f, static_cast<float>(kPileSide) + 1.0f};
}
// Fills the square row by row from the bottom, neighbours touching: box 0 is at (10.5, 0.5) and
// box 53 begins the second row at (10.5, 1.5).
Vec2 PileBox(int i) {
    return {10.5f + static_cast<float>(i % kPileSide), 0.5f + static_cast<float>(i / kPileSide)};
}
// The pose the muscles steer to: a slow sway, different per bone.
float PoseAngle(int bone, int step) {
    // The sine takes radians, so one sway lasts about 126 steps, or 2.5 s. Targets stay within 20
    // degrees of upright, which keeps those of two jointed bones at most 40 apart, inside the 45
    // degree limit.
    return 20.0f * std::sin(0.05f * static_cast<float>(step) + bone);
}
// Turns the angle error into degrees per second, five times the gap: 10 degrees short gives 50.
// The clamp takes hold from a gap of 120 degrees.
float MuscleSpeed(float angle, float target) {
    return Mathf::Clamp((target - angle) * 5.0f, -600.0f, 600.0f);
}

// The stadium CapsuleCollider2D makes: eight corners, four per cap.
std::vector<b2Vec2> Stadium(Vec2 size) {
    const float r = size.x / 2, half = std::max(0.0f, size.y / 2 - r);
    std::vector<b2Vec2> corners;
    for (int cap = 0; cap < 2; ++cap) {
        const float side = cap == 0 ? 1.0f : -1.0f;
        for (int i = 0; i < 4; ++i) {
            // The angles -90, -30, 30 and 90 degrees walk one cap from side to side, and the
            // second cap mirrors both axes, so the corners run counter-clockwise round the shape.
            // Eight is also Box2D's default limit for a polygon's vertices.
            const float a = (-90.0f + 60.0f * static_cast<float>(i)) * Mathf::Deg2Rad;
            corners.push_back({side * -std::sin(a) * r, side * (half + std::cos(a) * r)});
        }
    }
    return corners;
}

// Time, physics settings and the log level are shared by the whole process, so a scene on the
// layer starts by setting them again; otherwise an earlier benchmark's values, such as zero
// gravity, could carry over.
void ResetEngine() {
    Time::Reset();
    Time::fixedDeltaTime = kStep;
    Physics2D::ResetSettings();
    Log::SetMinimumLevel(LogLevel::Warning);
}

// A fight scene through our layer: a tile floor, debris boxes, ragdolls steered by their muscles.
struct OursFight {
    std::unique_ptr<Scene> scene;
    std::vector<Rigidbody2D*> bones;
    std::vector<HingeJoint2D*> hinges;
    int steps = 0;

    explicit OursFight(int floorCells = kFloorCells) {
        ResetEngine();
        scene = std::make_unique<Scene>("bench");
        Scene::SetActive(scene.get());
        GameObject* floor = scene->CreateObject("floor");
        floor->transform().SetPosition({-100, -2});
        auto* tiles = floor->AddComponent<Tilemap>();
        for (int x = 0; x < floorCells; ++x)
            for (int y = 0; y < 2; ++y) tiles->SetTile({x, y}, 0);
        floor->AddComponent<TilemapCollider2D>();
    }
    Rigidbody2D* AddDebris(Vec2 position) {
        GameObject* box = scene->CreateObject("debris");
        box->transform().SetPosition(position);
        box->AddComponent<BoxCollider2D>();
        return box->AddComponent<Rigidbody2D>();
    }
    void AddWall(Vec2 center, Vec2 size) {
        GameObject* wall = scene->CreateObject("wall");
        wall->transform().SetPosition(center);
        wall->AddComponent<BoxCollider2D>()->SetSize(size);
    }
    void AddRagdoll(Vec2 hip) {
        // Just this ragdoll's bones: parent indices count from its own pelvis, not from the start
        // of `bones`.
        std::vector<Rigidbody2D*> own;
        for (const BoneSpec& boneDef : kBones) {
            GameObject* bone = scene->CreateObject("bone");
            bone->transform().SetPosition(hip + boneDef.position);
            auto* body = bone->AddComponent<Rigidbody2D>();
            body->SetMass(kBoneMass);
            bone->AddComponent<CapsuleCollider2D>()->SetSize(boneDef.size);
            if (boneDef.parent >= 0) {
                auto* hinge = bone->AddComponent<HingeJoint2D>();
                hinge->SetConnectedBody(own[static_cast<size_t>(boneDef.parent)]);
                // Moves the anchor into the bone's own space. Bones start unrotated, so a
                // subtraction is enough: the belly's is (0, 0.15) - (0, 0.3) = (0, -0.15).
                hinge->SetAnchor(boneDef.anchor - boneDef.position);
                hinge->SetUseLimits(true);
                hinge->SetLimits({-kLimit, kLimit});
                hinges.push_back(hinge);
            }
            own.push_back(body);
        }
        bones.insert(bones.end(), own.begin(), own.end());
    }
    void Step() {
        for (size_t b = 0; b < bones.size(); ++b) {
            // Ragdolls are appended whole, twelve bones at a time, so the remainder is the row in
            // kBones: index 14 is the second ragdoll's chest.
            const int bone = static_cast<int>(b % std::size(kBones));
            bones[b]->SetAngularVelocity(MuscleSpeed(bones[b]->rotation(), PoseAngle(bone, steps)));
        }
        scene->FixedStep(kStep);
        ++steps;
    }
    // Carries both anchors of a hinge into world space and measures the distance between them,
    // which is near zero while the joint holds. Without hinges the result is 0.
    float WorstJointGap() const {
        float worst = 0;
        for (const HingeJoint2D* hinge : hinges)
            worst = std::max(
                worst,
                Vec2::Distance(hinge->transform().TransformPoint(hinge->anchor()),
                               hinge->connectedBody()->transform().TransformPoint(hinge->connectedAnchor())));
        return worst;
    }
    int AwakeBodies() const {
        int awake = 0;
        for (const Rigidbody2D* body : PhysicsWorld::Of(*scene).bodies()) awake += body->IsAwake();
        return awake;
    }
    int Contacts() const { return PhysicsWorld::Of(*scene).b2world().GetContactCount(); }
};

// The same scene on Box2D alone, with or without its continuous collision.
struct RawFight {
    b2World world{{0, -9.81f}};
    std::vector<b2Body*> bones;
    int steps = 0;

    explicit RawFight(bool continuous, int floorCells = kFloorCells) {
        world.SetContinuousPhysics(continuous);
        const float halfFloor = static_cast<float>(floorCells) / 2;
        b2BodyDef floorDef;
        // Box2D places a box by its centre: 250 cells give x = 25 and y = -1, so the slab covers x
        // from -100 to 150 and y from -2 to 0, the same area as the tiles in OursFight.
        floorDef.position.Set(-100 + halfFloor, -2 + 1);
        b2PolygonShape floorShape;
        floorShape.SetAsBox(halfFloor, 1);
        world.CreateBody(&floorDef)->CreateFixture(&floorShape, 0);
    }
    b2Body* AddDebris(Vec2 position, bool bullet = false) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(position.x, position.y);
        def.angularDamping = 0.05f;
        def.bullet = bullet;
        b2PolygonShape box;
        box.SetAsBox(0.5f, 0.5f);
        b2Body* body = world.CreateBody(&def);
        body->CreateFixture(&box, 1);
        return body;
    }
    void AddWall(Vec2 center, Vec2 size) {
        b2BodyDef def;
        def.position.Set(center.x, center.y);
        b2PolygonShape box;
        box.SetAsBox(size.x / 2, size.y / 2);
        world.CreateBody(&def)->CreateFixture(&box, 0);
    }
    void AddRagdoll(Vec2 hip) {
        std::vector<b2Body*> own;
        for (const BoneSpec& boneDef : kBones) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            Vec2 p = hip + boneDef.position;
            def.position.Set(p.x, p.y);
            def.angularDamping = 0.05f;
            b2Body* body = world.CreateBody(&def);
            std::vector<b2Vec2> corners = Stadium(boneDef.size);
            b2PolygonShape shape;
            shape.Set(corners.data(), static_cast<int32>(corners.size()));
            body->CreateFixture(&shape, 1);
            b2MassData mass;
            body->GetMassData(&mass);
            // Density 1 gave the shape a provisional mass. Inertia grows in proportion to mass, so
            // scaling it by the same factor keeps the mass distribution; a provisional 0.1 would
            // be scaled by 30.
            const float scale = kBoneMass / mass.mass;
            mass.mass = kBoneMass;
            mass.I *= scale;
            body->SetMassData(&mass);
            if (boneDef.parent >= 0) {
                b2RevoluteJointDef joint;
                Vec2 a = hip + boneDef.anchor;
                // Initialize takes a world point and works out both local anchors and the rest
                // angle from where the bodies are now, so both must already be in place.
                joint.Initialize(own[static_cast<size_t>(boneDef.parent)], body, {a.x, a.y});
                joint.enableLimit = true;
                joint.lowerAngle = -kLimit * Mathf::Deg2Rad;
                joint.upperAngle = kLimit * Mathf::Deg2Rad;
                world.CreateJoint(&joint);
            }
            own.push_back(body);
        }
        bones.insert(bones.end(), own.begin(), own.end());
    }
    void Step() {
        for (size_t b = 0; b < bones.size(); ++b) {
            const int bone = static_cast<int>(b % std::size(kBones));
            // Box2D's angles are in radians and the muscle formula's in degrees, hence the
            // conversion here and back again below.
            const float angle = bones[b]->GetAngle() * Mathf::Rad2Deg;
            bones[b]->SetAngularVelocity(MuscleSpeed(angle, PoseAngle(bone, steps)) * Mathf::Deg2Rad);
        }
        world.Step(kStep, 8, 3);
        ++steps;
    }
    float WorstJointGap() {
        float worst = 0;
        for (b2Joint* j = world.GetJointList(); j; j = j->GetNext())
            worst = std::max(worst, (j->GetAnchorA() - j->GetAnchorB()).Length());
        return worst;
    }
    int AwakeBodies() {
        int awake = 0;
        for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext())
            awake += body->GetType() != b2_staticBody && body->IsAwake();
        return awake;
    }
    int Contacts() const { return world.GetContactCount(); }
};

// Runs the warm-up before the timed loop, so that building the scene and its first settling stay
// out of the figure. The joint gap is read once, after the last step, and is not a maximum over
// the run.
template <typename Fight>
void RunPile(benchmark::State& state, Fight& fight) {
    for (int i = 0; i < kPileSide * kPileSide; ++i) fight.AddDebris(PileBox(i));
    for (int r = 0; r < kRagdolls; ++r) fight.AddRagdoll(RagdollHip(r));
    for (int i = 0; i < kWarmUpSteps; ++i) fight.Step();
    for (auto _ : state) fight.Step();
    state.counters["joint_gap_max"] = fight.WorstJointGap();
}

void PhysicsStepOurs(benchmark::State& state) {
    OursFight fight;
    RunPile(state, fight);
    state.counters["swept"] = PhysicsWorld::Find(*fight.scene)->lastStepStats().sweptBodies;
}
BENCHMARK(PhysicsStepOurs)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kTimedSteps)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The argument switches Box2D's continuous collision on.
void PhysicsStepRawBox2D(benchmark::State& state) {
    RawFight fight(state.range(0) != 0);
    RunPile(state, fight);
}
BENCHMARK(PhysicsStepRawBox2D)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kTimedSteps)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The layer's cost as the scene grows: F fighters among B debris boxes in stacks of ten, apart, so
// that the stacks no fighter stands on fall asleep, as most of a level's debris does. Half the
// fighters stand on the floor, half on every fourth stack. Arguments: fighters, boxes.
constexpr int kStackHeight = 10;
constexpr float kStackPitch = 1.5f;
constexpr int kScaleWarmUpSteps = 200;  // the stacks settle and sleep after about 150
constexpr int kScaleTimedSteps = 200;

// Unit boxes at a pitch of 1.5 leave a gap of 0.5, so neighbouring stacks start without contact.
// Box 23 is the fourth box of stack 2, at (13.5, 3.5).
Vec2 StackedBox(int i) {
    return {10.5f + kStackPitch * static_cast<float>(i / kStackHeight),
            0.5f + static_cast<float>(i % kStackHeight)};
}
// An odd fighter's x has to match StackedBox's for stack 4 * (i / 2): fighter 3 starts at 16.5,
// over stack 4, its hip 1 above the top box.
Vec2 ScaleFighterHip(int i) {
    return i % 2 == 0 ? Vec2{-2.0f - static_cast<float>(i) * 0.8f, 1.0f}
                      : Vec2{10.5f + 4 * kStackPitch * static_cast<float>(i / 2),
                             static_cast<float>(kStackHeight) + 1.0f};
}
// Adds one pitch of floor per stack: 1,000 boxes make 100 stacks and 300 cells, a floor from -100
// to 200 with the last stack at 159.
int ScaleFloorCells(int boxes) {
    return 150 + static_cast<int>(kStackPitch * static_cast<float>(boxes / kStackHeight));
}

template <typename Fight>
void RunScale(benchmark::State& state, Fight& fight) {
    const int fighters = static_cast<int>(state.range(0)), boxes = static_cast<int>(state.range(1));
    for (int i = 0; i < boxes; ++i) fight.AddDebris(StackedBox(i));
    for (int r = 0; r < fighters; ++r) fight.AddRagdoll(ScaleFighterHip(r));
    for (int i = 0; i < kScaleWarmUpSteps; ++i) fight.Step();
    for (auto _ : state) fight.Step();
    state.counters["awake"] = fight.AwakeBodies();
    state.counters["contacts"] = fight.Contacts();
}

void PhysicsScaleOurs(benchmark::State& state) {
    OursFight fight(ScaleFloorCells(static_cast<int>(state.range(1))));
    RunScale(state, fight);
}
void PhysicsScaleRaw(benchmark::State& state) {
    // Continuous collision is off here, so the difference from the layer's figure includes the
    // cost of the layer's sweep.
    RawFight fight(false, ScaleFloorCells(static_cast<int>(state.range(1))));
    RunScale(state, fight);
}
// Must stay above the two registrations: objects in one source file are initialised in order of
// definition, and both registrations read the grid at start-up. Sharing it pairs each row of the
// layer with a raw row of the same size.
const std::vector<std::vector<int64_t>> kScaleGrid = {{1, 4, 16, 32}, {0, 1000, 5000, 11000}};
BENCHMARK(PhysicsScaleOurs)
    ->ArgsProduct(kScaleGrid)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kScaleTimedSteps);
BENCHMARK(PhysicsScaleRaw)
    ->ArgsProduct(kScaleGrid)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kScaleTimedSteps);

// A blast: 300 debris boxes thrown at 60 units/s through a row of 16 ragdolls at a one-cell wall.
// Counters: the worst joint gap over the flight, and the boxes that ended beyond the wall.
// Modes: 0 Box2D without continuous collision, 1 with it, 2 with it and the debris as bullets,
// 3 our layer.
constexpr float kWallX = 24;
// At 60 units/s a box moves 1.2 units a step, more than the wall's thickness, so without a sweep
// it can be in front of the wall after one step and behind it after the next. There is no warm-up:
// the flight and the impact are what is timed.
template <typename Fight, typename AddDebris, typename XOf>
void RunBlast(benchmark::State& state, Fight& fight, AddDebris addDebris, XOf xOf) {
    for (int r = 0; r < kRagdolls; ++r) fight.AddRagdoll({2.0f + 1.2f * static_cast<float>(r), 1.0f});
    fight.AddWall({kWallX, 14}, {1, 32});
    // The call inside decltype is not evaluated, so no extra box is made; it just yields the
    // pointer type.
    std::vector<decltype(addDebris(Vec2{}))> debris;
    for (int i = 0; i < 300; ++i)
        debris.push_back(addDebris(
            {-20.0f + static_cast<float>(i % 15) * 1.05f, 0.5f + static_cast<float>(i / 15) * 1.05f}));
    float worstGap = 0;
    for (auto _ : state) {
        fight.Step();
        // Walking the hinges is the benchmark's own checking and is kept off the clock, but it has
        // to follow each step because the worst gap may last for just one.
        state.PauseTiming();
        worstGap = std::max(worstGap, fight.WorstJointGap());
        state.ResumeTiming();
    }
    int through = 0;
    // The wall's far face is at 24.5. A box stopped at the near face has its centre at about 23
    // and is not counted.
    for (auto* d : debris) through += xOf(d) > kWallX + 0.5f;
    state.counters["joint_gap_max"] = worstGap;
    state.counters["debris_through_wall"] = through;
}

void PhysicsBlast(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    constexpr float kBlastSpeed = 60;
    if (mode == 3) {
        OursFight fight;
        RunBlast(
            state, fight,
            [&](Vec2 p) {
                Rigidbody2D* body = fight.AddDebris(p);
                body->SetVelocity({kBlastSpeed, 0});
                return body;
            },
            [](Rigidbody2D* body) { return body->position().x; });
        return;
    }
    // Modes 1 and 2 both sweep against static bodies, but Box2D sweeps two dynamic bodies against
    // each other, such as a box and a limb, only when one is marked a bullet.
    RawFight fight(mode >= 1);
    RunBlast(
        state, fight,
        [&](Vec2 p) {
            b2Body* body = fight.AddDebris(p, mode == 2);
            body->SetLinearVelocity({kBlastSpeed, 0});
            return body;
        },
        [](b2Body* body) { return body->GetPosition().x; });
}
BENCHMARK(PhysicsBlast)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(75);

// How often a fast body tunnels through a thin target (ends beyond it having pushed it less than a
// tenth of what a hit gives), out of 20 starts at different phases of the step.
// Modes: 0 Box2D without continuous collision, 1 with it, 2 with it and the mover marked a bullet,
// 3 our layer (its sweep). Scenarios: 0 debris at 50 units/s against a one-cell wall, 1 the same
// at 100, 2 a bullet at 30 against a free limb, 3 debris at 50 against a free limb.
struct TunnelScenario {
    Vec2 moverSize;
    float moverMass;
    float speed;
    bool wall;
};
const TunnelScenario kTunnelScenarios[] = {
    {{1, 1}, 1, 50, true}, {{1, 1}, 1, 100, true}, {{0.3f, 0.08f}, 0.05f, 30, false}, {{1, 1}, 1, 50, false}};
constexpr int kTunnelStarts = 20;
constexpr Vec2 kLimbSize{0.15f, 0.45f};

// hitSpeed is the shared speed after a hit in which the two stick together: 1 * 50 / (1 + 3) =
// 12.5 for debris, so a limb slower than 1.25 counts as passed through. A wall cannot move, so
// there the mover's position decides alone.
bool Tunnelled(const TunnelScenario& s, float moverX, float targetX, float targetSpeed) {
    const float hitSpeed = s.moverMass * s.speed / (s.moverMass + kBoneMass);
    return moverX > targetX && (s.wall || targetSpeed < 0.1f * hitSpeed);
}

bool PassesRaw(const TunnelScenario& s, int mode, float offset) {
    b2World world({0, 0});
    world.SetContinuousPhysics(mode >= 1);
    b2BodyDef targetDef;
    targetDef.type = s.wall ? b2_staticBody : b2_dynamicBody;
    b2Body* target = world.CreateBody(&targetDef);
    b2PolygonShape targetShape;
    if (s.wall) {
        targetShape.SetAsBox(0.5f, 4);
    } else {
        std::vector<b2Vec2> corners = Stadium(kLimbSize);
        targetShape.Set(corners.data(), static_cast<int32>(corners.size()));
    }
    target->CreateFixture(&targetShape, s.wall ? 0.0f : kBoneMass / (kLimbSize.x * kLimbSize.y));
    b2BodyDef moverDef;
    moverDef.type = b2_dynamicBody;
    moverDef.bullet = mode == 2;
    moverDef.position.Set(-4 - offset, 0);
    b2Body* mover = world.CreateBody(&moverDef);
    b2PolygonShape moverShape;
    moverShape.SetAsBox(s.moverSize.x / 2, s.moverSize.y / 2);
    mover->CreateFixture(&moverShape, s.moverMass / (s.moverSize.x * s.moverSize.y));
    mover->SetLinearVelocity({s.speed, 0});
    // Thirty steps are 0.6 s: unhindered, even the slowest mover covers 18 units, well past a
    // target less than 5 away.
    for (int i = 0; i < 30; ++i) world.Step(kStep, 8, 3);
    return Tunnelled(s, mover->GetPosition().x, target->GetPosition().x,
                     target->GetLinearVelocity().Length());
}

bool PassesOurs(const TunnelScenario& s, float offset) {
    ResetEngine();
    // Zeroed after ResetEngine, so that the reset of the physics settings cannot undo it.
    Physics2D::gravity = {0, 0};
    Scene scene("tunnel");
    GameObject* target = scene.CreateObject("target");
    if (s.wall) {
        target->AddComponent<BoxCollider2D>()->SetSize({1, 8});
    } else {
        target->AddComponent<Rigidbody2D>()->SetMass(kBoneMass);
        target->AddComponent<CapsuleCollider2D>()->SetSize(kLimbSize);
    }
    GameObject* mover = scene.CreateObject("mover");
    mover->transform().SetPosition({-4 - offset, 0});
    auto* body = mover->AddComponent<Rigidbody2D>();
    body->SetMass(s.moverMass);
    mover->AddComponent<BoxCollider2D>()->SetSize(s.moverSize);
    body->SetVelocity({s.speed, 0});
    for (int i = 0; i < 30; ++i) scene.FixedStep(kStep);
    auto* targetBody = target->GetComponent<Rigidbody2D>();
    // A wall has no Rigidbody2D, hence the null check; the zero does not matter, since Tunnelled
    // ignores the speed for walls.
    return Tunnelled(s, body->position().x, target->transform().position().x,
                     targetBody ? targetBody->velocity().Magnitude() : 0.0f);
}

void PhysicsTunnelling(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const TunnelScenario& scenario = kTunnelScenarios[state.range(1)];
    int passed = 0;
    for (auto _ : state) {
        passed = 0;
        for (int i = 0; i < kTunnelStarts; ++i) {
            // Starts shift back by 0 to 0.95. At 50 units/s a step covers 1 unit, so the twenty
            // starts spread evenly over one step's travel.
            const float offset = 0.05f * static_cast<float>(i);
            passed += mode == 3 ? PassesOurs(scenario, offset) : PassesRaw(scenario, mode, offset);
        }
    }
    state.counters["passed_of_20"] = passed;
}
BENCHMARK(PhysicsTunnelling)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// An 88 x 88 chunk about half solid: two octaves of noise carve caves.
constexpr int kChunk = 88;
bool CaveSolid(int x, int y) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float n = 0.7f * Mathf::PerlinNoise(fx * 0.06f + 13.1f, fy * 0.06f + 7.7f) +
                    0.3f * Mathf::PerlinNoise(fx * 0.19f + 3.3f, fy * 0.19f + 1.9f);
    return n > 0.5f;
}

struct Chunk {
    std::unique_ptr<Scene> scene;
    Tilemap* map = nullptr;
    TilemapCollider2D* collider = nullptr;

    Chunk() {
        ResetEngine();
        scene = std::make_unique<Scene>("chunk bench");
        GameObject* object = scene->CreateObject("chunk");
        map = object->AddComponent<Tilemap>();
        collider = object->AddComponent<TilemapCollider2D>();
        Fill();
        scene->FixedStep(kStep);
    }
    // Sets solid cells and leaves the others alone, which is enough to undo ClearDisc, since that
    // only removes tiles.
    void Fill() {
        for (int x = 0; x < kChunk; ++x)
            for (int y = 0; y < kChunk; ++y)
                if (CaveSolid(x, y)) map->SetTile({x, y}, 0);
    }
    void ClearDisc(Vec2Int center, int radius) {
        for (int x = center.x - radius; x <= center.x + radius; ++x)
            for (int y = center.y - radius; y <= center.y + radius; ++y) {
                const int dx = x - center.x, dy = y - center.y;
                // The rim is included: at radius 30 the offset (18, 24) gives exactly 900 and is
                // cleared, while (22, 21) gives 925 and stays.
                if (dx * dx + dy * dy <= radius * radius) map->ClearTile({x, y});
            }
    }
    void Report(benchmark::State& state) const {
        state.counters["fixtures"] = collider->shapeCount();
        state.counters["solid_cells"] = map->tileCount();
    }
};

void ChunkColliderBuild(benchmark::State& state) {
    Chunk chunk;
    for (auto _ : state) {
        // No cell is altered, so each pass rebuilds the collider from the same map.
        chunk.map->RefreshTile({0, 0});
        chunk.scene->FixedStep(kStep);  // the rebuild happens in the step, as in the game
    }
    chunk.Report(state);
}
BENCHMARK(ChunkColliderBuild)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void ChunkColliderRebuildDisc30(benchmark::State& state) {
    Chunk chunk;
    for (auto _ : state) {
        state.PauseTiming();
        chunk.Fill();
        // This step has to stay inside the pause: it takes the rebuild that the refill causes, so
        // the timed step below pays for the cleared disc alone.
        chunk.scene->FixedStep(kStep);
        state.ResumeTiming();
        chunk.ClearDisc({kChunk / 2, kChunk / 2}, 30);
        chunk.scene->FixedStep(kStep);
    }
    // The loop ends on a cleared disc, so the counters describe the chunk with the hole in it.
    chunk.Report(state);
}
BENCHMARK(ChunkColliderRebuildDisc30)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace rb
