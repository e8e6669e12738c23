#pragma once
// Shows the game's own advert while one is on screen: its tip or teaser, the seconds until an
// interstitial may be closed or a rewarded card pays, and the close button once it may be used.
// Sits on an object that stays active; `card` is shown and hidden with the advert.
#include "engine/core/component.h"

namespace rb {

class BuiltInAdverts;
class Button;
class GameObject;
class UiText;

class AdvertCardPanel : public Component {
public:
    BuiltInAdverts* adverts = nullptr;
    GameObject* card = nullptr;
    UiText* header = nullptr;
    UiText* body = nullptr;
    UiText* countdown = nullptr;
    Button* btnClose = nullptr;

    void Start() override;
    void Update() override;
};

}  // namespace rb
