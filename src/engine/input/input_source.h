#pragma once
// Something that produces input: the platform's devices, a script, a replay. The Input facade asks
// every registered source once per frame; a source removes itself when it is destroyed.
#include <vector>

#include "engine/input/input_event.h"

namespace rb {

class InputSource {
public:
    InputSource() = default;
    InputSource(const InputSource&) = delete;
    InputSource& operator=(const InputSource&) = delete;
    virtual ~InputSource();

    // Appends, in order, what happened since the previous call.
    virtual void Feed(std::vector<InputEvent>& out) = 0;
    // Whether this source has a touch screen behind it.
    virtual bool touchSupported() const { return false; }
};

}  // namespace rb
