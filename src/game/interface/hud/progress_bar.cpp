/*
 * Eases two stretched layers towards `value`, which other code may set at any time. Update clamps
 * it, moves one of the two shown values at once and leaves the other to a coroutine, so a fall
 * leaves a trail behind the front layer and a two-layer rise shows its target ahead of it. The
 * handle members tell Update which routines run; each routine clears its own as it ends. Awake
 * must measure the width before Start draws a layer.
 */
#include "game/interface/hud/progress_bar.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace rb {

namespace {
// Compared with a squared length, so two points count as equal when closer than 0.00001.
constexpr float kSamePlace = 1e-10f;
constexpr float kGlowSmoothStep = 0.01f;
constexpr float kGlowGone = 0.01f;

bool Near(Vec2 a, Vec2 b) {
    return (a - b).SqrMagnitude() < kSamePlace;
}
RectTransform& RectOf(const Component& part) {
    return RequireRectTransform(*part.gameObject());
}
}  // namespace

bool RectPosition::operator==(const RectPosition& other) const {
    return Near(anchorMin, other.anchorMin) && Near(anchorMax, other.anchorMax) &&
           Near(anchorPos, other.anchorPos);
}

// The layer is stretched, so its size delta is what it lacks of the full width. With sizeX 200 and
// v 0.25, w is -150: the layer is 50 wide, and moving its centre by -75 keeps the left edge in
// place.
void ProgressBar::UpdateView(UiImage* image, float v) {
    if (!image) return;
    RectTransform& rect = RectOf(*image);
    const float w = sizeX * v - sizeX;
    rect.SetSizeDelta({w, 0});
    rect.SetAnchoredPosition({w * 0.5f, 0});
}

void ProgressBar::Awake() {
    if (hiddenBar) {
        RectTransform& back = RectOf(*hiddenBar);
        // With zero offsets the back layer spans its anchors, so its width is that of a full bar.
        back.SetOffsetMin(Vec2::zero());
        back.SetOffsetMax(Vec2::zero());
        sizeX = back.rect().width;
    }
    value = 1;
    if (initFilling == InitialFilling::Full) {
        oldValue = currentValue = 1;
    } else {
        value = oldValue = currentValue = 0;
    }
}

void ProgressBar::Start() {
    if (glow) glow->color.a = 0;
    RectTransform& own = RequireRectTransform(*gameObject());
    oldTransform = crtTransform = {own.anchorMin(), own.anchorMax(), own.anchoredPosition()};
    UpdateView(hiddenBar, oldValue);
    if (hiddenBar) hiddenBar->SetEnabled(twoLayerFill);
    if (glow) glow->gameObject()->SetActive(false);
}

void ProgressBar::Update() {
    value = Mathf::Clamp01(value);
    // Both glow checks come before currentValue and oldValue catch up below; after that a change
    // would go unnoticed, and in this order it flashes once instead of every frame.
    if (glowFill && value > oldValue) Glow(colorGlowFill);
    if (glowDecline && currentValue > value) Glow(colorGlowDecline);
    if (value > currentValue) {
        if (!smoothFilling) {
            smoothFilling = Run(SmoothFilling());
            if (twoLayerFill)
                oldValue = value;
            else
                Stop(smoothDecline);
        }
    } else {
        // The front layer falls at once. From 1 to 0.4, currentValue is 0.4 in this frame while
        // oldValue eases down from 1 as the trail.
        currentValue = value;
    }
    if (value < oldValue) {
        if (!smoothDecline) {
            smoothDecline = Run(SmoothDecline());
            if (twoLayerFill) Stop(smoothFilling);
        }
    } else {
        oldValue = value;
    }
    UpdateView(bar, currentValue);
}

// A routine that ends at once clears its handle member before the caller assigns this result;
// storing the dead handle would keep Update from ever starting that animation again.
RoutineHandle ProgressBar::Run(Routine routine) {
    const RoutineHandle handle = StartCoroutine(std::move(routine));
    // A routine that ended before its first wait must not leave a handle behind.
    return scene().routines().IsRunning(handle) ? handle : RoutineHandle{};
}

void ProgressBar::Stop(RoutineHandle& handle) {
    if (handle) StopCoroutine(handle);
    handle = {};
}

Routine ProgressBar::SmoothFilling() {
    float velocity = 0;
    if (twoLayerFill) {
        oldValue = value;
        UpdateView(hiddenBar, oldValue);
    }
    // `value` is read afresh on every pass, so a target that moves during the run is followed
    // without a restart.
    while (!Mathf::Approximately(currentValue, value)) {
        co_await NextFrame();
        currentValue = Mathf::SmoothDamp(currentValue, value, velocity, speedFilling, Time::deltaTime);
        if (twoLayerFill) UpdateView(hiddenBar, oldValue);
    }
    currentValue = value;
    smoothFilling = {};
}

Routine ProgressBar::SmoothDecline() {
    float velocity = 0;
    // Start switches the back layer off in single-layer mode, but the trail of a fall is drawn on
    // it.
    if (hiddenBar) hiddenBar->SetEnabled(true);
    while (!Mathf::Approximately(oldValue, value)) {
        co_await NextFrame();
        oldValue = Mathf::SmoothDamp(oldValue, value, velocity, speedDecline, Time::deltaTime);
        UpdateView(hiddenBar, oldValue);
    }
    oldValue = value;
    smoothDecline = {};
    UpdateView(hiddenBar, value);
}

void ProgressBar::Glow(Color colour) {
    if (!glow) return;
    glow->color = colour;
    // Two glow routines would both write the image's alpha, so the earlier one ends first.
    Stop(glowStart);
    glowStart = Run(GlowRoutine());
}

Routine ProgressBar::GlowRoutine() {
    float velocity = 0;
    float smoothTime = duration;
    glow->gameObject()->SetActive(true);
    Color working = glow->color;
    while (!Mathf::Approximately(working.a, 1)) {
        working.a = Mathf::SmoothDamp(working.a, 1, velocity, smoothTime, Time::deltaTime);
        glow->color = working;
        // A shrinking smoothing time quickens the rise: with duration 0.5 the tenth pass uses
        // 0.41. A colour whose alpha is already 1 goes straight to the fade.
        smoothTime -= kGlowSmoothStep;
        co_await NextFrame();
    }
    velocity = 0;
    while (working.a > kGlowGone) {
        working.a = Mathf::SmoothDamp(working.a, 0, velocity, duration, Time::deltaTime);
        glow->color = working;
        co_await NextFrame();
    }
    glow->gameObject()->SetActive(false);
    glowStart = {};
}

}  // namespace rb
