// Asset text is read with comments, and refused when it nests too deeply or holds a number that no
// reader could turn into an int or a float without undefined behaviour.
#include "content/assets/asset_loader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "content/fighter/fighter_tuning.h"
#include "engine/json/json.h"

namespace rb {
namespace {

TEST(AssetLoaderTest, ReadsCommentsAndRefusesDeepTextAndHugeNumbers) {
    EXPECT_EQ(ParseJsonAsset("// a comment\n{\"n\": -2147483647, \"f\": 1.5e9}", "ok")["n"].get<int>(),
              -2147483647);
    const std::string deep = std::string(Json::kMaxDepth + 1, '[') + std::string(Json::kMaxDepth + 1, ']');
    for (const std::string& text :
         {deep, std::string("{\"critPower\": 5.5e89}"), std::string("{\"n\": 2147483648}"),
          std::string("[-9223372036854775808]"), std::string("[18446744073709551615]")}) {
        SCOPED_TRACE(text.substr(0, 30));
        try {
            ParseJsonAsset(text, "fighter.json");
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("fighter.json"), std::string::npos) << e.what();
        }
    }
}

// What the fuzzer found: a tuning whose punchPower no int holds.
TEST(AssetLoaderTest, ATuningWithAHugeNumberIsRefusedBeforeItIsRead) {
    const std::string text =
        R"({"player": {"critPower": 15, "punchPower": 5555555555555555555555555555552}})";
    EXPECT_THROW(FighterTuning::FromJson(ParseJsonAsset(text, "fighter.json")), std::runtime_error);
}

}  // namespace
}  // namespace rb
