#pragma once
// The store's pictures of the catalogue: a card per plain item (price strip that greys out while
// unaffordable, "owned" once bought), a card per weapon (level, card progress, upgrade marker,
// locked until the chest gives it), and the weapon detail view with its upgrade button.
#include "engine/core/math.h"
#include "engine/core/template.h"

namespace rb {

class ItemInfo;
class Scene;
class Transform;

inline constexpr Vec2 kStoreCardSize{230, 262};

Template ItemStoreViewTemplate();
Template WeaponStoreViewTemplate();
// A modal view over the whole of `parent`, hidden until the store opens it.
ItemInfo* BuildItemInfo(Scene& scene, Transform& parent);

}  // namespace rb
