#include "app/soak/soak_scenario.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/scenario.h"
#include "app/scenarios/level_watch.h"
#include "app/scenarios/menu_driver.h"
#include "app/soak/beyond_bounds_watch.h"
#include "app/soak/soak_input.h"
#include "app/soak/soak_tally.h"
#include "content/menu/menu_scene.h"
#include "content/missions/mission_catalog.h"
#include "content/sandbox/sandbox_scene.h"
#include "content/sandbox/terrain_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "game/body/stickman_controller.h"
#include "game/control/item_view.h"
#include "game/explosives/tnt.h"
#include "game/fighters/player.h"
#include "game/fighters/weapon.h"
#include "game/flow/game_manager.h"
#include "game/flow/world_bounds.h"
#include "game/input/key_bindings.h"
#include "game/interface/chest/panel_chest_reward.h"
#include "game/interface/hud/level_ui.h"
#include "game/interface/menu/menu.h"
#include "game/interface/menu/panel_missions.h"
#include "game/interface/pause/pause_menu.h"
#include "game/interface/perks/panel_perks.h"
#include "game/interface/perks/perk_view.h"
#include "game/interface/results/panel_complete.h"
#include "game/interface/results/panel_defeat.h"
#include "game/interface/settings/settings_panel.h"
#include "game/interface/store/store.h"
#include "game/level/events_holder.h"
#include "game/services/advert_card_panel.h"
#include "game/services/built_in_adverts.h"

namespace rb {

namespace {

constexpr int kFps = 60;
// How long a visit lasts, in frames: a mission until it is decided or this long; the sandbox and
// the terrain this long.
constexpr int kLevelMinFrames = 60 * kFps;
constexpr int kLevelMaxFrames = 240 * kFps;
constexpr int kMashMinFrames = 20 * kFps;
constexpr int kMashMaxFrames = 90 * kFps;
// Chances per frame of the player's acts in a level.
constexpr double kPauseChance = 1.0 / (25 * kFps);
constexpr double kThrowChance = 1.0 / (12 * kFps);
constexpr double kFlingChance = 1.0 / (15 * kFps);
constexpr double kTntChance = 1.0 / (15 * kFps);
// In a mission the bot plays, and now and then the player mashes with it for a while.
constexpr double kMashStartChance = 1.0 / (20 * kFps);
constexpr double kMashEndChance = 1.0 / (4 * kFps);
// Now and then a mission is played to be lost: no bot, no hands but the walk key, toward the
// nearest enemy.
constexpr double kGiveUpChance = 1.0 / 6;
constexpr int kSoakCheatFrames = 12;
// The completion panel opens a few seconds of game time after the win: ten times as long in slow
// motion. A results panel not open after this long never opens.
constexpr int kResultsMaxFrames = 60 * kFps;
// An advert card may be closed a few seconds after it opens; a rewarded one pays after a few more.
constexpr int kAdvertMaxFrames = 30 * kFps;
// A screen is left alone this long to settle before the next click.
constexpr int kSoakSettleFrames = 10;
// A fling sweeps the pointer to the screen's edge in this many frames.
constexpr int kFlingFrames = 4;

enum class Place { Menu, Level, Sandbox, Terrain, Other };

Place PlaceOf(const std::string& name) {
    if (name == kMenuScene) return Place::Menu;
    if (name == kSandboxScene) return Place::Sandbox;
    if (name == kTerrainScene) return Place::Terrain;
    if (name.rfind(MissionSceneName(0).substr(0, MissionSceneName(0).size() - 1), 0) == 0)
        return Place::Level;
    return Place::Other;
}

GameObject* ObjectOf(Button* button) {
    return button ? button->gameObject() : nullptr;
}

Player* User() {
    return GameManager::Instance ? GameManager::Instance->LocalPlayer() : nullptr;
}

class SoakScenario : public Scenario {
public:
    // Its own generator, so that the game's random numbers run as in any other run.
    explicit SoakScenario(const Options& options) : random_(options.seed), input_(random_) {}

    bool AfterFrame(Scene& scene) override {
        ++frame_;
        if (!marker_) Arrive(scene);
        Watch(scene);
        if (!driver_.idle()) {
            driver_.AfterFrame();
            return false;
        }
        switch (place_) {
            case Place::Menu:
                PlanMenu(scene);
                break;
            case Place::Level:
                PlayLevel(scene);
                break;
            case Place::Sandbox:
            case Place::Terrain:
                Mash(scene);
                break;
            case Place::Other:
                SceneManager::LoadScene(kMenuScene);
                break;
        }
        return false;
    }

