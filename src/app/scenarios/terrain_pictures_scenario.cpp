// terrain-pictures: pictures of the generated world into the folder given as --report: the
// fighter's view and a wide view once it has landed, then a radius-30 charge in the ground beside
// it, mid-flight and after the debris has settled.
#include <memory>
#include <string>

#include "app/scenarios/fighter_probe.h"
#include "app/scenarios/picture_files.h"
#include "app/scenarios/terrain_fighter_scenario.h"
#include "app/scenarios/terrain_probe.h"
#include "app/scenarios/terrain_scenarios.h"
#include "content/sandbox/terrain_scene.h"
#include "content/weapons/charge_templates.h"
#include "engine/core/scene.h"
#include "engine/render/virtual_camera.h"
#include "game/explosives/tnt.h"
#include "game/fighters/player.h"
#include "game/terrain/generator.h"

namespace rb {

namespace {

constexpr double kLandedSeconds = 3;
constexpr float kWideSize = 28;
constexpr float kBlastViewSize = 24;
constexpr int kBlastRadius = 30;
constexpr float kChargeDepth = 6;
constexpr float kChargeAhead = 20;
// Both waits count from the placing of the charge, not from the picture before: a charge placed at
// 3.1 s is pictured at 3.45 s and 7.1 s.
constexpr double kMidFlight = 0.35;
constexpr double kSettled = 4;

// A sequence of steps, at most one per frame. A step whose time has not come returns early and is
// tried again on the next frame; breaking out of the switch moves on to the next one.
class TerrainPicturesScenario : public TerrainFighterScenario {
public:
    explicit TerrainPicturesScenario(std::string folder) : folder_(std::move(folder)) {}

    bool AfterWorldFrame(Scene& scene, Generator& generator) override {
        VirtualCamera* shot = scene.FindObjectOfType<VirtualCamera>();
        // Without a virtual camera the step stays where it is, though the clock runs on.
        if (!shot) return false;
        const double t = clock_.Elapsed();
        switch (step_) {
            case 0:
                if (t < kLandedSeconds) return false;
                Take(scene, "terrain_world.png");
                // Set only after the first picture is taken; the wide one waits for the next
                // frame, which is drawn at the new size.
                shot->orthographicSize = kWideSize;
                break;
            case 1:
                Take(scene, "terrain_wide.png");
                PlaceCharge(scene, generator, *shot);
                blastAt_ = t;
                break;
            case 2:
                if (t - blastAt_ < kMidFlight) return false;
                Take(scene, "terrain_blast.png");
                break;
            case 3:
                if (t - blastAt_ < kSettled) return false;
                Take(scene, "terrain_crater.png");
                return true;
        }
        ++step_;
        return false;
    }

    void Report(Scene&, nlohmann::ordered_json& figures) override { figures["pictures"] = taken_; }

private:
    void Take(Scene& scene, const char* name) {
        // An empty path means nothing was written, so the count reaches 4 only when every picture
        // was saved.
        taken_ += !WriteScenePictureInto(scene, folder_, name).empty();
    }

    // Under the surface ahead of the fighter, where the view stops following it.
    void PlaceCharge(Scene& scene, Generator& generator, VirtualCamera& shot) {
        const Vec2 hip = HipPosition(*generator.player);
        // Searches downwards from hip height in steps of one unit and stops at the first point
        // inside the ground, or once y is no longer above 0. With the hip at 50 and ground met at
        // 47, the charge goes to 41. A start already inside a hillside is not moved up.
        Vec2 at{hip.x + kChargeAhead, hip.y};
        while (at.y > 0 && !InsideTerrain(generator, at)) at.y -= 1;
        at.y -= kChargeDepth;
        scene.Instantiate(TntTemplate(), at, 0)->GetComponent<TNT>()->radius = kBlastRadius;
        // Following has to stop before the view is placed by hand, or the fighter would draw it
        // away from the crater.
        shot.Follow(nullptr);
        // 24 x 0.4 puts the view 9.6 units above the charge, leaving more room for the debris
        // thrown upwards.
        shot.transform().SetPosition(at + Vec2{0, kBlastViewSize * 0.4f});
        shot.orthographicSize = kBlastViewSize;
        shot.damping = {};
    }

    std::string folder_;
    int step_ = 0, taken_ = 0;
    double blastAt_ = 0;
};

}  // namespace

void RegisterTerrainPicturesScenario() {
    ScenarioRegistry::Register({"terrain-pictures", kTerrainScene, [](const Options& options) {
                                    return std::make_unique<TerrainPicturesScenario>(options.report);
                                }});
}

}  // namespace rb
