#pragma once
// A recipe for an object tree: the scene makes the root, `build` adds children and components, and
// every component created gets Awake and OnEnable only once the whole tree exists.
#include <functional>
#include <string>

namespace rb {

class GameObject;

struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

}  // namespace rb
