#include <gtest/gtest.h>

#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Layers.h"
#include "platform/engine/objects/Transform.h"
#include "support/EngineFixture.h"

namespace Veyrun::Engine {
namespace {

class PhysicsTest : public Testing::EngineTest {
 protected:
  BoxCollider* Box(const char* name, Vector3 position, int layer = 0, Vector3 size = Vector3::one()) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->SetLayer(layer);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    return box;
  }
  static Ray Forward(Vector3 origin) { return {origin, {0, 0, 1}}; }
};

TEST(LayerMaskTest, DefaultNamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("UI2"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("nope"), -1);
  EXPECT_EQ(LayerMask::LayerToName(4), "Water");
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  EXPECT_EQ(LayerMask::GetMask({"UI", "UI2", "nope"}), (1 << 5) | (1 << 8));
  LayerMask::SetLayerName(20, "Hero");
  EXPECT_EQ(LayerMask::GetMask({"Hero"}), 1 << 20);
  LayerMask::SetLayerName(20, "");
}

TEST_F(PhysicsTest, NearestHitWithinDistanceAndMask) {
  BoxCollider* nearUi = Box("nearUi", {0, 0, 5}, 5);
  BoxCollider* farDefault = Box("farDefault", {0, 0, 10}, 0);
  struct Case {
    const char* what;
    float maxDistance;
    int32_t mask;
    BoxCollider* expected;
    float distance;
  } cases[] = {
      {"everything, nearest first", 100, LayerMask::kEverything, nearUi, 4.5f},
      {"mask skips the near box", 100, LayerMask::GetMask({"Default"}), farDefault, 9.5f},
      {"too short for the far box", 5, LayerMask::GetMask({"Default"}), nullptr, 0},
      {"exactly reaching the near face", 4.5f, LayerMask::kEverything, nearUi, 4.5f},
      {"no layer in the mask", 100, LayerMask::GetMask({"Water"}), nullptr, 0},
  };
  for (const auto& c : cases) {
    RaycastHit hit;
    bool any = Physics::Raycast(Forward({0, 0, 0}), &hit, c.maxDistance, c.mask);
    EXPECT_EQ(any, c.expected != nullptr) << c.what;
    if (!any || !c.expected) continue;
    EXPECT_EQ(hit.collider, c.expected) << c.what;
    EXPECT_FLOAT_EQ(hit.distance, c.distance) << c.what;
    EXPECT_FLOAT_EQ(hit.point.z, c.distance) << c.what;
  }
}

TEST_F(PhysicsTest, BoxFollowsLossyScaleAndCentre) {
  auto* parent = GameObject::Create("parent");
  parent->transform()->SetLocalScale({2, 2, 2});
  auto* child = GameObject::Create("child", parent->transform());
  child->transform()->SetLocalPosition({0, 0, 5});  // world z 10
  auto* box = child->AddComponent<BoxCollider>();
  box->center = {0, 0, 1};  // world centre z 12, half size 1
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Forward({0, 0, 0}), &hit, 100));
  EXPECT_FLOAT_EQ(hit.distance, 11);
  // Off to the side by more than the scaled half size misses.
  EXPECT_FALSE(Physics::Raycast(Forward({1.5f, 0, 0}), &hit, 100));
  EXPECT_TRUE(Physics::Raycast(Forward({0.9f, 0, 0}), &hit, 100));
}

TEST_F(PhysicsTest, InsideStartsAtZero) {
  BoxCollider* box = Box("around", {0, 0, 0}, 0, {4, 4, 4});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Forward({0.5f, 0, 0}), &hit, 1));
  EXPECT_EQ(hit.collider, box);
  EXPECT_FLOAT_EQ(hit.distance, 0);
  EXPECT_FLOAT_EQ(hit.point.x, 0.5f);
}

TEST_F(PhysicsTest, DisabledColliderAndInactiveObjectAreNotHit) {
  BoxCollider* off = Box("off", {0, 0, 3});
  BoxCollider* hidden = Box("hidden", {0, 0, 6});
  BoxCollider* behind = Box("behind", {0, 0, 9});
  off->enabled = false;
  hidden->gameObject()->SetActive(false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Forward({0, 0, 0}), &hit, 100));
  EXPECT_EQ(hit.collider, behind);
  // Pointing away hits nothing.
  EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, -1}}, &hit, 100));
}

TEST_F(PhysicsTest, AHitReadsTheTagOfTheColliderObjectNotOfItsParent) {
  BoxCollider* floor = Box("floor", {0, 0, 5});
  EXPECT_EQ(floor->gameObject()->tag(), "Untagged");
  floor->gameObject()->SetTag("TanSuoFloor");
  auto* cell = GameObject::Create("cell", floor->transform());
  cell->SetTag("TanSuo");
  auto* part = GameObject::Create("part", cell->transform());
  part->transform()->SetPosition({0, 0, 2});
  part->AddComponent<BoxCollider>();

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Forward({0, 0, 0}), &hit, 100));
  EXPECT_EQ(hit.collider->gameObject(), part);
  EXPECT_TRUE(hit.collider->gameObject()->CompareTag("Untagged"));
  EXPECT_EQ(part->parent()->tag(), "TanSuo");
  EXPECT_TRUE(floor->gameObject()->CompareTag("TanSuoFloor"));
  EXPECT_FALSE(floor->gameObject()->CompareTag("TanSuo"));
  floor->gameObject()->SetTag("");
  EXPECT_EQ(floor->gameObject()->tag(), "Untagged");
}

}  // namespace
}  // namespace Veyrun::Engine
