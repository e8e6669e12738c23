/*
 * Turns a JSON document into the texts, timings and reward of the built-in adverts; the loader
 * fetches the asset together with the number rules for its fields and hands it on to the reader.
 */
#include "content/menu/adverts_def.h"

#include "content/assets/asset_loader.h"

namespace rb {

namespace {

std::vector<AdvertCardText> ReadTexts(const nlohmann::json& list) {
    std::vector<AdvertCardText> texts;
    for (const auto& text : list)
        texts.push_back({text.at("en").get<std::string>(), text.at("ru").get<std::string>()});
    return texts;
}

}  // namespace

BuiltInAdvertsDef ReadBuiltInAdvertsDef(const nlohmann::json& document) {
    BuiltInAdvertsDef def;
    def.tips = ReadTexts(document.at("tips"));
    def.teasers = ReadTexts(document.at("teasers"));
    // Each member is passed as its own fallback, so an absent key keeps the value the struct was
    // built with. The two lists above have no fallback: at() throws when one is missing.
    def.interstitialCloseSeconds = document.value("interstitialCloseSeconds", def.interstitialCloseSeconds);
    def.rewardedSeconds = document.value("rewardedSeconds", def.rewardedSeconds);
    def.rewardAmount = document.value("rewardAmount", def.rewardAmount);
    def.rewardName = document.value("rewardName", def.rewardName);
    return def;
}

BuiltInAdvertsDef LoadBuiltInAdvertsDef() {
    return ReadBuiltInAdvertsDef(
        LoadJsonAsset("services/adverts.json", {{"interstitialCloseSeconds", NumberRule::Between(0, 60), 3},
                                                {"rewardedSeconds", NumberRule::Between(0, 120), 5},
                                                {"rewardAmount", NumberRule::AtLeast(0), 1}}));
}

}  // namespace rb
