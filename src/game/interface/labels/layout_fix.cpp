#include "game/interface/labels/layout_fix.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_group.h"

namespace rb {

void LayoutFix::StartFix() {
    if (!gameObject()->activeInHierarchy() || fixRoutine) return;
    fixRoutine = StartCoroutine(Fix());
}

void LayoutFix::OnEnable() {
    if (!fixRoutine) fixRoutine = StartCoroutine(Fix());
}

void LayoutFix::OnDisable() {
    // The routine ends with its object; a component switched off alone must not leave it running.
    StopCoroutine(fixRoutine);
    fixRoutine = {};
}

Routine LayoutFix::Fix() {
    Ref<LayoutGroup> group = GetComponent<LayoutGroup>();
    // The axis is fixed for the whole run, so a change of Height midway leaves neither axis off.
    const bool height = Height;
    auto setControl = [&](bool on) {
        if (!group) return;
        if (height)
            group->childControlHeight = on;
        else
            group->childControlWidth = on;
    };
    setControl(false);
    co_await NextFrame();
    setControl(true);
    co_await NextFrame();
    setControl(false);
    co_await NextFrame();
    setControl(true);
    fixRoutine = {};
}

}  // namespace rb
