/*
 * Steps the game clock through the flying reward effects and checks where their objects go. A
 * burst springs icons out from a start point, has a Bezier tween sweep them to the end point,
 * leaves arrival effects there and returns the icons to the pool. A chest sends out pieces that
 * carry a TweenFollow and leaves end effects that move with an avatar. The fixture registers small
 * prefabs under the paths the effects are given and owns the pool; the tests run frames or, for
 * the follower, also call FixedUpdate by hand.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/pools/ActivePool.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Tween.h"
#include "support/VectorNear.h"
#include "support/screens/ScreenFixture.h"
#include "ui/common/rewards/BezierTool.h"
#include "ui/common/rewards/TanSuoBoxEffect.h"
#include "ui/common/rewards/TweenFollow.h"
#include "ui/common/rewards/TweenPositionBezier.h"
#include "ui/common/rewards/ZuanShiEffect.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;
using Engine::Vector3;

constexpr const char* kFlash = "Fx/flash";
constexpr const char* kIcon = "Fx/icon";
constexpr const char* kArrival = "Fx/arrival";
constexpr const char* kPiece = "Fx/piece";
constexpr const char* kEnd = "Fx/end";

class RewardFlyEffectsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    using namespace Prefab;
    // Both burst effects get a particle system on the root and one on a child, so a test can tell
    // whether the whole tree is replayed.
    for (const char* path : {kFlash, kArrival})
      AddPrefab(path, Node("Burst")
                          .Add(Script<Engine::ParticleSystem>())
                          .Children({
                              Node("Sparks").Add(Script<Engine::ParticleSystem>()),
                          }));
    // The icon carries two tweens: the plain one starts paused, and the Bezier one is also the
    // mark by which Icons finds it.
    AddPrefab(kIcon, Node("Icon").Add(Prefab::TweenPosition().Paused()).Add(Script<TweenPositionBezier>()));
    AddPrefab(kPiece, Node("Piece").Add(Script<TweenFollow>([](TweenFollow& f) { f.delayFinish = 0.1f; })));
    AddPrefab(kEnd, Node("End"));
    StartAssets(false);
    CreateManager();
    pools = std::make_unique<ActivePool>();
  }
  void TearDown() override {
    pools.reset();
    ScreenTest::TearDown();
  }

  // With both ranges at 0 nothing random enters the timing: an icon takes 0.2 s of spring and 0.5
  // s of sweep. Tests change fields before they call Create, because without a delay Create spawns
  // the icons itself.
  ZuanShiEffect* MakeBurst() {
    GameObject* go = GameObject::Create("Burst");
    auto* fx = go->AddComponent<ZuanShiEffect>();
    fx->path1 = kFlash;
    fx->path2 = kIcon;
    fx->path3 = kArrival;
    fx->num = 1;
    fx->duration = 0.5f;
    fx->durationRange = 0;
    fx->lineDuration = 0.2f;
    fx->lineDurationRange = 0;
    fx->destroyDelay = 0.1f;
    return fx;
  }
  // The icons the burst holds now.
  static std::vector<TweenPositionBezier*> Icons(ZuanShiEffect* fx) {
    std::vector<TweenPositionBezier*> icons;
    // Other children, such as the flash, have no Bezier tween, and an icon that was switched off
    // no longer counts as held.
    for (const auto& child : fx->gameObject()->children())
      if (auto* tp = child->GetComponent<TweenPositionBezier>(); tp && child->activeSelf()) icons.push_back(tp);
    return icons;
  }
  // Frames until the icon's sweep has taken its control points.
  bool RunUntilSweeping(TweenPositionBezier* tp) {
    return RunUntil([&] { return tp->controlTrans.size() == 2; });
  }

  std::unique_ptr<ActivePool> pools;
};

// With no delay the five icons exist as soon as Create returns. With 0.3 s there are none after 15
// frames and exactly one after 19, so the delay does not release the five together.
TEST_F(RewardFlyEffectsTest, BurstSpawnsAllIconsAtOnceOrOneAfterItsDelay) {
  struct Case {
    float delay1;
    size_t atOnce;
    size_t afterDelay;
  };
  for (const Case& c : {Case{0, 5, 5}, Case{0.3f, 0, 1}}) {
    SCOPED_TRACE(c.delay1);
    ZuanShiEffect* fx = MakeBurst();
    fx->num = 5;
    fx->delay1 = c.delay1;
    fx->lineDuration = 5;  // the icons stay in their spring meanwhile
    fx->Create({0, 0, 0}, {100, 100, 0}, nullptr);
    EXPECT_EQ(Icons(fx).size(), c.atOnce);
    RunFrames(15);  // 0.25 s
    EXPECT_EQ(Icons(fx).size(), c.atOnce);
    RunFrames(4);  // 0.32 s
    EXPECT_EQ(Icons(fx).size(), c.afterDelay);
    Engine::Object::Destroy(fx->gameObject());
    RunFrames(1);
  }
}

// No frame runs between Create and the checks, so the flash must be in place, rewound and playing
// when Create returns. The search goes by "Burst", the root name of the flash prefab.
TEST_F(RewardFlyEffectsTest, FlashIsReplayedFromTimeZeroAtTheStartPoint) {
  ZuanShiEffect* fx = MakeBurst();
  fx->Create({7, 8, 0}, {100, 100, 0}, nullptr);
  GameObject* flash = nullptr;
  for (const auto& child : fx->gameObject()->children())
    if (child->name() == "Burst") flash = child.get();
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->transform()->localPosition(), Vector3(7, 8, 0));
  for (auto* ps : flash->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->simulateCount, 1);
    EXPECT_EQ(ps->lastSimulateTime, 0);
  }
  // Guards the loop above, which would pass with nothing checked if the search came back empty.
  EXPECT_EQ(flash->GetComponentsInChildren<Engine::ParticleSystem>(true).size(), 2u);
}

// A spring of length zero leaves the icon on the start, so there is no way back to bow away from,
// although randonRange is 50. The step is (200, 100) x 0.2 = (40, 20), which puts the control
// points at (50, 40) and (90, 60).
TEST_F(RewardFlyEffectsTest, SpringEndingOnTheStartSweepsWithoutBow) {
  ZuanShiEffect* fx = MakeBurst();
  fx->lineRandomRange = 0;
  fx->linebaseDis = 0;
  fx->randonRange = 50;
  const Vector3 from(10, 20, 0), to(210, 120, 0);
  fx->Create(from, to, nullptr);
  ASSERT_EQ(Icons(fx).size(), 1u);
  TweenPositionBezier* tp = Icons(fx)[0];
  ASSERT_TRUE(RunUntilSweeping(tp));
  EXPECT_EQ(tp->from, from);
  const Vector3 step = (to - from) * 0.2f;
  ExpectNear(tp->controlTrans[0]->localPosition(), from + step);
  ExpectNear(tp->controlTrans[1]->localPosition(), from + step * 2);
}

TEST_F(RewardFlyEffectsTest, SweepBowsAwayFromWhereTheIconCameFrom) {
  const Vector3 from(0, 0, 0), to(300, 400, 0);
  // Hands the points back through a reference because ASSERT_TRUE needs a function that returns
  // void.
  auto sweep = [&](int32_t seed, std::vector<Vector3>& points) {
    Engine::Random::InitState(seed);
    ZuanShiEffect* fx = MakeBurst();
    fx->lineRandomRange = 40;
    fx->linebaseDis = 30;
    fx->randonRange = 50;
    fx->Create(from, to, nullptr);
    TweenPositionBezier* tp = Icons(fx).at(0);
    ASSERT_TRUE(RunUntilSweeping(tp));
    points = {tp->from, tp->controlTrans[0]->localPosition(), tp->controlTrans[1]->localPosition()};
    EXPECT_EQ(tp->controlTrans[0]->gameObject()->name(), "trans1");
    EXPECT_EQ(tp->controlTrans[1]->gameObject()->name(), "trans2");
    EXPECT_EQ(tp->controlTrans[0]->parent(), fx->transform());
  };
  std::vector<Vector3> first, again;
  sweep(7, first);
  sweep(7, again);
  // A failed assertion inside the lambda leaves just the lambda, so this check stops the test
  // before missing points are read.
  ASSERT_EQ(first.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(first[i], again[i]) << "the same seed draws the same sweep";

  const Vector3 p = first[0], c1 = first[1], c2 = first[2];
  const Vector3 d = to - p;
  EXPECT_GT((p - from).magnitude(), 29.0f) << "the spring moved at least its base length";
  // The bow direction, worked out independently: the side axis of d in its plane with (1, 1, 1),
  // and the part of the way back towards `from` along it.
  const Vector3 t(1, 1, 1);
  // Takes from (1, 1, 1) its share along d; what is left stands at right angles to d.
  const Vector3 sideRaw = t - d * (Vector3::Dot(t, d) / Vector3::Dot(d, d));
  const Vector3 side = sideRaw * (1 / sideRaw.magnitude());
  const Vector3 back = (from - p) * (1 / (from - p).magnitude());
  // Projecting the way back onto the axis settles its sign, whichever way the spring threw the
  // icon.
  const Vector3 along = side * Vector3::Dot(back, side);
  const Vector3 n = along * (1 / along.magnitude());
  // Without a bow the first control point would lie a fifth of the way along, at p + d * 0.2; the
  // rest is the bow. It must point against n, be at most randonRange long and have no part in
  // another direction.
  const Vector3 bow = c1 - (p + d * 0.2f);
  const float r = -Vector3::Dot(bow, n);
  EXPECT_GE(r, 0.0f);
  EXPECT_LE(r, 50.0f);
  ExpectNear(bow, n * -r, 1e-2f);
  // Both control points carry the same bow, so it cancels out of their difference.
  ExpectNear(c2 - c1, d * 0.2f, 1e-2f);
}

// Checks an order: the icons arrive and go back to the pool, the burst lives on for destroyDelay,
// and the callback has run once by the time the burst is gone. totalTime is 0.2 + 0.5 = 0.7 s.
TEST_F(RewardFlyEffectsTest, IconsArriveAtTheEndAndTheBurstGoesAfterItsLongestIcon) {
  ZuanShiEffect* fx = MakeBurst();
  fx->num = 2;
  int finished = 0;
  const Vector3 to(200, -50, 0);
  fx->Create({0, 0, 0}, to, [&] { ++finished; });
  EXPECT_FLOAT_EQ(fx->totalTime, 0.7f);
  Engine::Ref<GameObject> burst(fx->gameObject());
  ASSERT_TRUE(RunUntil([&] { return Icons(fx).empty(); }));
  std::vector<GameObject*> arrivals;
  // The flash has the same name but stays at the start, so the position tells the two arrivals
  // from it.
  for (const auto& child : fx->gameObject()->children())
    if (child->name() == "Burst" && child->transform()->localPosition() == to) arrivals.push_back(child.get());
  EXPECT_EQ(arrivals.size(), 2u);
  ASSERT_EQ(pools->dicArray.count(kIcon), 1u);
  EXPECT_EQ(pools->dicArray.at(kIcon)->goList.size(), 2u) << "both icons went back to their pool";
  EXPECT_EQ(finished, 0);
  ASSERT_TRUE(RunUntil([&] { return !burst.Get(); }, 60));
  EXPECT_EQ(finished, 1);
}

// Half the time, 30 frames, is eased to t = 0.25, which is the point (12.5, 45); the tolerance of
// 1.5 allows for the frame steps. After 70 frames the one second is over and the mover sits
// exactly on its end.
TEST_F(RewardFlyEffectsTest, BezierRunsThroughItsControlPointsEasedAndEndsOnItsEnd) {
  GameObject* go = GameObject::Create("Mover");
  auto* tp = go->AddComponent<TweenPositionBezier>();
  GameObject* c1 = GameObject::Create("c1");
  c1->transform()->SetLocalPosition({0, 80, 0});
  GameObject* c2 = GameObject::Create("c2");
  c2->transform()->SetLocalPosition({80, 80, 0});
  tp->from = {0, 0, 0};
  tp->to = {80, 0, 0};
  tp->controlTrans = {Engine::Ref<Engine::Transform>(c1->transform()), Engine::Ref<Engine::Transform>(c2->transform())};
  tp->duration = 1;
  // Eased: half the time gives a quarter of the way.
  tp->curve = Engine::AnimationCurve{{0, 0}, {0.5f, 0.25f}, {1, 1}};
  int ends = 0;
  tp->SetOnFinish([&] { ++ends; });
  tp->PlayForward();
  c1->transform()->SetLocalPosition({0, -500, 0});  // the points were taken at the start
  EXPECT_EQ(go->transform()->localPosition(), Vector3(0, 0, 0));
  ASSERT_NE(tp->bezierTool, nullptr);
  const auto path = tp->bezierTool;
  // The cubic through (0,0), (0,80), (80,80), (80,0): at t its x is 80 t^2 (3 - 2 t), its y 240 t (1 - t).
  ExpectNear(path->Calculate(0.5f), {40, 60, 0});
  ExpectNear(path->Calculate(0.25f), {12.5f, 45, 0});
  RunFrames(30);
  ExpectNear(go->transform()->localPosition(), path->Calculate(0.25f), 1.5f);
  RunFrames(40);
  EXPECT_EQ(go->transform()->localPosition(), Vector3(80, 0, 0));
  EXPECT_EQ(ends, 1);
  RunFrames(10);
  EXPECT_EQ(ends, 1) << "the end callback runs once";
}

// For (3, 0, 0) the axis is (0, 1, 1) brought to unit length: (1, 1, 1) less its share (1, 0, 0)
// along the direction. (2, 2, 2) lies on the diagonal itself, so nothing is left over and the
// result is the zero vector.
TEST_F(RewardFlyEffectsTest, OffsetAxisIsPerpendicularInThePlaneWithTheDiagonal) {
  struct Case {
    Vector3 direction;
    bool hasAxis;
  };
  for (const Case& c : {Case{{3, 0, 0}, true}, Case{{0, 5, 1}, true}, Case{{2, 2, 2}, false}}) {
    const Vector3 side = ZuanShiEffect::GetOffsetVector(c.direction);
    if (!c.hasAxis) {
      EXPECT_EQ(side, Vector3::zero());
      continue;
    }
    EXPECT_NEAR(side.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(side, c.direction), 0.0f, 1e-5f);
    // In the plane of the direction and (1, 1, 1): the triple product vanishes.
    const Vector3 t(1, 1, 1), d = c.direction;
    const Vector3 cross(d.y * t.z - d.z * t.y, d.z * t.x - d.x * t.z, d.x * t.y - d.y * t.x);
    EXPECT_NEAR(Vector3::Dot(side, cross), 0.0f, 1e-5f);
    EXPECT_GT(Vector3::Dot(side, t), 0.0f) << "on the diagonal's side";
  }
}

// Adds a common parent for follower and target, so that their local positions can be compared, and
// counts the finish calls.
class TweenFollowTest : public RewardFlyEffectsTest {
 protected:
  TweenFollow* MakeFollower(Vector3 at, GameObject* target) {
    GameObject* go = GameObject::Create("Follower", parent->transform());
    go->transform()->SetLocalPosition(at);
    auto* f = go->AddComponent<TweenFollow>();
    f->delayFinish = 0.2f;
    // 15 is the length of the first step and 0.5 what is added per step, as the far-start test
    // measures.
    f->Create(target->transform(), {0, 1, 0}, 15, 0.5f, [this] { ++finished; });
    f->Play();
    return f;
  }
  void SetUp() override {
    RewardFlyEffectsTest::SetUp();
    parent = GameObject::Create("Parent");
  }
  GameObject* parent = nullptr;
  int finished = 0;
};

// The target is 20 units away and startFinish is set without a move. Arriving is not finishing:
// the callback still waits for delayFinish.
TEST_F(TweenFollowTest, CloseStartArrivesInItsFirstStepWithoutMoving) {
  GameObject* target = GameObject::Create("Target", parent->transform());
  target->transform()->SetLocalPosition({0, 20, 0});
  TweenFollow* f = MakeFollower({0, 0, 0}, target);
  f->FixedUpdate();
  EXPECT_TRUE(f->startFinish);
  EXPECT_EQ(f->transform()->localPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(finished, 0);
}

// Step i covers 15 + 0.5 i: 15, 15.5 and so on to 30.5 at i = 31; at i = 32 it reaches 31 and
// stays there. The 40 steps add up to 976 units, so the target at 2000 is not reached and cannot
// cut a step short.
TEST_F(TweenFollowTest, FarStartGainsAddSpeedEachStepUpToTheCap) {
  GameObject* target = GameObject::Create("Target", parent->transform());
  target->transform()->SetLocalPosition({0, 2000, 0});
  TweenFollow* f = MakeFollower({0, 0, 0}, target);
  std::vector<float> steps;
  for (int i = 0; i < 40; ++i) {
    const float before = f->transform()->localPosition().y;
    f->FixedUpdate();
    steps.push_back(f->transform()->localPosition().y - before);
  }
  EXPECT_FLOAT_EQ(steps[0], 15);
  EXPECT_FLOAT_EQ(steps[1], 15.5f);
  EXPECT_FLOAT_EQ(steps[31], 30.5f);
  EXPECT_FLOAT_EQ(steps[32], 31);
  EXPECT_FLOAT_EQ(steps[39], 31);
  EXPECT_FALSE(f->startFinish);
}

TEST_F(TweenFollowTest, TracksAMovingTargetAndSticksToItUntilDelayFinish) {
  GameObject* target = GameObject::Create("Target", parent->transform());
  target->transform()->SetLocalPosition({300, 0, 0});
  TweenFollow* f = MakeFollower({0, 0, 0}, target);
  // The target runs away along y; the heading turns towards it every step.
  float lastX = 0;
  int steps = 0;
  // The limit of 200 steps ends the loop if the follower does not arrive; the assertion after it
  // then fails.
  while (!f->startFinish && steps < 200) {
    target->transform()->SetLocalPosition(target->transform()->localPosition() + Vector3(0, 3, 0));
    f->FixedUpdate();
    ++steps;
    EXPECT_GE(f->transform()->localPosition().x, lastX);
    lastX = f->transform()->localPosition().x;
  }
  ASSERT_TRUE(f->startFinish);
  EXPECT_GT(f->transform()->localPosition().y, 0.0f) << "it turned after the moving target";
  // finishTime is the arrival plus delayFinish, so this gives back the moment of arrival.
  const float arrivedAt = f->finishTime - f->delayFinish;
  // Stuck on the target wherever it goes, until delayFinish has passed on game time.
  target->transform()->SetLocalPosition({500, 500, 0});
  // Three frames are about 0.05 s, well within the delay of 0.2 s, so the follower is still
  // attached and the callback must not have run.
  RunFrames(3);
  EXPECT_EQ(f->transform()->localPosition(), Vector3(500, 500, 0));
  EXPECT_EQ(finished, 0);
  ASSERT_TRUE(RunUntil([&] { return finished > 0; }));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(f->ifPlay);
  EXPECT_GE(Engine::Time::time() - arrivedAt, f->delayFinish);
}

// Two targets but one usable path: one piece flies, and the chest must not wait for a second. The
// callback runs while the chest still exists, which is why it can read endObjs.
TEST_F(RewardFlyEffectsTest, ChestWithAnEmptyPathSpawnsNoPieceForItAndStillEnds) {
  GameObject* avatar = GameObject::Create("Avatar");
  avatar->transform()->SetLocalPosition({100, 0, 50});
  GameObject* go = GameObject::Create("Chest");
  auto* chest = go->AddComponent<TanSuoBoxEffect>();
  chest->destroyDelay = 0.1f;
  int finished = 0;
  size_t endsAtFinish = 0;
  chest->Create({0, 0, 0}, {{0, 0, 0}, {5, 5, 0}}, {100, 0, 0}, {kPiece, ""}, {kEnd, kEnd}, avatar->transform(), [&] {
    ++finished;
    endsAtFinish = chest->endObjs.size();
  });
  size_t pieces = 0;
  for (const auto& child : go->children()) pieces += child->GetComponent<TweenFollow>() ? 1 : 0;
  EXPECT_EQ(pieces, 1u);
  Engine::Ref<TanSuoBoxEffect> alive(chest);
  ASSERT_TRUE(RunUntil([&] { return !alive.Get(); }));
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(endsAtFinish, 1u) << "the arrival left its end effect";
}

// Both variants take x and y from the avatar after it moves; the first puts the effect at z -200,
// the second at the avatar's own 50.
TEST_F(RewardFlyEffectsTest, EndEffectsFollowTheAvatarAtTheirVariantsDepth) {
  struct Case {
    bool first;
    float expectedZ;
  };
  for (const Case& c : {Case{true, -200}, Case{false, 50}}) {
    SCOPED_TRACE(c.first);
    GameObject* avatar = GameObject::Create("Avatar");
    avatar->transform()->SetLocalPosition({0, 40, 50});
    GameObject* go = GameObject::Create("Chest");
    // The branches yield different pointer types, so one is cast to the shared base to give the
    // conditional a common type.
    TanSuoBoxEffectBase* chest = c.first ? static_cast<TanSuoBoxEffectBase*>(go->AddComponent<TanSuoBoxEffect>())
                                         : go->AddComponent<TanSuoBoxEffect2>();
    chest->destroyDelay = 5;
    chest->Create({}, {{0, 0, 0}}, {}, {kPiece}, {kEnd}, avatar->transform(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return !chest->endObjs.empty(); }));
    avatar->transform()->SetLocalPosition({70, 80, 50});
    RunFrames(1);
    ASSERT_NE(chest->endObjs[0].Get(), nullptr);
    EXPECT_EQ(chest->endObjs[0]->transform()->localPosition(), Vector3(70, 80, c.expectedZ));
    Engine::Object::Destroy(go);
    Engine::Object::Destroy(avatar);
    RunFrames(1);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