    void Report(Scene& scene, nlohmann::ordered_json& figures) override {
        Watch(scene);
        Leave();
        tally_.Write(figures);
        figures["scene_at_end"] = scene.name();
        figures["bodies"] = scene.FindObjectsOfType<Rigidbody2D>().size();
    }

private:
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }

    // A new scene, whether the walk asked for it or not.
    void Arrive(Scene& scene) {
        Leave();
        tally_.scenesLeftByInput += !expectLeave_ && frame_ > 1;
        expectLeave_ = false;
        input_.LetGo();
        driver_.Clear();
        marker_ = scene.CreateObject("Soak Marker");
        place_ = PlaceOf(scene.name());
        tnts_.clear();
        beyond_.Clear();
        world_ = scene.FindObjectOfType<WorldBounds>();
        watch_.reset();
        decided_ = false;
        mashing_ = place_ != Place::Level;
        givingUp_ = place_ == Place::Level && Chance(kGiveUpChance);
        leaveAt_ = frame_ + (place_ == Place::Level ? Between(kLevelMinFrames, kLevelMaxFrames)
                                                    : Between(kMashMinFrames, kMashMaxFrames));
        EventsHolder::weaponPicked.AddListener(
            marker_.Get(), [this](Player* who, Weapon*) { tally_.weaponsTaken += who && who == User(); });
        EventsHolder::weaponThrowed.AddListener(
            marker_.Get(), [this](Player* who, Weapon*) { tally_.weaponsThrown += who && who == User(); });
        switch (place_) {
            case Place::Menu:
                ++tally_.menus;
                break;
            case Place::Sandbox:
                ++tally_.sandboxes;
                break;
            case Place::Terrain:
                ++tally_.terrains;
                break;
            case Place::Level:
                ++tally_.levelsEntered;
                tally_.levelsGivenUp += givingUp_;
                watch_.emplace();
                watch_->Begin(scene, !givingUp_);
                // The first wave waits for its tutorial to be closed: without the bot, by the hand, once
                // the interface has been laid out.
                if (UI* ui = givingUp_ ? scene.FindObjectOfType<UI>() : nullptr) {
                    driver_.Then(MenuDriver::Wait(kSoakSettleFrames));
                    driver_.Then(driver_.Click(
                        [ui] { return ui->TutorialOpen() ? ObjectOf(ui->btnPonel) : nullptr; }));
                }
                break;
            case Place::Other:
                break;
        }
    }

    // Adds what the scene's bounds did while the walk was there, as last seen: the scene may be gone.
    void Leave() {
        tally_.fighterBroughtBack += bounds_.broughtBack;
        tally_.objectsRemoved += bounds_.removed;
        tally_.weaponsOutOfWorld += bounds_.weaponsRemoved;
        bounds_ = {};
    }

    void Go(const std::string& scene) {
        expectLeave_ = true;
        SceneManager::LoadScene(scene);
    }

    void Watch(Scene& scene) {
        if (world_) bounds_ = {world_->broughtBack(), world_->removed(), world_->weaponsRemoved()};
        if (place_ == Place::Menu) return;
        const PhysicsWorld* physics = PhysicsWorld::Find(scene);
        if (!physics) return;
        const std::vector<Rigidbody2D*>& bodies = physics->bodies();
        tally_.bodiesPeak = std::max(tally_.bodiesPeak, static_cast<int>(bodies.size()));
        if (world_)
            tally_.bodiesBeyondBoundsPeak =
                std::max(tally_.bodiesBeyondBoundsPeak, beyond_.Look(bodies, *world_));
        for (TNT* charge : scene.FindObjectsOfType<TNT>()) {
            if (!charge->useAsTNT) continue;
            bool known = false;
            for (const Ref<TNT>& seen : tnts_) known = known || seen == charge;
            if (known) continue;
            tnts_.emplace_back(charge);
            ++tally_.tntUsed;
        }
    }

