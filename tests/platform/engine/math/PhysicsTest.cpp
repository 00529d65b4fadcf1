/*
 * Exercises layer names and masks, raycasts against box colliders, and trigger contacts between
 * boxes. The raycast tests place boxes around a ray and compare the collider, distance and entry
 * face with values worked out from each box's position and size. The trigger tests reuse the same
 * box helper, then move or switch objects and run one frame, after which listener components hold
 * the names of what they touched. Layer names are set through static functions, so they are shared
 * state and not part of a fixture.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Layers.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "support/EngineFixture.h"

namespace Veyrun::Engine {
namespace {

class PhysicsTest : public Testing::EngineTest {
 protected:
  // The new object has no parent, so the position is also its world position and the size is
  // unscaled. With the default size a box at z 5 spans 4.5 to 5.5, and the expected distances
  // below are to that near face.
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
  // The unknown name adds no bit, so the result is 32 + 256 = 288. Its lookup value of -1 must not
  // reach the shift, as a negative shift count is undefined.
  EXPECT_EQ(LayerMask::GetMask({"UI", "UI2", "nope"}), (1 << 5) | (1 << 8));
  LayerMask::SetLayerName(20, "Hero");
  EXPECT_EQ(LayerMask::GetMask({"Hero"}), 1 << 20);
  LayerMask::SetLayerName(20, "");
}

TEST(LayerMaskTest, NameOrClaimNamesTheFallbackOnlyForANewName) {
  LogRecorder logged;
  // A known name keeps its layer; the fallback is left alone.
  EXPECT_EQ(LayerMask::NameOrClaim("UI", 21), 5);
  EXPECT_EQ(LayerMask::LayerToName(21), "");
  // A new name takes the free fallback, and keeps it on the next call.
  EXPECT_EQ(LayerMask::NameOrClaim("Speakers", 21), 21);
  // The lookup by name comes before the fallback, so the different fallback of 22 has no effect
  // here.
  EXPECT_EQ(LayerMask::NameOrClaim("Speakers", 22), 21);
  EXPECT_EQ(LayerMask::LayerToName(22), "");
  EXPECT_EQ(logged.Count("is renamed"), 0u);
  // A named fallback is renamed, with a warning.
  EXPECT_EQ(LayerMask::NameOrClaim("Others", 21), 21);
  // A layer holds one name at a time, so the old name stops resolving as soon as layer 21 is
  // renamed.
  EXPECT_EQ(LayerMask::NameToLayer("Speakers"), -1);
  EXPECT_TRUE(logged.Contains("LayerMask: layer 21 (\"Speakers\") is renamed \"Others\""));
  // Nothing to name, or nowhere to put it.
  EXPECT_EQ(LayerMask::NameOrClaim("", 23), -1);
  // A mask is 32 bits wide with one bit per layer, so the layers run from 0 to 31 and 32 is
  // already out of range.
  EXPECT_EQ(LayerMask::NameOrClaim("Lost", 32), -1);
  EXPECT_EQ(LayerMask::NameToLayer("Lost"), -1);
  LayerMask::SetLayerName(21, "");
}

// The near faces lie at 5 - 0.5 = 4.5 and 10 - 0.5 = 9.5. The row with a limit of 4.5 shows that
// the maximum distance is inclusive.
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
    // Leaves out the hit's fields on a miss, and also on an unexpected hit, which the check above
    // has already reported. The distance given in a miss row is therefore never compared.
    if (!any || !c.expected) continue;
    EXPECT_EQ(hit.collider, c.expected) << c.what;
    EXPECT_FLOAT_EQ(hit.distance, c.distance) << c.what;
    // The ray starts at z 0 and runs along +z, so the z of the hit point equals the distance.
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
  // The parent's scale of 2 acts on three values: local z 5 becomes 10, the centre offset of 1
  // becomes 2, and the half size of 0.5 becomes 1. The near face is then at 10 + 2 - 1 = 11.
  EXPECT_FLOAT_EQ(hit.distance, 11);
  // Off to the side by more than the scaled half size misses.
  EXPECT_FALSE(Physics::Raycast(Forward({1.5f, 0, 0}), &hit, 100));
  // An x of 0.9 would miss a box with the unscaled half size of 0.5, so this hit shows that the
  // scale widens the box too.
  EXPECT_TRUE(Physics::Raycast(Forward({0.9f, 0, 0}), &hit, 100));
}

// A single raycast that starts within a box reports that box at distance 0, with the ray's own
// origin as the point. RaycastAll differs: it leaves out a box that contains the origin.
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
  // Both nearer boxes are passed over, one switched off on the collider and one through its
  // object, so the ray goes on to the box at z 9.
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
  // This sets the world position, so the part ends up at z 2 although its parents are at z 5. Its
  // near face at 1.5 comes before the floor's at 4.5, which is why the ray meets the part first.
  part->transform()->SetPosition({0, 0, 2});
  part->AddComponent<BoxCollider>();

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Forward({0, 0, 0}), &hit, 100));
  EXPECT_EQ(hit.collider->gameObject(), part);
  // The part was never tagged, and it does not take over the tag of the cell or the floor above
  // it. Code that wants a parent's tag has to walk up to it, as the next line does.
  EXPECT_TRUE(hit.collider->gameObject()->CompareTag("Untagged"));
  EXPECT_EQ(part->parent()->tag(), "TanSuo");
  EXPECT_TRUE(floor->gameObject()->CompareTag("TanSuoFloor"));
  EXPECT_FALSE(floor->gameObject()->CompareTag("TanSuo"));
  floor->gameObject()->SetTag("");
  EXPECT_EQ(floor->gameObject()->tag(), "Untagged");
}

TEST_F(PhysicsTest, RaycastAllGivesEveryHitNearestFirstWithTheEnteredFace) {
  // Added out of distance order; the ray runs +z from the origin.
  BoxCollider* far = Box("far", {0, 0, 10});
  BoxCollider* nearUi = Box("nearUi", {0, 0, 5}, 5);
  // A depth of 2 puts the near face at 7 - 1 = 6, exactly the limit of the short ray below, so
  // that row also checks that the limit is inclusive.
  BoxCollider* wide = Box("wide", {0, 0, 7}, 0, {4, 4, 2});
  BoxCollider* off = Box("off", {0, 0, 10});
  off->enabled = false;
  Box("around", {0, 0, 0}, 0, {2, 2, 2});  // contains the origin: never hit
  struct Case {
    const char* what;
    float maxDistance;
    int32_t mask;
    std::vector<BoxCollider*> expected;
    std::vector<float> distances;
  } cases[] = {
      {"all, nearest first", 100, LayerMask::kEverything, {nearUi, wide, far}, {4.5f, 6, 9.5f}},
      {"mask", 100, LayerMask::GetMask({"Default"}), {wide, far}, {6, 9.5f}},
      {"short ray", 6, LayerMask::kEverything, {nearUi, wide}, {4.5f, 6}},
      {"nothing in the mask", 100, LayerMask::GetMask({"Water"}), {}, {}},
  };
  for (const auto& c : cases) {
    std::vector<RaycastHit> hits = Physics::RaycastAll(Forward({0, 0, 0}), c.maxDistance, c.mask);
    // This has to stop the test on a mismatch, because the loop below uses the number of hits to
    // index the expected lists.
    ASSERT_EQ(hits.size(), c.expected.size()) << c.what;
    for (size_t i = 0; i < hits.size(); ++i) {
      EXPECT_EQ(hits[i].collider, c.expected[i]) << c.what << " #" << i;
      EXPECT_FLOAT_EQ(hits[i].distance, c.distances[i]) << c.what << " #" << i;
      EXPECT_FLOAT_EQ(hits[i].point.z, c.distances[i]) << c.what << " #" << i;
      // Every box is entered through its face toward the origin.
      EXPECT_EQ(hits[i].normal, Vector3(0, 0, -1)) << c.what << " #" << i;
    }
  }
}

TEST_F(PhysicsTest, RaycastAllNormalIsTheFaceTheSlantedRayEnters) {
  BoxCollider* wall = Box("wall", {5, 0, 0}, 0, {2, 10, 10});  // faces at x 4 and 6
  struct Case {
    Vector3 origin;
    Vector3 direction;
    Vector3 normal;
    float distance;
  } cases[] = {
      {{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, 4},
      {{10, 0, 0}, {-1, 0, 0}, {1, 0, 0}, 4},
      // Unnormalised and slanted: still the x face, at 4 along x and 4 along z.
      {{0, 0, -4}, {2, 0, 2}, {-1, 0, 0}, 4 * std::sqrt(2.0f)},
      {{5, 0, -10}, {0, 0, 1}, {0, 0, -1}, 5},
  };
  for (const auto& c : cases) {
    std::vector<RaycastHit> hits = Physics::RaycastAll({c.origin, c.direction}, 100);
    // Stops the test unless there is exactly one hit, since the lines below read the first
    // element.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, wall);
    EXPECT_EQ(hits[0].normal, c.normal);
    // Distances are in world units, whatever the length of the direction. The slanted ray reaches
    // x 4 after two steps of (2, 0, 2), each sqrt(8) long, which gives 4 * sqrt(2), about 5.657,
    // and not 2.
    EXPECT_NEAR(hits[0].distance, c.distance, 1e-4);
  }
  EXPECT_TRUE(Physics::RaycastAll({{0, 0, 0}, {0, 0, 0}}, 100).empty()) << "a zero direction hits nothing";
}

// Counts the contacts its object hears, with the other side's object name.
class TriggerListener : public Behaviour {
 public:
  // Names are kept, not pointers, so the record stays readable after the other object has been
  // destroyed.
  std::vector<std::string> entered;
  // When set, the listener destroys the other object from inside the callback, after its name has
  // been recorded.
  bool destroyOther = false;
  void OnTriggerEnter(Collider* other) override {
    entered.push_back(other->gameObject()->name());
    if (destroyOther) Object::Destroy(other->gameObject());
  }
};

class TriggerTest : public PhysicsTest {
 protected:
  // The frame is as long as the current fixed step, so a fixed step falls due in it whatever
  // length is set.
  static void Step() { Player::RunFrames(1, Time::fixedDeltaTime()); }
};

TEST_F(TriggerTest, OverlapStartIsHeardOnceByBothSidesAndTheTriggersParents) {
  auto* avatar = GameObject::Create("avatar");
  auto* avatarHears = avatar->AddComponent<TriggerListener>();
  auto* body = GameObject::Create("body", avatar->transform());
  auto* trigger = body->AddComponent<BoxCollider>();
  trigger->isTrigger = true;
  auto* bodyHears = body->AddComponent<TriggerListener>();
  BoxCollider* wall = Box("wall", {3, 0, 0});
  auto* wallHears = wall->gameObject()->AddComponent<TriggerListener>();
  // The boxes start apart, the body up to x 0.5 and the wall from 2.5, so this step gives no
  // contact and later ones come from the moves alone.
  Step();

  struct Move {
    float x;
    size_t heard;  // contacts heard so far by each side
  } moves[] = {
      {1, 0},     // [0.5, 1.5] against the wall's [2.5, 3.5]
      {2, 0},     // faces touch at 2.5: not an overlap
      {2.2f, 1},  // overlapping
      {2.8f, 1},  // still overlapping: no second enter
      {5, 1},     // apart
      {3, 2},     // in again
  };
  // The rows depend on their order, as the counts are running totals. At 2.2 the body spans 1.7 to
  // 2.7 and enters the wall; at 5 it spans 4.5 to 5.5, which ends the contact, so returning to 3
  // counts as a second enter.
  for (const Move& m : moves) {
    avatar->transform()->SetPosition({m.x, 0, 0});
    Step();
    EXPECT_EQ(bodyHears->entered.size(), m.heard) << "at " << m.x;
    EXPECT_EQ(avatarHears->entered.size(), m.heard) << "parent at " << m.x;
    EXPECT_EQ(wallHears->entered.size(), m.heard) << "other side at " << m.x;
  }
  EXPECT_EQ(bodyHears->entered.front(), "wall");
  // The wall hears the object that holds the collider, "body", and not the parent that was moved.
  EXPECT_EQ(wallHears->entered.front(), "body");
}

TEST_F(TriggerTest, NoContactWithoutATriggerOrWithASwitchedOffSide) {
  auto* a = GameObject::Create("a");
  auto* aBox = a->AddComponent<BoxCollider>();
  auto* aHears = a->AddComponent<TriggerListener>();
  // The boxes overlap from the start, spanning -0.5 to 0.5 and 0 to 1, so each silence below is
  // due to a flag or a switch and not to distance.
  BoxCollider* b = Box("b", {0.5f, 0, 0});
  Step();
  EXPECT_TRUE(aHears->entered.empty()) << "two solid boxes";

  aBox->isTrigger = true;
  b->enabled = false;
  Step();
  EXPECT_TRUE(aHears->entered.empty()) << "a disabled box";
  b->enabled = true;
  b->gameObject()->SetActive(false);
  Step();
  EXPECT_TRUE(aHears->entered.empty()) << "an inactive object";
  aHears->SetEnabled(false);
  b->gameObject()->SetActive(true);
  Step();
  EXPECT_TRUE(aHears->entered.empty()) << "a disabled listener hears nothing";
  aHears->SetEnabled(true);
  // An enter is sent only when an overlap begins, and this one began while the listener was off.
  // Moving to 5 ends it, so that coming back starts a new one.
  a->transform()->SetPosition({5, 0, 0});
  Step();
  a->transform()->SetPosition({0, 0, 0});
  Step();
  // Comparing the whole list also proves that none of the earlier steps added an entry.
  EXPECT_EQ(aHears->entered, std::vector<std::string>{"b"});

  // Two colliders on one object never touch each other.
  auto* c = GameObject::Create("c");
  auto* cHears = c->AddComponent<TriggerListener>();
  // Far from a and b, so the only boxes that could touch are the two on this object.
  c->transform()->SetPosition({20, 0, 0});
  c->AddComponent<BoxCollider>()->isTrigger = true;
  c->AddComponent<BoxCollider>();
  Step();
  EXPECT_TRUE(cHears->entered.empty());
}

TEST_F(TriggerTest, AListenerDestroyingTheOtherSideEndsThatContactSafely) {
  auto* a = GameObject::Create("a");
  a->AddComponent<BoxCollider>()->isTrigger = true;
  auto* aHears = a->AddComponent<TriggerListener>();
  aHears->destroyOther = true;
  BoxCollider* b = Box("b", {0.5f, 0, 0});
  // A Ref tests false once its object is destroyed, so the checks after the step can ask whether
  // the other side still exists, which a raw pointer could not tell them.
  Ref<TriggerListener> bHears(b->gameObject()->AddComponent<TriggerListener>());
  Ref<GameObject> other(b->gameObject());
  Step();
  EXPECT_EQ(aHears->entered, std::vector<std::string>{"b"});
  // Whatever is left of the other side heard the contact at most once.
  if (bHears) {
    // The bound leaves the order of the two sides open: b may hear the contact before a destroys
    // it, or not at all.
    EXPECT_LE(bHears->entered.size(), 1u);
  }
  // A second step shows that the destruction has taken effect and that the ended contact is not
  // reported again.
  Step();
  EXPECT_FALSE(other) << "destroyed";
  EXPECT_EQ(aHears->entered.size(), 1u);
}

}  // namespace
}  // namespace Veyrun::Engine
