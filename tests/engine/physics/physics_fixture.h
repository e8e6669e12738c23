/*
 * Gives physics tests one scene and one frame loop to share. The constructor makes the scene
 * active and gathers log lines of warning level and above in logged, the builders add objects to
 * the scene, and Step advances it. A test builds its bodies, steps, and then reads poses or
 * logged.
 */
#pragma once
// A scene with a physics world, stepped at 50 Hz, and builders for the usual test bodies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "support/fresh_statics_test.h"

namespace rb {

class PhysicsTest : public test::EngineTest {
protected:
    PhysicsTest() {
        Scene::SetActive(&scene);
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Warning) logged.emplace_back(line);
        });
    }
    // The sink holds a pointer to this fixture, so it has to be replaced before logged is gone.
    ~PhysicsTest() override { Log::SetSink({}); }

    // One frame of exactly one fixed step.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) loop.RunFrame(scene, Time::fixedDeltaTime);
    }

    GameObject* Box(std::string name, Vec2 position, Vec2 size,
                    RigidbodyType2D type = RigidbodyType2D::Dynamic, float mass = 1) {
        GameObject* object = scene.CreateObject(std::move(name));
        object->transform().SetPosition(position);
        // A static box gets a collider but no Rigidbody2D, so mass is ignored for it and there is
        // no body component to fetch.
        if (type != RigidbodyType2D::Static) {
            auto* body = object->AddComponent<Rigidbody2D>();
            body->SetBodyType(type);
            body->SetMass(mass);
        }
        object->AddComponent<BoxCollider2D>()->SetSize(size);
        return object;
    }
    GameObject* Ground(float top = 0, float width = 40) {
        // The box is 1 high, so its centre goes half a unit below top: for top 0 it spans y from
        // -1 to 0.
        return Box("ground", {0, top - 0.5f}, {width, 1}, RigidbodyType2D::Static);
    }
    // No Rigidbody2D is added; a test that wants the ball to move must add one.
    GameObject* Ball(std::string name, Vec2 position, float radius, bool trigger = false) {
        GameObject* object = scene.CreateObject(std::move(name));
        object->transform().SetPosition(position);
        auto* circle = object->AddComponent<CircleCollider2D>();
        circle->SetRadius(radius);
        circle->SetIsTrigger(trigger);
        return object;
    }

    Scene scene{"physics test"};
    FrameLoop loop;
    std::vector<std::string> logged;
};

}  // namespace rb