    // The menu: a few errands at random, then on to a mission (mostly), the sandbox or the terrain.
    void PlanMenu(Scene& scene) {
        Menu* menu = MenuDriver::FindMenu(scene);
        if (!menu) return Go(kSandboxScene);
        CloseAdvert(scene);
        for (int errands = Between(0, 3); errands > 0; --errands) {
            switch (Between(0, 2)) {
                case 0:
                    VisitStore(menu);
                    break;
                case 1:
                    OpenChest(menu);
                    break;
                default:
                    MenuSettings(scene);
                    break;
            }
        }
        const int where = Between(0, 9);
        if (where < 7) {
            driver_.Then(driver_.Click([this, menu]() -> GameObject* {
                const auto& buttons = menu->panelMissions->missionParent->children();
                if (buttons.empty()) return nullptr;
                expectLeave_ = true;
                return buttons[Between(0, static_cast<int>(buttons.size()) - 1)]->gameObject();
            }));
            driver_.Then(MenuDriver::Wait(2));
            driver_.Then(driver_.PastDefeatWarning(*menu));
        } else {
            driver_.Then([this, where] {
                Go(where < 9 ? kSandboxScene : kTerrainScene);
                return true;
            });
        }
        driver_.Then(MenuDriver::Wait(kSoakSettleFrames));
    }

    // A won level's way on may show an advert over the menu, which takes every click and key until
    // it is closed: closed as a player would, once it may be and a rewarded one has paid.
    void CloseAdvert(Scene& scene) {
        std::deque<MenuDriver::Step> steps = driver_.CloseAdvert(scene, kAdvertMaxFrames);
        if (steps.empty()) return;
        ++tally_.adverts;
        for (auto& step : steps) driver_.Then(step);
        driver_.Then(MenuDriver::Wait(kSoakSettleFrames));
    }

    void VisitStore(Menu* menu) {
        driver_.Then(driver_.Click([this, menu] {
            ++tally_.stores;
            return ObjectOf(menu->btnStore);
        }));
        driver_.Then(MenuDriver::Wait(kSoakSettleFrames));
        driver_.Then(
            driver_.Click([menu] { return MenuDriver::Child(menu->store->gameObject(), "panel/btnClose"); }));
    }

    // Coins by the cheat, then the chest; without cards enough for it, the largest offer of cards
    // bought and the chest tried once more.
    void OpenChest(Menu* menu) {
        driver_.Then(driver_.Hold(KeyBindings::KeyFor(GameAction::AddCoins), kSoakCheatFrames));
        for (MenuDriver::Step& step : ChestSteps(menu, true)) driver_.Then(std::move(step));
    }

    std::deque<MenuDriver::Step> ChestSteps(Menu* menu, bool mayBuy) {
        std::deque<MenuDriver::Step> steps;
        steps.push_back(driver_.Click([menu] { return ObjectOf(menu->btnChest); }));
        steps.push_back(MenuDriver::Wait(kSoakSettleFrames));
        steps.push_back([this, menu, mayBuy] {
            GameObject* reward = menu->panelChestReward->gameObject();
            std::deque<MenuDriver::Step> next;
            if (reward->activeInHierarchy()) {
                ++tally_.chests;
                next.push_back(driver_.Click([reward] { return MenuDriver::Child(reward, "panel/btnOk"); }));
            } else if (menu->panelBuyCards && menu->panelBuyCards->activeInHierarchy()) {
                if (mayBuy)
                    next.push_back(driver_.Click([menu] { return MenuDriver::LargestOfferButton(*menu); }));
                next.push_back(driver_.Click(
                    [menu] { return MenuDriver::Child(menu->panelBuyCards, "panel/btnClose"); }));
                if (mayBuy) {
                    auto chest = ChestSteps(menu, false);
                    std::move(chest.begin(), chest.end(), std::back_inserter(next));
                }
            }
            next.push_back(MenuDriver::Wait(kSoakSettleFrames));
            driver_.Next(std::move(next));
            return true;
        });
        return steps;
    }

    void MenuSettings(Scene& scene) {
        Scene* where = &scene;
        driver_.Then(driver_.Click([where] { return where->Find("btnSettings"); }));
        Settings(scene);
    }

    // On the open settings screen: a few steps of the rows that have them, then back.
    void Settings(Scene& scene) {
        Scene* where = &scene;
        driver_.Then(MenuDriver::Wait(kSoakSettleFrames));
        driver_.Then([this, where] {
            SettingsPanel* panel = where->FindObjectOfType<SettingsPanel>();
            if (!panel) return true;
            ++tally_.settingsScreens;
            // Leaving a level reloads its own scene: no expected scene change is missed.
            expectLeave_ = place_ == Place::Menu;
            std::deque<MenuDriver::Step> steps;
            for (int changes = Between(0, 3); changes > 0; --changes) {
                const SettingsPanel::Row& row =
                    panel->rows[Between(0, static_cast<int>(panel->rows.size()) - 1)];
                if (!row.less) continue;
                Button* step = Chance(0.5) ? row.less : row.more;
                steps.push_back(driver_.Click([step] { return ObjectOf(step); }));
            }
            steps.push_back(driver_.Click([panel] { return ObjectOf(panel->back.button); }));
            steps.push_back(MenuDriver::Wait(kSoakSettleFrames));
            driver_.Next(steps);
            return true;
        });
    }

