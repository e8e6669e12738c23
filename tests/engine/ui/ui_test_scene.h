/*
 * Provides the shared ground for interface tests: a scene with one canvas, helpers that add
 * elements to it, and a painter that records instead of drawing. SetUp creates the canvas, so the
 * helpers work only after it has run. Tests then change elements and call Layout(), or ask
 * UiSystem to draw into the painter.
 */
#pragma once
// A scene with one canvas authored at 1920 x 1080, and helpers to hang elements in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_system.h"
#include "support/fresh_statics_test.h"

namespace rb {

class UiTestScene : public test::EngineTest {
protected:
    // A fixture that overrides this must call it before using canvas or Element(). At this window
    // size one canvas unit is one pixel.
    void SetUp() override {
        SetScreen(1920, 1080);
        canvas = scene.CreateObject("Canvas")->AddComponent<Canvas>();
    }
    // Screen's size is static state, so a change reaches everything that reads it, not just this
    // scene.
    static void SetScreen(int width, int height) {
        Screen::width = width;
        Screen::height = height;
    }

    RectTransform* Element(const std::string& name, Transform* parent = nullptr) {
        // Without a parent the element hangs directly under the canvas.
        GameObject* object = scene.CreateObject(name, parent ? parent : &canvas->transform());
        return object->AddComponent<RectTransform>();
    }
    // An image at anchor (0.5, 0.5) with its pivot at `position` from the parent's centre.
    UiImage* Box(const std::string& name, Vec2 position, Vec2 size, Transform* parent = nullptr) {
        RectTransform* rect = Element(name, parent);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect->gameObject()->AddComponent<UiImage>();
    }
    void Layout() { UiSystem::Of(scene).UpdateLayout(); }

    Scene scene;
    FrameLoop loop;
    Canvas* canvas = nullptr;
};

// Keeps what the interface drew, in order.
class RecordingPainter : public UiPainter {
public:
    struct Quad {
        std::array<Vec2, 4> corners;
        Color color;
        TextureId texture;
    };
    struct Line {
        std::string text;
        Vec2 topLeft;
        float pixelSize;
    };
    void DrawQuad(const std::array<Vec2, 4>& corners, Color color, TextureId texture,
                  const UvRect&) override {
        // The UV rectangle is not recorded.
        quads.push_back({corners, color, texture});
    }
    void DrawText(std::string_view utf8, Vec2 topLeft, float pixelSize, Color) override {
        // Copies the text, because a string_view does not own its characters.
        lines.push_back({std::string(utf8), topLeft, pixelSize});
    }
    // Quads and lines are kept apart, so the order between a quad and a text is not recorded.
    std::vector<Quad> quads;
    std::vector<Line> lines;
};

}  // namespace rb
