/*
 * Keeps a list of spare objects for each template name, holding them by weak Refs while the scene
 * owns them. Make tags an object with a PoolMember, and that tag leads Release back to the right
 * pool. The taken flag follows the object out through Take and back through GiveBack.
 */
#include "engine/core/object_pool.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace rb {

ObjectPools& ObjectPools::Of(Scene& scene) {
    if (auto* pools = scene.GetSystem<ObjectPools>()) return *pools;
    return scene.AddSystem<ObjectPools>(scene);
}

GameObject* ObjectPools::Make(const Template& tmpl, Pool& pool, const std::string& name) {
    GameObject* object = scene_.Instantiate(tmpl, Vec2{}, 0);
    auto* member = object->AddComponent<PoolMember>();
    member->pools = this;
    // Points at the key inside pools_; an unordered_map keeps its keys in place when it rehashes,
    // so the pointer holds as more pools are added.
    member->poolName = &name;
    ++pool.made;
    return object;
}

void ObjectPools::Warm(const Template& tmpl, int count) {
    auto found = pools_.try_emplace(tmpl.name).first;
    Pool& pool = found->second;
    pool.free.reserve(static_cast<size_t>(count));
    while (static_cast<int>(pool.free.size()) < count) {
        GameObject* object = Make(tmpl, pool, found->first);
        object->SetActive(false);
        pool.free.emplace_back(object);
    }
}

GameObject* ObjectPools::Take(const Template& tmpl, Vec2 position, float rotation) {
    auto found = pools_.try_emplace(tmpl.name).first;
    Pool& pool = found->second;
    GameObject* object = nullptr;
    while (!object && !pool.free.empty()) {
        object = pool.free.back().Get();  // null when destroyed by someone else meanwhile
        pool.free.pop_back();
        // An object queued for destruction is still alive until the end of the frame, so its Ref
        // alone would let it through.
        if (object && object->IsDestroying()) object = nullptr;
    }
    if (!object) object = Make(tmpl, pool, found->first);
    object->GetComponent<PoolMember>()->taken = true;
    // Posed before activation, so whatever runs on activation finds the new position.
    object->transform().SetPositionAndRotation(position, rotation);
    object->SetActive(true);
    return object;
}

void ObjectPools::Release(GameObject& object) {
    auto* member = object.GetComponent<PoolMember>();
    if (!member || !member->pools) {
        object.scene().Destroy(&object);
        return;
    }
    // A second Release does nothing. Otherwise the object would be listed twice and two Takes
    // would share it.
    if (member->taken) member->pools->GiveBack(*member);
}

void ObjectPools::GiveBack(PoolMember& member) {
    member.taken = false;
    GameObject* object = member.gameObject();
    object->SetActive(false);
    pools_[*member.poolName].free.emplace_back(object);
}

int ObjectPools::FreeCount(const std::string& templateName) const {
    auto it = pools_.find(templateName);
    return it == pools_.end() ? 0 : static_cast<int>(it->second.free.size());
}

int ObjectPools::MadeCount(const std::string& templateName) const {
    auto it = pools_.find(templateName);
    return it == pools_.end() ? 0 : it->second.made;
}

}  // namespace rb
