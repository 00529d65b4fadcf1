// The avatar's tracking effect and pointer, from the avatar's template on the move map (nodes of
// 32 × 24: node (X, Y) stands at (32 X + 16, 0, 31.3296 Y)), and the tracking points on NPCs.
//
// The avatar stands on node (10, 0) = (336, 0, 0). Node (5, 30) = (176, 0, 939.888) lies at
// yaw +arccos(939.888 / |(−160, 939.888)|) = +170.3390°, node (15, 30) = (496, 0, 939.888) at
// −170.3390°: the two sides of the ±180° line.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "exploration/cells/CellMoveFixture.h"
#include "exploration/world/TanSuo3DTrackingComponent.h"
#include "platform/engine/time/Time.h"

namespace Veyrun::Testing {
namespace {

using AStarSpace::Node;
using AStarSpace::NodeList;
using Engine::Vector3;

constexpr float kLeftOfBehind = 170.33898f;

class TrackingPointerTest : public CellMoveTest {
 public:
  void LoadPointer() {
    Load();
    avatar = scene->mainCharactor.Get();
    ASSERT_NE(avatar, nullptr);
    pointer = avatar->trackingComponent.Get();
    ASSERT_NE(pointer, nullptr) << "the avatar's template carries the pointer";
    ASSERT_NE(pointer->tweenScale.Get(), nullptr);
    ASSERT_NE(pointer->arrowTrans.Get(), nullptr);
    ASSERT_NE(pointer->rotateTrans.Get(), nullptr);
    AvatarAt({336, 0, 0});
    RunFrames(1);
  }

  void AvatarAt(Vector3 local) { avatar->transform()->SetLocalPosition(local); }
  // The world point of a node, in the avatar's map frame.
  Vector3 World(int32_t x, int32_t y) const {
    return avatar->transform()->parent()->TransformPoint(StandingPoint(x, y));
  }
  float Yaw() const { return pointer->rotateTrans->localRotation().eulerAngles().y; }
  bool PointerShown() const { return pointer->rotateTrans->gameObject()->activeSelf(); }
  void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60))); }

  TanSuo3DMainCharactorCell* avatar = nullptr;
  TanSuo3DTrackingComponent* pointer = nullptr;
};

// ---- The effect.

struct EftCall {
  int32_t type;
  int32_t id;
  bool forcePlay;
  bool plays;
  int32_t lastType;  // afterwards
  int32_t lastId;
};

TEST_F(TrackingPointerTest, TheEffectPopsOnlyForANewTarget) {
  // A component right after creation (the scene's own plays for the target it tracks at load).
  StartWorld();
  Engine::GameObject* holder = Engine::GameObject::Create("avatar");
  auto* fresh = holder->AddComponent<TanSuo3DTrackingComponent>();
  Engine::GameObject* effect = Engine::GameObject::Create("trackingEft", holder->transform());
  Ui::TweenScale* pop = effect->AddComponent<Ui::TweenScale>();
  pop->duration = 0.3f;
  pop->SetEnabled(false);
  fresh->tweenScale = pop;
  pointer = fresh;
  RunFrames(1);
  EXPECT_FALSE(pop->isPlaying()) << "the effect waits to be played";
  const EftCall kCalls[] = {
      {1, 1, false, false, 1, 1},  // the last type and id start at 1 and 1
      {1, 0, false, true, 1, 0},   // a task without NPC
      {1, 0, false, false, 1, 0},  // the same pair twice plays once
      {2, 0, false, true, 2, 0},   // another kind, same id
      {2, 0, true, true, 2, 0},    // forced: plays, remembers nothing new
      {3, 0, true, true, 2, 0},
      {2, 0, false, false, 2, 0},
      {3, 7, false, true, 3, 7},
  };
  for (const EftCall& c : kCalls) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.id) + (c.forcePlay ? " forced" : ""));
    pop->Finish();
    pointer->changeType = false;
    pointer->ShowEft(c.type, c.id, c.forcePlay);
    EXPECT_EQ(pop->isPlaying(), c.plays);
    if (c.plays) {
      EXPECT_EQ(pop->tweenFactor(), 0) << "from its beginning";
    }
    EXPECT_EQ(pointer->changeType, c.plays && !c.forcePlay);
    EXPECT_EQ(pointer->lastType, c.lastType);
    EXPECT_EQ(pointer->lastId, c.lastId);
  }
  // A play runs the pop to its end.
  RunSeconds(0.5f);
  EXPECT_FALSE(pop->isPlaying());
  EXPECT_EQ(pop->tweenFactor(), 1);
}

