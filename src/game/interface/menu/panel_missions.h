#pragma once
// The menu's mission list: one button per mission, each loading its level scene on new terms (a
// fresh seed at the profile's wave), which give the level its challenge code. Before the first
// mission a player starts, it says once that a defeat starts the profile anew.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/template.h"
#include "engine/render/sprite.h"

namespace rb {

class Button;
class GameObject;
class Transform;
class UiImage;
class UiText;

struct MissionData {
    int idx = 0;
    std::string title;
    // Optional; a button without one keeps its template picture.
    Sprite icon;
};

class BtnMission : public Component {
public:
    Button* btnMission = nullptr;
    UiText* labelTitle = nullptr;
    Event<int> onMissionClick;
    int idx = 0;

    void Init(const MissionData& data);
    void Mission_Clicked();
};

class PanelMissions : public Component {
public:
    // The store's key that remembers the warning was read.
    static constexpr const char* kDefeatWarnedKey = "DefeatWarned";

    Template btnMissionTemplate;
    Transform* missionParent = nullptr;
    std::vector<MissionData> missions;
    // The warning before the first mission, with its Play button; optional.
    GameObject* defeatWarning = nullptr;
    Button* btnWarnedPlay = nullptr;

    void Init();
    void Mission_Clicked(int idx);
    // Marks the warning read and starts the mission it stood before.
    void WarnedPlay_Clicked();
    static bool DefeatWarned();

private:
    void StartMission(int idx);
    int warnedMission_ = 0;
};

}  // namespace rb
