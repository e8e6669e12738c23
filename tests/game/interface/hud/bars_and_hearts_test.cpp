/*
 * Runs the HUD in a sandbox scene with a player and a dummy and checks that hearts and bars follow
 * their health. Tests change health through the player's component, fetched in the setup, and the
 * heart row answers at once from that value and the profile's maximum. Bars are checked by
 * projecting a point above each fighter through the camera and comparing it with the bar's
 * rectangle on screen.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/body/health_component.h"
#include "game/interface/hud/hearts_panel.h"
#include "game/interface/hud/hud.h"
#include "game/interface/hud/progress_bar.h"
#include "game/profile/user.h"
#include "helpers/sandbox_test.h"

namespace rb {
namespace {

class BarsAndHeartsTest : public SandboxTest {
protected:
    void SetUp() override {
        SandboxTest::SetUp();
        User::Data().maxHP = 5;
        Frames(3);
        player = Fighter(true);
        health = player->GetComponent<HealthComponent>();
    }
    Player* player = nullptr;
    HealthComponent* health = nullptr;
};

TEST_F(BarsAndHeartsTest, HeartsShowHealthAgainstTheProfilesMaximum) {
    auto* panel = scene->FindObjectOfType<HeartsPanel>();
    ASSERT_NE(panel, nullptr);
    panel->emptyHeart.texture = 77;  // a marker: the test draws no pictures
    struct Case {
        // Halves go to the even neighbour: 2.5 shows 2 full hearts and 3.5 shows 4, while 2.4
        // gives 2 and 4.6 gives 5. Health of 9 over a maximum of 5 still fills five.
        float health;
        int full;
    } cases[] = {{5, 5}, {9, 5}, {0, 0}, {2.5f, 2}, {3.5f, 4}, {2.4f, 2}, {4.6f, 5}};
    for (const Case& c : cases) {
        health->SetValue(c.health);
        int shown = 0, full = 0;
        for (Transform* heart : panel->parent->children()) {
            if (!heart->gameObject()->activeSelf()) continue;  // cleared, goes at the frame's end
            ++shown;
            // A heart counts as full when its picture is not the marker 77, so this needs full
            // hearts to carry some other texture.
            full += heart->gameObject()->GetComponent<UiImage>()->sprite.texture != 77;
        }
        EXPECT_EQ(shown, 5) << c.health;
        EXPECT_EQ(full, c.full) << c.health;
        Frames(1);
    }
    User::Data().maxHP = 7;
    // Changing the maximum in the profile does not pass through the health component, so the row
    // is rebuilt by hand. The frame after it removes the cleared hearts before the children are
    // counted.
    panel->UpdateHearts();
    Frames(1);
    EXPECT_EQ(panel->parent->childCount(), 7) << "old hearts are gone, the row follows the maximum";
}

// One object per point of a maximum of two billion took gigabytes; the row stays ten hearts long
// whatever the maximum.
TEST_F(BarsAndHeartsTest, AMaximumPastTenShowsTenHeartsAndTheHealthAsANumber) {
    auto* panel = scene->FindObjectOfType<HeartsPanel>();
    ASSERT_NE(panel, nullptr);
    User::Data().maxHP = 1000;
    // Setting the health is what refreshes the row here, so the new maximum has to be in the
    // profile first.
    health->SetValue(3);
    Frames(1);
    int hearts = 0;
    std::string count;
    for (Transform* child : panel->parent->children()) {
        // The number shares its parent with the hearts; a child with a text on it or below it is
        // taken as the number, the rest as hearts.
        if (auto* label = child->gameObject()->GetComponentInChildren<UiText>(true))
            count = label->text;
        else
            ++hearts;
    }
    EXPECT_EQ(hearts, HeartsPanel::kMostHearts);
    EXPECT_EQ(count, "3/1000");
}

TEST_F(BarsAndHeartsTest, EveryFighterHasABarThatFollowsItAndShowsItsHealth) {
    auto* hud = scene->FindObjectOfType<HUD>();
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(hud->playersBars.size(), 2u) << "the player and the dummy";
    // Gives the bars time to reach their fighters before positions are compared; the tolerance of
    // 3 absorbs small differences that remain.
    Frames(30);
    const Camera* eye = Camera::main();
    const float scale = hud->transform().lossyScale().x;
    for (const HUD::ProgressBarSet& set : hud->playersBars) {
        const Vec2 screen = eye->WorldToScreenPoint(set.player->Hip()->position() + Vec2{0, HUD::kBarLift});
        RectTransform& rect = RequireRectTransform(*set.bar->gameObject());
        const Rect onScreen = rect.ScreenRect();
        EXPECT_NEAR(onScreen.x + onScreen.width / 2, screen.x, 3) << set.player->gameObject()->name();
        EXPECT_NEAR(onScreen.y + onScreen.height / 2, screen.y, 3);
        EXPECT_GT(scale, 0);
    }
    health->SetValue(health->maxHeath / 4);
    // A quarter of the maximum gives 0.25 whatever the maximum is. No frame runs in between, so
    // the bar must take its value during SetValue, and the player's bar must be first in the list.
    EXPECT_FLOAT_EQ(hud->playersBars[0].bar->value, 0.25f);
}

}  // namespace
}  // namespace rb
