/*
 * Lets the demo scene run for a stretch of game time, then draws it once and reports the size of
 * the draw list. Begin notes the starting time, AfterFrame ends the run by it, and Report draws
 * before it reads the list.
 */
#include "app/demo_picture_scenario.h"

#include <filesystem>

#include "app/scenario.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/png_file.h"
#include "engine/render/render_system.h"
#include "engine/render/scene_picture.h"

namespace rb {
namespace {

class DemoPictureScenario : public Scenario {
public:
    explicit DemoPictureScenario(std::string folder) : folder_(std::move(folder)) {}

    // The run's length is measured from here, not from zero: a start at 1.5 seconds ends at 4.5.
    void Begin(Scene&) override { start_ = Time::time; }
    // Long enough for crates to fall into the picture, unless the command line says otherwise.
    bool AfterFrame(Scene&) override { return Time::time - start_ >= kDefaultSeconds; }

    void Report(Scene& scene, nlohmann::ordered_json& figures) override {
        Image picture;
        const bool drawn = DrawScenePicture(scene, picture);
        const DrawList& list = RenderSystem::Of(scene).lastList();
        figures["batches"] = list.BatchCount();
        figures["vertices"] = list.VertexCount();
        std::error_code error;
        if (drawn && !folder_.empty() && std::filesystem::is_directory(folder_, error)) {
            const std::string path = (std::filesystem::path(folder_) / "demo.png").string();
            // A failed write leaves an empty path in the figures; if drawing failed or there is no
            // folder, the key is absent.
            figures["picture"] = WritePng(path, picture) ? path : "";
        }
    }

private:
    static constexpr double kDefaultSeconds = 3;
    std::string folder_;
    double start_ = 0;
};

}  // namespace

void RegisterDemoPictureScenario() {
    ScenarioRegistry::Register({"demo_picture", "Demo", [](const Options& options) {
                                    return std::make_unique<DemoPictureScenario>(options.report);
                                }});
}

}  // namespace rb