    // A mission: the bot plays, the player joins in; decided, the results panel leads on.
    void PlayLevel(Scene& scene) {
        if (!decided_ && watch_->AfterFrame(scene)) {
            decided_ = true;
            const LevelOutcome& outcome = watch_->outcome();
            if (outcome.won) {
                ++tally_.levelsWon;
                return Results(scene, true);
            }
            if (outcome.lost) {
                ++tally_.levelsLost;
                return Results(scene, false);
            }
            return Pause(scene, PauseChoice::Leave);
        }
        if (decided_) {
            // The panel's button was clicked and the next scene did not come.
            ++tally_.resultsStuck;
            return Go(kMenuScene);
        }
        if (givingUp_) return GiveUp(scene);
        if (mashing_ ? Chance(kMashEndChance) : Chance(kMashStartChance)) {
            mashing_ = !mashing_;
            if (!mashing_) input_.LetGo();
        }
        Play(scene);
    }

    void GiveUp(Scene& scene) {
        if (frame_ >= leaveAt_) return Pause(scene, PauseChoice::Leave);
        const Player* user = User();
        if (!user) return;
        const float x = user->Hip()->position().x;
        std::optional<float> nearest;
        for (const Player* fighter : scene.FindObjectsOfType<Player>()) {
            if (fighter->Team() != Team::Hostile || fighter->Ragdoll()->IsDestroyed) continue;
            const float dx = fighter->Hip()->position().x - x;
            if (!nearest || std::abs(dx) < std::abs(*nearest)) nearest = dx;
        }
        input_.Walk(nearest.value_or(0));
    }

    void Results(Scene& scene, bool won) {
        // A button the hands held through the end of play would swallow the panel's clicks.
        input_.LetGo();
        UI* ui = scene.FindObjectOfType<UI>();
        if (!ui) return;
        GameObject* panel = won ? ui->panelComplete->gameObject() : ui->panelDefeat->gameObject();
        driver_.Then(
            MenuDriver::WaitUntil([panel] { return panel->activeInHierarchy(); }, kResultsMaxFrames));
        driver_.Then(MenuDriver::Wait(kSoakSettleFrames));
        if (won) {
            driver_.Then(driver_.Click([ui]() -> GameObject* {
                const auto& cards = ui->panelComplete->panelPerks->perksParent->children();
                if (!ui->panelComplete->panelPerks->gameObject()->activeInHierarchy() || cards.empty())
                    return nullptr;
                return ObjectOf(cards.front()->gameObject()->GetComponent<PerkView>()->btnPerk);
            }));
            driver_.Then(MenuDriver::Wait(kSoakSettleFrames));
        }
        driver_.Then(driver_.Click([this, ui, won] {
            expectLeave_ = true;
            return won ? ObjectOf(ui->panelComplete->btnNext) : ObjectOf(ui->panelDefeat->btnRestart);
        }));
        driver_.Then(MenuDriver::Wait(kSoakSettleFrames));
    }

    void Mash(Scene& scene) {
        if (decided_) {
            ++tally_.resultsStuck;
            return Go(kMenuScene);
        }
        if (frame_ >= leaveAt_) return Pause(scene, PauseChoice::Leave);
        Play(scene);
    }

    // The player's hands in a level: random keys and mouse, and now and then an act.
    void Play(Scene& scene) {
        // The sandbox is won and lost too; its results panel takes the place of the pause menu.
        if (const UI* ui = scene.FindObjectOfType<UI>(); ui && !decided_) {
            const bool won = ui->panelComplete->gameObject()->activeInHierarchy();
            if (won || ui->panelDefeat->gameObject()->activeInHierarchy()) {
                decided_ = true;
                ++(won ? tally_.levelsWon : tally_.levelsLost);
                return Results(scene, won);
            }
        }
        if (place_ == Place::Level && frame_ >= leaveAt_) return Pause(scene, PauseChoice::Leave);
        if (const PauseMenu* pause = scene.FindObjectOfType<PauseMenu>(); pause && pause->isOpen())
            return Pause(scene, PauseChoice::Resume);
        if (mashing_) input_.Play(1);
        if (Chance(kPauseChance)) return Pause(scene, static_cast<PauseChoice>(Between(0, 3)));
        Player* user = User();
        if (!user) return;
        if (Chance(kThrowChance) && !user->Weapons.empty())
            return driver_.Then(driver_.Hold(KeyBindings::KeyFor(GameAction::Throw), 2));
        if (Chance(kFlingChance)) return Fling(*user);
        if (Chance(kTntChance)) return PlaceTnt(scene, *user);
    }

