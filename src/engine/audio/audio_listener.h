#pragma once
// The ears of the scene: put it on the camera's object and spatial sounds are heard from there.
// With several, the last one updated wins; with none, the listener stays where it was last set.
#include "engine/core/component.h"

namespace rb {

class AudioListener : public Component {
public:
    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace rb
