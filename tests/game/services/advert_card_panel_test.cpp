/*
 * Runs the advert card over the game's own advert service and checks what the player would read on
 * it. The fixture builds the card by hand and has a rewarded video ready before the test body
 * starts. Each frame moves the service's clock first and the scene second, so the panel works from
 * the time of that same frame. Tests start an advert on the service, run frames, then look at the
 * texts and at which objects are active.
 */
#include "game/services/advert_card_panel.h"

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "game/services/built_in_adverts.h"
#include "support/game_test.h"

namespace rb {
namespace {

// The card wired as the menu's is, over the game's own adverts with one tip.
class AdvertCardPanelTest : public test::GameTest {
protected:
    AdvertCardPanelTest() : adverts(Def()) {
        GameObject* root = scene.CreateObject("Advert Canvas");
        Scene::CreationBatch batch(scene);
        panel = root->AddComponent<AdvertCardPanel>();
        panel->adverts = &adverts;
        panel->card = scene.CreateObject("card", &root->transform());
        const auto text = [&](const char* name) {
            return scene.CreateObject(name, &panel->card->transform())->AddComponent<UiText>();
        };
        panel->header = text("header");
        panel->body = text("body");
        panel->countdown = text("countdown");
        panel->btnClose = scene.CreateObject("btnClose", &panel->card->transform())->AddComponent<Button>();
        // Automatic loading is turned off before the service starts, so the rewarded card is asked
        // for by hand. The rewarded test shows it with no frame in between, so it has to be ready
        // when the constructor ends.
        adverts.SetAutoCache(AdType::RewardedVideo, false);
        adverts.Initialize("key");
        adverts.Cache(AdType::RewardedVideo);
        adverts.Tick(0);
    }
    static BuiltInAdvertsDef Def() {
        BuiltInAdvertsDef def;
        def.tips = {{"Punch harder.", "Бей сильнее."}};
        return def;
    }
    void Frame(float seconds = 1.0f / 60) {
        adverts.Tick(seconds);
        loop.RunFrame(scene, seconds);
    }

    // Declared before the scene and so destroyed after it: the panel in the scene holds a pointer
    // to this service.
    BuiltInAdverts adverts;
    Scene scene;
    FrameLoop loop;
    AdvertCardPanel* panel = nullptr;
};

TEST_F(AdvertCardPanelTest, AnInterstitialShowsItsTipAndOffersTheCloseButtonOnlyAfterThreeSeconds) {
    Frame();
    EXPECT_FALSE(panel->card->activeSelf()) << "no advert, no card";
    ASSERT_TRUE(adverts.Show(AdType::Interstitial));
    Frame();
    EXPECT_TRUE(panel->card->activeSelf());
    EXPECT_EQ(panel->header->text, "Advert");
    EXPECT_EQ(panel->body->text, "Punch harder.");
    EXPECT_EQ(panel->countdown->text, "You can close it in 3");
    EXPECT_FALSE(panel->btnClose->gameObject()->activeSelf());
    // The seconds left are rounded up: after 1/60 + 2 s about 0.98 s remain, which reads as 1. One
    // more second passes the three and brings the button.
    Frame(2.0f);
    EXPECT_EQ(panel->countdown->text, "You can close it in 1");
    Frame(1.0f);
    EXPECT_TRUE(panel->btnClose->gameObject()->activeSelf());
    panel->btnClose->onClick.Invoke();
    Frame();
    EXPECT_FALSE(adverts.Showing().has_value());
    EXPECT_FALSE(panel->card->activeSelf());
}

TEST_F(AdvertCardPanelTest, ARewardedCardCountsDownToItsRewardAndCanBeClosedAnyTime) {
    ASSERT_TRUE(adverts.Show(AdType::RewardedVideo));
    Frame();
    EXPECT_EQ(panel->header->text, "Rewarded card");
    EXPECT_EQ(panel->countdown->text, "Reward in 5");
    EXPECT_TRUE(panel->btnClose->gameObject()->activeSelf());
    // With the frame before it this makes 5 + 1/60 s, just past the countdown.
    Frame(5.0f);
    EXPECT_EQ(panel->countdown->text, "Reward earned: close the card");
}

}  // namespace
}  // namespace rb
