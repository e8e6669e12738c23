#pragma once
// Runs a headless scenario through the game binary, as a player's build would, and returns the
// figures of its report (null when the run wrote none).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace rb {

inline nlohmann::json RunScenario(const std::string& name, const std::string& extra = "--frames 3000",
                                  int seed = 1) {
    const auto report =
        std::filesystem::temp_directory_path() /
        ("ragbrawl_" + name + "_" + std::to_string(seed) + "_" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(report);
    const std::string command = std::string(RAGBRAWL_BINARY) + " --headless --scenario " + name + " --seed " +
                                std::to_string(seed) + " " + extra + " --report " + report.string() +
                                " > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream file(report);
    nlohmann::json figures = nlohmann::json::parse(file, nullptr, false);
    std::filesystem::remove(report);
    return figures;
}

}  // namespace rb
