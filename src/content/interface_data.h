#pragma once
// The interface's data: the perks a completed level offers and the menu's card offers
// (assets/interface/).
#include <vector>

#include <nlohmann/json.hpp>

#include "game/interface/card_offer.h"
#include "game/interface/perk_data.h"

namespace rb {

std::vector<PerkData> ReadPerks(const nlohmann::json& document);
const std::vector<PerkData>& ThePerks();
std::vector<CardOffer> ReadCardOffers(const nlohmann::json& document);
const std::vector<CardOffer>& TheCardOffers();

}  // namespace rb
