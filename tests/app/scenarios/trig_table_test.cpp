#include "app/scenarios/trig_table.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

// The same table runs in the browser (the web test's "trig-table" scenario): a bit that parts
// here or there parts a recorded fight between builds.
TEST(TrigTableTest, EverySimulationFunctionGivesTheTablesBits) {
    const std::vector<std::string> mismatches = TrigTableMismatches();
    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " of " << TrigTableSize() << ", first "
                                    << mismatches.front();
}

}  // namespace
}  // namespace rb
