// The headless game draws into an offscreen target: the demo_picture scenario saves a real picture.
#include <gtest/gtest.h>

#include "support/headless_report.h"
#include "support/png_reader.h"
#include "support/temp_folder.h"

namespace {

TEST(DemoPictureScenario, SavesTheDemoAsAPngFromAHeadlessRun) {
    rb::test::TempFolder dir;
    const nlohmann::json figures =
        rb::test::HeadlessReport("--scenario demo_picture --frames 90", dir.path());
    EXPECT_GT(figures["batches"].get<int>(), 0);
    EXPECT_GT(figures["vertices"].get<int>(), 100);
    const rb::Image picture = rb::test::ReadPng((dir.path() / "demo.png").string());
    EXPECT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.height, 720);
}

}  // namespace
