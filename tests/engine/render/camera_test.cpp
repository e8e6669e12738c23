// A camera with a least half width: a narrow screen shows more height above the same bottom edge;
// a wide one is left as it was.
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "support/fresh_statics_test.h"

namespace rb {
namespace {

using CameraTest = test::EngineTest;

TEST_F(CameraTest, ALeastHalfWidthGrowsTheViewUpwardsOnNarrowScreensOnly) {
    Scene scene;
    GameObject* object = scene.CreateObject("camera");
    object->transform().SetPosition({0, 4});
    auto* camera = object->AddComponent<Camera>();
    camera->orthographicSize = 6;
    camera->minHalfWidth = 12;
    struct Case {
        PixelSize output;
        float halfHeight;
    } cases[] = {{{800, 400}, 6}, {{400, 800}, 24}, {{400, 400}, 12}};
    for (const Case& c : cases) {
        const View view = camera->MakeView(c.output);
        const float shownHeight = static_cast<float>(c.output.height) / view.scale;
        EXPECT_NEAR(shownHeight, 2 * c.halfHeight, 1e-3f) << c.output.width << "x" << c.output.height;
        EXPECT_NEAR(view.origin.y, 4 - 6, 1e-3f) << "the bottom edge stays";
        EXPECT_GE(static_cast<float>(c.output.width) / view.scale, 2 * 12 - 1e-3f);
    }
    camera->minHalfWidth = 0;
    EXPECT_NEAR(static_cast<float>(400) / camera->MakeView({400, 800}).scale, 6, 1e-3f) << "off by default";
}

}  // namespace
}  // namespace rb
