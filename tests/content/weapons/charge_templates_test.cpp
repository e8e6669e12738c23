// The charges are read whole from their file before anything is built: its numbers checked, a
// missing blast refused by name.
#include "content/weapons/charge_templates.h"

#include <gtest/gtest.h>

#include "content/assets/asset_loader.h"
#include "support/captured_log.h"

namespace rb {
namespace {

TEST(ChargeTemplatesTest, TheShippedChargesReadAsWritten) {
    const ChargeDefs charges = ReadCharges(LoadJsonAsset("world/charges.json"), "world/charges.json");
    EXPECT_EQ(charges.tnt.radius, 5);
    EXPECT_EQ(charges.tnt.power, 200);
    EXPECT_TRUE(charges.tnt.useAsTNT);
    // The size is optional: stopping here keeps the next line from reading one that is absent.
    ASSERT_TRUE(charges.tnt.size);
    EXPECT_FLOAT_EQ(charges.tnt.size->y, 0.7f);
    EXPECT_FALSE(charges.punchBlast.useAsTNT);
    EXPECT_FALSE(charges.punchBlast.size);
    EXPECT_EQ(charges.pushTool.radius, 4);
    EXPECT_NE(charges.pushTool.layers, 0u);
}

TEST(ChargeTemplatesTest, AnOutOfRangeNumberTakesItsDefaultAndAMissingBlastIsRefused) {
    nlohmann::json document = LoadJsonAsset("world/charges.json");
    // Two damaged numbers, two log lines: the radius of -3 becomes 1 and the first size of 0
    // becomes 0.5, each replaced on its own without refusing the document.
    document["tnt"]["radius"] = -3;
    document["tnt"]["size"][0] = 0;
    test::CapturedLog log;
    const ChargeDefs charges = ReadCharges(document, "charges");
    EXPECT_EQ(charges.tnt.radius, 1);
    EXPECT_FLOAT_EQ(charges.tnt.size->x, 0.5f);
    EXPECT_EQ(log.lines().size(), 2u);
    document.erase("pushTool");
    // Unlike a bad number, a missing blast has no default to fall back on, so the whole read
    // throws and returns no charges.
    EXPECT_THROW(ReadCharges(document, "charges"), nlohmann::json::exception);
}

}  // namespace
}  // namespace rb
