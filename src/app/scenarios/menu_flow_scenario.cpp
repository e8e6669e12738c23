// menu-flow: from the menu through the store, a purchase, the chest, an upgrade of the weapon it
// gave, mission 1 played by the bot and a perk, listing the profile after each step and whether
// the profile saved in the store reads back equal to the one in memory.
#include <memory>
#include <string>

#include "app/scenario.h"
#include "app/scenarios/fighter_probe.h"
#include "app/scenarios/level_watch.h"
#include "app/scenarios/menu_driver.h"
#include "app/scenarios/menu_scenarios.h"
#include "content/menu/menu_scene.h"
#include "content/menu/menu_widgets.h"
#include "content/missions/mission_catalog.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/json/json.h"
#include "engine/platform/key_value_store.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/interface/chest/chest_rules.h"
#include "game/interface/chest/panel_chest_reward.h"
#include "game/interface/menu/menu.h"
#include "game/interface/menu/panel_missions.h"
#include "game/interface/perks/panel_perks.h"
#include "game/interface/perks/perk_view.h"
#include "game/interface/store/item_buy_cards.h"
#include "game/interface/store/item_info.h"
#include "game/interface/store/item_store.h"
#include "game/interface/store/store.h"
#include "game/interface/store/store_rules.h"
#include "game/interface/store/weapon_level.h"
#include "game/level/events_holder.h"
#include "game/profile/profile_slot.h"
#include "game/profile/user.h"

