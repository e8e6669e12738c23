// level_pictures: pictures of a wave level as a player sees it, into the folder named by --report:
// the level at its start with the wave banner, the task, the hearts, the bars over the fighters
// and a palette of owned items; the camera on the victim of a critical punch, thrown by the player
// bot (the level is played again until one lands); the defeat panel, opened by a defeat; the
// completion panel with its perk cards, opened by a completion (played again until perks are
// offered), and the detail view of its card with the longest description. Every play starts on
// new terms, as from the menu, so both panels give a challenge code. The language (--lang), the
// phone's controls (--touch-ui) and the picture size (--picture-width, --picture-height) and the
// wave (--wave, 3 by default; the first shows the tutorial) come from the command line, and the
// files are named after them: level_<lang>_<width>x<height>_w<wave>_<moment>.png.

#include <fmt/format.h>

#include "app/player_bot.h"
#include "app/scenario.h"
#include "app/scenarios/level_scenarios.h"
#include "app/scenarios/picture_files.h"
#include "content/missions/mission_catalog.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/platform/system_info.h"
#include "engine/ui/button.h"
#include "game/fighters/player.h"
#include "game/flow/game_manager.h"
#include "game/interface/hud/hud.h"
#include "game/interface/hud/level_ui.h"
#include "game/interface/perks/panel_perks.h"
#include "game/interface/perks/perk_view.h"
#include "game/interface/results/panel_complete.h"
#include "game/level/events_holder.h"
#include "game/level/language.h"
#include "game/profile/user.h"
#include "game/replay/challenge_code.h"

namespace rb {

namespace {

constexpr int kPicturesMission = 3;  // terrain waves with a task
constexpr int kDefaultWave = 3;
// The wave's fighters are in and the banner still shows (it goes at 3.5 s).
constexpr double kStartPicture = 3.2;
// The camera swings onto the victim over the rig's blend time.
constexpr double kAfterCrit = 1.0;
constexpr double kAfterDefeat = 1.0;
// A completion at the start of a play, before the wave's fighters can knock the user out; its panel
// opens after the level's delay and settles.
constexpr double kCompleteAt = 0.5;
constexpr double kAfterComplete = UI::kCompletionDelay + 0.6;
constexpr double kAfterPerkInfo = 0.3;
// A play without a critical punch in this time, or won before one, is played again.
constexpr double kPlaySeconds = 40;
constexpr int kPlays = 8;
// Entries of the catalogue the profile owns, so the palette shows: a crate, a bottle, a block.
constexpr int kOwnedItems[] = {102, 103, 105};

class LevelPicturesScenario : public Scenario {
public:
    explicit LevelPicturesScenario(const Options& options)
        : folder_(options.report),
          wave_(options.wave > 0 ? options.wave : kDefaultWave),
          stem_(fmt::format("level_{0}_{1}x{2}_w{3}", SystemInfo::isRussian() ? "ru" : "en",
                            options.pictureWidth, options.pictureHeight, wave_)) {}

    void Begin(Scene&) override { LoadLevel(); }

    bool AfterFrame(Scene& scene) override {
        if (scene.name() != MissionSceneName(kPicturesMission)) return false;
        if (start_ < 0) StartPlay(scene);
        const double t = Time::time - start_;
        if (taken_ == 0 && t >= kStartPicture) {
            Take(scene, "wave");
            PlayerBot::AddTo(scene);
        } else if (taken_ == 1 && critAt_ >= 0 && t >= critAt_ + kAfterCrit) {
            Take(scene, "crit");
            EventsHolder::onMissionDefeat.Invoke();
            defeatAt_ = t;
        } else if (taken_ == 1 && (won_ || t > kPlaySeconds) && plays_ < kPlays) {
            LoadLevel();
        } else if (taken_ == 2 && t >= defeatAt_ + kAfterDefeat) {
            Take(scene, "defeat");
            LoadLevel();
        } else if (taken_ == 3 && completeAt_ < 0 && t >= kCompleteAt) {
            EventsHolder::onMissionComplete.Invoke();
            completeAt_ = t;
        } else if (taken_ == 3 && completeAt_ >= 0 && t >= completeAt_ + kAfterComplete) {
            if (OffersPerks(scene)) {
                Take(scene, "complete");
                OpenLongestPerkInfo(scene);
                perkInfoAt_ = t;
            } else if (plays_ < 2 * kPlays) {
                LoadLevel();
            } else {
                return true;
            }
        } else if (taken_ == 4 && t >= perkInfoAt_ + kAfterPerkInfo) {
            Take(scene, "perk");
        }
        return taken_ == 5 || (taken_ == 1 && plays_ >= kPlays && (won_ || t > kPlaySeconds));
    }

