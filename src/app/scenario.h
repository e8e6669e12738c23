#pragma once
// Scripted headless runs used by tests, benchmarks and demos. A scenario builds its scene, watches
// the frames it runs, and adds its figures to the run's report.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/options.h"
#include "engine/render/render_backend.h"

namespace rb {

class Scene;

class Scenario {
public:
    virtual ~Scenario() = default;
    // Once, after the scene exists and before the first frame.
    virtual void Begin(Scene& /*scene*/) {}
    // After every frame; return true to end the run early.
    virtual bool AfterFrame(Scene& /*scene*/) { return false; }
    // Once, after the last frame.
    virtual void Report(Scene& /*scene*/, nlohmann::ordered_json& /*figures*/) {}
};

struct ScenarioDef {
    std::string name;
    std::string scene;  // registered scene the scenario runs in
    std::function<std::unique_ptr<Scenario>(const Options&)> create;
    // The largest picture it draws, beyond --picture-width and --picture-height.
    PixelSize largestPicture{};
};

class ScenarioRegistry {
public:
    static void Register(ScenarioDef def);
    static const ScenarioDef* Find(std::string_view name);
    static std::vector<std::string> Names();
};

}  // namespace rb
