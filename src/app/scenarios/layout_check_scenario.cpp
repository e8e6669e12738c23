// layout-check --report FILE [--pictures DIR]: every screen of the menu and of a level, in English
// and Russian, at the sizes players use, audited for broken layouts (engine/ui/layout_audit.h):
// `problems` counts what it finds, each listed under its screen, size and language. Sizes are CSS
// pixels: the canvases scale with the screen, so a 390x844 phone at 3x lays out as 390x844 does,
// and touch targets are measured in these pixels (44, about 7 mm). Touch layouts are the level
// with its touch controls at every size and the menu at the phone and tablet sizes. With
// --pictures DIR it writes a PNG of each screen there, <screen>_<lang>_<w>x<h>[_touch].png, and a
// contact sheet per language, sheet_<lang>.png: a row for each screen, the sizes across.
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/game_services_setup.h"
#include "app/scenario.h"
#include "app/scenarios/contact_sheet.h"
#include "app/scenarios/menu_driver.h"
#include "app/scenarios/menu_scenarios.h"
#include "app/screenshots.h"
#include "content/menu/menu_scene.h"
#include "content/missions/mission_catalog.h"
#include "content/overlays/settings_screen.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/png_file.h"
#include "engine/platform/system_info.h"
#include "engine/render/graphics.h"
#include "engine/render/scene_picture.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_audit.h"
#include "game/interface/chest/panel_chest_reward.h"
#include "game/interface/hud/level_ui.h"
#include "game/interface/menu/menu.h"
#include "game/interface/menu/panel_challenge.h"
#include "game/interface/pause/pause_menu.h"
#include "game/interface/perks/panel_perks.h"
#include "game/interface/perks/perk_view.h"
#include "game/interface/results/panel_complete.h"
#include "game/interface/results/panel_defeat.h"
#include "game/interface/settings/settings_panel.h"
#include "game/interface/store/item_info.h"
#include "game/interface/store/item_store.h"
#include "game/interface/store/store.h"
#include "game/level/events_holder.h"
#include "game/profile/user.h"
#include "game/replay/challenge_code.h"
#include "game/services/built_in_adverts.h"

namespace rb {

namespace {

// A picture finds its place on a contact sheet by width and height alone, so each pair in kSizes
// has to be different.
struct Size {
    int width, height;
    bool touch;  // a phone's or a tablet's
};
// The order here is the order of the columns on the contact sheets. The first four entries are the
// touch ones, so the screens checked only without touch first turn up at 800x600.
constexpr Size kSizes[] = {{390, 844, true},  {844, 390, true},   {768, 1024, true},   {1024, 768, true},
                           {800, 600, false}, {1280, 720, false}, {1920, 1080, false}, {2400, 1080, false}};
constexpr const char* kLanguages[] = {"en", "ru"};
constexpr float kMinTouchTarget = 44;
constexpr int kSettle = 3;
// A level gets a longer wait after loading than the menu does; the checks inside both use kSettle.
constexpr int kLevelSettle = 20;
constexpr int kLayoutMission = 3;  // a task from the start, and the tutorial on its first wave
constexpr int kContactCell = 220;
// Longer than an advert card's wait before it can be closed.
constexpr float kAdvertSeconds = 60;
// A saved picture's notice as the desktop shows it.
constexpr const char* kNoticePath =
    "/home/player/.local/share/ragbrawl/pictures/ragbrawl-2027-01-03-18-45-44.png";

// A null scene gives null, so Current() can be passed in directly.
template <typename T>
T* Find(Scene* scene) {
    return scene ? scene->FindObjectOfType<T>() : nullptr;
}
Scene* Current() {
    return SceneManager::Current();
}

// Nothing is checked while Begin runs: it queues steps in driver_, which AfterFrame then works
// through. The steps therefore look up scene objects when they run and hold copies of the names
// and sizes they were planned with.
class LayoutCheckScenario : public Scenario {
public:
    explicit LayoutCheckScenario(std::string folder) : folder_(std::move(folder)) {}

