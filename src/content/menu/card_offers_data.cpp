/*
 * Builds the card offers from JSON on first use and gives each later caller the same list.
 */
#include "content/menu/card_offers_data.h"

#include "content/assets/asset_loader.h"
#include "content/fighter/fighter_rig.h"
#include "game/level/items_holder.h"

namespace rb {

std::vector<CardOffer> ReadCardOffers(const nlohmann::json& document) {
    // The file holds one pair of colours for all offers, so both are parsed once and repeated in
    // each entry.
    const Color available = ParseHexColor(document.at("availableColor").get<std::string>());
    const Color notAvailable = ParseHexColor(document.at("notAvailableColor").get<std::string>());
    std::vector<CardOffer> offers;
    for (const auto& entry : document.at("offers"))
        offers.push_back(
            {entry.at("count").get<int>(), entry.at("price").get<int>(), available, notAvailable});
    return offers;
}

const std::vector<CardOffer>& TheCardOffers() {
    // A function-local static: if loading throws, it stays unset and the next call tries again.
    static const std::vector<CardOffer> offers = ReadCardOffers(
        LoadJsonAsset("interface/card_offers.json",
                      {{"offers/*/count", NumberRule::AtLeast(1), std::nullopt},
                       {"offers/*/price", NumberRule::Between(0, ItemsHolder::kMostPrice), std::nullopt}}));
    return offers;
}

}  // namespace rb
