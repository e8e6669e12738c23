#include <algorithm>

#include "app/game_services_setup.h"
#include "app/headless_run.h"
#include "app/launch_clock.h"
#include "app/level_options.h"
#include "app/live_settings.h"
#include "app/log_setup.h"
#include "app/options.h"
#include "app/page_status.h"
#include "app/platform_setup.h"
#include "app/recording/level_run.h"
#include "app/registry.h"
#include "app/report.h"
#include "app/scenario.h"
#include "app/settings_setup.h"
#include "app/shared_store_setup.h"
#include "app/windowed_run.h"
#include "content/assets/language_table_data.h"
#include "engine/audio/audio.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_pause.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/sdl_gamepad.h"
#include "engine/input/sdl_input.h"
#include "engine/platform/assets_folder.h"
#include "engine/render/graphics.h"
#include "engine/render/headless_backend.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/window/window.h"
#include "game/level/language.h"
#include "game/settings/settings_store.h"

namespace {

// Exit code 2 and the names there are, for a scene or scenario the build does not have.
int RefuseUnknown(std::string_view kind, const std::string& name, const std::vector<std::string>& known) {
    rb::Log::Error("No {0} named \"{1}\"; known: {2}", kind, name, fmt::format("{}", fmt::join(known, ", ")));
    return 2;
}

// The scene the command line names, the scenario's own, or the first registered.
bool LoadStartScene(const rb::Options& options, const rb::ScenarioDef* scenario) {
    const std::string& name = scenario ? scenario->scene : options.scene;
    if (!(name.empty() ? rb::SceneManager::LoadScene(0) : rb::SceneManager::LoadScene(name))) return false;
    rb::SceneManager::ApplyPendingLoad();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    rb::MarkLaunch();
    rb::Options options;
    if (auto exitCode = rb::ParseOptions(argc, argv, options)) return *exitCode;
    rb::HoldLogLines(options);
    rb::Log::Debug("Assets from {0}", rb::AssetsFolder());
    rb::RegisterScenes();
    rb::RegisterScenarios();

    if (!options.record.empty() && !rb::LevelRun::Wanted(options)) {
        rb::Log::Error("--record records a level: give it --mission N or --challenge CODE");
        return 2;
    }
    if (!options.scene.empty() && rb::SceneManager::IndexOf(options.scene) < 0)
        return RefuseUnknown("scene", options.scene, rb::SceneManager::Names());
    const rb::ScenarioDef* scenarioDef = nullptr;
    if (!options.scenario.empty() && !(scenarioDef = rb::ScenarioRegistry::Find(options.scenario)))
        return RefuseUnknown("scenario", options.scenario, rb::ScenarioRegistry::Names());
    std::optional<rb::Recording> replay;
    if (!options.replay.empty()) {
        std::string error;
        if (!(replay = rb::LevelRun::ReadReplay(options.replay, error))) {
            rb::Log::Error("{0}", error);
            return 2;
        }
    }
    const bool headless = options.headless || scenarioDef;
    rb::StartLogging(options);
    options.seed = rb::LaunchSeed(options, headless);
    rb::Random::InitState(options.seed);
    rb::OpenSharedStore(options);
    rb::LoadSettings(options, headless);
    // Drawing is set up before the first scene is built, so its sprites and text find their pictures.
    // Headless runs draw nothing by themselves, but scenarios can take pictures of the offscreen
    // target; the counting backend stands in when SDL cannot make one.
    std::unique_ptr<rb::Window> window;
    std::unique_ptr<rb::RenderBackend> offscreen;
    if (headless) {
        const rb::PixelSize largest = scenarioDef ? scenarioDef->largestPicture : rb::PixelSize{};
        offscreen = rb::SdlRenderBackend::Offscreen(
            {std::max(options.pictureWidth, largest.width), std::max(options.pictureHeight, largest.height)});
        if (offscreen &&
            !(offscreen->OutputSize() == rb::PixelSize{options.pictureWidth, options.pictureHeight}))
            offscreen->ResizeOutput({options.pictureWidth, options.pictureHeight});
        // Until the first picture is drawn, the interface and the cameras lay out for this size.
        rb::Screen::width = options.pictureWidth;
        rb::Screen::height = options.pictureHeight;
        if (!offscreen) offscreen = std::make_unique<rb::HeadlessBackend>();
    } else {
        rb::WindowSettings windowSettings = rb::WindowSettingsOf(rb::SettingsStore::Current());
        // A replay shows the picture at the size it was played in.
        if (replay && !replay->frames.empty()) {
            windowSettings.width = replay->frames.front().width;
            windowSettings.height = replay->frames.front().height;
        }
        if (!(window = rb::Window::Open(windowSettings))) return 1;
    }
    // After the window, so a run without a display stops with that one line.
    rb::StartPlatformServices(options, headless);
    rb::StartGameServices(rb::ServicesOptionsFor(options));
    rb::Language::SetTable(rb::LoadLanguageTable());
    rb::Graphics::Init(window ? window->backend() : *offscreen);
    // Before the first scene, which may ask whether a touch screen is there.
    std::unique_ptr<rb::SdlInput> sdlInput;
    std::unique_ptr<rb::SdlGamepads> gamepads;
    // A replay's input is the recorded one alone.
    if (window && options.replay.empty()) {
        sdlInput = std::make_unique<rb::SdlInput>();
        gamepads = std::make_unique<rb::SdlGamepads>();
        window->onSdlEvent.AddListener([&](const SDL_Event& event) {
            sdlInput->HandleSdlEvent(event);
            gamepads->HandleSdlEvent(event);
        });
    }

    std::unique_ptr<rb::LevelRun> level;
    if (rb::LevelRun::Wanted(options)) {
        std::string error;
        if (!(level = rb::LevelRun::Start(options, headless, std::move(replay), error))) {
            rb::Log::Error("{0}", error);
            rb::Graphics::Shutdown();
            return 2;
        }
    } else {
        if (!scenarioDef) rb::ApplyWaveOption(options);
        if (!LoadStartScene(options, scenarioDef)) {
            rb::Graphics::Shutdown();
            return 2;
        }
    }
    auto scenario = scenarioDef ? scenarioDef->create(options) : nullptr;
    if (!scenarioDef && !level) rb::ApplyBotOption(options, *rb::SceneManager::Current());
    auto liveSettings = std::make_unique<rb::LiveSettings>(
        options, window.get(), window ? rb::OpenSettingsDocument(options) : nullptr);
    rb::FrameLoop loop;
    loop.pollInput = [&] {
        if (window) window->PollEvents();
        // Sound stands still with the game.
        rb::Audio::SetPaused(rb::GamePause::active());
        rb::Input::BeginFrame();
        liveSettings->Update();
        rb::TickGameServices(rb::Time::unscaledDeltaTime);
    };
    nlohmann::ordered_json figures = window ? rb::RunWindowed(options, loop, *window, level.get())
                                            : rb::RunHeadless(options, loop, scenario.get(), level.get());
    const bool recorded = !level || level->Finish(figures);
    // The scene's renderers go while the drawing resources still exist.
    scenario.reset();
    rb::SceneManager::Reset();
    rb::Graphics::Shutdown();
    gamepads.reset();
    sdlInput.reset();
    liveSettings.reset();
    window.reset();
    offscreen.reset();
    figures["seed"] = options.seed;
    rb::PublishRunFigures(figures);
    if (!options.report.empty() && !rb::WriteReport(options.report, figures)) return 1;
    if (!recorded) return 1;
    rb::Log::Info("Ran {0} frames, {1} physics steps", figures["frames"].get<int64_t>(),
                  figures["physics_steps"].get<int64_t>());
    rb::StopGameServices();
    rb::StopPlatformServices();
    rb::StopLogging();
    return level ? level->exitCode() : 0;
}
