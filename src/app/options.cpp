#include "app/options.h"

#include <CLI/CLI.hpp>

namespace rb {

std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
    CLI::App app{"Ragbrawl: a ragdoll fighting sandbox"};
    app.add_flag("--headless", o.headless, "Run without a window");
    app.add_option("--frames", o.frames, "Frames to run")->check(CLI::NonNegativeNumber);
    app.add_option("--seconds", o.seconds, "Game seconds to run")->check(CLI::NonNegativeNumber);
    app.add_option("--seed", o.seed, "Seed of the random generator");
    app.add_option("--scene", o.scene, "Scene to open");
    app.add_option("--scenario", o.scenario, "Scripted headless run");
    app.add_option("--report", o.report, "Where to write the run's figures (JSON)");
    app.add_option("--lang", o.lang, "Language of the texts")->check(CLI::IsMember({"ru", "en"}));
    app.add_flag("--touch-ui", o.touchUi, "Show the on-screen controls");
    app.add_option("--data-dir", o.dataDir, "Folder of the saved profile");
    app.add_option("--runs", o.runs, "Repetitions of a scenario with successive seeds")
        ->check(CLI::PositiveNumber);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    return std::nullopt;
}

}  // namespace rb