// ---- The pointer.

TEST_F(TrackingPointerTest, ThePointerIsHiddenWithoutNodes) {
  LoadPointer();
  EXPECT_FALSE(PointerShown());
  pointer->SetTracking({});
  RunFrames(1);
  EXPECT_FALSE(PointerShown());
}

TEST_F(TrackingPointerTest, CrossingTheBackLineTurnsTheShortWay) {
  LoadPointer();
  pointer->SetTracking({Node(5, 30)});
  RunSeconds(0.5f);
  ASSERT_TRUE(PointerShown());
  EXPECT_NEAR(Yaw(), kLeftOfBehind, 1e-2);
  // From +170.34 to −170.34: through 180 over 0.3 s, never back through 0.
  pointer->SetTracking({Node(15, 30)});
  float widest = 0;
  for (int frame = 0; frame < 24; ++frame) {
    RunFrames(1);
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_GE(std::fabs(Yaw()), kLeftOfBehind - 1e-2f);
    widest = std::max(widest, std::fabs(Yaw()));
  }
  EXPECT_GT(widest, 179) << "the turn passed 180";
  EXPECT_NEAR(Yaw(), -kLeftOfBehind, 1e-2);
}

TEST_F(TrackingPointerTest, ANewTargetSnapsThePointerAndTheSameTargetTurnsIt) {
  LoadPointer();
  // Same target (the scene's load may have announced its own): the first frame is a small part
  // of the 0.3 s turn from 0.
  pointer->changeType = false;
  pointer->SetTracking({Node(5, 30)});
  RunFrames(1);
  EXPECT_GT(Yaw(), 0);
  EXPECT_LT(Yaw(), 0.2f * kLeftOfBehind);
  // A target change announced by ShowEft: the next SetTracking points at once.
  pointer->ShowEft(3, 9, false);
  pointer->SetTracking({Node(15, 30)});
  EXPECT_FALSE(pointer->changeType);
  RunFrames(1);
  EXPECT_NEAR(Yaw(), -kLeftOfBehind, 1e-2);
}

TEST_F(TrackingPointerTest, AFirstNodeWithin200StartsAtTheSecond) {
  LoadPointer();
  // Node (10, 1) stands 31.33 from the avatar, (10, 7) 219.31.
  pointer->SetTracking({Node(10, 1), Node(10, 7)});
  EXPECT_EQ(pointer->nowIndex, 1);
  ExpectNear(pointer->nowPos, World(10, 7));
  // A first node 219 away is kept.
  pointer->SetTracking({Node(10, 7), Node(10, 1)});
  EXPECT_EQ(pointer->nowIndex, 0);
  ExpectNear(pointer->nowPos, World(10, 7));
}

TEST_F(TrackingPointerTest, ThePointerMovesOnWithin200AndHidesAfterTheLastNode) {
  LoadPointer();
  pointer->SetTracking({Node(10, 7), Node(5, 30)});
  RunFrames(1);
  EXPECT_TRUE(PointerShown());
  EXPECT_EQ(pointer->nowIndex, 0);
  // 19.31 from node (10, 7): on to node (5, 30), turning from where it pointed.
  AvatarAt({336, 0, 200});
  RunFrames(1);
  EXPECT_EQ(pointer->nowIndex, 1);
  ExpectNear(pointer->nowPos, World(5, 30));
  EXPECT_NEAR(pointer->lerpEndTime, pointer->nowTime + 0.3f, 1e-4);
  EXPECT_TRUE(PointerShown());
  // On the last node: hidden.
  AvatarAt(StandingPoint(5, 30));
  RunFrames(1);
  EXPECT_EQ(pointer->nowIndex, 2);
  EXPECT_FALSE(PointerShown());
  RunFrames(2);
  EXPECT_FALSE(PointerShown());
}

