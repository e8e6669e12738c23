/*
 * Breaks the same RB_ASSERT in both modes: strict, where it ends the process, and non-strict,
 * where it logs and returns.
 */
#include "engine/core/contract.h"

#include <gtest/gtest.h>

#include "support/captured_log.h"

namespace rb {
namespace {

void CheckPositive(int value) {
    RB_ASSERT(value > 0, "Pass a positive count; zero means nothing to do, so skip the call instead");
}

TEST(ContractDeathTest, ABrokenCheckStopsATestBinaryWithHowToFixIt) {
    ASSERT_TRUE(Contract::Strict()) << "test binaries run strict";
    // The death check runs in a child process, so this one carries on to the passing call below.
    EXPECT_DEATH(CheckPositive(0),
                 "value > 0 does not hold. Pass a positive count; zero means nothing to do");
    CheckPositive(1);
}

TEST(ContractTest, OutsideStrictModeABrokenCheckLogsOncePerPlaceAndGoesOn) {
    test::CapturedLog log;
    Contract::SetStrict(false);
    CheckPositive(0);
    CheckPositive(-3);
    // Strict mode is shared by the whole binary, so it is restored before an ASSERT can leave the
    // test early.
    Contract::SetStrict(true);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("contract_test.cpp"), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[0].find("Pass a positive count"), std::string::npos) << log.Errors()[0];
}

}  // namespace
}  // namespace rb
