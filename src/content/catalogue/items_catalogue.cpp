/*
 * Builds the catalogue from JSON and keeps one loaded copy for the whole run. ReadCatalogue turns
 * an entry into an ItemStoreData with its template, the look for its icon and, for a weapon, the
 * WeaponDef its template was given. Loaded() holds the result in a static, and the lookups by
 * title, id and icon answer from it. An upgrade changes the shared WeaponDef in place, so it lasts
 * as long as the process.
 */
#include "content/catalogue/items_catalogue.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "content/assets/asset_loader.h"
#include "content/fighter/fighter_builder.h"
#include "content/props/prop_builder.h"
#include "content/props/prop_templates.h"
#include "content/weapons/charge_templates.h"
#include "content/weapons/weapon_builder.h"
#include "engine/core/log.h"
#include "engine/core/text_excerpt.h"
#include "engine/render/graphics.h"

namespace rb {

namespace {

std::string IconName(int id) {
    return "Item/" + std::to_string(id);
}

Template ItemTemplate(const std::string& title, const nlohmann::json& item) {
    const std::string kind = item.at("kind").get<std::string>();
    if (kind == "tnt") return TntTemplate();
    if (kind == "crate") return CrateTemplate();
    if (kind == "bottle") return BottleTemplate();
    if (kind == "dummy") {
        FighterRole dummy;
        dummy.team = Team::Hostile;
        dummy.aiControlled = true;
        dummy.zombieLook = true;
        return FighterTemplate(dummy);
    }
    if (kind == "prop") return PropTemplate(ReadPropDef(title, item));
    // The throw lands in ReadCatalogue's catch, which refuses this entry alone.
    throw std::invalid_argument("unknown item kind '" + Excerpt(kind) + "'");
}

struct Catalogue {
    ItemsHolder holder;
    std::vector<std::pair<int, std::vector<LookPart>>> icons;
    // The definitions the weapon entries' templates build from, by entry id.
    std::map<int, std::shared_ptr<WeaponDef>> weapons;
};

Catalogue ReadCatalogue(const nlohmann::json& document) {
    Catalogue catalogue;
    int index = 0;
    for (const auto& entry : document.at("items")) {
        const std::string title = entry.value("title", "");
        try {
            ItemStoreData data;
            data.title = entry.at("title").get<std::string>();
            data.id = entry.at("id").get<int>();
            // The first entry with an id keeps it: if entries 0 and 3 both say 7, entry 3 is
            // refused. An id used only by a refused entry stays free.
            if (catalogue.holder.Find(data.id))
                throw std::invalid_argument("its id is taken by an earlier entry");
            data.price = entry.at("price").get<int>();
            if (data.price < 0) throw std::invalid_argument("its price is negative");
            if (data.price > ItemsHolder::kMostPrice)
                throw std::invalid_argument(
                    fmt::format("its price {0} is above {1}", data.price, ItemsHolder::kMostPrice));
            data.isWeapon = entry.at("isWeapon").get<bool>();
            data.iconName = IconName(data.id);
            std::vector<LookPart> icon;
            if (data.isWeapon) {
                auto def = std::make_shared<WeaponDef>(ReadWeaponDef(data.title, entry.at("weapon")));
                // The template and the weapons map get the same WeaponDef, which is what lets an
                // upgrade reach the template without rebuilding it.
                data.itemTemplate = WeaponTemplate(def);
                icon = def->look;
                catalogue.weapons[data.id] = def;
            } else {
                data.itemTemplate = ItemTemplate(data.title, entry.at("item"));
                icon = ReadLook(entry.at("icon"));
            }
            // The reads and checks that can refuse an entry come before this, so a refused one
            // leaves no item or icon behind. The move empties `data`, so the id is read back from
            // the stored item.
            catalogue.holder.items.push_back(std::move(data));
            catalogue.icons.emplace_back(catalogue.holder.items.back().id, std::move(icon));
        } catch (const std::exception& e) {
            Log::Error("Catalogue entry {0} ('{1}') is refused ({2}); the rest of the catalogue loads", index,
                       Excerpt(title), e.what());
        }
        // Refused entries count too, so the logged number is the zero-based position in the
        // document.
        ++index;
    }
    return catalogue;
}

Catalogue& Loaded() {
    static Catalogue catalogue =
        ReadCatalogue(LoadJsonAsset(std::string("resources/") + ItemsHolder::kResourceName + ".json"));
    return catalogue;
}

}  // namespace

ItemsHolder ReadItemsHolder(const nlohmann::json& document) {
    return ReadCatalogue(document).holder;
}

const ItemsHolder& TheItemsHolder() {
    ItemsHolder& holder = Loaded().holder;
    // An icon asked for before its picture exists stays invalid and is tried again on the next
    // call.
    for (ItemStoreData& item : holder.items)
        if (!item.icon.valid()) item.icon = Graphics::GetSprite(item.iconName);
    return holder;
}

Template CatalogueTemplate(const std::string& title) {
    const ItemStoreData* item = TheItemsHolder().FindByTitle(title);
    return item ? item->itemTemplate : Template{};
}

int CatalogueWeaponDamage(const ItemStoreData& entry) {
    const auto found = Loaded().weapons.find(entry.id);
    return found == Loaded().weapons.end() ? 0 : static_cast<int>(found->second->damage);
}

void UpgradeCatalogueWeapon(const ItemStoreData& entry) {
    const auto found = Loaded().weapons.find(entry.id);
    if (found != Loaded().weapons.end()) found->second->damage += found->second->stepDamage;
}

// Goes to Loaded() directly, not through TheItemsHolder(), so asking for the looks to paint does
// not request sprites that are still unpainted.
const std::vector<std::pair<int, std::vector<LookPart>>>& CatalogueIcons() {
    return Loaded().icons;
}

}  // namespace rb
