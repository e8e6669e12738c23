// journey: a new player's first hour through the drawn menu and the level interface, by pointer and
// keys (the bot fighting): the first mission with its warning and tutorial, a win and a perk, the shop
// (an item bought, its card tapped again), the chest and an upgrade, a second mission, a mission
// lost, back to the menu and a third mission. After every step it checks what a player relies on
// and names each broken invariant:
//   shown_equals_stored   the coins and cards the menu shows (or the profile in play) are the stored ones
//   never_negative        coins, cards and weapon cards stay at 0 or more
//   priced_change         coins and cards change only by the step's price or reward
//   one_completion        a won level pays once and shows one set of statistics, one wave on
//   way_out_shown         the open panel shows the control that leads on
#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/scenario.h"
#include "app/scenarios/level_watch.h"
#include "app/scenarios/menu_driver.h"
#include "app/scenarios/menu_scenarios.h"
#include "content/menu/menu_scene.h"
#include "content/menu/menu_widgets.h"
#include "content/missions/mission_catalog.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/scripted_input.h"
#include "engine/json/json.h"
#include "engine/platform/key_value_store.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "game/fighters/player.h"
#include "game/flow/game_manager.h"
#include "game/interface/chest/chest_rules.h"
#include "game/interface/chest/panel_chest_reward.h"
#include "game/interface/hud/level_ui.h"
#include "game/interface/menu/menu.h"
#include "game/interface/menu/panel_missions.h"
#include "game/interface/perks/panel_perks.h"
#include "game/interface/perks/perk_view.h"
#include "game/interface/results/panel_complete.h"
#include "game/interface/results/panel_defeat.h"
#include "game/interface/store/item_info.h"
#include "game/interface/store/item_store.h"
#include "game/interface/store/store.h"
#include "game/interface/store/store_rules.h"
#include "game/interface/store/weapon_level.h"
#include "game/profile/profile_slot.h"
#include "game/profile/user.h"

