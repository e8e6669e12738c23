/*
 * Turns the perk and card offer documents into lists of structs. The reading functions only parse
 * what they are given, while the accessors load their asset on first use and keep the result.
 * Perks need a further step there, because their icons are looked up by name in the graphics
 * system.
 */
#include "content/interface_data.h"

#include "content/asset_loader.h"
#include "content/fighter_rig.h"
#include "engine/render/graphics.h"

namespace rb {

std::vector<PerkData> ReadPerks(const nlohmann::json& document) {
    std::vector<PerkData> perks;
    for (const auto& entry : document.at("perks")) {
        PerkData perk;
        perk.id = entry.at("id").get<int>();
        perk.title = entry.at("title").get<std::string>();
        // From here on a missing key gives an empty text, and a missing "backColor" keeps the
        // struct's own colour; "id" and "title" above must be present.
        perk.description = entry.value("description", "");
        perk.russianTitle = entry.value("russianTitle", "");
        perk.russianDescription = entry.value("russianDescription", "");
        perk.iconName = entry.value("icon", "");
        if (entry.contains("backColor"))
            perk.backColor = ParseHexColor(entry.at("backColor").get<std::string>());
        perks.push_back(std::move(perk));
    }
    return perks;
}

const std::vector<PerkData>& ThePerks() {
    static std::vector<PerkData> perks = ReadPerks(LoadJsonAsset("interface/perks.json"));
    // Repeated on each call, so an icon that was not available earlier is tried again, while a
    // valid one is left alone. This is why the list is not const.
    for (PerkData& perk : perks)
        if (!perk.icon.valid() && !perk.iconName.empty()) perk.icon = Graphics::GetSprite(perk.iconName);
    return perks;
}

std::vector<CardOffer> ReadCardOffers(const nlohmann::json& document) {
    // The two colours stand once in the document and are copied into each offer.
    const Color available = ParseHexColor(document.at("availableColor").get<std::string>());
    const Color notAvailable = ParseHexColor(document.at("notAvailableColor").get<std::string>());
    std::vector<CardOffer> offers;
    for (const auto& entry : document.at("offers"))
        offers.push_back(
            {entry.at("count").get<int>(), entry.at("price").get<int>(), available, notAvailable});
    return offers;
}

const std::vector<CardOffer>& TheCardOffers() {
    // An offer must hold at least one card but may cost nothing. Neither rule names a fallback
    // value.
    static const std::vector<CardOffer> offers = ReadCardOffers(LoadJsonAsset(
        "interface/card_offers.json", {{"offers/*/count", NumberRule::AtLeast(1), std::nullopt},
                                       {"offers/*/price", NumberRule::AtLeast(0), std::nullopt}}));
    return offers;
}

}  // namespace rb