    // Each language and size gets one pass over the menu and two over the level. A touch size
    // gives 12 + 7 + 7 = 26 checks and any other 13 + 8 + 7 = 28, so four of each make 216 per
    // language and 432 in all.
    void Begin(Scene&) override {
        for (const char* language : kLanguages)
            for (const Size& size : kSizes) {
                PlanMenu(language, size);
                for (bool touch : {false, true}) PlanLevel(language, size, touch);
            }
        // Queued last, when every picture has been taken. Without a folder sheets_ is empty and
        // this step writes nothing.
        driver_.Then([this] {
            WriteSheets();
            return true;
        });
    }

    // The driver's answer is turned round: the scenario is over once driver_.AfterFrame() gives
    // false.
    bool AfterFrame(Scene&) override { return !driver_.AfterFrame(); }

    // `screens` lists only the screens with faults, while `problems` adds up the faults
    // themselves. One screen with three faults adds one entry to the first and 3 to the second.
    void Report(Scene&, nlohmann::ordered_json& figures) override {
        figures["screens_checked"] = checked_;
        figures["problems"] = problems_;
        figures["by_size"] = bySize_;
        figures["screens"] = screens_;
        if (!folder_.empty()) figures["pictures"] = pictures_;
    }

private:
    using Step = MenuDriver::Step;

    // Wraps an action that is finished in a single call, hence the fixed true. Anything that has
    // to last longer goes to driver_.Then as a step of its own.
    void Do(std::function<void()> action) {
        driver_.Then([action] {
            action();
            return true;
        });
    }

    // Queues the change to a new language, control mode and size, then the loading of the scene.
    // The settings come before LoadScene in the same step, so the new scene is built under them
    // and not adapted afterwards.
    void Enter(const char* language, const Size& size, bool touch, const std::string& scene) {
        Do([language, size, touch, scene] {
            SystemInfo::SetLanguageOverride(language);
            SystemInfo::SetTouchUiMode(touch ? TouchUiMode::On : TouchUiMode::Off);
            Screen::width = size.width;
            Screen::height = size.height;
            // Without a render backend the layout still follows Screen::width and Screen::height;
            // only the output has nothing to resize.
            if (RenderBackend* backend = Graphics::Backend())
                backend->ResizeOutput({size.width, size.height});
            // Each entry stores a newly made profile, so what an earlier pass spent or won does
            // not change the next one's screens. The level also needs its terms begun before it is
            // loaded.
            if (scene != kMenuScene) {
                User profile;
                profile.countTNT = 3;
                User::SetData(profile);
                BeginLevelOnTerms(NewLevelTerms(kLayoutMission, 1));
            } else {
                User profile;
                profile.golda = 5000;
                profile.countCards = 30;
                User::SetData(profile);
            }
            SceneManager::LoadScene(scene);
        });
        driver_.Then(MenuDriver::Wait(scene == kMenuScene ? kSettle : kLevelSettle));
    }

    // Opens, settles, audits and closes one screen.
    void Check(const std::string& name, const char* language, const Size& size, bool touch,
               std::function<void()> open, std::function<void()> close = {}) {
        // An empty `open` queues nothing, and the audit then sees the scene as the steps before it
        // left it. An empty `close` leaves the screen up for the next check, which several plans
        // below build on. No wait follows `close`: the next check's own wait, after its `open`,
        // covers both changes.
        if (open) Do(std::move(open));
        driver_.Then(MenuDriver::Wait(kSettle));
        Do([=, this] { Audit(name, language, size, touch); });
        if (close) Do(std::move(close));
    }

