#pragma once
// The menu's mission list: one button per mission, each loading its level scene on new terms (a
// fresh seed at the profile's wave), which give the level its challenge code.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/template.h"
#include "engine/render/sprite.h"

namespace rb {

class Button;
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
    Template btnMissionTemplate;
    Transform* missionParent = nullptr;
    std::vector<MissionData> missions;

    void Init();
    void Mission_Clicked(int idx);
};

}  // namespace rb
