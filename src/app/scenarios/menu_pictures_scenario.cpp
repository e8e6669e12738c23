// menu-pictures --report DIR: the menu's screens as a player reaches them, one PNG each in DIR,
// named after the screen and the language (menu_en.png, store_ru.png, ...).
#include <memory>
#include <string>

#include "app/game_services_setup.h"
#include "app/scenario.h"
#include "app/scenarios/menu_driver.h"
#include "app/scenarios/menu_scenarios.h"
#include "app/scenarios/picture_files.h"
#include "content/menu/menu_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/interface/chest/panel_chest_reward.h"
#include "game/interface/menu/menu.h"
#include "game/interface/menu/panel_challenge.h"
#include "game/interface/store/item_buy_cards.h"
#include "game/interface/store/item_info.h"
#include "game/interface/store/item_store.h"
#include "game/interface/store/store.h"
#include "game/interface/store/store_rules.h"
#include "game/interface/store/weapon_level.h"
#include "game/level/language.h"
#include "game/profile/user.h"
#include "game/replay/challenge_code.h"
#include "game/services/built_in_adverts.h"

namespace rb {

namespace {

// Frames left between the last click and the picture, for the screen to reach its new state.
constexpr int kMenuPicturesSettleFrames = 4;
// Chests opened in a row, so that the profile has weapons for the upgrade picture.
constexpr int kChests = 4;
// Frames of the G key before the pictures: coins for the cards and a purchase.
constexpr int kMenuPicturesCheatFrames = 30;
constexpr int kFramesPerSecond = 60;

// Begin queues the whole tour at once, clicks and pictures in turn, and AfterFrame plays it one
// step per frame. The pictures are taken in the start scene, whose address is kept for the steps.
class MenuPicturesScenario : public Scenario {
public:
    explicit MenuPicturesScenario(std::string folder) : folder_(std::move(folder)) {}

    void Begin(Scene& scene) override {
        // Set before the tour is planned, so the pictures start from an empty profile whatever was
        // stored before.
        User::SetData(User{});
        scene_ = &scene;
        menu_ = MenuDriver::FindMenu(scene);
        if (menu_) Plan();
    }

    bool AfterFrame(Scene&) override { return !menu_ || !driver_.AfterFrame(); }

    void Report(Scene&, nlohmann::ordered_json& figures) override {
        if (!menu_) figures["error"] = "the start scene has no menu";
        // Written without a menu too, as an empty list beside the error.
        figures["pictures"] = pictures_;
    }

private:
    MenuDriver::Step Shot(const std::string& name) {
        return [this, name] {
            // The language is read when the picture is taken, not when the step is planned.
            const std::string language = Language::Rus() ? "ru" : "en";
            const std::string path = WriteScenePictureInto(*scene_, folder_, name + "_" + language + ".png");
            // An empty path is left out, so the report lists only pictures that gave a path.
            if (!path.empty()) pictures_.push_back(path);
            return true;
        };
    }
    void ThenSettledShot(const std::string& name) {
        // The wait takes four frames, so the picture is taken on the fifth.
        driver_.Then(MenuDriver::Wait(kMenuPicturesSettleFrames));
        driver_.Then(Shot(name));
    }
    void Click(std::function<GameObject*()> target) { driver_.Then(driver_.Click(std::move(target))); }
    // The info button of an owned weapon, one that can be upgraded when there is one.
    GameObject* OwnedWeaponInfo() const {
        // The first owned weapon, kept as a fallback in case none has enough cards.
        GameObject* owned = nullptr;
        for (ItemStore* view : menu_->store->views) {
            auto* weapon = dynamic_cast<WeaponStore*>(view);
            const User::Weapon* record =
                weapon ? StoreRules::WeaponRecord(User::Data(), view->data->id) : nullptr;
            // Views that are not weapons have a null record and drop out here. A record alone is
            // not enough; the weapon must be owned as well.
            if (!record || !StoreRules::Owns(User::Data(), view->data->id)) continue;
            if (WeaponLevel::EnoughCards(*record)) return weapon->btnInfo->gameObject();
            if (!owned) owned = weapon->btnInfo->gameObject();
        }
        return owned;
    }

