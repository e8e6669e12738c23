#pragma once
// The sandbox driven through the real input path: scripted mouse and touches in the platform's
// pixels, turned into world points and interface elements as the game does. The first wave's
// tutorial is closed, as a player would close it.
#include <memory>

#include "engine/input/scripted_input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "game/interface/hud/level_ui.h"
#include "helpers/sandbox_test.h"

namespace rb {

class PointerTest : public SandboxTest {
protected:
    void SetUp() override {
        SandboxTest::SetUp();
        input = std::make_unique<ScriptedInput>();
        Frames(30);  // the fighters stand and the camera settles on the player
        ui = scene->FindObjectOfType<UI>();
        ASSERT_NE(ui, nullptr);
        ui->BtnPonel_Clicked();
    }
    void TearDown() override {
        input.reset();
        SandboxTest::TearDown();
    }
    // Where the platform would report a pointer over `world` (pixels from the top-left, y down).
    static Vec2 PixelsOver(Vec2 world) {
        const Vec2 screen = Camera::main()->WorldToScreenPoint(world);
        return {screen.x, static_cast<float>(Screen::height) - screen.y};
    }
    static Vec2 WorldUnder(Vec2 pixels) {
        return Camera::main()->ScreenToWorldPoint({pixels.x, static_cast<float>(Screen::height) - pixels.y});
    }
    // The platform's pixels at the centre of the interface element named `name`.
    Vec2 PixelsOn(const char* name) const {
        const Rect rect = RequireRectTransform(*scene->Find(name)).ScreenRect();
        return {rect.x + rect.width / 2, static_cast<float>(Screen::height) - (rect.y + rect.height / 2)};
    }
    // A mouse click at `pixels`: pressed in one frame, released in the next.
    void Tap(Vec2 pixels) {
        input->MovePointer(input->frame(), pixels);
        input->PressButton(input->frame(), 0);
        input->ReleaseButton(input->frame() + 1, 0);
        Frames(3);
    }

    std::unique_ptr<ScriptedInput> input;
    UI* ui = nullptr;
};

}  // namespace rb
