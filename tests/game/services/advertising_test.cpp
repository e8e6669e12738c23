/*
 * Checks when a request shows an advert, which kind it shows and what is passed on afterwards. Two
 * services stand behind the component: one that lists the calls it gets, and the game's own cards,
 * whose clock the tests move by hand. Requests go through a static function, and a static count
 * decides which of them shows something, so a test's result depends on where the count stands when
 * it begins. The last test leaves the component's counting aside and calls the cards directly.
 */
#include "game/services/advertising.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "game/services/built_in_adverts.h"
#include "game/settings/settings_store.h"
#include "support/game_test.h"

namespace rb {
namespace {

// A network provider as the game sees it: records what it is asked and shows what is loaded.
class RecordingService : public AdvertisingService {
public:
    // What IsLoaded answers; tests change these to choose which kind a request can show.
    bool rewardedLoaded = true;
    bool interstitialLoaded = true;
    std::vector<std::string> calls;

    void DisableLocationPermissionCheck() override { calls.push_back("no location check"); }
    void SetAutoCache(AdType type, bool on) override {
        calls.push_back(std::string(Name(type)) + (on ? " auto" : " manual"));
    }
    void Initialize(const std::string& key) override { calls.push_back("init " + key); }
    void SetRewardedVideoCallbacks(RewardedVideoListener* l) override {
        listener = l;
        calls.push_back(l ? "listen" : "stop listening");
    }
    // Asking is not added to the calls, so the expected lists hold only actions and do not depend
    // on how often the component asks.
    bool IsLoaded(AdType type) const override {
        return type == AdType::RewardedVideo ? rewardedLoaded : interstitialLoaded;
    }
    // The loaded flags stay as they are, so a video remains available through a run of several
    // requests without being loaded again.
    bool Show(AdType type) override {
        calls.push_back(std::string("show ") + Name(type));
        return true;
    }
    void Cache(AdType type) override { calls.push_back(std::string("load ") + Name(type)); }

    static const char* Name(AdType type) {
        return type == AdType::RewardedVideo ? "rewarded" : "interstitial";
    }
    RewardedVideoListener* listener = nullptr;
};

// The 5 seconds, the 25 and the name "coins" come back in the expectations of the rewarded card
// test, so they change together.
BuiltInAdvertsDef CardsDef() {
    BuiltInAdvertsDef def;
    def.tips = {{"Tip", "Совет"}};
    def.teasers = {{"Mission 2 waits", "Миссия 2 ждёт"}};
    def.rewardedSeconds = 5;
    def.rewardAmount = 25;
    def.rewardName = "coins";
    return def;
}

class AdvertisingTest : public test::GameTest {
protected:
    // The service is set before the component exists, because the component talks to it while
    // starting. The one frame run here is what lets it start, so callers find the setup calls
    // already made.
    Advertising* StartComponent(AdvertisingService* provider) {
        Advertising::SetService(provider);
        auto* advertising = scene.CreateObject("Advertising")->AddComponent<Advertising>();
        advertising->appKey = "0123456789abcdef0123456789abcdef0123456789abcdef";
        loop.RunFrame(scene, 1.0f / 60);
        return advertising;
    }
    // Which of `requests` requests showed an advert ("2 5").
    std::string RequestsShowing(int requests) {
        std::string shown;
        for (int request = 1; request <= requests; ++request) {
            // Only the calls added by this request are searched. The numbers begin at 1 again in
            // each use of this function, and a request that showed two adverts would be listed
            // twice.
            const size_t before = service.calls.size();
            Advertising::ShowVideoAd();
            for (size_t i = before; i < service.calls.size(); ++i)
                if (service.calls[i].rfind("show", 0) == 0)
                    shown += (shown.empty() ? "" : " ") + std::to_string(request);
        }
        return shown;
    }

