#pragma once
// The player's profile: everything that outlives a level. One current profile per process.
#include <memory>
#include <tuple>
#include <vector>

#include "engine/json/json_field.h"

namespace rb {

class User {
public:
    // The key of the live profile in the key-value store.
    static constexpr const char* kDataKey = "Data";

    struct Item {
        int id = 0;
        bool buyed = false;

        static constexpr const char* kJsonName = "User.Item";
        static auto JsonFields() {
            return std::make_tuple(Field("id", &Item::id), Field("buyed", &Item::buyed));
        }
        bool operator==(const Item&) const = default;
    };
    struct Weapon {
        int id = 0;
        int lvl = 0;
        int countCards = 0;
        int startPriceUpgrade = 0;

        static constexpr const char* kJsonName = "User.Weapon";
        static auto JsonFields() {
            return std::make_tuple(Field("id", &Weapon::id), Field("lvl", &Weapon::lvl),
                                   Field("countCards", &Weapon::countCards),
                                   Field("startPriceUpgrade", &Weapon::startPriceUpgrade));
        }
        bool operator==(const Weapon&) const = default;
    };

    int Wave = 1;
    int maxHP = 5;
    int currentHP = 5;
    int countTNT = 3;
    int critPower = 8;
    int punchPower = 2;
    float jumpPower = 1.3f;
    int stunThresold = 50;
    int MaxWave = 0;
    int golda = 100;
    int countCards = 0;
    std::vector<Item> items{Item{0, true}};
    std::vector<Weapon> weapons;

    // The document's keys, in the order they are written.
    static constexpr const char* kJsonName = "User";
    static auto JsonFields() {
        return std::make_tuple(Field("Wave", &User::Wave), Field("maxHP", &User::maxHP),
                               Field("currentHP", &User::currentHP), Field("countTNT", &User::countTNT),
                               Field("critPower", &User::critPower), Field("punchPower", &User::punchPower),
                               Field("jumpPower", &User::jumpPower),
                               Field("stunThresold", &User::stunThresold), Field("MaxWave", &User::MaxWave),
                               Field("golda", &User::golda), Field("countCards", &User::countCards),
                               Field("items", &User::items), Field("weapons", &User::weapons));
    }
    bool operator==(const User&) const = default;

    // The current profile; reading it when there is none makes a default one current.
    static User& Data();
    // Every number of `profile` is held to its range (ProfileRanges) as it becomes current.
    static void SetData(User profile);

    // Writes the current profile (not necessarily this record) under "Data", with the checksum and
    // good copy beside it (ProfileSlot), and flushes the store.
    void ConvertToYG() const;
    // Kept for the loading flow, which calls it before the menu opens; it has nothing to do.
    void ConvertToData() const {}

private:
    static std::unique_ptr<User>& Current();
};

}  // namespace rb