    // The order of the checks matters, as they share one loaded menu: a panel left open would be
    // audited again under the next name.
    void PlanMenu(const char* language, const Size& size) {
        const bool touch = size.touch;
        Enter(language, size, touch, kMenuScene);
        // Capturing by reference is fine here because `check` is called only while PlanMenu runs.
        // The actions handed to it run long after PlanMenu has returned, so they must capture by
        // value.
        auto check = [&](const std::string& name, std::function<void()> open,
                         std::function<void()> close = {}) {
            Check(name, language, size, touch, std::move(open), std::move(close));
        };
        // Looked up anew in each step: at planning time the scene is not loaded yet, and every
        // Enter replaces it.
        auto menu = [] { return Find<Menu>(Current()); };
        check("menu", {});
        // The notice follows a key: it is checked where there is a keyboard.
        if (!touch)
            check(
                "menu_notice", [this] { notice_ = true; }, [this] { notice_ = false; });
        check(
            "challenge",
            [menu] {
                Menu* m = menu();
                m->panelChallenge->gameObject()->SetActive(true);
                m->panelChallenge->Open();
                std::string typo = ChallengeCodeOf({3, 3, 12345});
                // The third character becomes 7, or 8 if it was 7 already, so the code typed in
                // differs from the real one whatever that was. Play is then pressed, and the panel
                // is audited in the state it takes after such a code.
                typo[2] = typo[2] == '7' ? '8' : '7';
                for (char c : typo)
                    if (c != '-') m->panelChallenge->Type(c);
                m->panelChallenge->btnPlay->onClick.Invoke();
            },
            [menu] { menu()->panelChallenge->gameObject()->SetActive(false); });
        check(
            "offers", [menu] { menu()->panelBuyCards->SetActive(true); },
            [menu] { menu()->panelBuyCards->SetActive(false); });
        check(
            "chest", [menu] { menu()->BtnChest_Clicked(); },
            [menu] { menu()->panelChestReward->gameObject()->SetActive(false); });
        // Has no closing action on purpose of order: the three item checks below open their panel
        // over the shop, and the step after them hides it.
        check("shop", [menu] { menu()->BtnStore_Clicked(); });
        // Opens the first item of the wanted kind and stops there. If the shop has none, nothing
        // opens and the audit sees the shop alone.
        auto info = [menu](bool weapon) {
            Store* store = menu()->store;
            for (ItemStore* view : store->views)
                if (view->data->isWeapon == weapon) return store->Info_Clicked(view->data);
        };
        auto closeInfo = [menu] { menu()->store->itemInfo->gameObject()->SetActive(false); };
        check(
            "item", [info] { info(false); }, closeInfo);
        check(
            "weapon", [info] { info(true); }, closeInfo);
        // A null item brings up the same info panel without an item, so closeInfo serves here too.
        check(
            "how_to_get", [menu] { menu()->store->Info_Clicked(nullptr); }, closeInfo);
        Do([menu] { menu()->store->gameObject()->SetActive(false); });
        check(
            "advert",
            [] {
                // Without an advert service both actions do nothing, and the check still counts,
                // with the bare menu as its screen.
                if (BuiltInAdverts* adverts = GameAdverts()) {
                    adverts->Cache(AdType::Interstitial);
                    adverts->Show(AdType::Interstitial);
                }
            },
            [] {
                if (BuiltInAdverts* adverts = GameAdverts()) {
                    // The whole wait is handed over in one call, so Close comes after it without
                    // the run having to last that long.
                    adverts->Tick(kAdvertSeconds);
                    adverts->Close();
                }
            });
        // Loads the menu again, so that the settings open over a fresh scene and not over what the
        // panels above left behind.
        Enter(language, size, touch, kMenuScene);
        PlanSettings(language, size, touch);
    }

    // The three checks are stages of one visit: the panel is opened once, a key row is set
    // waiting, and a key press then gives the conflict. Taking out or moving one changes what the
    // later ones show.
    void PlanSettings(const char* language, const Size& size, bool touch) {
        auto panel = [] { return Find<SettingsPanel>(Current()); };
        Check("settings", language, size, touch, [] { OpenSettingsScreen(*Current()); });
        // A row without a `less` button is taken for a key row, and the first such row is
        // returned, or null if there is none. The pointer leads into the panel's own rows, so it
        // is used at once and not kept.
        auto keyRow = [panel]() -> SettingsPanel::Row* {
            for (SettingsPanel::Row& row : panel()->rows)
                if (!row.less) return &row;
            return nullptr;
        };
        Check("settings_waiting", language, size, touch, [keyRow] {
            if (SettingsPanel::Row* row = keyRow()) row->value->onClick.Invoke();
        });
        // The right-hand key, already bound to walking the other way, on the first key row.
        driver_.Then(driver_.Hold(KeyCode::D, 2));
        // There is no opening action because the key held in the step before has already brought
        // up this state. Afterwards the panel's reset button is pressed, before the level passes
        // that follow.
        Check("settings_conflict", language, size, touch, {},
              [panel] { panel()->resetKeys.button->onClick.Invoke(); });
    }

