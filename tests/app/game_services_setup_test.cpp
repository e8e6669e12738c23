/*
 * Takes each mix of command line and setting through ServicesOptionsFor, then starts and stops the
 * services with the result. Both the decision and its effect on Advertising::Service() are
 * checked.
 */
#include "app/game_services_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/advertising.h"
#include "support/game_test.h"

namespace rb {
namespace {

using GameServicesSetupTest = test::GameTest;

TEST_F(GameServicesSetupTest, AdvertsRunUnlessTheCommandLineOrTheSettingTurnsThemOff) {
    struct Case {
        bool noAds;
        bool setting;
        bool adverts;
    };
    // Only the first row leaves adverts on. Each of the others has a single cause: noAds in the
    // second, the setting in the third.
    for (const Case c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
        Options options;
        options.noAds = c.noAds;
        ServicesOptions settings;
        settings.adverts = c.setting;
        const ServicesOptions services = ServicesOptionsFor(options, settings);
        EXPECT_EQ(services.adverts, c.adverts);
        StartGameServices(services);
        EXPECT_EQ(Advertising::Service() != nullptr, c.adverts);
        StopGameServices();
        EXPECT_EQ(Advertising::Service(), nullptr);
    }
}

}  // namespace
}  // namespace rb
