#pragma once
// Objects made once from a template and handed out again and again, for things made many times a
// second (bullets): taking one activates it in place, giving it back deactivates it. After the pool
// is warm nothing is allocated per take. Each scene has its own pools, one per template name.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/scene_system.h"
#include "engine/core/template.h"

namespace rb {

class GameObject;
class ObjectPools;
class Scene;

// Marks a pooled object and says where it goes back to.
class PoolMember : public Component {
public:
    ObjectPools* pools = nullptr;
    const std::string* poolName = nullptr;
    bool taken = false;
};

class ObjectPools : public SceneSystem {
public:
    explicit ObjectPools(Scene& scene) : scene_(scene) {}
    static ObjectPools& Of(Scene& scene);

    // Makes objects of `tmpl` inactive until the pool holds at least `count` free ones.
    void Warm(const Template& tmpl, int count);
    // An active object of `tmpl` at the pose; made anew only when the pool is empty.
    GameObject* Take(const Template& tmpl, Vec2 position, float rotation);
    // Deactivates a pooled object and keeps it for the next Take; destroys any other object.
    static void Release(GameObject& object);
    int FreeCount(const std::string& templateName) const;
    int MadeCount(const std::string& templateName) const;

private:
    struct Pool {
        std::vector<Ref<GameObject>> free;
        int made = 0;
    };
    GameObject* Make(const Template& tmpl, Pool& pool, const std::string& name);
    void GiveBack(PoolMember& member);

    Scene& scene_;
    std::unordered_map<std::string, Pool> pools_;
};

}  // namespace rb
