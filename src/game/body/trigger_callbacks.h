#pragma once
// Makes the collider on its object a trigger area and passes its enter, stay and exit notices on
// to subscribers, each with the other collider.
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace rb {

class Collider2D;

class TriggerCallbacks : public Component {
public:
    Event<Collider2D*> onTriggered;
    Event<Collider2D*> deTriggered;
    Event<Collider2D*> triggerStay;

    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerStay2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
};

}  // namespace rb
