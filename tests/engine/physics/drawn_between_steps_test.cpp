/*
 * Runs frames that do not line up with the physics steps and compares where a body's transform
 * stands during the render callback with the poses the physics held around the latest step. Frames
 * drives its own loop and records one Shown per frame; the first test checks these against a lerp,
 * then repeats the same fall in a second scene without drawing and compares state hashes. The
 * second test moves a transform between steps and expects the picture to show the new place at
 * once.
 */
#include <vector>

#include "physics_fixture.h"

namespace rb {
namespace {

// Frames of 1/60 s over steps of 1/50 s: every frame's picture lies somewhere between two steps.
class DrawnBetweenStepsTest : public PhysicsTest {
protected:
    // before and after bracket the latest step that ran, so they stay as they are over a frame
    // without a step.
    struct Shown {
        Vec2 drawn, before, after;
        float fraction;
    };
    // Runs frames, noting where the body was drawn and where the physics had it around the step.
    std::vector<Shown> Frames(Scene& which, Rigidbody2D& body, int frames, bool draw) {
        std::vector<Shown> shown;
        Vec2 previous = body.position();
        Vec2 drawnAt;
        FrameLoop frameLoop;
        if (draw) frameLoop.render = [&](Scene&) { drawnAt = body.transform().position(); };
        for (int i = 0; i < frames; ++i) {
            const Vec2 before = body.position();
            frameLoop.RunFrame(which, 1.0f / 60.0f);
            // 60 frames make about 50 steps, so about ten frames run none. Those must keep the
            // older pose, or both ends of the lerp would be equal.
            if (frameLoop.stepsLastFrame() > 0) previous = before;
            shown.push_back({drawnAt, previous, body.position(), frameLoop.stepFraction()});
        }
        return shown;
    }
};

TEST_F(DrawnBetweenStepsTest, BodiesAreDrawnBetweenTheirLastTwoStepsAndSimulatedAsBefore) {
    Scene plain{"plain"};
    auto fall = [](Scene& into) {
        GameObject* object = into.CreateObject("ball");
        object->transform().SetPosition({0, 10});
        object->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
        auto* body = object->AddComponent<Rigidbody2D>();
        body->SetVelocity({3, 0});
        return body;
    };
    Rigidbody2D* drawn = fall(scene);
    Rigidbody2D* undrawn = fall(plain);
    const std::vector<Shown> frames = Frames(scene, *drawn, 60, true);
    Frames(plain, *undrawn, 60, false);

    int between = 0;
    for (const Shown& f : frames) {
        const Vec2 expected = Vec2::Lerp(f.before, f.after, f.fraction);
        EXPECT_NEAR(f.drawn.x, expected.x, 1e-4);
        EXPECT_NEAR(f.drawn.y, expected.y, 1e-4);
        // Each frame adds 5/6 of a step, so from 0 the fraction runs 0.83, 0.67, 0.5, 0.33, 0.17
        // and back to a step. Fractions close to 0 or 1 would match a stepped pose even without
        // blending, so they do not count.
        between += f.fraction > 0.05f && f.fraction < 0.95f;
    }
    EXPECT_GT(between, 20) << "most frames fall between steps";
    EXPECT_EQ(drawn->transform().position(), drawn->position()) << "after drawing the physics pose is back";
    EXPECT_EQ(PhysicsWorld::StateHash(scene), PhysicsWorld::StateHash(plain))
        << "drawing changes nothing simulated";
}

TEST_F(DrawnBetweenStepsTest, ATeleportSinceTheStepIsDrawnWhereItWasPut) {
    GameObject* box = Box("box", {0, 5}, {1, 1});
    Step(3);
    // A separate loop, so no time gathered in the fixture's loop can complete a step in the short
    // frame.
    FrameLoop frameLoop;
    Vec2 drawnAt;
    frameLoop.render = [&](Scene&) { drawnAt = box->transform().position(); };
    box->transform().SetPosition({7, 7});
    frameLoop.RunFrame(scene, 0.001f);  // too short for a step
    EXPECT_EQ(drawnAt, Vec2(7, 7));
    Step();
    EXPECT_NEAR(box->GetComponent<Rigidbody2D>()->position().x, 7, 1e-4) << "and the teleport still happens";
}

}  // namespace
}  // namespace rb
