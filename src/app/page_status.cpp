/*
 * Builds a JSON snapshot of the running game each frame and hands it to the browser page. One
 * Watch object, created on the first publish, lives for the rest of the program: event listeners
 * write the last event's name into it, and CountFrame gathers frame times there and averages them
 * about once a second. PublishPageStatus reads that object together with the current scene, adding
 * the parts that exist at the moment. Outside a page both publishing functions return at once, so
 * no listeners are added.
 */
#include "app/page_status.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/platform/browser_page.h"
#include "engine/platform/system_info.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/fighters/player.h"
#include "game/fighters/player_behaviour.h"
#include "game/flow/game_manager.h"
#include "game/interface/menu/menu.h"
#include "game/interface/menu/panel_missions.h"
#include "game/interface/store/store.h"
#include "game/level/events_holder.h"
#include "game/profile/user.h"

namespace rb {

namespace {

// The window fields add up the second in progress, while framesPerSecond and workMs hold the
// result of the last finished one and stay at 0 until the first is complete.
struct Watch {
    std::string lastEvent = "none";
    double windowStart = 0;
    int64_t windowFrames = 0;
    double windowWork = 0;
    double framesPerSecond = 0;
    double workMs = 0;
};

// The static's initialiser runs once, so each listener is added once however often this is called.
// The listeners reach the object through State() when an event fires, because `fresh` is gone by
// then; an event raised inside the initialiser would enter it again.
Watch& State() {
    static Watch watch = [] {
        Watch fresh;
        // The bus outlives every scene, so these listeners need no owner.
        auto note = [](const char* name) { return [name](auto&&...) { State().lastEvent = name; }; };
        EventsHolder::onPunchClicked.AddListener(note("punch"));
        EventsHolder::jumpClicked.AddListener(note("jump"));
        EventsHolder::onStickmanDestroyed.AddListener(note("knockout"));
        EventsHolder::onCritPunch.AddListener(note("critical punch"));
        EventsHolder::onMissionComplete.AddListener(note("level complete"));
        return fresh;
    }();
    return watch;
}

void CountFrame(Watch& watch, double workSeconds) {
    ++watch.windowFrames;
    watch.windowWork += workSeconds;
    const double elapsed = Time::realtimeSinceStartup - watch.windowStart;
    // The window closes on the first frame at or past one second, so the sums are divided by the
    // real elapsed time. With 60 frames and 0.3 s of work in 1.2 s, the result is 50 frames per
    // second and 5 ms of work per frame. The frame was counted above, so the divisor is at least
    // 1.
    if (elapsed < 1) return;
    const auto frames = static_cast<double>(watch.windowFrames);
    watch.framesPerSecond = frames / elapsed;
    watch.workMs = 1000 * watch.windowWork / frames;
    watch.windowStart = Time::realtimeSinceStartup;
    watch.windowFrames = 0;
    watch.windowWork = 0;
}

// The middle of an element in canvas pixels from the top-left corner, as a touch lands.
nlohmann::json PointOf(const GameObject* object) {
    const RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    // A missing object or one without a RectTransform becomes JSON null, so callers can pass
    // whatever they found.
    if (!rect) return nullptr;
    const Vec2 middle = rect->ScreenRect().Center();
    // The screen rectangle counts y from the bottom, so it is flipped: on a screen 720 high, a
    // middle at y 700 is published as 20.
    return {{"x", middle.x}, {"y", ScreenSize().y - middle.y}};
}

// Whether the shop is open and where the controls a test taps are: the first mission, the shop's
// button and its close button, and the Play of the word before a first mission while it shows.
void PublishMenu(const Menu& menu, nlohmann::json& status) {
    const Transform* missions = menu.panelMissions ? menu.panelMissions->missionParent : nullptr;
    const GameObject* store = menu.store ? menu.store->gameObject() : nullptr;
    const Transform* close = store ? store->transform().Find("panel/btnClose") : nullptr;
    status["shopOpen"] = store && store->activeInHierarchy();
    // These three keys are present whenever a menu is, with null for a control that was not found.
    // "warnedPlay" below is different: its key exists only while the warning shows.
    status["targets"] = {
        {"mission1",
         PointOf(missions && missions->childCount() > 0 ? missions->GetChild(0)->gameObject() : nullptr)},
        {"shop", PointOf(menu.btnStore ? menu.btnStore->gameObject() : nullptr)},
        {"shopClose", PointOf(close ? close->gameObject() : nullptr)}};
    // The one-time word before a new player's first mission, with its Play button.
    const PanelMissions* panel = menu.panelMissions;
    if (panel && panel->defeatWarning && panel->defeatWarning->activeInHierarchy() && panel->btnWarnedPlay)
        status["targets"]["warnedPlay"] = PointOf(panel->btnWarnedPlay->gameObject());
}

}  // namespace

void PublishPageStatus(double workSeconds) {
    if (!BrowserPage::exists()) return;
    Watch& watch = State();
    CountFrame(watch, workSeconds);
    // These keys are in every frame's status. The scene, the menu's targets, the hip and the state
    // are added below only when found, so a page's script has to test for them.
    nlohmann::json status = {{"fps", watch.framesPerSecond},    {"workMs", watch.workMs},
                             {"frames", Time::frameCount},      {"lastEvent", watch.lastEvent},
                             {"wave", GameManager::Wave},       {"profileWave", User::Data().Wave},
                             {"touchUi", SystemInfo::isPhone()}};
    Scene* scene = SceneManager::Current();
    if (scene) status["scene"] = scene->name();
    if (const Menu* menu = scene ? scene->FindObjectOfType<Menu>() : nullptr) PublishMenu(*menu, status);
    PlayerBehaviour* mine = scene ? scene->FindObjectOfType<PlayerBehaviour>() : nullptr;
    // The behaviour can be there without a fighter or a hip, and then both "hip" and "state" are
    // left out.
    if (mine && mine->player && mine->player->Hip()) {
        const Vec2 hip = mine->player->Hip()->position();
        status["hip"] = {{"x", hip.x}, {"y", hip.y}};
        // The state goes out as the enum's number, so reordering PlayerState changes what a page's
        // script reads.
        status["state"] = static_cast<int>(mine->player->PlayerState);
    }
    BrowserPage::PublishStatus(status.dump());
}

void PublishRunFigures(const nlohmann::ordered_json& figures) {
    if (!BrowserPage::exists()) return;
    // This status carries just the frame count and the figures; ordered_json keeps the figures in
    // the order they were inserted.
    const nlohmann::ordered_json status = {{"frames", Time::frameCount}, {"run", figures}};
    BrowserPage::PublishStatus(status.dump());
}

}  // namespace rb