    // Most checks here leave their screen as it is, so the later ones run on top of it: the perk
    // view needs the completion panel opened just before. The next Enter clears it all away by
    // loading a scene.
    void PlanLevel(const char* language, const Size& size, bool touch) {
        Enter(language, size, touch, MissionSceneName(kLayoutMission));
        auto check = [&](const std::string& name, std::function<void()> open,
                         std::function<void()> close = {}) {
            // The level is checked at every size both with and without touch controls, so the name
            // has to tell the two apart. They become level_en_390x844.png and
            // level_touch_en_390x844.png, and separate rows on the sheet; with one name the second
            // would replace the first. The menu has one mode per size and needs no suffix.
            Check(touch ? name + "_touch" : name, language, size, touch, std::move(open), std::move(close));
        };
        auto ui = [] { return Find<UI>(Current()); };
        // Switches on parts that a level shows only at certain moments, so that one audit sees
        // them side by side. They are not switched off again.
        check("level", [ui] {
            UI* u = ui();
            u->panelWave->SetActive(true);
            if (u->taskPanel) u->taskPanel->SetActive(true);
            u->btnTake->gameObject()->SetActive(true);
            u->btnThrow->gameObject()->SetActive(true);
        });
        if (!touch && !size.touch)
            check(
                "level_notice", [this] { notice_ = true; }, [this] { notice_ = false; });
        // Every page of the tutorial, as its button shows them.
        check("tutorial", [ui] {
            UI* u = ui();
            // The level may have put the tutorial up by itself. The button is then pressed twice,
            // otherwise once.
            if (u->panelTutor->activeInHierarchy()) u->BtnInfo_Clicked();
            u->BtnInfo_Clicked();
        });
        check("replay", [] {
            GameObject* canvas = Current()->Find("Instant Replay Canvas");
            // The parts are found by their names in the scene. One that is not found is skipped
            // silently, and the audit goes on without it.
            for (const char* name : {"btnReplay", "replayBanner"})
                if (GameObject* part = MenuDriver::Child(canvas, name)) part->SetActive(true);
        });
        check(
            "pause", [] { Find<PauseMenu>(Current())->Open(); },
            [] { Find<PauseMenu>(Current())->Resume(); });
        // The panel is opened by hand, without raising onMissionComplete. The level's interface
        // goes by whichever outcome comes first, so a completion raised here would stand in the
        // way of the defeat check below.
        check("complete", [ui] {
            PanelComplete* panel = ui()->panelComplete;
            panel->gameObject()->SetActive(true);
            panel->Init();
            panel->panelPerks->gameObject()->SetActive(true);
            panel->panelPerks->Init();
        });
        // Works on the cards that the check before has filled in. Only the first card with a
        // PerkView is opened; with no cards the completion panel is audited a second time.
        check("perk", [ui] {
            PanelPerks* perks = ui()->panelComplete->panelPerks;
            for (Transform* card : perks->perksParent->children())
                if (auto* view = card->gameObject()->GetComponent<PerkView>()) {
                    view->btnInfo->onClick.Invoke();
                    return;
                }
        });
        check("defeat", [ui] {
            // Hidden first, or the defeat panel would be audited together with the completion
            // panel left open above.
            ui()->panelComplete->gameObject()->SetActive(false);
            EventsHolder::onMissionDefeat.Invoke();
        });
    }

    // Runs as a step once the screen has settled. With no current scene it returns before
    // counting, so screens_checked can fall below the number planned.
    void Audit(const std::string& name, const char* language, const Size& size, bool touch) {
        Scene* scene = Current();
        if (!scene) return;
        LayoutAuditOptions options;
        options.minTarget = touch ? kMinTouchTarget : 0;
        // The notice is not raised in the scene: the audit gets only its name and the area it
        // would take at this size with this text.
        if (notice_) {
            const std::string text = Screenshots::SavedNotice(kNoticePath);
            options.marks.push_back(
                {"screenshotNotice", Screenshots::NoticeArea({size.width, size.height}, text)});
        }
        const std::vector<LayoutFault> faults = AuditLayout(*scene, options);
        ++checked_;
        const std::string sizeName = fmt::format("{0}x{1}", size.width, size.height);
        if (!faults.empty()) {
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (const LayoutFault& fault : faults) {
                nlohmann::ordered_json entry{{"kind", fault.kind}, {"element", fault.element}};
                if (!fault.other.empty()) entry["other"] = fault.other;
                list.push_back(entry);
            }
            // A list whose entries are all pairs beginning with a string becomes a JSON object, so
            // this appends one object per faulty screen.
            screens_.push_back(
                {{"screen", name}, {"size", sizeName}, {"language", language}, {"problems", list}});
            problems_ += static_cast<int>(faults.size());
            // The fallback 0 starts the sum for a size not seen before: faults of 2 and then 3 at
            // 390x844 give 2 and then 5. Both languages and both control modes add to the same
            // entry, and a size without faults has none.
            bySize_[sizeName] = bySize_.value(sizeName, 0) + static_cast<int>(faults.size());
        }
        if (!folder_.empty()) TakePicture(*scene, name, language, size);
    }

