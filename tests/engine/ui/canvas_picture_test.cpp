/*
 * Renders a row of buttons with labels into real pixels and counts the bright ones to find out
 * where text appeared. The layout group sizes the buttons, the labels stretch over them, and the
 * render system draws the canvas into an offscreen target. Panel and button colours stay well
 * below the ink threshold, so what is counted comes from the labels. The glyphs depend on
 * Graphics, which is set up with the backend and shut down before the scene is.
 */
#include <gtest/gtest.h>

#include "engine/render/graphics.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/ui_text.h"
#include "ui_test_scene.h"

namespace rb {
namespace {

class CanvasPicture : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        // Half of the 1920 x 1080 canvas in both directions, so canvas units are halved in the
        // picture.
        backend = SdlRenderBackend::Offscreen({960, 540});
        ASSERT_NE(nullptr, backend);
        Graphics::Init(*backend);
    }
    void TearDown() override {
        Graphics::Shutdown();
        UiTestScene::TearDown();
    }
    Image Render() {
        RenderSystem::Of(scene).Draw(*backend, false);
        Image out;
        EXPECT_TRUE(backend->ReadPixels(out));
        return out;
    }
    // Near-white pixels of the rectangle (output pixels, y down): the labels' ink.
    static int Ink(const Image& img, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Color32 c = img.At(x, y);
                // The comparison yields 0 or 1; a pixel counts when its three channels are all
                // above 200, which leaves out faint glyph edges.
                n += c.r > 200 && c.g > 200 && c.b > 200;
            }
        return n;
    }
    std::unique_ptr<SdlRenderBackend> backend;
};

TEST_F(CanvasPicture, ButtonsInARowShowTheirLabels) {
    ASSERT_NE(nullptr, Graphics::Glyphs()) << "DejaVu Sans must be installed (fonts-dejavu-core)";
    RectTransform* row = Element("row");
    row->SetSizeDelta({1600, 200});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // The group sets the buttons' width and height, so they need no size of their own.
    group->childControlWidth = group->childControlHeight = true;
    group->spacing = 40;
    group->padding = {20, 20, 20, 20};
    row->gameObject()->AddComponent<UiImage>()->color = Color{0.2f, 0.2f, 0.3f, 1};
    for (const char* caption : {"Меню", "Restart", "Продолжить"}) {
        RectTransform* button = Element(caption, &row->transform());
        button->gameObject()->AddComponent<UiImage>()->color = Color{0.1f, 0.1f, 0.6f, 1};
        button->gameObject()->AddComponent<Button>();
        RectTransform* labelRect = Element("label", &button->transform());
        labelRect->Stretch();
        auto* label = labelRect->gameObject()->AddComponent<UiText>();
        label->text = caption;
        label->fontSize = 64;
        label->alignment = TextAnchor::MiddleCenter;
    }
    Image img = Render();
    // The row spans x 80..880 and y 220..320 at half scale: three equal buttons (they report no
    // size of their own), each with its label in the middle.
    for (int column = 0; column < 3; ++column) {
        // Half-scale padding of 10 puts the first button at 90. Of the 780 pixels inside, two gaps
        // of 20 leave 740, or about 246.7 a button, so the step is about 267.
        const int left = 90 + column * 267;
        EXPECT_GT(Ink(img, left + 40, 250, left + 206, 290), 150) << "label " << column;
        // A label out of place vertically would leave ink in this strip above the text.
        EXPECT_EQ(Ink(img, left, 222, left + 246, 240), 0) << "above label " << column;
    }
    EXPECT_EQ(Ink(img, 0, 0, 960, 215), 0);
}

}  // namespace
}  // namespace rb
