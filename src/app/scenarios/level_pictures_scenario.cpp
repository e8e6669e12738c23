// level_pictures: pictures of a wave level as a player sees it, into the folder named by --report:
// the level at its start with the wave banner, the task, the hearts, the bars over the fighters
// and a palette of owned items; the camera on the victim of a critical punch; the defeat panel.
// The language (--lang), the phone's controls (--touch-ui) and the picture size
// (--picture-width, --picture-height) and the wave (--wave, 3 by default; the first shows the
// tutorial) come from the command line, and the files are named after them:
// level_<lang>_<width>x<height>_w<wave>_<moment>.png.
#include <filesystem>

#include <fmt/format.h>

#include "app/scenario.h"
#include "app/scenarios/level_scenarios.h"
#include "content/mission_catalog.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/platform/png_file.h"
#include "engine/platform/system_info.h"
#include "engine/render/scene_picture.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/player.h"
#include "game/level/events_holder.h"
#include "game/level/game_manager.h"
#include "game/profile/user.h"

namespace rb {

namespace {

constexpr int kMission = 3;  // terrain waves with a task
constexpr int kDefaultWave = 3;
// The wave's fighters are in and the banner still shows (it goes at 3.5 s).
constexpr double kStartPicture = 3.2;
// The camera swings onto the victim over the rig's blend time.
constexpr double kCritPicture = kStartPicture + 1.2;
constexpr double kDefeatPicture = kCritPicture + 1.0;
// Entries of the catalogue the profile owns, so the palette shows: a crate, a bottle, a block.
constexpr int kOwnedItems[] = {102, 103, 105};

class LevelPicturesScenario : public Scenario {
public:
    explicit LevelPicturesScenario(const Options& options)
        : folder_(options.report),
          wave_(options.wave > 0 ? options.wave : kDefaultWave),
          stem_(fmt::format("level_{0}_{1}x{2}_w{3}", SystemInfo::isRussian() ? "ru" : "en",
                            options.pictureWidth, options.pictureHeight, wave_)) {}

    void Begin(Scene&) override {
        User profile;
        for (int id : kOwnedItems) profile.items.push_back({id, true});
        profile.Wave = wave_;
        User::SetData(profile);
        // The level reads the stored profile when it is made.
        User::Data().ConvertToYG();
        SceneManager::LoadScene(MissionSceneName(kMission));
    }

    bool AfterFrame(Scene& scene) override {
        if (scene.name() != MissionSceneName(kMission)) return false;
        if (start_ < 0) start_ = Time::time;
        const double t = Time::time - start_;
        if (taken_ == 0 && t >= kStartPicture) {
            Take(scene, "wave");
            if (Player* victim = FirstEnemy()) EventsHolder::onCritPunch.Invoke(victim);
        } else if (taken_ == 1 && t >= kCritPicture) {
            Take(scene, "crit");
            EventsHolder::onMissionDefeat.Invoke();
        } else if (taken_ == 2 && t >= kDefeatPicture) {
            Take(scene, "defeat");
        }
        return taken_ == 3;
    }

    void Report(Scene&, nlohmann::ordered_json& figures) override { figures["pictures"] = pictures_; }

private:
    static Player* FirstEnemy() {
        if (!GameManager::Instance) return nullptr;
        for (const Ref<Player>& fighter : GameManager::Instance->allPlayers)
            if (fighter && fighter->team == Team::Hostile && !fighter->Ragdoll()->IsDestroyed)
                return fighter.Get();
        return nullptr;
    }

    void Take(Scene& scene, const char* moment) {
        ++taken_;
        Image picture;
        std::error_code error;
        if (!DrawScenePicture(scene, picture) || folder_.empty() ||
            !std::filesystem::is_directory(folder_, error))
            return;
        const std::string path =
            (std::filesystem::path(folder_) / fmt::format("{0}_{1}.png", stem_, moment)).string();
        if (WritePng(path, picture)) pictures_.push_back(path);
    }

    std::string folder_;
    int wave_;
    std::string stem_;
    double start_ = -1;
    int taken_ = 0;
    nlohmann::ordered_json pictures_ = nlohmann::ordered_json::array();
};

}  // namespace

void RegisterLevelPicturesScenario() {
    ScenarioRegistry::Register({"level_pictures", "Empty", [](const Options& options) {
                                    return std::make_unique<LevelPicturesScenario>(options);
                                }});
}

}  // namespace rb