    // The challenge panel refusing a code with one character mistyped.
    void PlanChallenge() {
        Menu* menu = menu_;
        Click([menu] { return MenuDriver::Child(menu->gameObject(), "btnChallenge"); });
        driver_.Then([menu] {
            std::string typo = ChallengeCodeOf({3, 3, 12345});
            // The replacement differs from what was there in either case: a 7 becomes 8, anything
            // else becomes 7.
            typo[2] = typo[2] == '7' ? '8' : '7';
            // Typed straight into the panel within one frame, without clicks on its keys. The
            // dashes are left out, as they are only separators in the printed code.
            for (char c : typo)
                if (c != '-') menu->panelChallenge->Type(c);
            return true;
        });
        Click([menu] { return menu->panelChallenge->btnPlay->gameObject(); });
        ThenSettledShot("challenge");
        // Closed again, so the panel does not cover the menu buttons that the next steps click.
        Click([menu] { return MenuDriver::Child(menu->panelChallenge->gameObject(), "panel/btnClose"); });
    }

    void Plan() {
        Menu* menu = menu_;
        ThenSettledShot("menu");
        PlanChallenge();
        // The coins must come before the offers, as both purchases below are paid from them.
        driver_.Then(driver_.Hold(KeyCode::G, kMenuPicturesCheatFrames));
        Click([menu] { return menu->btnChest->gameObject(); });
        ThenSettledShot("offers");
        Click([this] { return MenuDriver::LargestOfferButton(*menu_); });
        // A second purchase; the largest offer is looked up again when this click runs.
        Click([this] { return MenuDriver::LargestOfferButton(*menu_); });
        Click([menu] { return MenuDriver::Child(menu->panelBuyCards, "panel/btnClose"); });
        // The loop runs while planning and queues ten steps: two clicks for each of the four
        // chests, plus the wait and the picture for the first one.
        for (int chest = 0; chest < kChests; ++chest) {
            Click([menu] { return menu->btnChest->gameObject(); });
            if (chest == 0) ThenSettledShot("chest");
            Click([menu] { return MenuDriver::Child(menu->panelChestReward->gameObject(), "panel/btnOk"); });
        }
        Click([menu] { return menu->btnStore->gameObject(); });
        Click([menu] {
            for (ItemStore* view : menu->store->views)
                if (!view->data->isWeapon) return view->gameObject();
            // The cast gives both returns the same type; a bare nullptr would not match the other
            // return, and the lambda would not compile.
            return static_cast<GameObject*>(nullptr);
        });
        ThenSettledShot("store");
        // Relies on the chests opened above: without an owned weapon there is nothing to click,
        // and the picture would show the store without the upgrade panel.
        Click([this] { return OwnedWeaponInfo(); });
        ThenSettledShot("upgrade");
        Click([menu] { return MenuDriver::Child(menu->store->itemInfo->gameObject(), "panel/btnClose"); });
        Click([menu] { return MenuDriver::Child(menu->store->gameObject(), "panel/btnClose"); });
        driver_.Then([] {
            BuiltInAdverts* adverts = GameAdverts();
            if (adverts) adverts->Cache(AdType::Interstitial);
            return true;
        });
        // Leaves frames between caching the advert and showing it.
        driver_.Then(MenuDriver::Wait(2));
        driver_.Then([] {
            if (BuiltInAdverts* adverts = GameAdverts()) adverts->Show(AdType::Interstitial);
            return true;
        });
        ThenSettledShot("interstitial");
        // 180 frames, three seconds at 60 a second, between the first advert picture and the
        // second.
        driver_.Then(MenuDriver::Wait(3 * kFramesPerSecond));
        driver_.Then(Shot("interstitial_closable"));
    }

    std::string folder_;
    // Set before Plan and read by each picture step, so the scene must live until the queue is
    // empty.
    Scene* scene_ = nullptr;
    Menu* menu_ = nullptr;
    MenuDriver driver_;
    nlohmann::ordered_json pictures_ = nlohmann::ordered_json::array();
};

}  // namespace

void RegisterMenuPicturesScenario() {
    ScenarioRegistry::Register({"menu-pictures", kMenuScene, [](const Options& options) {
                                    // The report option serves as the folder the pictures are
                                    // written to.
                                    return std::make_unique<MenuPicturesScenario>(options.report);
                                }});
}

}  // namespace rb
