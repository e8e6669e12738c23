#pragma once
// The game's own advertising service, as no advertising network serves this game: an
// interstitial is a card with a tip or a mission teaser that can be closed after a few seconds;
// a rewarded video is a card with a countdown that grants its reward when closed after it. It
// loads, shows and notifies like a network provider, on real time (adverts ignore the game's
// time scale), moved on by Tick().
#include <optional>
#include <string>
#include <vector>

#include "game/services/advertising_service.h"

namespace rb {

struct AdvertCardText {
    std::string english;
    std::string russian;
};

struct BuiltInAdvertsDef {
    std::vector<AdvertCardText> tips;
    std::vector<AdvertCardText> teasers;
    float interstitialCloseSeconds = 3;
    float rewardedSeconds = 5;
    double rewardAmount = 1;
    std::string rewardName = "coins";
};

// What the advert on screen shows.
struct AdvertCard {
    AdType type = AdType::Interstitial;
    const AdvertCardText* text = nullptr;
    // Real seconds until the card may be closed (interstitial) or pays out (rewarded).
    float secondsLeft = 0;
};

class BuiltInAdverts : public AdvertisingService {
public:
    explicit BuiltInAdverts(BuiltInAdvertsDef def);

    void DisableLocationPermissionCheck() override {}
    void SetAutoCache(AdType type, bool autoCache) override;
    void Initialize(const std::string& appKey) override;
    void SetRewardedVideoCallbacks(RewardedVideoListener* listener) override { listener_ = listener; }
    bool IsLoaded(AdType type) const override;
    bool Show(AdType type) override;
    void Cache(AdType type) override;

    // Finishes the loads started since the last tick and counts down the card on screen.
    void Tick(float realSeconds);
    const std::optional<AdvertCard>& Showing() const { return showing_; }
    // An interstitial only once its wait is over; a rewarded card at any time, paying only after
    // its countdown. False when nothing could be closed.
    bool Close();
    bool CanClose() const;

private:
    struct Slot {
        bool autoCache = true;
        bool loading = false;
        bool loaded = false;
    };
    Slot& SlotOf(AdType type) { return slots_[static_cast<int>(type)]; }
    const Slot& SlotOf(AdType type) const { return slots_[static_cast<int>(type)]; }
    const AdvertCardText* DrawText() const;

    BuiltInAdvertsDef def_;
    Slot slots_[2];
    bool initialised_ = false;
    RewardedVideoListener* listener_ = nullptr;
    std::optional<AdvertCard> showing_;
};

}  // namespace rb
