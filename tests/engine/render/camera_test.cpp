// A camera with a least half width upright: a screen taller than wide shows more height about the
// same centre; a wide or square one is left as it was; the screen points follow the widened view.
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/screen.h"
#include "support/fresh_statics_test.h"

namespace rb {
namespace {

using CameraTest = test::EngineTest;

TEST_F(CameraTest, ALeastUprightHalfWidthShowsMoreHeightOnTallScreensOnly) {
    Scene scene;
    GameObject* object = scene.CreateObject("camera");
    object->transform().SetPosition({0, 4});
    auto* camera = object->AddComponent<Camera>();
    camera->orthographicSize = 6;
    camera->portraitHalfWidth = 12;
    struct Case {
        PixelSize output;
        float halfHeight;
    } cases[] = {{{800, 400}, 6}, {{400, 800}, 24}, {{400, 400}, 6}, {{400, 401}, 12.03f}, {{0, 0}, 6}};
    for (const Case& c : cases) {
        const View view = camera->MakeView(c.output);
        const std::string label = std::to_string(c.output.width) + "x" + std::to_string(c.output.height);
        if (c.output.height == 0) {
            EXPECT_NEAR(view.scale, 0, 1e-6f) << label;
            continue;
        }
        const Vec2 shown{static_cast<float>(c.output.width) / view.scale,
                         static_cast<float>(c.output.height) / view.scale};
        EXPECT_NEAR(shown.y, 2 * c.halfHeight, 1e-3f) << label;
        EXPECT_NEAR(view.origin.y + shown.y / 2, 4, 1e-3f) << label << ": the centre stays";
        if (c.output.height > c.output.width) {
            EXPECT_NEAR(shown.x, 2 * 12, 1e-3f) << label;
        }
    }

    Screen::width = 400;
    Screen::height = 800;
    const Vec2 wallTop{12, 4};
    EXPECT_NEAR(camera->WorldToScreenPoint(wallTop).x, 400, 1e-2f) << "the least width reaches the edge";
    EXPECT_NEAR(camera->ScreenToWorldPoint({400, 400}).x, 12, 1e-3f);

    camera->portraitHalfWidth = 0;
    EXPECT_NEAR(400 / camera->MakeView({400, 800}).scale, 6, 1e-3f) << "off by default";
}

}  // namespace
}  // namespace rb
