/*
 * Keeps the process-wide list of registered scenes and owns the one that is running. LoadScene
 * only notes which index is wanted; nothing is built or destroyed until ApplyPendingLoad, so code
 * inside the running scene can ask for a load without being torn down under its own feet. The
 * state sits in a function-local static, created on first use.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/log.h"

namespace rb {
namespace {
struct Entry {
    std::string name;
    SceneManager::Builder builder;
};
struct State {
    std::vector<Entry> scenes;
    std::unique_ptr<Scene> current;
    int pending = -1;
};
State& Scenes() {
    static State state;
    return state;
}
}  // namespace

int SceneManager::Register(std::string name, Builder builder) {
    auto& s = Scenes();
    s.scenes.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(s.scenes.size()) - 1;
}

int SceneManager::SceneCount() {
    return static_cast<int>(Scenes().scenes.size());
}

// Names are not checked for duplicates: the scene registered first is the one found, and a later
// namesake is reachable by index only.
int SceneManager::IndexOf(std::string_view name) {
    auto& list = Scenes().scenes;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> SceneManager::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Scenes().scenes) names.push_back(entry.name);
    return names;
}

bool SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        Log::Error("Scene with build index {0} is not in the build", buildIndex);
        return false;
    }
    // The last request wins: asking for 2 and then 3 in one frame loads only 3.
    Scenes().pending = buildIndex;
    return true;
}

bool SceneManager::LoadScene(std::string_view name) {
    int index = IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '{0}' is not in the build", name);
        return false;
    }
    return LoadScene(index);
}

bool SceneManager::HasPendingLoad() {
    return Scenes().pending >= 0;
}

void SceneManager::ApplyPendingLoad() {
    auto& s = Scenes();
    if (s.pending < 0) return;
    int index = s.pending;
    // Cleared before the builder runs, so a LoadScene made while the new scene is being built
    // survives as the next request.
    s.pending = -1;
    // The old scene goes first, so its objects' OnDestroy never sees the new one as active.
    s.current.reset();
    Scene::SetActive(nullptr);
    s.current = std::make_unique<Scene>(s.scenes[static_cast<size_t>(index)].name, index);
    Scene::SetActive(s.current.get());
    // Runs with the new scene already active, since static services such as spawning act on
    // Scene::Active.
    s.scenes[static_cast<size_t>(index)].builder(*s.current);
}

Scene* SceneManager::Current() {
    return Scenes().current.get();
}

void SceneManager::Reset() {
    auto& s = Scenes();
    s.current.reset();
    s.scenes.clear();
    s.pending = -1;
}

}  // namespace rb
