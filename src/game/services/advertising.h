#pragma once
// Adverts between levels: every third request shows one, counted across scenes. The service
// itself is process-wide (the game's own cards, or none when adverts are off).
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/services/advertising_service.h"

namespace rb {

class Advertising : public Component, public RewardedVideoListener {
public:
    // Requests since the last advert shown; a run starts at 1, so its second request shows one.
    static inline int countGameSession = 1;
    static constexpr int kRequestsPerAdvert = 3;

    // Raised when a rewarded video closes.
    Event<> onVideoClosed;
    // The service's application key (a setting).
    std::string appKey;

    // The service adverts go to; null turns adverts off (requests are still counted).
    static void SetService(AdvertisingService* service);
    static AdvertisingService* Service();

    // An advert request; never waits for the advert. With adverts off in the settings it is only
    // counted.
    static void ShowVideoAd();

    void Start() override;
    void OnDestroy() override;

    void onRewardedVideoLoaded(bool precache) override;
    void onRewardedVideoFailedToLoad() override;
    void onRewardedVideoShowFailed() override;
    void onRewardedVideoShown() override;
    void onRewardedVideoFinished(double amount, const std::string& name) override;
    void onRewardedVideoClosed(bool finished) override;
    void onRewardedVideoExpired() override;
    void onRewardedVideoClicked() override;

private:
    static inline AdvertisingService* service_ = nullptr;
    // The component the service's notifications go to.
    static inline Advertising* listening_ = nullptr;
};

}  // namespace rb
