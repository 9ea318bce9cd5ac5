/*
 * Places simple colliders in a scene and checks which of them casts, overlaps and triggers find.
 * The test framework builds a new fixture, and with it a new Runtime, for each test, so shapes do
 * not carry over. Casts and overlaps are asked directly, while trigger entries are counted after
 * Runtime::Step.
 */
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;

namespace {

struct EntryCounter : Component {
    int Entries = 0;
    void OnTriggerEnter(Collider&) override { ++Entries; }

    PLATFORM_COMPONENT(EntryCounter, Component, ())
};

struct PhysicsTest : testing::Test {
    Runtime runtime;

    template <class Shape = BoxCollider>
    static Ref<Shape> Place(Vec3 position, NodeRef parent = {}) {
        const Ref<Node> node = Node::Create("Shape", parent);
        node->SetPosition(position);
        return node->Add<Shape>();
    }
};

TEST_F(PhysicsTest, CastsGiveTheNearestHitAndIgnoreWhatTheyStartInside) {
    Place({0, 0, 0});
    Place<SphereCollider>({0, 0, 0});
    const auto far = Place<SphereCollider>({0, 0, 9});
    const auto near = Place({0, 0, 4});
    const Ray ahead{Vec3(0), kForward};

    const auto hit = Physics::Raycast(ahead);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Target, near);
    EXPECT_EQ(hit->Point, Vec3(0, 0, 3.5f));
    EXPECT_EQ(hit->Normal, -kForward);
    EXPECT_FALSE(Physics::Raycast(ahead, 3));
    // The size is given as half extents: a box reaching 1 ahead meets the face at 3.5 after 2.5,
    // and from x = 1.2 it reaches back to 0.2, within the target's 0.5.
    EXPECT_FLOAT_EQ(Physics::BoxCast({{1.2f, 0, 0}, kForward}, Vec3(1))->Distance, 2.5f);

    // No step follows, so a destroyed node must drop out of casts at once.
    near->GetNode().Destroy();
    EXPECT_EQ(Physics::Raycast(ahead)->Target, far);
}

TEST_F(PhysicsTest, ARayFromASurfaceHitsIt) {
    // The top face lies at 2.5 + 0.5 = 3, exactly where the ray starts, and touching does not
    // count as inside.
    Place({0, 2.5f, 0});
    EXPECT_EQ(Physics::Raycast({{0, 3, 0}, -kUp}, 15).value().Point.y, 3);
}

TEST_F(PhysicsTest, OverlapsHonourShapesLayersAndTheLimit) {
    const auto plank = Place({0, 0, 0});
    plank->Size = {6, 1, 1};
    plank->GetNode().SetEuler({0, 90, 0});
    EXPECT_EQ(Physics::OverlapSphere({3, 0, 0}, 0.1f).size(), 1);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 2}, 0.1f).empty());
    plank->GetNode().SetLayer(Layers::kIgnoreRaycast);
    EXPECT_TRUE(Physics::OverlapSphere(Vec3(0), 1).empty());

    for (int i = 0; i < 12; ++i) Place<SphereCollider>({0, 0, 0});
    EXPECT_EQ(Physics::OverlapBox(Vec3(0), Vec3(1)).size(), Overlaps::kMax);
    // The nearest corner, 0.4 along each axis, is about 0.69 from the centre, so the round shapes
    // miss it.
    EXPECT_TRUE(Physics::OverlapBox(Vec3(0.5f), Vec3(0.1f)).empty());
}

TEST_F(PhysicsTest, TriggersFireOncePerEntry) {
    const Ref<Node> track = Node::Create("Track");
    const auto gate = Place({0, 0, 5}, track);
    gate->IsTrigger = true;
    const auto atGate = gate->GetNode().Add<EntryCounter>();
    const auto atRunner = Place({0, 0, 0})->GetNode().Add<EntryCounter>();
    // Scaled to reach only 0.05 from the origin, this box is never touched by the gate; at full
    // size it would add entries.
    Place({0, 0, 0})->GetNode().SetLocalScale(Vec3(0.1f));
    // The gate stands at 5 + z. At -4.1 it spans 0.4 to 1.4 and enters the runner's 0.5, at -4.2
    // it stays inside without counting again, and after leaving at 0 it enters a second time.
    for (const float z : {0.0f, -4.1f, -4.2f, 0.0f, -4.1f}) {
        track->SetPosition({0, 0, z});
        Runtime::Step();
    }
    EXPECT_EQ(atGate->Entries, 2);
    EXPECT_EQ(atRunner->Entries, 2);

    // Two triggers also count as a pair: this one touches the gate, which ends at 1.4.
    Place<SphereCollider>({0, 0, 1.7f})->IsTrigger = true;
    Runtime::Step();
    EXPECT_EQ(atGate->Entries, 3);
}

}  // namespace
