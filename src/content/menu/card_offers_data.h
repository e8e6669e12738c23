#pragma once
// The menu's card offers (assets/interface/card_offers.json).
#include <vector>

#include <nlohmann/json.hpp>

#include "game/interface/store/card_offer.h"

namespace rb {

std::vector<CardOffer> ReadCardOffers(const nlohmann::json& document);
const std::vector<CardOffer>& TheCardOffers();

}  // namespace rb
