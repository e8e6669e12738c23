#pragma once
// Fixed names and numbers: the pose triggers of the fighter's animator, arm force, layers.

namespace rb {

struct Constants {
    static constexpr const char* Long_Range_Two_Hand_Pose = "LRTHP";
    static constexpr const char* Long_Range_One_Hand_Pose = "LROHP";
    static constexpr const char* Long_Range_Two_Pose = "LRTP";
    static constexpr const char* Melee_One_Hand_Pose = "MOHP";
    static constexpr const char* Melee_And_Long_Range_Pose = "MALRP";
    static constexpr const char* Throwen_Two_Hand_Pose = "TTHP";
    static constexpr const char* Throwen_Two_Hand_Taking = "TTHT";
    // Arm muscle force while a fighter throws its weapon.
    static constexpr int FORCE_ARMS = 150;
    // Physics layer of fighter bodies.
    static constexpr int LAYER_PLAYER = 3;
};

}  // namespace rb
