// menu-challenge: a challenge played from the drawn menu through the pointer. The player's profile
// is saved first; a code with one character mistyped is typed on the panel's keys and refused, the
// good one starts its level, which is completed and left for the menu through its panel. The
// report gives the refusal, the terms the level started on, the code its panel gave, and whether
// the profile saved in the store (and the menu's) is the player's own again.
#include <memory>
#include <string>

#include "app/scenario.h"
#include "app/scenarios/menu_driver.h"
#include "app/scenarios/menu_scenarios.h"
#include "content/menu/menu_scene.h"
#include "content/missions/mission_catalog.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/json/json.h"
#include "engine/platform/key_value_store.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "game/interface/menu/menu.h"
#include "game/interface/menu/panel_challenge.h"
#include "game/interface/perks/panel_perks.h"
#include "game/interface/results/panel_complete.h"
#include "game/level/events_holder.h"
#include "game/profile/user.h"
#include "game/replay/challenge_code.h"

namespace rb {

namespace {

const LevelTerms kTerms{3, 4, 0x5eed5};  // a wave level with the completion panel
// The completion panel opens 3 s of level time after the completion, and saves the raised wave then.
constexpr int kPanelWaitFrames = 10 * 60;
constexpr int kMenuChallengeSettleFrames = 30;

// Whatever scene is on: the menu's challenge panel, or null.
PanelChallenge* Panel() {
    Scene* scene = SceneManager::Current();
    Menu* menu = scene ? MenuDriver::FindMenu(*scene) : nullptr;
    return menu ? menu->panelChallenge : nullptr;
}

GameObject* Key(char c) {
    PanelChallenge* panel = Panel();
    Transform* keys = panel ? panel->transform().Find("panel/keys") : nullptr;
    if (!keys) return nullptr;
    for (Transform* key : keys->children()) {
        const auto* label = key->gameObject()->GetComponentInChildren<UiText>();
        if (label && label->text == std::string(1, c)) return key->gameObject();
    }
    return nullptr;
}

PanelComplete* ShownCompletion() {
    Scene* scene = SceneManager::Current();
    return scene ? scene->FindObjectOfType<PanelComplete>() : nullptr;
}

std::optional<User> SharedStoreProfile() {
    try {
        return Json::Deserialize<User>(KeyValueStore::Shared().GetString(User::kDataKey));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

class MenuChallengeScenario : public Scenario {
public:
    void Begin(Scene& scene) override {
        if (!MenuDriver::FindMenu(scene)) return;
        // The player's own profile, saved.
        User player;
        player.golda = 777;
        player.Wave = 9;
        player.countCards = 4;
        User::SetData(player);
        User::Data().ConvertToYG();
        player_ = player;
        Plan();
    }

    bool AfterFrame(Scene&) override { return !player_ || noCompletion_ || !driver_.AfterFrame(); }

    void Report(Scene& scene, nlohmann::ordered_json& figures) override {
        if (!player_) {
            figures["error"] = "the start scene has no menu";
            return;
        }
        figures["refused"] = refused_;
        figures["refused_in_menu"] = refusedInMenu_;
        figures["started"] = started_;
        figures["code"] = ChallengeCodeOf(kTerms);
        figures["panel_code"] = panelCode_;
        figures["back_in_menu"] = scene.name() == kMenuScene;
        const std::optional<User> stored = SharedStoreProfile();
        figures["saved_unchanged"] = stored && *stored == *player_;
        figures["menu_profile_unchanged"] = User::Data() == *player_;
        figures["store_on_disk"] = !KeyValueStore::Shared().FilePath().empty();
    }

private:
    void TypeOnKeys(const std::string& code) {
        for (char c : code)
            if (c != '-') driver_.Then(driver_.Click([c] { return Key(c); }));
    }
    void ClickPlay() {
        driver_.Then(driver_.Click([] { return Panel() ? Panel()->btnPlay->gameObject() : nullptr; }));
    }

    void Plan() {
        driver_.Then(MenuDriver::Wait(2));
        driver_.Then(driver_.Click([] {
            Scene* scene = SceneManager::Current();
            Menu* menu = scene ? MenuDriver::FindMenu(*scene) : nullptr;
            return menu ? MenuDriver::Child(menu->gameObject(), "btnChallenge") : nullptr;
        }));
        std::string typo = ChallengeCodeOf(kTerms);
        typo[5] = typo[5] == 'A' ? 'B' : 'A';
        TypeOnKeys(typo);
        ClickPlay();
        driver_.Then(MenuDriver::Wait(2));
        driver_.Then([this] {
            refused_ = Panel() ? Panel()->message() : "";
            refusedInMenu_ = SceneManager::Current()->name() == kMenuScene;
            for (size_t i = 0; i < PanelChallenge::kMaxTyped; ++i)
                if (PanelChallenge* panel = Panel()) panel->Erase();
            return true;
        });
        TypeOnKeys(ChallengeCodeOf(kTerms));
        ClickPlay();
        driver_.Then([] {
            Scene* scene = SceneManager::Current();
            return scene && scene->name() == MissionSceneName(kTerms.mission);
        });
        // Its interface has started and listens for the completion.
        driver_.Then(MenuDriver::Wait(kMenuChallengeSettleFrames));
        driver_.Then([this] {
            const std::optional<LevelTerms>& terms = CurrentLevelTerms();
            started_ = {{"mission", terms ? terms->mission : 0},
                        {"wave", User::Data().Wave},
                        {"seed", terms ? terms->seed : 0},
                        {"golda", User::Data().golda}};
            EventsHolder::onMissionComplete.Invoke();
            return true;
        });
        driver_.Then([this] {
            PanelComplete* panel = ShownCompletion();
            if (!panel) {
                noCompletion_ = ++waited_ > kPanelWaitFrames;
                return noCompletion_;
            }
            panelCode_ = panel->txtCode ? panel->txtCode->text : "";
            // A perk first when the level offers one; then the way on.
            if (panel->panelPerks->gameObject()->activeSelf())
                driver_.Next({driver_.Click([] {
                    PanelComplete* shown = ShownCompletion();
                    const auto& cards =
                        shown ? shown->panelPerks->perksParent->children() : std::vector<Transform*>{};
                    return cards.empty() ? nullptr : cards.front()->gameObject();
                })});
            return true;
        });
        driver_.Then(driver_.Click([] {
            PanelComplete* shown = ShownCompletion();
            return shown ? shown->btnNext->gameObject() : nullptr;
        }));
        driver_.Then([] { return SceneManager::Current()->name() == kMenuScene; });
        driver_.Then(MenuDriver::Wait(2));
    }

    std::optional<User> player_;
    MenuDriver driver_;
    std::string refused_;
    bool refusedInMenu_ = false;
    nlohmann::ordered_json started_;
    std::string panelCode_;
    bool noCompletion_ = false;
    int waited_ = 0;
};

}  // namespace

void RegisterMenuChallengeScenario() {
    ScenarioRegistry::Register({"menu-challenge", kMenuScene,
                                [](const Options&) { return std::make_unique<MenuChallengeScenario>(); }});
}

}  // namespace rb
