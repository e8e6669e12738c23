// Every headless report ends with the hash of the physics state: the same seed must give the same
// state, bit for bit, in every scenario and in a plain run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/registry.h"
#include "app/scenario.h"
#include "support/headless_report.h"

namespace rb {
namespace {

std::string StateHash(const std::string& run, int seed) {
    const nlohmann::json report = test::HeadlessReport(run + " --seed " + std::to_string(seed));
    return report.is_object() ? report.value("state_hash", "") : "";
}

TEST(HeadlessRun, TwoRunsWithTheSameSeedEndInTheSameState) {
    RegisterScenarios();
    std::vector<std::string> runs = {"--frames 300", "--scene Demo --frames 300"};
    // A few seconds of each scenario show a divergence as well as a whole run, at a fraction of the time.
    for (const std::string& name : ScenarioRegistry::Names())
        runs.push_back("--scenario " + name + " --seconds 4");
    for (const std::string& run : runs) {
        const std::string first = StateHash(run, 7);
        EXPECT_EQ(first.size(), 16u) << run << ": " << first;
        EXPECT_EQ(first, StateHash(run, 7)) << run;
    }
}

TEST(HeadlessRun, ADifferentSeedEndsInADifferentState) {
    // Crates fall at random places; a fallen fighter is stunned for a random time.
    for (const char* run : {"--scene Demo --frames 300", "--scenario fall"})
        EXPECT_NE(StateHash(run, 1), StateHash(run, 2)) << run;
}

}  // namespace
}  // namespace rb
