/*
 * Checks ray, shape and point queries against three shapes in a row on the x axis, with gravity
 * off: two static boxes and a trigger circle between them. The tests query straight after
 * building, without a step, and change layers or query settings where a filter is under test.
 * Names turns hits into object names, so one comparison covers both which objects were hit and in
 * what order.
 */
#include "physics_fixture.h"

namespace rb {
namespace {

class QueriesTest : public PhysicsTest {
protected:
    void SetUp() override {
        Physics2D::gravity = {0, 0};
        // Along x, near spans 1.5 to 2.5, area 3 to 4 and far 4.5 to 5.5; the distances expected
        // in the tests follow from these edges.
        near = Box("near", {2, 0}, {1, 1}, RigidbodyType2D::Static);
        far = Box("far", {5, 0}, {1, 1}, RigidbodyType2D::Static);
        area = Ball("area", {3.5f, 0}, 0.5f, true);
    }
    GameObject *near = nullptr, *far = nullptr, *area = nullptr;
};

std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit2D& hit : hits) names.push_back(hit.collider->gameObject()->name());
    return names;
}

TEST_F(QueriesTest, RayHitsAreOrderedByDistanceWithPointsAndNormals) {
    auto hits = Physics2D::RaycastAll({0, 0}, {1, 0}, 10);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"near", "area", "far"}));
    EXPECT_NEAR(hits[0].distance, 1.5f, 0.02f);
    EXPECT_NEAR(hits[0].point.x, 1.5f, 0.02f);
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-4f);
    // The fraction is the distance over the length of the ray: 1.5 / 10 = 0.15.
    EXPECT_NEAR(hits[0].fraction, 0.15f, 0.002f);
    EXPECT_NEAR(hits[1].distance, 3.0f, 0.02f);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 1.4f).collider, nullptr) << "too short";
    EXPECT_EQ(Physics2D::Linecast({0, 0}, {10, 0}).collider, near->GetComponent<Collider2D>());
}

TEST_F(QueriesTest, TriggersAreHitOnlyWhileTheSettingSaysSo) {
    Physics2D::queriesHitTriggers = false;
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 10)), (std::vector<std::string>{"near", "far"}));
}

TEST_F(QueriesTest, ARayStartingInsideAColliderHitsItAtDistanceZero) {
    auto hits = Physics2D::RaycastAll({2, 0}, {0, -1}, 1);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"near"}));
    EXPECT_EQ(hits[0].distance, 0);
    // The box the ray starts in is the only shape on its way down, so leaving that box out empties
    // the result.
    Physics2D::queriesStartInColliders = false;
    EXPECT_TRUE(Physics2D::RaycastAll({2, 0}, {0, -1}, 1).empty());
}

TEST_F(QueriesTest, LayerMasksFilterEveryQuery) {
    far->SetLayer(LayerMask::kTerrain);
    const uint32_t terrain = LayerMask::GetMask({"Terrain"});
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 10, terrain)), (std::vector<std::string>{"far"}));
    // The circle spans x from 1.5 to 5.5 and so reaches all three shapes. The mask alone decides
    // the result: one on terrain, two on the complement.
    auto overlaps = Physics2D::OverlapCircleAll({3.5f, 0}, 2, terrain);
    ASSERT_EQ(overlaps.size(), 1u);
    EXPECT_EQ(overlaps[0]->gameObject()->name(), "far");
    EXPECT_EQ(Physics2D::OverlapCircleAll({3.5f, 0}, 2, ~terrain).size(), 2u);
    near->SetLayer(LayerMask::kIgnoreRaycast);
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 10)), (std::vector<std::string>{"area", "far"}))
        << "the default mask skips Ignore Raycast";
}

TEST_F(QueriesTest, ZeroDistanceCastsAreOverlapTestsNearestFirst) {
    auto hits = Physics2D::CircleCastAll({3.5f, 0}, 1.6f, {0, 0}, 0);
    // All distances are 0, so the order needs another measure. The circle's centre lies inside
    // area and is 1.0 from the facing sides of both boxes; near is expected first in that tie.
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"area", "near", "far"}));
    for (const RaycastHit2D& hit : hits) EXPECT_EQ(hit.distance, 0);
    // At y 0.9 the box spans 0.4 to 1.4 and overlaps near's top at 0.5. At y 1.6 it begins at 1.1
    // and is clear.
    EXPECT_EQ(Names(Physics2D::BoxCastAll({2, 0.9f}, {1, 1}, 0, {1, 0}, 0)),
              (std::vector<std::string>{"near"}));
    EXPECT_TRUE(Physics2D::BoxCastAll({2, 1.6f}, {1, 1}, 0, {1, 0}, 0).empty());
}

TEST_F(QueriesTest, CastsSweepTheShapeAndReportWhereItStops) {
    auto hits = Physics2D::CircleCastAll({2, 3}, 0.5f, {0, -1}, 5);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"near"}));
    // The circle touches the top of near, at y 0.5, when its centre is at 1.0, so it has travelled
    // 3 - 1 = 2. The point lies on the surface while the centroid is the circle's centre at that
    // moment.
    EXPECT_NEAR(hits[0].distance, 2.0f, 0.03f);
    EXPECT_NEAR(hits[0].point.y, 0.5f, 0.03f);
    EXPECT_NEAR(hits[0].normal.y, 1, 1e-3f) << "the surface faces the cast";
    EXPECT_NEAR(hits[0].centroid.y, 1.0f, 0.03f);
    auto boxHits = Physics2D::BoxCastAll({-1, 0}, {0.5f, 0.5f}, 0, {1, 0}, 10);
    ASSERT_EQ(Names(boxHits), (std::vector<std::string>{"near", "area", "far"}));
    // The moving box's right side starts at -1 + 0.25 = -0.75, and near begins at 1.5, which
    // leaves 2.25 to travel.
    EXPECT_NEAR(boxHits[0].distance, 2.25f, 0.03f);
}

TEST_F(QueriesTest, ClosestPointLiesOnTheColliderOrIsThePointInside) {
    auto* box = near->GetComponent<Collider2D>();
    Vec2 p = box->ClosestPoint({4, 0.2f});
    // From outside, the point is brought to the right side at 2 + 0.5 = 2.5 and keeps its height.
    // A point inside comes back unchanged, so that check can be exact.
    EXPECT_NEAR(p.x, 2.5f, 0.02f);
    EXPECT_NEAR(p.y, 0.2f, 1e-3f);
    EXPECT_EQ(box->ClosestPoint({2.1f, 0.1f}), (Vec2{2.1f, 0.1f}));
    EXPECT_TRUE(box->OverlapPoint({2.1f, 0.1f}));
    Rect b = box->bounds();
    EXPECT_NEAR(b.width, 1, 0.03f);
    EXPECT_NEAR(b.Center().x, 2, 1e-3f);
}

TEST_F(QueriesTest, QueriesSeeCollidersAddedThisFrame) {
    Box("fresh", {0, 3}, {1, 1}, RigidbodyType2D::Static);
    // No step runs between making the box and asking, so the query itself has to see shapes that
    // the last step did not know.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3})->gameObject()->name(), "fresh");
}

}  // namespace
}  // namespace rb