    void Report(Scene& scene, nlohmann::ordered_json& figures) override {
        figures["pictures"] = pictures_;
        // Every fighter of the last play has its bar.
        const HUD* hud = scene.FindObjectOfType<HUD>();
        figures["fighters"] = GameManager::Instance ? GameManager::Instance->allPlayers.size() : 0;
        figures["bars"] = hud ? hud->playersBars.size() : 0;
        figures["plays"] = plays_;
        figures["critical_punch"] = taken_ >= 2;
        figures["challenge_code"] = CurrentChallengeCode();
    }

private:
    // A fresh level at the wave, from a profile that owns a few items.
    void LoadLevel() {
        User profile;
        for (int id : kOwnedItems) profile.items.push_back({id, true});
        profile.Wave = wave_;
        User::SetData(profile);
        // The level reads the stored profile when it is made.
        User::Data().ConvertToYG();
        BeginLevelOnTerms(NewLevelTerms(kPicturesMission, wave_));
        SceneManager::LoadScene(MissionSceneName(kPicturesMission));
        start_ = -1;
        ++plays_;
    }

    void StartPlay(Scene& scene) {
        start_ = Time::time;
        critAt_ = -1;
        completeAt_ = -1;
        won_ = false;
        GameObject* owner = scene.CreateObject("Pictures");
        EventsHolder::onCritPunch.AddListener(owner, [this](Player*) {
            if (critAt_ < 0) critAt_ = Time::time - start_;
        });
        EventsHolder::onMissionComplete.AddListener(owner, [this] { won_ = true; });
        // A play again goes straight to the fight; the completion's play waits for its completion.
        if (taken_ > 0 && taken_ < 3) PlayerBot::AddTo(scene);
    }

    static bool OffersPerks(Scene& scene) {
        const PanelComplete* panel = scene.FindObjectOfType<PanelComplete>();
        return panel && panel->gameObject()->activeInHierarchy() &&
               panel->panelPerks->gameObject()->activeSelf();
    }

    // The card with the longest description, whose detail view is the likeliest to outgrow its box.
    static void OpenLongestPerkInfo(Scene& scene) {
        const PanelComplete* panel = scene.FindObjectOfType<PanelComplete>();
        const PerkView* longest = nullptr;
        for (Transform* card : panel->panelPerks->perksParent->children()) {
            const auto* view = card->gameObject()->GetComponent<PerkView>();
            if (view && (!longest || Language::Text(view->data.description).size() >
                                         Language::Text(longest->data.description).size()))
                longest = view;
        }
        if (longest) longest->btnInfo->onClick.Invoke();
    }

    void Take(Scene& scene, const char* moment) {
        ++taken_;
        const std::string path =
            WriteScenePictureInto(scene, folder_, fmt::format("{0}_{1}.png", stem_, moment));
        if (!path.empty()) pictures_.push_back(path);
    }

    std::string folder_;
    int wave_;
    std::string stem_;
    double start_ = -1;
    double critAt_ = -1;
    double defeatAt_ = 0;
    double completeAt_ = -1;
    double perkInfoAt_ = 0;
    bool won_ = false;
    int plays_ = 0;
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
