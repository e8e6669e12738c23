/*
 * Draws one contact sheet for every state of the fighter's animator, working straight through when
 * the scene begins, so no later frame has anything to add. Begin builds the skeleton once and
 * hands each state of each layer to Draw, which calls Pose for every cell and paints the skeleton
 * as it then stands. All cells share that one skeleton, so a cell must be posed before it is
 * checked or painted. The picture names and joint problems gathered on the way are what Report
 * gives out.
 */
#include "app/pose_gallery_scenario.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "app/scenario.h"
#include "app/stick_figure_painter.h"
#include "content/fighter/fighter_animator_controller.h"
#include "content/fighter/fighter_rig_check.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/png_file.h"
#include "engine/render/picture_painter.h"

namespace rb {

namespace {

// Must stay at least 2, because Draw divides by kTimes - 1 to spread the columns from 0 to 1.
constexpr int kTimes = 7;  // normalised times 0, 1/6, ... 1
constexpr int kCellWidth = 170, kCellHeight = 250;
constexpr float kPixelsPerUnit = 95;
constexpr float kHipHeight = 0.87f;  // hip above the floor line when standing
const Color32 kBackground{236, 238, 242, 255};
const Color32 kFloor{150, 154, 162, 255};
const Color32 kRowDivider{205, 208, 214, 255};

// Points into the controller's own list of states, so it holds only while that controller lives
// and its lists stay unchanged.
struct StateRef {
    int layer;
    const AnimatorState* state;
};

class PoseGalleryScenario : public Scenario {
public:
    explicit PoseGalleryScenario(std::string folder) : folder_(std::move(folder)) {}

    void Begin(Scene& scene) override {
        const FighterRig& rig = DefaultFighterRig();
        GameObject* holder = scene.CreateObject("Pose Gallery");
        skeleton_ = BuildAnimatedSkeleton(*holder, rig, FighterAnimatorController());
        // Weapon poses are drawn over the standing body, as the game shows them.
        for (size_t l = 0; l < skeleton_.animator->controller()->layers.size(); ++l)
            for (const AnimatorState& state : skeleton_.animator->controller()->layers[l].states)
                Draw(rig, {static_cast<int>(l), &state});
    }

    bool AfterFrame(Scene&) override { return true; }

    void Report(Scene&, nlohmann::ordered_json& figures) override {
        figures["states"] = pictures_.size();
        figures["pictures"] = pictures_;
        figures["implausible"] = implausible_;
    }

private:
    // Every layer is put back to its first state at time 0, or the state drawn before would still
    // show on the layers this one does not use. The asked state is played last: on layer 0 it
    // replaces "& Idle", on a higher layer it goes over it.
    void Pose(const StateRef& ref, float time, float facing) {
        Animator& animator = *skeleton_.animator;
        animator.SetFloat("Dir", facing);
        for (int l = 0; l < animator.layerCount(); ++l)
            animator.Play(animator.controller()->layers[static_cast<size_t>(l)].states[0].name, l, 0);
        animator.Play("& Idle", 0, 0);
        animator.Play(ref.state->name, ref.layer, time);
        animator.ApplyPose();
    }

    void Draw(const FighterRig& rig, const StateRef& ref) {
        const std::string& name = ref.state->name;
        const FighterLookDef& look = name.find("Zombie") != std::string::npos ? rig.zombie : rig.player;
        const bool holdsGun = name.find("Long") != std::string::npos;
        // Seven columns by two rows make 1190 by 500 pixels, the upper row facing right and the
        // lower one left.
        Image image(kCellWidth * kTimes, kCellHeight * 2, kBackground);
        for (int row = 0; row < 2; ++row) {
            float facing = row == 0 ? 1.0f : -1.0f;
            float floorY = static_cast<float>(kCellHeight * row) + kCellHeight * 0.86f;
            Paint::Capsule(image, {0, floorY}, {static_cast<float>(image.width), floorY}, 1.0f, kFloor);
            if (row == 1)
                Paint::Capsule(image, {0, kCellHeight * 1.0f},
                               {static_cast<float>(image.width), kCellHeight * 1.0f}, 0.5f, kRowDivider);
            for (int column = 0; column < kTimes; ++column) {
                float time = static_cast<float>(column) / (kTimes - 1);
                Pose(ref, time, facing);
                // Joints are checked in the right-facing row only, so a problem is listed once for
                // each time and not again for the mirrored pose.
                if (row == 0)
                    for (const std::string& problem : ImplausibleJoints(rig, skeleton_))
                        implausible_.push_back(fmt::format("{0} at {1:.2f}: {2}", name, time, problem));
                // The frame's origin is the hip: in the first cell x is 170 * 0.5 = 85 and y is
                // 215 - 0.87 * 95, about 132, which puts standing feet on the floor line.
                PictureFrame frame{{kCellWidth * (column + 0.5f), floorY - kHipHeight * kPixelsPerUnit},
                                   kPixelsPerUnit};
                PaintStickFigure(image, frame, rig, skeleton_, look);
                if (holdsGun) PaintHeldGun(image, frame, skeleton_);
            }
        }
        std::string file = SafeFileName(name) + ".png";
        // With no folder the sheet is still drawn and its name listed, so the joint check works
        // without writing files.
        if (!folder_.empty()) Write(image, file);
        pictures_.push_back(file);
    }

    void Write(const Image& image, const std::string& file) {
        std::error_code error;
        // The overload taking an error code does not throw, and a folder that already exists is no
        // error.
        std::filesystem::create_directories(folder_, error);
        WritePng((std::filesystem::path(folder_) / file).string(), image);
    }

    std::string folder_;
    FighterSkeleton skeleton_;
    std::vector<std::string> pictures_;
    std::vector<std::string> implausible_;
};

}  // namespace

std::string SafeFileName(const std::string& name) {
    std::string safe = name;
    // The cast matters where char is signed: bytes of non-ASCII letters would be negative, count
    // as below 32 and turn into '_'. "a/b:c" becomes "a_b_c".
    for (char& c : safe)
        if (static_cast<unsigned char>(c) < 32 ||
            std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
            c = '_';
    return safe;
}

void RegisterPoseGalleryScenario() {
    ScenarioRegistry::Register({"pose-gallery", "Empty", [](const Options& options) {
                                    return std::make_unique<PoseGalleryScenario>(options.report);
                                }});
}

}  // namespace rb
