#pragma once
// What the game asks of an advertising service: the operations a network provider offers, so
// the game's own built-in provider and any other one are driven the same way.
#include <string>

namespace rb {

enum class AdType { RewardedVideo, Interstitial };

// Rewarded-video notifications, in the order a provider sends them over a video's life.
class RewardedVideoListener {
public:
    virtual ~RewardedVideoListener() = default;
    virtual void onRewardedVideoLoaded(bool precache) = 0;
    virtual void onRewardedVideoFailedToLoad() = 0;
    virtual void onRewardedVideoShowFailed() = 0;
    virtual void onRewardedVideoShown() = 0;
    virtual void onRewardedVideoFinished(double amount, const std::string& name) = 0;
    virtual void onRewardedVideoClosed(bool finished) = 0;
    virtual void onRewardedVideoExpired() = 0;
    virtual void onRewardedVideoClicked() = 0;
};

class AdvertisingService {
public:
    virtual ~AdvertisingService() = default;
    virtual void DisableLocationPermissionCheck() = 0;
    virtual void SetAutoCache(AdType type, bool autoCache) = 0;
    // Starts the service for rewarded videos and interstitials.
    virtual void Initialize(const std::string& appKey) = 0;
    // Null stops the notifications.
    virtual void SetRewardedVideoCallbacks(RewardedVideoListener* listener) = 0;
    virtual bool IsLoaded(AdType type) const = 0;
    // True when the advert went on screen.
    virtual bool Show(AdType type) = 0;
    // Starts loading an advert of the type.
    virtual void Cache(AdType type) = 0;
};

}  // namespace rb
