/*
 * Checks a button that promotes another game: it stays on a system set to Russian and is removed
 * on an English one. Each test sets the language before the first frame, because that is when the
 * button's fate is decided.
 */
#include "game/services/zarvo_cross_ad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/platform/system_info.h"
#include "engine/platform/url_opener.h"
#include "engine/ui/button.h"
#include "support/game_test.h"

namespace rb {
namespace {

class ZarvoCrossAdTest : public test::GameTest {
protected:
    ZarvoCrossAdTest() {
        // Stands in for the system's browser and keeps the addresses. It holds a pointer to this
        // fixture and is set for the whole process, so the destructor must replace it.
        UrlOpener::SetLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~ZarvoCrossAdTest() override { UrlOpener::SetLauncher({}); }

    ZarvoCrossAd* Make() {
        GameObject* object = scene.CreateObject("btnMoreGames");
        Scene::CreationBatch batch(scene);
        auto* ad = object->AddComponent<ZarvoCrossAd>();
        ad->btnAd = object->AddComponent<Button>();
        ad->address = "https://store.example/store/apps/details?id=com.friend.game";
        return ad;
    }

    Scene scene;
    FrameLoop loop;
    std::vector<std::string> opened;
};

TEST_F(ZarvoCrossAdTest, OnARussianSystemAClickOpensThePromotedPage) {
    SystemInfo::SetLanguageOverride("ru");
    ZarvoCrossAd* ad = Make();
    loop.RunFrame(scene, 1.0f / 60);
    ASSERT_NE(scene.Find("btnMoreGames"), nullptr);
    ad->btnAd->onClick.Invoke();
    EXPECT_EQ(opened, std::vector<std::string>{ad->address});
}

TEST_F(ZarvoCrossAdTest, ElsewhereTheButtonIsGone) {
    SystemInfo::SetLanguageOverride("en");
    Make();
    loop.RunFrame(scene, 1.0f / 60);
    // A second frame gives the removal time to finish before the search.
    loop.RunFrame(scene, 1.0f / 60);
    EXPECT_EQ(scene.Find("btnMoreGames"), nullptr);
}

}  // namespace
}  // namespace rb
