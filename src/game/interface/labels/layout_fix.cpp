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

namespace {

// A free function rather than a lambda: a coroutine's frame holding a lambda has a type of no
// linkage, which GCC refuses in a batch of sources.
void SetControl(const Ref<LayoutGroup>& group, bool height, bool on) {
    if (!group) return;
    if (height)
        group->childControlHeight = on;
    else
        group->childControlWidth = on;
}

}  // namespace

Routine LayoutFix::Fix() {
    Ref<LayoutGroup> group = GetComponent<LayoutGroup>();
    // The axis is fixed for the whole run, so a change of Height midway leaves neither axis off.
    const bool height = Height;
    SetControl(group, height, false);
    co_await NextFrame();
    SetControl(group, height, true);
    co_await NextFrame();
    SetControl(group, height, false);
    co_await NextFrame();
    SetControl(group, height, true);
    fixRoutine = {};
}

}  // namespace rb
