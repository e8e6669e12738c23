#include "app/soak_scenario.h"

#include <memory>
#include <random>
#include <vector>

#include "app/scenario.h"
#include "content/sandbox_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/screen.h"
#include "game/level/world_bounds.h"

namespace rb {

namespace {

// Every key the sandbox answers, and the two mouse buttons (push tool, blast).
constexpr KeyCode kKeys[] = {KeyCode::A, KeyCode::D, KeyCode::Space, KeyCode::F,
                             KeyCode::J, KeyCode::N, KeyCode::V};
constexpr int kButtons = 2;
// Chances per frame: a key or button changes state; the pointer jumps somewhere else.
constexpr double kPressChance = 0.08;
constexpr double kReleaseChance = 0.12;
constexpr double kPointerChance = 0.05;
// The sandbox is built anew this often, so that the run also loads and unloads scenes, and so that
// there is always something left to hit.
constexpr int kFramesPerSandbox = 60 * 60;

class SoakScenario : public Scenario {
public:
    // Its own generator, so that the game's random numbers run as in any other run.
    explicit SoakScenario(const Options& options) : random_(options.seed) {}

    bool AfterFrame(Scene& scene) override {
        const int frame = input_.frame();
        for (size_t i = 0; i < std::size(kKeys); ++i)
            Toggle(keysDown_[i], [&](bool down) {
                down ? input_.PressKey(frame, kKeys[i]) : input_.ReleaseKey(frame, kKeys[i]);
            });
        for (int b = 0; b < kButtons; ++b)
            Toggle(buttonsDown_[b],
                   [&](bool down) { down ? input_.PressButton(frame, b) : input_.ReleaseButton(frame, b); });
        if (Chance(kPointerChance))
            input_.MovePointer(frame, {Uniform(0, static_cast<float>(Screen::width)),
                                       Uniform(0, static_cast<float>(Screen::height))});
        bodiesPeak_ = std::max(bodiesPeak_, static_cast<int>(scene.FindObjectsOfType<Rigidbody2D>().size()));
        if ((frame + 1) % kFramesPerSandbox == 0) {
            CountWorld(scene);
            SceneManager::LoadScene(kSandboxScene);
            ++sandboxes_;
        } else if (scene.name() != kSandboxScene) {
            // A random click left the sandbox (a results panel's button, say): back to hitting things.
            SceneManager::LoadScene(kSandboxScene);
            ++sandboxesLeft_;
        }
        return false;
    }

    void Report(Scene& scene, nlohmann::ordered_json& figures) override {
        CountWorld(scene);
        const auto bodies = scene.FindObjectsOfType<Rigidbody2D>();
        const WorldBounds* world = scene.FindObjectOfType<WorldBounds>();
        int beyond = 0;
        for (const Rigidbody2D* body : bodies)
            beyond += world && world->bounds.Contains(body->position()) ? 0 : 1;
        figures["sandboxes"] = sandboxes_;
        figures["sandboxes_left_by_input"] = sandboxesLeft_;
        figures["bodies"] = bodies.size();
        figures["bodies_peak"] = bodiesPeak_;
        figures["bodies_beyond_bounds"] = beyond;
        figures["fighter_brought_back"] = broughtBack_;
        figures["objects_removed"] = removed_;
    }

private:
    void CountWorld(Scene& scene) {
        if (const WorldBounds* world = scene.FindObjectOfType<WorldBounds>()) {
            broughtBack_ += world->broughtBack();
            removed_ += world->removed();
        }
    }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }
    template <typename Change>
    void Toggle(bool& down, Change change) {
        if (!Chance(down ? kReleaseChance : kPressChance)) return;
        down = !down;
        change(down);
    }

    std::mt19937_64 random_;
    ScriptedInput input_;
    bool keysDown_[std::size(kKeys)] = {};
    bool buttonsDown_[kButtons] = {};
    int bodiesPeak_ = 0;
    int sandboxes_ = 1;
    int sandboxesLeft_ = 0;
    int broughtBack_ = 0;
    int removed_ = 0;
};

}  // namespace

void RegisterSoakScenario() {
    ScenarioRegistry::Register({"soak", kSandboxScene, [](const Options& options) {
                                    return std::make_unique<SoakScenario>(options);
                                }});
}

}  // namespace rb