    // Writes the screen's picture and keeps it in memory for the sheet. If drawing fails there is
    // no file and the sheet's cell stays empty; if only the writing fails, the cell is still
    // filled but no path is reported.
    void TakePicture(Scene& scene, const std::string& screen, const std::string& language, const Size& size) {
        Image picture;
        if (!DrawScenePicture(scene, picture)) return;
        const std::string stem = fmt::format("{0}_{1}_{2}x{3}", screen, language, size.width, size.height);
        const std::string path = (std::filesystem::path(folder_) / (stem + ".png")).string();
        if (WritePng(path, picture)) pictures_.push_back(path);
        // One order serves both languages. A screen is added when its first picture is taken, so
        // menu_notice and level_notice, which start at 800x600, come after the screens of the
        // touch sizes.
        if (std::find(screenOrder_.begin(), screenOrder_.end(), screen) == screenOrder_.end())
            screenOrder_.push_back(screen);
        // The row is made on first use and brought to eight cells; later calls leave its length
        // alone. The picture is moved into the one column whose size matches, 800x600 into column
        // 4, which is why the file is written before this.
        std::vector<Image>& row = sheets_[language][screen];
        row.resize(std::size(kSizes));
        for (size_t column = 0; column < row.size(); ++column)
            if (kSizes[column].width == size.width && kSizes[column].height == size.height)
                row[column] = std::move(picture);
    }

    void WriteSheets() {
        for (auto& [language, rows] : sheets_) {
            std::vector<Image> cells;
            // Goes by screenOrder_ because the map itself would sort the screens by name.
            for (const std::string& screen : screenOrder_) {
                std::vector<Image>& row = rows[screen];
                // Every screen must give exactly eight cells, since the sheet is cut into rows by
                // count alone. A screen missing in this language gets eight empty ones; a shorter
                // row would shift all pictures after it.
                row.resize(std::size(kSizes));
                for (Image& picture : row) cells.push_back(std::move(picture));
            }
            const std::string path =
                (std::filesystem::path(folder_) / ("sheet_" + language + ".png")).string();
            if (WritePng(path, ContactSheet(cells, static_cast<int>(std::size(kSizes)), kContactCell)))
                pictures_.push_back(path);
        }
    }

    std::string folder_;
    // The queued steps keep a pointer to this scenario, so it must stay at its address while they
    // run.
    MenuDriver driver_;
    // Set and cleared by the notice checks' own actions, so that only the audit between them
    // includes the notice.
    bool notice_ = false;
    int checked_ = 0;
    int problems_ = 0;
    // Has to start as an object, because value() throws on a null JSON value. The arrays below
    // likewise report as empty lists and not as null.
    nlohmann::ordered_json bySize_ = nlohmann::ordered_json::object();
    nlohmann::ordered_json screens_ = nlohmann::ordered_json::array();
    nlohmann::ordered_json pictures_ = nlohmann::ordered_json::array();
    // language -> screen -> a picture for each size, and the screens in the order first taken
    std::map<std::string, std::map<std::string, std::vector<Image>>> sheets_;
    std::vector<std::string> screenOrder_;
};

}  // namespace

void RegisterLayoutCheckScenario() {
    // Only the pictures folder is taken from the options, and an empty one turns off all drawing.
    // 2400 and 1080 are also the greatest width and height in kSizes.
    ScenarioRegistry::Register(
        {"layout-check",
         kMenuScene,
         [](const Options& options) { return std::make_unique<LayoutCheckScenario>(options.pictures); },
         {2400, 1080}});
}

}  // namespace rb
