#pragma once
// A horizontal bar that animates towards `value` (0..1) with two layers: the front layer shows
// `currentValue`, the trailing back layer `oldValue`; an optional glow flashes on a rise or fall.
// The layer images stretch across the bar (anchored at both ends, pivot in the middle).
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rb {

class UiImage;

enum class InitialFilling { Empty = 0, Full = 1 };

struct RectPosition {
    Vec2 anchorMin, anchorMax, anchorPos;
    bool operator==(const RectPosition& other) const;
};

class ProgressBar : public Component {
public:
    UiImage* bar = nullptr;
    UiImage* hiddenBar = nullptr;
    UiImage* glow = nullptr;
    float speedFilling = 0.3f;
    float speedDecline = 0.8f;
    InitialFilling initFilling = InitialFilling::Empty;
    bool twoLayerFill = true;
    bool glowFill = false;
    bool glowDecline = false;
    float value = 1;
    Color colorGlowFill = Color::White();
    Color colorGlowDecline = Color::White();
    float duration = 0.5f;
    float sizeX = 0;
    float oldValue = 0;
    float currentValue = 0;
    RectPosition oldTransform, crtTransform;
    RoutineHandle smoothFilling, smoothDecline, glowStart;

    void UpdateView(UiImage* image, float v);
    void Glow(Color colour);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Routine SmoothFilling();
    Routine SmoothDecline();
    Routine GlowRoutine();
    void Stop(RoutineHandle& handle);
    RoutineHandle Run(Routine routine);
};

}  // namespace rb
