#pragma once
// The player's profile: everything that outlives a level. One current profile per process.
#include <memory>
#include <vector>

namespace rb {

class User {
public:
    struct Item {
        int id = 0;
        bool buyed = false;
    };
    struct Weapon {
        int id = 0;
        int lvl = 0;
        int countCards = 0;
        int startPriceUpgrade = 0;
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

    // The current profile; reading it when there is none makes a default one current.
    static User& Data();
    static void SetData(User profile);

    // Writes the current profile (not necessarily this record) under "Data" and flushes the store.
    void ConvertToYG() const;
    // Kept for the loading flow, which calls it before the menu opens; it has nothing to do.
    void ConvertToData() const {}

private:
    static std::unique_ptr<User>& Current();
};

}  // namespace rb
