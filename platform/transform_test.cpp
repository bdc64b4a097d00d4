/*
 * Builds small GameObject trees and checks the world values that a Transform computes from its
 * parents. The first tests set local values on parent and child, read the world side, then write
 * world values and read the local side back. Later ones cover reparenting, the Euler conversions
 * and the sibling order. The shared fixture resets the engine around each test, so trees do not
 * carry over.
 */
#include "platform/transform.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace platform {
namespace {

// Compares within an absolute 1e-4, because rotations through sines and cosines leave small
// rounding errors. Angles are compared as plain numbers, so 359.9999 does not match 0.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class TransformTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Instance().Reset(); }
    void TearDown() override { Engine::Instance().Reset(); }
};

TEST_F(TransformTest, WorldValuesComeFromTheParents) {
    Transform* parent = GameObject::Create("parent")->transform();
    Transform* child = GameObject::Create("child", parent->gameObject())->transform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 2});
    child->SetLocalPosition({1, 0, 0});
    child->SetLocalEulerAngles({0, 0, 30});
    // The child's (1, 0, 0) doubles to (2, 0, 0), turns by 90 degrees into (0, 2, 0) and moves by
    // the parent's position to (10, 2, 0).
    ExpectNear(child->position(), {10, 2, 0}, "position: scaled, then turned, then moved");
    ExpectNear(child->eulerAngles(), {0, 0, 120}, "rotations add up");
    ExpectNear(child->lossyScale(), {2, 2, 2}, "scale");

    child->SetPosition({10, 4, 0});
    // The same steps undone in reverse: (10, 4, 0) less (10, 0, 0) is (0, 4, 0), turned back it is
    // (4, 0, 0), halved it is (2, 0, 0).
    ExpectNear(child->localPosition(), {2, 0, 0}, "world setter goes back through the parent");
    child->SetRotation(Transform::EulerToQuat({0, 0, 90}));
    ExpectNear(child->localEulerAngles(), {0, 0, 0}, "world rotation setter");
    ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({3, 4, 5})), {3, 4, 5},
               "inverse");
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementOnlyWhenAsked) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition({5, 5, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    // With `stays` the local values must change to hold the world ones; without it the local (1,
    // 1, 0) is reread under the new parent, giving 5 + 2 * 1 = 7 on x and y.
    for (bool stays : {true, false}) {
        GameObject* child = GameObject::Create("child");
        child->transform()->SetLocalPosition({1, 1, 0});
        child->SetParent(parent, stays);
        SCOPED_TRACE(stays);
        if (stays) {
            ExpectNear(child->transform()->position(), {1, 1, 0}, "world kept");
            ExpectNear(child->transform()->lossyScale(), {1, 1, 1}, "world scale kept");
        } else {
            ExpectNear(child->transform()->localPosition(), {1, 1, 0}, "local kept");
            ExpectNear(child->transform()->position(), {7, 7, 0}, "moves with the parent");
        }
    }
}

// Euler angles are applied Z, then X, then Y and read back in [0, 360).
TEST_F(TransformTest, EulerAnglesRoundTrip) {
    struct Case {
        glm::vec3 in;
        glm::vec3 out;
    };
    // Out of range input comes back wrapped: -90 as 270, 450 as 90. At x = 90 the y and z turns
    // share one axis, so many triples describe one rotation; the expected reading puts the whole
    // turn in y and leaves z at 0.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},     {{30, 45, 60}, {30, 45, 60}}, {{0, -90, 0}, {0, 270, 0}},
        {{0, 180, 0}, {0, 180, 0}}, {{0, 0, 450}, {0, 0, 90}},    {{-30, 10, 20}, {330, 10, 20}},
        {{90, 0, 0}, {90, 0, 0}},   {{90, 30, 0}, {90, 30, 0}},
    };
    for (const Case& c : cases) {
        const glm::vec3 back = Transform::QuatToEuler(Transform::EulerToQuat(c.in));
        ExpectNear(back, c.out, "round trip");
    }
    // Z, then X, then Y: turning the x axis by (0, 90, 90) ends on -z... check one by hand.
    const glm::vec3 x = Transform::EulerToQuat({0, 90, 90}) * glm::vec3(1, 0, 0);
    ExpectNear(x, {0, 1, 0}, "z first takes x to y; y then leaves it");
    const glm::vec3 z = Transform::EulerToQuat({90, 90, 0}) * glm::vec3(0, 0, 1);
    ExpectNear(z, {0, -1, 0}, "x first takes z to -y; y then leaves it");
}

TEST_F(TransformTest, HierarchyCallsMirrorTheGameObject) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    Transform* b = GameObject::Create("b", root)->transform();
    EXPECT_EQ(root->transform()->childCount(), 2);
    EXPECT_EQ(root->transform()->GetChild(0), a->transform());
    EXPECT_EQ(b->parent(), root->transform());
    // b was created second and so sits behind a; moving it to the front must be visible through
    // the parent's child list.
    b->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), b);
    EXPECT_EQ(root->transform()->Find("a"), a->transform());
    b->SetParent(nullptr);
    EXPECT_EQ(root->transform()->childCount(), 1);
}

}  // namespace
}  // namespace platform
