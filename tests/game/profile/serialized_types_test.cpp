/*
 * Checks the serialized vector and rectangle types against the engine's own: conversion in both
 * directions, the printed form, and a round trip through JSON that has to give back equal values.
 */
#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "game/profile/serialized_rect.h"
#include "game/profile/serialized_vector2.h"
#include "game/profile/serialized_vector3.h"

namespace rb {
namespace {

TEST(SerializedTypesTest, Vector3TextHasTwoDecimalsPerComponent) {
    EXPECT_EQ(SerializedVector3::zero().ToString(), "(0.00, 0.00, 0.00)");
    // The float nearest to 1.005 lies slightly below it, so two decimals give 1.00 and not 1.01.
    EXPECT_EQ(SerializedVector3::FromVector3({1.005f, -2.5f, 3}).ToString(), "(1.00, -2.50, 3.00)");
    const Vec3 v = SerializedVector3::one();
    EXPECT_EQ(v, Vec3(1, 1, 1));
}

TEST(SerializedTypesTest, Vector2ConvertsBothWaysAndDropsZ) {
    const SerializedVector2 fromVec3 = Vec3(1, 2, 3);
    EXPECT_EQ(fromVec3, SerializedVector2(1, 2));
    EXPECT_EQ(SerializedVector2::FromVector3({4, 5, 6}).ToVector2(), Vec2(4, 5));
    const Vec2 back = SerializedVector2::FromVector2({7, 8});
    EXPECT_EQ(back, Vec2(7, 8));
    EXPECT_EQ(SerializedVector2::one(), SerializedVector2(Vec2::one()));
}

TEST(SerializedTypesTest, RectConvertsAndAllThreeRoundTripThroughJson) {
    const SerializedRect rect(1, 2, 3.25f, 4);
    const Rect engineRect = rect;
    EXPECT_EQ(SerializedRect::FromRect(engineRect), rect);
    EXPECT_EQ(SerializedRect::zero().ToRect(), Rect{});

    // Whole floats keep a ".0", and members appear in the order x, y, width, height.
    EXPECT_EQ(Json::Serialize(rect), R"({"x":1.0,"y":2.0,"width":3.25,"height":4.0})");
    EXPECT_EQ(Json::Deserialize<SerializedRect>(Json::Serialize(rect)), rect);
    const SerializedVector2 v2(0.1f, -3);
    EXPECT_EQ(Json::Deserialize<SerializedVector2>(Json::Serialize(v2)), v2);
    // Values that two decimals would ruin: 1e-7 would become 0.00. JSON therefore has to write
    // enough digits to restore each float exactly.
    const SerializedVector3 v3{0.3f, 1e-7f, 12345.678f};
    EXPECT_EQ(Json::Deserialize<SerializedVector3>(Json::Serialize(v3)), v3);
}

}  // namespace
}  // namespace rb
