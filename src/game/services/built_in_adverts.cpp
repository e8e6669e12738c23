/*
 * Plays the part of an advertising network with cards made from the game's own texts. Cache marks
 * a type as loading, the next Tick makes it loaded, Show turns it into the one card on screen and
 * Close takes that away. Tick must be called regularly with real seconds, as both loading and the
 * countdown move only there.
 */
#include "game/services/built_in_adverts.h"

#include <algorithm>
#include <utility>

#include "engine/core/random.h"

namespace rb {

BuiltInAdverts::BuiltInAdverts(BuiltInAdvertsDef def) : def_(std::move(def)) {}

void BuiltInAdverts::SetAutoCache(AdType type, bool autoCache) {
    SlotOf(type).autoCache = autoCache;
}

void BuiltInAdverts::Initialize(const std::string&) {
    initialised_ = true;
    for (AdType type : {AdType::RewardedVideo, AdType::Interstitial})
        if (SlotOf(type).autoCache) Cache(type);
}

bool BuiltInAdverts::IsLoaded(AdType type) const {
    return SlotOf(type).loaded;
}

void BuiltInAdverts::Cache(AdType type) {
    Slot& slot = SlotOf(type);
    // A request before Initialize is dropped, not kept for later.
    if (initialised_ && !slot.loaded) slot.loading = true;
}

bool BuiltInAdverts::Show(AdType type) {
    Slot& slot = SlotOf(type);
    // A loaded advert stays loaded when it is refused because another is on screen.
    if (!slot.loaded || showing_) {
        if (type == AdType::RewardedVideo && listener_) listener_->onRewardedVideoShowFailed();
        return false;
    }
    slot.loaded = false;
    const bool rewarded = type == AdType::RewardedVideo;
    showing_ = AdvertCard{type, DrawText(), rewarded ? def_.rewardedSeconds : def_.interstitialCloseSeconds};
    if (rewarded && listener_) listener_->onRewardedVideoShown();
    return true;
}

const AdvertCardText* BuiltInAdverts::DrawText() const {
    const int count = static_cast<int>(def_.tips.size() + def_.teasers.size());
    if (count == 0) return nullptr;
    // One draw covers both lists: with 3 tips and 2 teasers, index 3 is the first teaser.
    const int index = Random::Range(0, count);
    const int tips = static_cast<int>(def_.tips.size());
    return index < tips ? &def_.tips[index] : &def_.teasers[index - tips];
}

void BuiltInAdverts::Tick(float realSeconds) {
    if (showing_) showing_->secondsLeft = std::max(0.0f, showing_->secondsLeft - realSeconds);
    for (AdType type : {AdType::RewardedVideo, AdType::Interstitial}) {
        Slot& slot = SlotOf(type);
        if (!slot.loading) continue;
        slot.loading = false;
        slot.loaded = true;
        if (type == AdType::RewardedVideo && listener_) listener_->onRewardedVideoLoaded(false);
    }
}

bool BuiltInAdverts::CanClose() const {
    return showing_ && (showing_->type == AdType::RewardedVideo || showing_->secondsLeft <= 0);
}

bool BuiltInAdverts::Close() {
    if (!CanClose()) return false;
    const AdType type = showing_->type;
    const bool finished = showing_->secondsLeft <= 0;
    // Cleared before the listener is called, so a listener that asks for another advert is not
    // refused because of this one.
    showing_.reset();
    if (type == AdType::RewardedVideo && listener_) {
        // A rewarded card closed early reports the closing but no reward.
        if (finished) listener_->onRewardedVideoFinished(def_.rewardAmount, def_.rewardName);
        listener_->onRewardedVideoClosed(finished);
    }
    if (SlotOf(type).autoCache) Cache(type);
    return true;
}

}  // namespace rb
