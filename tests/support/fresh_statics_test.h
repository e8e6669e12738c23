#pragma once
// Base of every fixture that touches process-wide state: each test starts from the state of a
// fresh process and leaves it so for the next, whatever it changed. The reset runs before the
// fixture's own members are built and after they are gone.
#include <gtest/gtest.h>

#include "engine/engine_statics.h"

namespace rb::test {

template <void (*ResetStatics)()>
class FreshStaticsTest : public ::testing::Test {
protected:
    FreshStaticsTest() { ResetStatics(); }
    ~FreshStaticsTest() override { ResetStatics(); }
};

// For the engine's tests, which link no game code.
using EngineTest = FreshStaticsTest<&EngineStatics::Reset>;

}  // namespace rb::test
