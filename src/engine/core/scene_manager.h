#pragma once
// The scenes of the build, by index and name. A load asked for during a frame happens at its end.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"

namespace rb {

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Build indices follow the order of registration.
    static int Register(std::string name, Builder builder);
    static int SceneCount();
    static int IndexOf(std::string_view name);
    // In build order.
    static std::vector<std::string> Names();
    // False (and a log line) when no such scene is registered.
    static bool LoadScene(int buildIndex);
    static bool LoadScene(std::string_view name);
    static bool HasPendingLoad();
    // Swaps in a requested scene; the frame loop calls it after the frame ends.
    static void ApplyPendingLoad();
    static Scene* Current();
    // Drops the registry and the current scene (tests).
    static void Reset();
};

}  // namespace rb