namespace rb {

namespace {

// Chests opened at most while waiting for the first chest's weapon to have an upgrade's cards.
constexpr int kMaxChests = 400;
// Frames of the G key: coins for the largest card offer.
constexpr int kMenuFlowCheatFrames = 12;
// After the win, the completion flow saves the raised wave this long after.
constexpr double kCompletionSaveSeconds = 3.5;

// The profile as the store holds it: read from its file when it has one (what the next start
// reads), else from the store in memory.
std::optional<User> StoredProfile() {
    // An empty path means the shared store has no file. Otherwise a second store is opened on the
    // same folder, so the comparison covers what reached the disk and not just what the shared
    // store holds in memory.
    KeyValueStore& shared = KeyValueStore::Shared();
    std::unique_ptr<KeyValueStore> reopened;
    if (!shared.FilePath().empty()) reopened = KeyValueStore::Open(shared.FilePath().parent_path());
    ProfileSlot slot(reopened ? *reopened : shared, User::kDataKey);
    // A missing text or a checksum that does not match counts as no profile, which Record reports
    // as not equal; the same goes for text that does not parse.
    if (!slot.HasText() || !slot.TextMatchesChecksum()) return std::nullopt;
    try {
        return Json::Deserialize<User>(slot.Text());
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// A perk panel without pictures, wired as the completion panel's would be.
PanelPerks* BuildPerkPanel(Scene& scene) {
    GameObject* root = scene.CreateObject("panelPerks (menu-flow)");
    Scene::CreationBatch batch(scene);
    auto* panel = root->AddComponent<PanelPerks>();
    panel->perksParent = &scene.CreateObject("perksParent", &root->transform())->transform();
    GameObject* info = scene.CreateObject("perkInfo", &root->transform());
    panel->perkInfo = info->AddComponent<PerkInfo>();
    panel->perkInfo->back = scene.CreateObject("back", &info->transform())->AddComponent<UiImage>();
    panel->perkInfo->title = scene.CreateObject("title", &info->transform())->AddComponent<UiText>();
    panel->perkInfo->txtDescr = scene.CreateObject("txtDescr", &info->transform())->AddComponent<UiText>();
    // The builder captures nothing and takes the scene from the card it is given, so it stays
    // valid after this function has returned.
    panel->perkViewTemplate = {
        "PerkView", [](GameObject& card) {
            auto* view = card.AddComponent<PerkView>();
            Scene& s = card.scene();
            view->btnPerk = card.AddComponent<Button>();
            view->btnInfo = s.CreateObject("btnInfo", &card.transform())->AddComponent<Button>();
            view->title = s.CreateObject("title", &card.transform())->AddComponent<UiText>();
            view->back = card.AddComponent<UiImage>();
        }};
    return panel;
}

// Runs in two phases. While playing_ is false the driver works through the queue built by Plan;
// its last step sets playing_, and from then on each frame goes to Play, which waits for the
// mission scene, lets LevelWatch run the level and then takes a perk. Record adds a snapshot of
// the profile at each stage, and Report sums them up.
class MenuFlowScenario : public Scenario {
public:
    void Begin(Scene& scene) override {
        // A fresh player, saved, so the level reads the same one.
        User::SetData(User{});
        User::Data().ConvertToYG();
        // Without a menu nothing is planned: AfterFrame ends the run on its first call and Report
        // writes only the error.
        menu_ = MenuDriver::FindMenu(scene);
        if (!menu_) return;
        Plan();
    }

    bool AfterFrame(Scene& scene) override {
        if (!menu_) return true;
        if (playing_) return Play(scene);
        // The step that sets playing_ is also the last in the queue, so the driver reports an
        // empty queue in that very call. Without the second test the run would end there, before
        // the mission starts.
        return !driver_.AfterFrame() && !playing_;
    }

    void Report(Scene&, nlohmann::ordered_json& figures) override {
        if (!menu_) {
            figures["error"] = "the start scene has no menu";
            return;
        }
        figures["steps"] = steps_;
        figures["chests_opened"] = chests_;
        figures["weapon"] = weaponTitle_;
        figures["weapon_lvl"] = weaponLvl_;
        figures["mission"] = outcome_;
        figures["perk"] = perk_;
        // Starts false when no step was recorded, so an empty run does not count as equal.
        bool allEqual = !steps_.empty();
        for (const auto& step : steps_) allEqual = allEqual && step["saved_equal"].get<bool>();
        figures["saved_equal"] = allEqual;
        figures["completed"] = completed_;
    }

private:
    void Record(const std::string& name) {
        const std::optional<User> stored = StoredProfile();
        nlohmann::ordered_json step;
        step["step"] = name;
        // Serialized on the spot, so later changes to the profile do not alter this entry.
        step["profile"] = nlohmann::ordered_json::parse(Json::Serialize(User::Data()));
        step["saved_equal"] = stored.has_value() && *stored == User::Data();
        steps_.push_back(step);
    }
    // Takes a turn of its own in the queue, so the profile is read one frame after the step before
    // it has finished.
    MenuDriver::Step Note(const std::string& name) {
        return [this, name] {
            Record(name);
            return true;
        };
    }
    GameObject* StoreView(bool weapon, int id) const {
        for (ItemStore* view : menu_->store->views) {
            const bool isWeapon = dynamic_cast<WeaponStore*>(view) != nullptr;
            // A negative id matches any view of the wanted kind: (false, -1) gives the first view
            // that is not a weapon, while (true, 5) gives only the weapon with id 5.
            if (isWeapon == weapon && (id < 0 || view->data->id == id)) return view->gameObject();
        }
        return nullptr;
    }
    std::deque<MenuDriver::Step> BuyCards() { return driver_.BuyCards(*menu_, kMenuFlowCheatFrames); }
    std::deque<MenuDriver::Step> OpenChest() {
        return driver_.OpenChest(*menu_, [this] { ++chests_; });
    }
    // Looked up afresh for each use, so no pointer into the profile is kept from one frame to the
    // next.
    const User::Weapon* GivenWeapon() const { return StoreRules::WeaponRecord(User::Data(), weaponId_); }

    // Only fills the queue, apart from the listener, which is added at once. Each click relies on
    // the panel opened or closed by the one before it, so the order of the steps matters.
    void Plan() {
        Menu* menu = menu_;
        driver_.Then(MenuDriver::Wait(2));
        driver_.Then(Note("menu"));
        driver_.Then(driver_.Click([menu] { return menu->btnStore->gameObject(); }));
        driver_.Then(Note("store_opened"));
        driver_.Then(driver_.Click([this] { return StoreView(false, -1); }));
        driver_.Then(Note("item_bought"));
        driver_.Then(
            driver_.Click([menu] { return MenuDriver::Child(menu->store->gameObject(), "panel/btnClose"); }));
        for (auto& step : BuyCards()) driver_.Then(step);
        driver_.Then(Note("cards_bought"));
        // Added while planning, so it is in place before any step opens a chest.
        EventsHolder::onCardWeaponUpdate.AddListener(ListenerOwner(menu_->scene()),
                                                     [this](User::Weapon* record) {
                                                         // Only the first record is kept: if the event comes
                                                         // for weapon 5 and later for weapon 2, the id stays
                                                         // 5, and the upgrade steps go on with weapon 5.
                                                         if (weaponId_ < 0) weaponId_ = record->id;
                                                     });
        for (auto& step : OpenChest()) driver_.Then(step);
        driver_.Then(Note("chest_opened"));
        // Its extra steps go in through Next, ahead of the store steps queued below, so the store
        // opens only after the collecting has ended.
        driver_.Then([this] { return CollectUpgradeCards(); });
        driver_.Then(driver_.Click([menu] { return menu->btnStore->gameObject(); }));
        driver_.Then(driver_.Click([this] {
            GameObject* view = StoreView(true, weaponId_);
            // A null view is passed through as null, and the click then ends without a press.
            return MenuDriver::Child(view, "btnInfo");
        }));
        driver_.Then(driver_.Click([menu] {
            ItemInfo* info = menu->store->itemInfo;
            return info && info->btnUpgrade ? info->btnUpgrade->gameObject() : nullptr;
        }));
        driver_.Then([this] {
            const User::Weapon* weapon = GivenWeapon();
            // Read one frame after the upgrade click has ended; stays 0 when no weapon was given.
            weaponLvl_ = weapon ? weapon->lvl : 0;
            Record("weapon_upgraded");
            return true;
        });
        driver_.Then(driver_.Click(
            [menu] { return MenuDriver::Child(menu->store->itemInfo->gameObject(), "panel/btnClose"); }));
        driver_.Then(
            driver_.Click([menu] { return MenuDriver::Child(menu->store->gameObject(), "panel/btnClose"); }));
        driver_.Then(driver_.Click([menu] {
            const auto& buttons = menu->panelMissions->missionParent->children();
            // The first button in the list is taken; Play then waits for the scene of mission 1.
            return buttons.empty() ? nullptr : buttons.front()->gameObject();
        }));
        driver_.Then(MenuDriver::Wait(2));
        driver_.Then(driver_.PastDefeatWarning(*menu));
        // Must stay the last step: once playing_ is set, AfterFrame no longer runs the driver, and
        // anything queued behind it would be left undone.
        driver_.Then([this] {
            playing_ = true;
            return true;
        });
    }

    // Opens chests (buying their cards) until the first chest's weapon can be upgraded.
    bool CollectUpgradeCards() {
        const User::Weapon* weapon = GivenWeapon();
        // Both cases let the queue go on, so the later steps run even without an upgrade. The
        // limit also bounds the rounds: with one chest opened before the first call, at most 399
        // more follow.
        if (!weapon || chests_ >= kMaxChests) return true;
        if (const ItemStoreData* entry = TheCatalogueEntry()) weaponTitle_ = entry->title;
        if (WeaponLevel::EnoughCards(*weapon)) {
            // Coins for the upgrade too.
            driver_.Next({driver_.Hold(KeyCode::G, kMenuFlowCheatFrames)});
            return true;
        }
        // One round is eight steps: four to buy cards, three for the chest and this check again.
        // The repetition goes through the queue because clicks need frames to pass, which a plain
        // loop here would not give them.
        std::deque<MenuDriver::Step> round = BuyCards();
        for (auto& step : OpenChest()) round.push_back(step);
        round.push_back([this] { return CollectUpgradeCards(); });
        driver_.Next(round);
        return true;
    }
    const ItemStoreData* TheCatalogueEntry() const {
        return menu_->store->catalogue ? menu_->store->catalogue->Find(weaponId_) : nullptr;
    }

    // In the mission: the bot plays it to its end; a won level gets its perk.
    bool Play(Scene& scene) {
        // The scene change may take several frames, and false keeps the run going until it is
        // done. From here on menu_ is only compared with null, as its object belongs to the scene
        // that was left.
        if (scene.name() != MissionSceneName(1)) return false;
        if (!watch_.started()) {
            // Recorded before the watch begins, so this entry shows the profile before the bot
            // plays.
            Record("mission_started");
            watch_.Begin(scene, true);
        }
        // Entered until the level is decided, and then skipped, so the outcome and its time are
        // stored once.
        if (!decidedAt_) {
            if (!watch_.AfterFrame(scene)) return false;
            decidedAt_ = Time::time;
            outcome_ = nlohmann::ordered_json::object();
            LevelOutcome outcome = watch_.outcome();
            outcome_["won"] = outcome.won;
            outcome_["lost"] = outcome.lost;
            outcome_["game_seconds"] = outcome.gameSeconds;
            // A lost level ends the run here: no further steps are recorded and completed_ stays
            // false.
            if (!outcome.won) return true;
        }
        // Counted in Time::time from the decision: a level decided at 40.0 is recorded from 43.5
        // on. An earlier record would miss the raised wave.
        if (Time::time - *decidedAt_ < kCompletionSaveSeconds) return false;
        Record("mission_played");
        TakePerk(scene);
        Record("perk_taken");
        completed_ = true;
        return true;
    }
    void TakePerk(Scene& scene) {
        PanelPerks* panel = BuildPerkPanel(scene);
        // Added before the card's button is invoked below, as the choice is reported and the
        // profile saved from this listener. Without that save the perk_taken entry could differ
        // from the store.
        panel->onPerkClicked.AddListener(panel, [this](const PerkData& data) {
            perk_ = {{"title", data.title}, {"id", data.id}};
            // What the level interface does once a perk is chosen.
            User::Data().ConvertToYG();
        });
        panel->Init();
        const auto& cards = panel->perksParent->children();
        // With no card offered, perk_ stays null, yet the caller still records perk_taken and
        // completes the run.
        if (cards.empty()) return;
        // The button's event is raised directly and not through the pointer, so this panel needs
        // no place on the screen.
        cards.front()->gameObject()->GetComponent<PerkView>()->btnPerk->onClick.Invoke();
    }

    Menu* menu_ = nullptr;
    MenuDriver driver_;
    // Made an array from the start, so a run without steps reports an empty list and not null.
    nlohmann::ordered_json steps_ = nlohmann::ordered_json::array();
    int chests_ = 0;
    // -1 until the first weapon event; the listener uses the sign to tell whether an id was
    // already taken.
    int weaponId_ = -1;
    std::string weaponTitle_;
    int weaponLvl_ = 0;
    bool playing_ = false;
    LevelWatch watch_;
    // Empty while the level is still being played; the moment it was decided afterwards.
    std::optional<double> decidedAt_;
    nlohmann::ordered_json outcome_;
    nlohmann::ordered_json perk_;
    bool completed_ = false;
};

}  // namespace

void RegisterMenuFlowScenario() {
    ScenarioRegistry::Register(
        {"menu-flow", kMenuScene, [](const Options&) { return std::make_unique<MenuFlowScenario>(); }});
}

}  // namespace rb
