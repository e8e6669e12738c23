#pragma once
// Runs the game binary headless, as a player's build would, and reads back the report it writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/temp_folder.h"

namespace rb::test {

// The report of `ragbrawl --headless ARGUMENTS` written into `folder`, next to whatever else the
// run saves there; a discarded value when none was written.
inline nlohmann::json HeadlessReport(const std::string& arguments, const std::filesystem::path& folder) {
    const std::string command = std::string(RAGBRAWL_BINARY) + " --headless " + arguments + " --report " +
                                folder.string() + " > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream file(folder / "report.json");
    return nlohmann::json::parse(file, nullptr, false);
}

inline nlohmann::json HeadlessReport(const std::string& arguments) {
    TempFolder folder;
    return HeadlessReport(arguments, folder.path());
}

// The report of the scenario `name` on `seed`, with `extra` arguments.
inline nlohmann::json RunScenario(const std::string& name, const std::string& extra, int seed = 1) {
    return HeadlessReport("--scenario " + name + " --seed " + std::to_string(seed) + " " + extra);
}

}  // namespace rb::test
