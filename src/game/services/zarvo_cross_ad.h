#pragma once
// The button that opens a companion game's store page; it exists only on Russian systems.
#include <string>

#include "engine/core/component.h"

namespace rb {

class Button;

class ZarvoCrossAd : public Component {
public:
    Button* btnAd = nullptr;
    // The promoted game's store page (a setting).
    std::string address;

    void Start() override;
    void Zarvo_Clicked();
};

}  // namespace rb