// ---- Tracking points.

TEST_F(TrackingPointerTest, ATrackingPointFinishesItsNPCsTaskOnceAndGoes) {
  LoadPointer();
  Dress(avatar);
  avatar->ResetPosition(StandingPoint(1, 2).x, StandingPoint(1, 2).z);
  TanSuo3DNPCCell* npc = MakeNPC(StandingPoint(5, 2), "giver");
  Engine::GameObject* point = Engine::GameObject::Create("point", npc->transform());
  point->AddComponent<TrackingComponent>();
  point->AddComponent<Engine::BoxCollider>()->size = {20, 100, 20};
  point->GetComponent<Engine::BoxCollider>()->isTrigger = true;
  Engine::Ref<Engine::GameObject> pointRef(point);
  std::vector<const TanSuo3DNPCCell*> finished;
  HotFix::MethodSlot<&TanSuo3DNPCCell::FinishTask>{}.Fill([&](TanSuo3DNPCCell* cell) { finished.push_back(cell); });
  RunFrames(1);
  EXPECT_EQ(point->tag(), TrackingComponent::kTag);

  // Another body on the point does nothing, even one tagged as the avatar's trigger.
  Engine::GameObject* other = Engine::GameObject::Create("other", scene->cellTrans.Get());
  other->SetTag("TanSuo");
  other->AddComponent<Engine::BoxCollider>()->size = {20, 100, 20};
  other->GetComponent<Engine::BoxCollider>()->isTrigger = true;
  other->transform()->SetLocalPosition(StandingPoint(5, 2));
  Steps(3);
  EXPECT_TRUE(finished.empty());
  Engine::Object::Destroy(other);

  // The avatar walks through it: its "TanSuoMain" body finishes the task once.
  avatar->Move(NodeList{Node(7, 2)});
  ASSERT_TRUE(RunUntil([&] { return !finished.empty(); }, 200)) << "the avatar never touched the point";
  Steps(30);
  EXPECT_EQ(finished, (std::vector<const TanSuo3DNPCCell*>{npc}));
  EXPECT_EQ(pointRef.Get(), nullptr) << "the point is gone";
  EXPECT_EQ(Count(GameEventTypeDefine::TanSuoMainTriggerEnter, npc), 0u) << "the NPC was not tapped";
}

TEST_F(TrackingPointerTest, TheAvatarsSecondBodyLeavesTapsToItsTriggerBody) {
  LoadPointer();
  const Engine::BoxCollider* body = avatar->gameObject()->GetComponent<Engine::BoxCollider>();
  ASSERT_NE(body, nullptr);
  // The second body: solid, tagged for tracking points, the same box.
  const Engine::BoxCollider* second = nullptr;
  for (const Engine::BoxCollider* box : avatar->gameObject()->GetComponentsInChildren<Engine::BoxCollider>())
    if (box->gameObject()->CompareTag(TrackingComponent::kAvatarTag)) second = box;
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->isTrigger);
  EXPECT_EQ(second->size, body->size);
  // A ray onto the avatar hits its own body, which the tap reads.
  const Vector3 at = avatar->transform()->position();
  Engine::RaycastHit hit;
  ASSERT_TRUE(Engine::Physics::Raycast({at + Vector3{0, 0, -500}, {0, 0, 1}}, &hit, 1000));
  EXPECT_EQ(hit.collider, body);
}

}  // namespace
}  // namespace Veyrun::Testing
