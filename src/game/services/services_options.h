#pragma once
// The services' settings, filled by whoever reads the settings (defaults: adverts on, no version
// check, no promoted page).
#include <string>

namespace rb {

struct ServicesOptions {
    bool adverts = true;
    // The advertising service's application key.
    std::string advertsAppKey;
    // Site of the app store whose details page names the newest version, e.g.
    // "https://store.example"; empty turns the version check off.
    std::string versionPageAddress;
    std::string companyName = "ragbrawl";
    std::string gameName = "ragbrawl";
    // Store page of the promoted game.
    std::string crossPromotionAddress;
};

}  // namespace rb
