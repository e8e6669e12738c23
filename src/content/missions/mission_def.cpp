/*
 * Turns a mission's JSON into a MissionDef and refuses bad data by throwing. ParseMission reads
 * the top-level fields and passes nested ones to helpers: FindPerk for perk ids, ParseFighter for
 * the opponent and zombies, ParseProp for placed things, MakeTask for tasks. Keys read with at()
 * are required, while value() supplies a default for a missing key. No half-read mission comes
 * out, since the first error leaves ParseMission as an exception.
 */
#include "content/missions/mission_def.h"

#include <stdexcept>

#include "content/fighter/fighter_rig.h"
#include "content/weapons/armed_fighter.h"
#include "engine/json/json_values.h"
#include "game/flow/task_building.h"
#include "game/flow/task_collision.h"
#include "game/flow/task_collision_on_item.h"
#include "game/flow/task_destroy.h"
#include "game/flow/task_spawn_item.h"
#include "game/flow/task_start_simulated.h"
#include "game/flow/task_weapon_picked.h"

namespace rb {

namespace {

using AIState = AIBehaviour::AIState;

// The kinds ParseProp accepts. A new kind has to be added here as well as where props are placed,
// or its mission is refused.
const char* const kPropKinds[] = {"crate", "bottle", "tnt", "block", "zombie", "weapon"};

// A missing key gives an empty string, which means no weapon and passes; a name that is given must
// be in the catalogue.
std::string WeaponName(const nlohmann::json& def, const char* key) {
    std::string weapon = def.value(key, "");
    if (!weapon.empty() && !IsCatalogueWeapon(weapon))
        throw std::runtime_error("no weapon \"" + weapon + "\" in the catalogue");
    return weapon;
}

MissionFighterDef ParseFighter(const nlohmann::json& def) {
    MissionFighterDef fighter;
    fighter.role = ParseRole(def.value("role", "Attack"));
    fighter.weapon = WeaponName(def, "weapon");
    return fighter;
}

std::shared_ptr<Task> MakeTask(const nlohmann::json& def) {
    const std::string kind = def.at("kind").get<std::string>();
    std::shared_ptr<Task> task;
    if (kind == "TaskBuilding") {
        auto building = std::make_shared<TaskBuilding>();
        // The default is the value the new task already holds, so a file that leaves the key out
        // keeps the class's own count.
        building->countConnected = def.value("countConnected", building->countConnected);
        task = building;
    } else if (kind == "TaskCollision") {
        auto collision = std::make_shared<TaskCollision>();
        collision->needCollision = def.value("needCollision", collision->needCollision);
        task = collision;
    } else if (kind == "TaskCollisionOnItem") {
        auto onItem = std::make_shared<TaskCollisionOnItem>();
        onItem->needCollision = def.value("needCollision", onItem->needCollision);
        task = onItem;
    } else if (kind == "TaskDestroy") {
        task = std::make_shared<TaskDestroy>();
    } else if (kind == "TaskSpawnItem") {
        auto spawn = std::make_shared<TaskSpawnItem>();
        const std::string item = def.value("itemType", "Block");
        // Checked before the mapping below, which would turn a misspelt name into Block.
        if (item != "Block" && item != "Weapon")
            throw std::runtime_error("unknown itemType \"" + item + "\"");
        spawn->itemType = item == "Weapon" ? TaskSpawnItem::ItemType::Weapon : TaskSpawnItem::ItemType::Block;
        spawn->countItem = def.value("countItem", spawn->countItem);
        task = spawn;
    } else if (kind == "TaskStartSimulated") {
        task = std::make_shared<TaskStartSimulated>();
    } else if (kind == "TaskWeaponPicked") {
        auto picked = std::make_shared<TaskWeaponPicked>();
        picked->countPicked = def.value("countPicked", picked->countPicked);
        task = picked;
    } else {
        throw std::runtime_error("unknown task kind \"" + kind + "\"");
    }
    // Without a name the task goes by its kind, for example "TaskDestroy". The two texts have no
    // such fallback.
    task->name = def.value("name", kind);
    task->descriptionRus = def.at("rus").get<std::string>();
    task->descriptionEng = def.at("eng").get<std::string>();
    return task;
}

PlacedDef ParseProp(const nlohmann::json& def) {
    PlacedDef prop;
    prop.kind = def.at("kind").get<std::string>();
    bool known = false;
    for (const char* kind : kPropKinds) known = known || prop.kind == kind;
    if (!known) throw std::runtime_error("unknown prop kind \"" + prop.kind + "\"");
    prop.at = JsonVec2(def.at("at"));
    // A role is read for zombies alone; on other kinds the key is ignored.
    if (prop.kind == "zombie") prop.fighter = ParseFighter(def);
    if (prop.kind == "weapon") {
        prop.fighter.weapon = WeaponName(def, "weapon");
        // Unlike a fighter, which may go unarmed, a weapon prop without a weapon has nothing to
        // place.
        if (prop.fighter.weapon.empty()) throw std::runtime_error("a weapon prop names no weapon");
    }
    return prop;
}

}  // namespace

// Searches in catalogue order, so the first entry wins if an id is repeated. The icon may be
// missing and is then empty; the match's other fields are required.
PerkData FindPerk(const nlohmann::json& catalog, int id) {
    for (const auto& perk : catalog.at("perks"))
        if (perk.at("id").get<int>() == id)
            return PerkData{perk.at("title").get<std::string>(), perk.at("description").get<std::string>(),
                            id, perk.value("icon", ""), ParseHexColor(perk.at("backColor"))};
    throw std::runtime_error("no perk with id " + std::to_string(id));
}

AIState ParseRole(const std::string& name) {
    // Names match exactly, case included: "Attack" is found, "attack" throws.
    static const std::pair<const char*, AIState> kRoles[] = {
        {"None", AIState::None},         {"MoveToWeapon", AIState::MoveToWeapon},
        {"Attack", AIState::Attack},     {"Defence", AIState::Defence},
        {"Dance", AIState::Dance},       {"Dance_01", AIState::Dance_01},
        {"Dance_02", AIState::Dance_02}, {"Dance_03", AIState::Dance_03},
        {"Dance_04", AIState::Dance_04}, {"Dance_05", AIState::Dance_05},
    };
    for (const auto& role : kRoles)
        if (name == role.first) return role.second;
    throw std::runtime_error("unknown AI role \"" + name + "\"");
}

MissionDef ParseMission(const nlohmann::json& doc, const nlohmann::json& perkCatalog) {
    MissionDef mission;
    const std::string kind = doc.at("kind").get<std::string>();
    if (kind == "terrain waves")
        mission.kind = MissionKind::TerrainWaves;
    else if (kind == "sandbox")
        mission.kind = MissionKind::Sandbox;
    else
        throw std::runtime_error("unknown mission kind \"" + kind + "\"");
    mission.startSimulated = doc.at("startSimulated").get<bool>();
    mission.destroyBulletOption = doc.value("destroyBulletOption", false);
    // The completion panel offers a perk to choose before Next: with none to offer it traps the player.
    const auto perks = doc.find("perks");
    if (perks == doc.end() || !perks->is_array() || perks->empty())
        throw std::runtime_error("it offers no perks (\"perks\": a list of ids of missions/perks.json)");
    // Perks keep the order of the file, and one unknown id refuses the whole mission.
    for (const auto& id : *perks) mission.perks.push_back(FindPerk(perkCatalog, id.get<int>()));
    // The key itself must be there: null says that the mission has no opponent, while a missing
    // key throws.
    if (const auto& opponent = doc.at("opponent"); !opponent.is_null())
        mission.opponent = ParseFighter(opponent);
    // The terrain is kept as raw JSON for its builder. This function checks just that "generator"
    // is a string; MissionCatalog::Load checks that such a builder exists.
    mission.terrain = doc.at("terrain");
    if (!mission.terrain.at("generator").is_string())
        throw std::runtime_error("the terrain names no generator");
    mission.playerX = doc.value("playerX", 0.0f);
    mission.playerWeapon = WeaponName(doc, "playerWeapon");
    mission.cameraSize = doc.value("cameraSize", mission.cameraSize);
    for (const auto& prop : doc.value("props", nlohmann::json::array()))
        mission.props.push_back(ParseProp(prop));
    for (const auto& task : doc.value("tasks", nlohmann::json::array()))
        mission.tasks.push_back(MakeTask(task));
    // An opponent alone or a task alone is enough; with a null opponent and no tasks the mission
    // is refused.
    if (!mission.opponent && mission.tasks.empty())
        throw std::runtime_error("neither a wave nor a task can end it");
    return mission;
}

}  // namespace rb