namespace rb {

namespace {

constexpr int kCoinFrames = 12;
constexpr int kMaxChests = 400;
constexpr int kSettleFrames = 10;
// A results panel opens a few game seconds after the level is decided.
constexpr int kResultsMaxFrames = 60 * 60;
// The defeat starts the profile anew a second after the panel opens.
constexpr int kResetFrames = 75;
constexpr int kLoseTries = 4;
// An advert card's close button shows a few seconds after it opens.
constexpr int kAdvertMaxFrames = 30 * 60;

// What a mission of the journey is for.
enum class Fight { Win, Lose };

std::optional<User> Stored() {
    ProfileSlot slot(KeyValueStore::Shared(), User::kDataKey);
    if (!slot.HasText() || !slot.TextMatchesChecksum()) return std::nullopt;
    try {
        return Json::Deserialize<User>(slot.Text());
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

bool Shown(const GameObject* object) {
    return object && object->activeInHierarchy();
}

// The change a step may make to the coins and general cards; unset: not checked exactly.
struct Expected {
    std::optional<int> coins;
    std::optional<int> cards;
};

class JourneyScenario : public Scenario {
public:
    void Begin(Scene&) override {
        // A new player: a new profile, stored, and no warning read yet.
        User::SetData(User{});
        User::Data().ConvertToYG();
        KeyValueStore::Shared().Remove(PanelMissions::kDefeatWarnedKey);
        last_ = User::Data();
    }

    bool AfterFrame(Scene& scene) override {
        if (!marker_) Arrive(scene);
        if (!driver_.idle()) {
            driver_.AfterFrame();
            return false;
        }
        if (inLevel_) PlayLevel(scene);
        return done_;
    }

    void Report(Scene&, nlohmann::ordered_json& figures) override {
        figures["steps"] = steps_;
        figures["broken_invariants"] = broken_;
        figures["missions"] = missions_;
        figures["chests_opened"] = chests_;
        figures["completed"] = done_;
    }

private:
    // --- the invariants, after a step ---

    void Check(const std::string& name, Expected expected, std::vector<const GameObject*> wayOut = {}) {
        const User& now = User::Data();
        const std::optional<User> stored = Stored();
        nlohmann::ordered_json step;
        step["step"] = name;
        step["coins"] = now.golda;
        step["cards"] = now.countCards;
        std::vector<std::string> broken;
        const auto fail = [&](const char* invariant) { broken.emplace_back(invariant); };
        if (!stored || stored->golda != now.golda || stored->countCards != now.countCards)
            fail("shown_equals_stored");
        if (menu_ && stored &&
            (menu_->allCoins->text != fmt::format("{0}", stored->golda) ||
             menu_->allCards->text != fmt::format("{0}/{1}", stored->countCards, ChestRules::kCardsPerChest)))
            fail("shown_equals_stored");
        bool negative = now.golda < 0 || now.countCards < 0;
        for (const User::Weapon& weapon : now.weapons) negative = negative || weapon.countCards < 0;
        if (negative) fail("never_negative");
        if ((expected.coins && now.golda - last_.golda != *expected.coins) ||
            (expected.cards && now.countCards - last_.countCards != *expected.cards))
            fail("priced_change");
        for (const GameObject* control : wayOut)
            if (!Shown(control)) fail("way_out_shown");
        for (const std::string& invariant : extraBroken_) broken.push_back(invariant);
        extraBroken_.clear();
        if (stored) step["stored_coins"] = stored->golda;
        if (!completion_.empty()) step["completion"] = std::exchange(completion_, {});
        step["broken"] = broken;
        broken_ += static_cast<int>(broken.size());
        steps_.push_back(step);
        last_ = now;
    }
    MenuDriver::Step CheckStep(const std::string& name, Expected expected,
                               std::function<std::vector<const GameObject*>()> wayOut = {}) {
        return [this, name, expected, wayOut] {
            Check(name, expected, wayOut ? wayOut() : std::vector<const GameObject*>{});
            return true;
        };
    }

    // --- where the journey is ---

    // A new scene, known by the marker the last one took with it.
    void Arrive(Scene& scene) {
        where_ = &scene;
        marker_ = scene.CreateObject("Journey Marker");
        driver_.Clear();
        walker_.ReleaseKey(walker_.frame(), KeyCode::D);
        walker_.ReleaseKey(walker_.frame(), KeyCode::A);
        menu_ = MenuDriver::FindMenu(scene);
        ui_ = scene.FindObjectOfType<UI>();
        inLevel_ = ui_ && GameManager::Instance;

        if (menu_) return PlanMenu();
        if (inLevel_) return EnterLevel();
        done_ = true;  // somewhere the journey does not lead
    }

    void PlanMenu() {
        driver_.Then(MenuDriver::Wait(kSettleFrames));
        // An advert card may come up over the menu: closed as a player closes it.
        driver_.Then([this] {
            std::deque<MenuDriver::Step> close = driver_.CloseAdvert(*where_, kAdvertMaxFrames);
            if (!close.empty()) close.push_back(CheckStep("advert_closed", {}));
            driver_.Next(close);
            return true;
        });
        int stage = stage_++;
        // A fight played to be lost can still be won: it is played again, a few times at most.
        if (stage == 3 && !defeated_ && loseTries_ < kLoseTries) {
            ++loseTries_;
            stage = 2;
            stage_ = 3;
        }
        switch (stage) {
            case 0:
                driver_.Then(CheckStep("menu", {0, 0}));
                StartMission(1, true);
                break;
            case 1:
                driver_.Then(CheckStep("menu_after_win", {0, 0}));
                Shop();
                ChestAndUpgrade();
                StartMission(2, false);
                break;
            case 2:
                driver_.Then(CheckStep("menu_before_defeat", {0, 0}));
                // Played to be lost: no bot, only the walk key towards the nearest zombie.
                fight_ = Fight::Lose;
                StartMission(3, false);
                break;
            case 3:
                driver_.Then(CheckStep("menu_after_defeat", {0, 0}));
                driver_.Then([this] {
                    // What the menu shows after a defeat is the new profile, as stored.
                    // What the menu shows after a defeat is a new profile, as stored (the lost
                    // fighter's health of 0 may stay: a first wave starts at full health).
                    // Only straight after the defeat: a level won since has added to the new profile.
                    if (!lastLost_) return true;
                    const std::optional<User> stored = Stored();
                    User fresh;
                    if (stored) fresh.currentHP = stored->currentHP;
                    if (stored != fresh) extraBroken_.emplace_back("shown_equals_stored");
                    return true;
                });
                fight_ = Fight::Win;
                StartMission(1, false);
                break;
            default:
                driver_.Then(CheckStep("menu_at_end", {0, 0}));
                driver_.Then([this] {
                    done_ = true;
                    return true;
                });
        }
    }

    void StartMission(int number, bool warned) {
        Menu* menu = menu_;
        driver_.Then(driver_.Click([menu, number]() -> GameObject* {
            for (BtnMission* button : menu->scene().FindObjectsOfType<BtnMission>())
                if (button->idx == number) return button->btnMission->gameObject();
            return nullptr;
        }));
        driver_.Then(MenuDriver::Wait(2));
        driver_.Then([this, menu, warned] {
            const PanelMissions& missions = *menu->panelMissions;
            const bool up = Shown(missions.defeatWarning);
            // Said before the first mission, once.
            if (up != warned) extraBroken_.emplace_back("way_out_shown");
            if (up)
                Check("defeat_warning", {0, 0},
                      {missions.btnWarnedPlay->gameObject(),
                       MenuDriver::Child(missions.defeatWarning, "panel/" + std::string(kMenuCloseButton))});
            return true;
        });
        driver_.Then(driver_.PastDefeatWarning(*menu));
    }

    void Shop() {
        Menu* menu = menu_;
        driver_.Then(driver_.Click([menu] { return menu->btnStore->gameObject(); }));
        driver_.Then(CheckStep("shop_opened", {0, 0}, [menu]() -> std::vector<const GameObject*> {
            return {MenuDriver::Child(menu->store->gameObject(), "panel/btnClose")};
        }));
        driver_.Then(driver_.Click([this] {
            ItemStore* card = AffordableItem();
            bought_ = card ? card->data->price : 0;
            boughtCard_ = card ? card->gameObject() : nullptr;
            return boughtCard_;
        }));
        driver_.Then([this] {
            Check("item_bought", {-bought_, 0});
            return true;
        });
        driver_.Then(driver_.Click([this] { return boughtCard_; }));
        driver_.Then(CheckStep("bought_card_tapped_again", {0, 0}));
        driver_.Then(
            driver_.Click([menu] { return MenuDriver::Child(menu->store->gameObject(), "panel/btnClose"); }));
    }

    ItemStore* AffordableItem() const {
        for (ItemStore* view : menu_->store->views)
            if (!dynamic_cast<WeaponStore*>(view) && !StoreRules::Owns(User::Data(), view->data->id) &&
                view->data->price > 0 && view->data->price <= User::Data().golda)
                return view;
        return nullptr;
    }

    void ChestAndUpgrade() {
        Menu* menu = menu_;
        driver_.Then([this] { return CollectUpgradeCards(); });
        driver_.Then(driver_.Click([menu] { return menu->btnStore->gameObject(); }));
        driver_.Then(driver_.Click([this, menu]() -> GameObject* {
            for (ItemStore* view : menu->store->views)
                if (dynamic_cast<WeaponStore*>(view) && view->data->id == ChestWeapon()) {
                    const User::Weapon* record = StoreRules::WeaponRecord(User::Data(), ChestWeapon());
                    upgradePrice_ = record ? WeaponLevel::Price(view->data->price, record->lvl) : 0;
                    return MenuDriver::Child(view->gameObject(), "btnInfo");
                }
            return nullptr;
        }));
        driver_.Then(driver_.Click([menu]() -> GameObject* {
            ItemInfo* info = menu->store->itemInfo;
            return info && info->btnUpgrade ? info->btnUpgrade->gameObject() : nullptr;
        }));
        driver_.Then([this, menu] {
            const User::Weapon* record = StoreRules::WeaponRecord(User::Data(), ChestWeapon());
            missions_["weapon_lvl"] = record ? record->lvl : 0;
            Check("weapon_upgraded", {-upgradePrice_, 0},
                  {MenuDriver::Child(menu->store->itemInfo->gameObject(), "panel/btnClose")});
            return true;
        });
        driver_.Then(driver_.Click(
            [menu] { return MenuDriver::Child(menu->store->itemInfo->gameObject(), "panel/btnClose"); }));
        driver_.Then(
            driver_.Click([menu] { return MenuDriver::Child(menu->store->gameObject(), "panel/btnClose"); }));
    }

    // The weapon the first chest gave.
    int ChestWeapon() const { return User::Data().weapons.empty() ? -1 : User::Data().weapons.front().id; }

    bool CollectUpgradeCards() {
        const User::Weapon* weapon = StoreRules::WeaponRecord(User::Data(), ChestWeapon());
        if (chests_ >= kMaxChests) return true;
        if (weapon && WeaponLevel::EnoughCards(*weapon)) {
            // Coins for the upgrade too.
            driver_.Next({driver_.Hold(KeyCode::G, kCoinFrames), CheckStep("coins_for_upgrade", {{}, 0})});
            return true;
        }
        // The chest button opens the card offers while there are too few cards for a chest.
        std::deque<MenuDriver::Step> round;
        if (User::Data().countCards < ChestRules::kCardsPerChest) {
            round = driver_.BuyCards(*menu_, kCoinFrames);
            round.push_back(CheckStep("cards_bought", {}));
        }
        for (auto& step : OpenChest()) round.push_back(step);
        round.push_back([this] { return CollectUpgradeCards(); });
        driver_.Next(round);
        return true;
    }

    // Ten general cards make a chest's weapon cards.
    std::deque<MenuDriver::Step> OpenChest() {
        Menu* menu = menu_;
        return driver_.OpenChest(*menu, [this, menu] {
            ++chests_;
            Check("chest_opened", {0, -10},
                  {MenuDriver::Child(menu->panelChestReward->gameObject(), "panel/btnOk")});
        });
    }

    // --- in a level ---

    void EnterLevel() {
        decided_ = false;
        watch_ = LevelWatch{};
        driver_.Then(MenuDriver::Wait(kSettleFrames));
        driver_.Then([this] {
            // Once the level has started, which sets its wave from the profile.
            startWave_ = GameManager::Wave;
            const bool firstWave = GameManager::Wave == 1;
            if (firstWave != ui_->TutorialOpen()) extraBroken_.emplace_back("way_out_shown");
            Check(ui_->TutorialOpen() ? "tutorial" : "level_started", {0, 0},
                  ui_->TutorialOpen() ? std::vector<const GameObject*>{ui_->btnPonel->gameObject()}
                                      : std::vector<const GameObject*>{});
            return true;
        });
        driver_.Then(
            driver_.Click([this] { return ui_->TutorialOpen() ? ui_->btnPonel->gameObject() : nullptr; }));
        driver_.Then([this] {
            if (GameManager::Instance->WaveHeld()) extraBroken_.emplace_back("way_out_shown");
            watch_.Begin(*where_, fight_ == Fight::Win);
            return true;
        });
    }

    void PlayLevel(Scene& scene) {
        if (decided_ || !watch_.started()) return;
        if (fight_ == Fight::Lose) WalkIntoTheWave(scene);
        if (!watch_.AfterFrame(scene)) return;
        decided_ = true;
        const LevelOutcome& outcome = watch_.outcome();
        nlohmann::ordered_json played;
        played["mission"] = scene.name();
        played["wave"] = startWave_;
        played["won"] = outcome.won;
        played["lost"] = outcome.lost;
        played["game_seconds"] = outcome.gameSeconds;
        played["user_knocked_out"] = outcome.userDestroyed;
        missions_["played"].push_back(played);
        walker_.ReleaseKey(walker_.frame(), KeyCode::D);
        walker_.ReleaseKey(walker_.frame(), KeyCode::A);
        lastLost_ = outcome.lost;
        if (outcome.won) return Won();
        if (outcome.lost) {
            defeated_ = true;
            return Lost();
        }
        // Knocked out or out of time: the pause menu leads back to the menu.
        extraBroken_.emplace_back("way_out_shown");
        Check("level_undecided", {0, 0});
        driver_.Then(driver_.Hold(KeyCode::Escape, 2));
        driver_.Then(driver_.Click([&scene]() -> GameObject* {
            GameObject* leave = scene.Find("Leave");
            return leave;
        }));
    }

    void WalkIntoTheWave(Scene& scene) {
        const Player* user = GameManager::Instance ? GameManager::Instance->LocalPlayer() : nullptr;
        if (!user) return;
        float nearest = 0;
        for (const Player* fighter : scene.FindObjectsOfType<Player>())
            if (fighter->Team() == Team::Hostile) {
                const float dx = fighter->Hip()->position().x - user->Hip()->position().x;
                if (nearest == 0 || std::abs(dx) < std::abs(nearest)) nearest = dx;
            }
        const int side = nearest > 1 ? 1 : nearest < -1 ? -1 : 0;
        if (side == walking_) return;
        if (walking_ != 0) walker_.ReleaseKey(walker_.frame(), walking_ > 0 ? KeyCode::D : KeyCode::A);
        if (side != 0) walker_.PressKey(walker_.frame(), side > 0 ? KeyCode::D : KeyCode::A);
        walking_ = side;
    }

    void Won() {
        PanelComplete* panel = ui_->panelComplete;
        driver_.Then(
            MenuDriver::WaitUntil([panel] { return Shown(panel->gameObject()); }, kResultsMaxFrames));
        driver_.Then(MenuDriver::Wait(kSettleFrames));
        driver_.Then([this, panel] {
            // One set of statistics (two lines), one wave on, the payout the panel shows.
            const int coins = std::stoi(panel->labelCoin->text);
            const int cards = std::stoi(panel->labelCards->text);
            const size_t lines = panel->statsParent->children().size();
            if (lines != 2 || GameManager::Wave != startWave_ + 1 || User::Data().Wave != startWave_ + 1)
                extraBroken_.emplace_back("one_completion");
            completion_ = {
                {"stats_lines", lines}, {"wave_before", startWave_}, {"wave_after", GameManager::Wave}};
            const bool perks = Shown(panel->panelPerks->gameObject());
            Check("won", {coins, cards},
                  perks ? std::vector<const GameObject*>{panel->panelPerks->gameObject()}
                        : std::vector<const GameObject*>{panel->btnNext->gameObject()});
            return true;
        });
        driver_.Then(driver_.Click([panel]() -> GameObject* {
            const auto& cards = panel->panelPerks->perksParent->children();
            if (!Shown(panel->panelPerks->gameObject()) || cards.empty()) return nullptr;
            return cards.front()->gameObject()->GetComponent<PerkView>()->btnPerk->gameObject();
        }));
        driver_.Then(MenuDriver::Wait(kSettleFrames));
        driver_.Then([this, panel] {
            Check("perk", {0, 0}, {panel->btnNext->gameObject()});
            return true;
        });
        driver_.Then(driver_.Click([panel] { return panel->btnNext->gameObject(); }));
    }

    void Lost() {
        PanelDefeat* panel = ui_->panelDefeat;
        driver_.Then(
            MenuDriver::WaitUntil([panel] { return Shown(panel->gameObject()); }, kResultsMaxFrames));
        driver_.Then([this, panel] {
            if (!panel->txtLost || panel->txtLost->text.empty()) extraBroken_.emplace_back("way_out_shown");
            missions_["defeat_says"] = panel->txtLost ? panel->txtLost->text : "";
            Check("defeat", {0, 0}, {panel->btnRestart->gameObject()});
            return true;
        });
        driver_.Then(MenuDriver::Wait(kResetFrames));
        driver_.Then([this] {
            // The profile starts anew, and the store keeps the new one.
            Check("profile_started_anew", {User{}.golda - last_.golda, User{}.countCards - last_.countCards});
            return true;
        });
        driver_.Then(driver_.Click([panel] { return panel->btnRestart->gameObject(); }));
    }

    Scene* where_ = nullptr;
    Ref<GameObject> marker_;
    Menu* menu_ = nullptr;
    UI* ui_ = nullptr;
    bool inLevel_ = false;
    bool decided_ = false;
    bool done_ = false;
    bool defeated_ = false;
    bool lastLost_ = false;
    int loseTries_ = 0;
    int stage_ = 0;
    Fight fight_ = Fight::Win;
    int startWave_ = 1;
    int walking_ = 0;
    int bought_ = 0;
    GameObject* boughtCard_ = nullptr;
    int upgradePrice_ = 0;
    int chests_ = 0;
    User last_;
    LevelWatch watch_;
    MenuDriver driver_;
    ScriptedInput walker_;
    std::vector<std::string> extraBroken_;
    nlohmann::ordered_json steps_ = nlohmann::ordered_json::array();
    nlohmann::ordered_json missions_ = nlohmann::ordered_json::object();
    int broken_ = 0;
    nlohmann::ordered_json completion_;
};

}  // namespace

void RegisterJourneyScenario() {
    ScenarioRegistry::Register(
        {"journey", kMenuScene, [](const Options&) { return std::make_unique<JourneyScenario>(); }});
}

}  // namespace rb