    // The mouse grabs a weapon near the user's fighter (or the fighter with what it holds) and
    // sweeps it off the screen.
    void Fling(Player& user) {
        const Vec2 hip = user.Hip()->position();
        Ref<Player> fighter(&user);
        std::optional<Vec2> grip;
        if (!user.Weapons.empty() && Chance(0.5)) {
            grip = hip;
        } else {
            float best = 10;
            for (Weapon* weapon : user.scene().FindObjectsOfType<Weapon>()) {
                const float distance = Vec2::Distance(weapon->transform().position(), hip);
                if (distance < best) {
                    best = distance;
                    grip = weapon->transform().position();
                }
            }
        }
        if (!grip) return;
        ++tally_.weaponsFlung;
        const auto w = static_cast<float>(Screen::width);
        const Vec2 edges[] = {{w / 2, 0}, {0, 0}, {w, 0}};
        driver_.Then(driver_.DragWorld([grip] { return grip; }, edges[Between(0, 2)], kFlingFrames));
    }

    // The level's TNT button, then the world a few units from the user's fighter.
    void PlaceTnt(Scene& scene, Player& user) {
        UI* ui = scene.FindObjectOfType<UI>();
        if (!ui || !ui->btnTNT) return;
        const Vec2 at = user.Hip()->position() + Vec2{Uniform(-8, 8), Uniform(0, 3)};
        driver_.Then(driver_.Click([ui] { return ui->btnTNT->gameObject(); }));
        driver_.Then(MenuDriver::Wait(2));
        driver_.Then(driver_.ClickWorld([at] { return at; }));
    }

    enum class PauseChoice { Resume, Settings, Restart, Leave };

    void Pause(Scene& scene, PauseChoice choice) {
        input_.LetGo();
        PauseMenu* pause = scene.FindObjectOfType<PauseMenu>();
        if (!pause) {
            if (choice == PauseChoice::Leave) Go(kMenuScene);
            return;
        }
        if (!pause->isOpen()) {
            ++tally_.pauses;
            driver_.Then(driver_.Hold(KeyBindings::KeyFor(GameAction::Pause), 2));
            driver_.Then(MenuDriver::Wait(kSoakSettleFrames));
        }
        switch (choice) {
            case PauseChoice::Resume:
                break;
            case PauseChoice::Settings:
                driver_.Then(driver_.Click([pause] { return ObjectOf(pause->settings.item.button); }));
                Settings(scene);
                break;
            case PauseChoice::Restart:
                ++tally_.restarts;
                driver_.Then(driver_.Click([this, pause] {
                    expectLeave_ = true;
                    return ObjectOf(pause->restart.item.button);
                }));
                return;
            case PauseChoice::Leave:
                tally_.levelsLeft += place_ == Place::Level;
                driver_.Then(driver_.Click([this, pause] {
                    expectLeave_ = true;
                    return ObjectOf(pause->leave.item.button);
                }));
                driver_.Then(MenuDriver::Wait(kSoakSettleFrames));
                return;
        }
        driver_.Then(driver_.Click([pause] { return ObjectOf(pause->resume.item.button); }));
    }

    std::mt19937_64 random_;
    SoakInput input_;
    MenuDriver driver_;
    SoakTally tally_;
    int frame_ = 0;
    // An object of the walk's own in the current scene: gone once the scene is.
    Ref<GameObject> marker_;
    Place place_ = Place::Other;
    bool expectLeave_ = true;
    Ref<WorldBounds> world_;
    struct BoundsCounts {
        int broughtBack = 0;
        int removed = 0;
        int weaponsRemoved = 0;
    } bounds_;
    std::vector<Ref<TNT>> tnts_;
    BeyondBoundsWatch beyond_;
    std::optional<LevelWatch> watch_;
    bool decided_ = false;
    bool mashing_ = false;
    bool givingUp_ = false;
    int leaveAt_ = 0;
};

}  // namespace

void RegisterSoakScenario() {
    ScenarioRegistry::Register(
        {"soak", kMenuScene, [](const Options& options) { return std::make_unique<SoakScenario>(options); }});
}

}  // namespace rb
