/*
 * Checks that the list of card offers is not empty and each has a positive count and price.
 */
#include "content/menu/card_offers_data.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

TEST(CardOffersDataTest, CardOffersSellCardsForCoins) {
    ASSERT_FALSE(TheCardOffers().empty());
    for (const CardOffer& offer : TheCardOffers()) {
        EXPECT_GT(offer.count, 0);
        EXPECT_GT(offer.price, 0);
    }
}

}  // namespace
}  // namespace rb
