/*
 * Counts advert requests and shows one through the current service when enough have come, then
 * passes a rewarded video's closing on as onVideoClosed. The count, the service and the listening
 * component are static, so they outlast a scene; SetService must come before Start, or that
 * component does not register.
 */
#include "game/services/advertising.h"

#include "game/settings/settings_store.h"

namespace rb {

void Advertising::SetService(AdvertisingService* service) {
    if (service_ && listening_) service_->SetRewardedVideoCallbacks(nullptr);
    service_ = service;
    listening_ = nullptr;
}

AdvertisingService* Advertising::Service() {
    return service_;
}

void Advertising::ShowVideoAd() {
    // Starting at 1, the count reaches 3 at the second request. It goes back to 0 only when an
    // advert was shown, so after a failure the next request tries again.
    ++countGameSession;
    // The player's setting is read at each request, so turning adverts off holds at once.
    if (countGameSession < kRequestsPerAdvert || !service_ || !SettingsStore::Current().adverts) return;
    bool shown = false;
    if (service_->IsLoaded(AdType::RewardedVideo))
        shown = service_->Show(AdType::RewardedVideo);
    else if (service_->IsLoaded(AdType::Interstitial))
        shown = service_->Show(AdType::Interstitial);
    if (shown) countGameSession = 0;
    service_->Cache(AdType::RewardedVideo);
}

void Advertising::Start() {
    if (!service_) return;
    service_->DisableLocationPermissionCheck();
    service_->SetAutoCache(AdType::RewardedVideo, false);
    service_->Initialize(appKey);
    service_->SetRewardedVideoCallbacks(this);
    listening_ = this;
}

// Another component may have registered since, and its notifications must not be cut off.
void Advertising::OnDestroy() {
    // A video can close after the scene that asked for it is gone.
    if (listening_ != this) return;
    listening_ = nullptr;
    if (service_) service_->SetRewardedVideoCallbacks(nullptr);
}

void Advertising::onRewardedVideoLoaded(bool) {}
void Advertising::onRewardedVideoFailedToLoad() {}
void Advertising::onRewardedVideoShowFailed() {}
void Advertising::onRewardedVideoShown() {}
void Advertising::onRewardedVideoFinished(double, const std::string&) {}

void Advertising::onRewardedVideoClosed(bool) {
    onVideoClosed.Invoke();
}

void Advertising::onRewardedVideoExpired() {}
void Advertising::onRewardedVideoClicked() {}

}  // namespace rb