    // Before the scene, which tells the service when its component goes.
    RecordingService service;
    BuiltInAdverts adverts{CardsDef()};
    Scene scene;
    FrameLoop loop;
};

TEST_F(AdvertisingTest, StartingSetsTheServiceUpAndListensToRewardedVideos) {
    Advertising* advertising = StartComponent(&service);
    // Comparing the whole list also fixes the order: automatic loading of rewarded videos goes off
    // before the service is initialized, and listening begins last.
    EXPECT_EQ(service.calls,
              (std::vector<std::string>{"no location check", "rewarded manual",
                                        "init 0123456789abcdef0123456789abcdef0123456789abcdef", "listen"}));
    EXPECT_EQ(service.listener, advertising);
    scene.Destroy(advertising->gameObject());
    loop.RunFrame(scene, 1.0f / 60);
    EXPECT_EQ(service.listener, nullptr) << "a video closing after the scene went must reach no one";
}

TEST_F(AdvertisingTest, EveryThirdRequestShowsAnAdvertTheFirstOnTheSecond) {
    StartComponent(&service);
    // The count stands at 1 after the start. Request 1 raises it to 2, request 2 finds 2, shows an
    // advert and sets it to 0. Requests 3 and 4 bring it back to 2, so request 5 shows the next
    // one, and request 8 leaves it at 0 again.
    EXPECT_EQ(RequestsShowing(8), "2 5 8");
    EXPECT_EQ(Advertising::countGameSession, 0);
}

TEST_F(AdvertisingTest, ARewardedVideoGoesFirstThenAnInterstitialAndAVideoLoadsAfterEachTry) {
    // The calls are what a single due request must make, in order. A rewarded video is asked for
    // even when nothing could be shown, so that a later request may find one.
    struct Case {
        bool rewarded, interstitial;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {true, true, {"show rewarded", "load rewarded"}},
        {false, true, {"show interstitial", "load rewarded"}},
        {false, false, {"load rewarded"}},
    };
    for (const Case& c : cases) {
        service.calls.clear();
        service.rewardedLoaded = c.rewarded;
        service.interstitialLoaded = c.interstitial;
        Advertising::SetService(&service);
        // Set in each round because the round before left it at 0 or 3; at 2 the request is due at
        // once. No component is started here, so the service is set by hand too.
        Advertising::countGameSession = 2;
        Advertising::ShowVideoAd();
        EXPECT_EQ(service.calls, c.calls);
        EXPECT_EQ(Advertising::countGameSession, c.rewarded || c.interstitial ? 0 : 3);
    }
}

TEST_F(AdvertisingTest, ARequestWithNothingLoadedIsTriedAgainByTheNext) {
    StartComponent(&service);
    service.rewardedLoaded = service.interstitialLoaded = false;
    EXPECT_EQ(RequestsShowing(2), "");
    // The count went from 1 to 2 and then to 3: a due request that shows nothing still adds one
    // and does not reset, so the next request is due as well.
    EXPECT_EQ(Advertising::countGameSession, 3);
    service.interstitialLoaded = true;
    EXPECT_EQ(RequestsShowing(1), "1") << "request 3 shows what request 2 could not";
}

TEST_F(AdvertisingTest, WithAdvertsOffRequestsAreOnlyCounted) {
    StartComponent(nullptr);
    for (int i = 0; i < 4; ++i) Advertising::ShowVideoAd();
    // Four requests on top of the starting 1. Without a service the count is never set back to 0.
    EXPECT_EQ(Advertising::countGameSession, 5);
}

// The settings screen turns them off while the game runs, with the service still there.
TEST_F(AdvertisingTest, TurningAdvertsOffInTheSettingsStopsThemAtTheNextRequest) {
    StartComponent(&service);
    // A copy of the current settings, so that only the advert switch differs when it is handed
    // back.
    Settings off = SettingsStore::Current();
    off.adverts = false;
    SettingsStore::Change(off);
    // These six requests take the count from 1 to 7, which is why the first request after
    // switching back on shows an advert straight away.
    EXPECT_EQ(RequestsShowing(6), "");
    off.adverts = true;
    SettingsStore::Change(off);
    EXPECT_EQ(RequestsShowing(1), "1") << "the requests made meanwhile were counted";
}

TEST_F(AdvertisingTest, OnlyAClosedVideoIsPassedOn) {
    Advertising* advertising = StartComponent(&service);
    int closed = 0;
    advertising->onVideoClosed.AddListener([&] { ++closed; });
    // The notifications are called directly, as a service would call them. Each one before the
    // closing must leave the event unraised.
    advertising->onRewardedVideoLoaded(true);
    advertising->onRewardedVideoShown();
    advertising->onRewardedVideoFinished(1, "coins");
    advertising->onRewardedVideoExpired();
    advertising->onRewardedVideoClicked();
    EXPECT_EQ(closed, 0);
    advertising->onRewardedVideoClosed(false);
    EXPECT_EQ(closed, 1);
}

// The game's own cards, driven by the same counting.
class BuiltInAdvertsTest : public AdvertisingTest {
protected:
    // Real seconds pass, as frames do while a card is up.
    void Pass(float seconds) {
        // A quarter second is exact in binary, so the steps add up without rounding: 2.5 s is ten
        // ticks and 0.5 s is two.
        for (float t = 0; t < seconds; t += 0.25f) adverts.Tick(0.25f);
    }
};

TEST_F(BuiltInAdvertsTest,
       TheSecondRequestShowsAnInterstitialClosableAfterThreeSecondsTheFifthARewardedCard) {
    Advertising* advertising = StartComponent(&adverts);
    std::vector<std::string> closes;
    advertising->onVideoClosed.AddListener([&] { closes.push_back("closed"); });
    adverts.Tick(0.01f);  // the interstitial loads itself; rewarded videos only on request

    Advertising::ShowVideoAd();
    EXPECT_FALSE(adverts.Showing());
    Advertising::ShowVideoAd();
    // The rewarded video has not been asked for until this request, so the interstitial is the
    // kind that is ready. The same request then asks for the video, which loads while the time
    // below passes.
    ASSERT_TRUE(adverts.Showing());
    EXPECT_EQ(adverts.Showing()->type, AdType::Interstitial);
    ASSERT_NE(adverts.Showing()->text, nullptr);
    Pass(2.5f);
    // A refused close leaves the card up. The next half second brings it to exactly 3 s, and that
    // already counts as enough.
    EXPECT_FALSE(adverts.Close()) << "an interstitial stays for 3 s";
    Pass(0.5f);
    EXPECT_TRUE(adverts.Close());
    EXPECT_FALSE(adverts.Showing());

    // Showing the interstitial set the count to 0, so two more requests only count and the third
    // one is due. By now a rewarded video is loaded, and it goes before an interstitial.
    Advertising::ShowVideoAd();
    Advertising::ShowVideoAd();
    EXPECT_FALSE(adverts.Showing());
    Advertising::ShowVideoAd();
    ASSERT_TRUE(adverts.Showing());
    EXPECT_EQ(adverts.Showing()->type, AdType::RewardedVideo);
    // Closing the interstitial raised nothing, and the rewarded card is still open.
    EXPECT_TRUE(closes.empty());
}

// Records the notifications a rewarded card sends.
struct NotificationLog : Advertising {
    std::vector<std::string> seen;
    void onRewardedVideoLoaded(bool) override { seen.push_back("loaded"); }
    void onRewardedVideoShown() override { seen.push_back("shown"); }
    void onRewardedVideoFinished(double amount, const std::string& name) override {
        // The amount is cut to a whole number because std::to_string would write the double 25 as
        // "25.000000".
        seen.push_back("finished " + std::to_string(static_cast<int>(amount)) + " " + name);
    }
    void onRewardedVideoClosed(bool finished) override {
        seen.push_back(finished ? "closed finished" : "closed early");
    }
};

TEST_F(BuiltInAdvertsTest, ARewardedCardPaysOnlyWhenClosedAfterItsCountdown) {
    // The first run reaches the 5 s countdown with ten ticks of half a second; the second stops
    // after eight, at 4 s. Both can be closed, but only the first reports a reward.
    for (const float watched : {5.0f, 4.0f}) {
        SCOPED_TRACE(watched);
        BuiltInAdverts cards(CardsDef());
        NotificationLog log;
        // Done before the service starts, so that nothing is loaded yet and Show can be seen to
        // refuse. The video is ready only after Cache and a tick.
        cards.SetAutoCache(AdType::RewardedVideo, false);
        cards.Initialize("");
        cards.SetRewardedVideoCallbacks(&log);
        EXPECT_FALSE(cards.IsLoaded(AdType::RewardedVideo));
        EXPECT_FALSE(cards.Show(AdType::RewardedVideo));
        cards.Cache(AdType::RewardedVideo);
        cards.Tick(0.1f);
        ASSERT_TRUE(cards.Show(AdType::RewardedVideo));
        for (float t = 0; t < watched; t += 0.5f) cards.Tick(0.5f);
        EXPECT_TRUE(cards.Close());
        const std::vector<std::string> expected =
            watched >= 5 ? std::vector<std::string>{"loaded", "shown", "finished 25 coins", "closed finished"}
                         : std::vector<std::string>{"loaded", "shown", "closed early"};
        EXPECT_EQ(log.seen, expected);
        EXPECT_FALSE(cards.IsLoaded(AdType::RewardedVideo)) << "a shown video is used up";
    }
}

}  // namespace
}  // namespace rb
