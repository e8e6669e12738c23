#pragma once
// The interface test scene with an event system fed from a list of pointer samples per frame.
#include "engine/ui/event_system.h"
#include "ui_test_scene.h"

namespace rb {

class PointerTestScene : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        events = scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
        events->pointerSource = [this] { return pointers; };
    }
    // Runs one frame with these pointers, then keeps held pointers held, without press or release.
    void Frame(std::vector<PointerSample> samples) {
        pointers = std::move(samples);
        loop.RunFrame(scene, 1.0f / 60);
        std::vector<PointerSample> still;
        for (PointerSample p : pointers)
            if ((p.held || p.pressed) && !p.released) still.push_back({p.id, p.position, false, true, false});
        pointers = still;
    }
    static PointerSample Press(Vec2 at, int id = kMousePointerId) { return {id, at, true, true, false}; }
    static PointerSample Hold(Vec2 at, int id = kMousePointerId) { return {id, at, false, true, false}; }
    static PointerSample Release(Vec2 at, int id = kMousePointerId) { return {id, at, false, false, true}; }
    static PointerSample Hover(Vec2 at) { return {kMousePointerId, at, false, false, false}; }

    EventSystem* events = nullptr;
    std::vector<PointerSample> pointers;
};

}  // namespace rb
