// The projectiles on the battle's clock: curves, arrival, explosions, removal, pause and the
// frame-locked bullet.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/fighter/StateVo.h"
#include "battle/space/BatTool.h"
#include "battle/view/effects/ConfigActive.h"
#include "battle/view/effects/FlightEffects.h"
#include "battle/view/effects/ShownEffectsFixture.h"
#include "framework/pools/ActivePool.h"
#include "platform/engine/math/Random.h"

namespace Veyrun::Testing {
namespace {

// Seconds in one battle frame: 6 frames are 0.2 s. A fixed step is 0.02 s, so 3 frames take 5
// steps.
constexpr float F = BatTool::normalFrameTime;

// Adds a caster and a target in different cells to the shown battle. The fixture owns them, since
// projectiles keep only weak references.
class FlightEffectsTest : public ShownEffectsTest {
 protected:
  void SetUp() override {
    ShownEffectsTest::SetUp();
    caster = Presented(1, 1, 1, 1);
    target = Presented(2, 2, 1, 3);
  }
  Engine::Vector3 Position(const Engine::Component* c) const { return c->transform()->position(); }
  std::shared_ptr<NormalActive> caster, target;
};

// Compares by coordinate, so a failure names the axis that is off.
void ExpectNear(Engine::Vector3 a, Engine::Vector3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(FlightEffectsTest, ACurvedBulletsControlPointComesFromOneEngineDraw) {
  // Seeds whose first draw of 0..9 is the wanted one.
  auto seedFor = [](int32_t wanted) {
    // Tries seeds from 0 upwards until one gives the wanted first draw. The upper bound of Range
    // is exclusive, so a wanted value outside 0 to 9 would loop for ever.
    for (int32_t seed = 0;; ++seed) {
      Engine::Random::InitState(seed);
      if (Engine::Random::Range(0, 10) == wanted) return seed;
    }
  };
  struct Case {
    int32_t b;
    float dx, dy;
  };
  for (const Case& c : {Case{0, 2, 0}, Case{9, -2, 4}, Case{4, 0, 2}}) {
    SCOPED_TRACE(c.b);
    // The search has already used up draws, so the generator is seeded again and the bullet's own
    // draw is the first one.
    Engine::Random::InitState(seedFor(c.b));
    auto* bullet = Effect<BulletSkill>([](BulletSkill& b) { b.ifBEZ = true; });
    bullet->Create(caster, target, "", 10);
    const Engine::Vector3 start = caster->GetActivePosV3ByType(6);
    const Engine::Vector3 end = target->GetActivePosV3ByType(3);
    EXPECT_EQ(bullet->bez.p0, start);
    // The control point lies a third of the way along z, while the draw shifts x and y from the
    // start: 0 gives (2, 0), 4 gives (0, 2) and 9 gives (-2, 4).
    ExpectNear(bullet->bez.p1, {start.x + c.dx, start.y + c.dy, start.z + (end.z - start.z) / 3});
    EXPECT_EQ(bullet->bez.p2, end);
    EXPECT_FLOAT_EQ(bullet->allFlyTime, F * 10);
  }
}

TEST_F(FlightEffectsTest, ABulletArrivesExplodesOnItsTargetAndIsRemovedOrParked) {
  // The url given to Create decides how the bullet ends: destroyed, or switched off and kept in
  // the pool under that url.
  for (const char* pooledUrl : {"", "Effects/Skill/Bullet"}) {
    const std::string url = pooledUrl;
    SCOPED_TRACE(url.empty() ? "from a template" : "pooled");
    Engine::Journal::Clear();
    Engine::GameObject* blast = Template("Blast");
    Engine::GameObject* trail = nullptr;
    auto* bullet = Effect<BulletSkill>([&](BulletSkill& b) {
      b.baoDianObject = blast;
      b.flyEndDeleteTime = 0.1f;
      trail = Engine::GameObject::Create("Trail", b.transform());
      b.tuoWeiFxObj = trail;
    });
    const Engine::Ref<Engine::GameObject> object(bullet->gameObject());
    bullet->Create(caster, target, url, 3);
    ASSERT_TRUE(bullet->flying);
    Steps(5);  // 0.1 s of flight reach the 3 frames
    ExpectNear(Position(bullet), target->GetActivePosV3ByType(3));
    // Arrival and explosion are separate steps: the bullet first reaches the target's point and
    // explodes in the step after.
    EXPECT_TRUE(SpawnsOf("Blast").empty());
    Steps(1);
    EXPECT_FALSE(bullet->flying);
    EXPECT_FALSE(trail->activeSelf());
    const auto blasts = SpawnsOf("Blast");
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0].parent.Get(), view->mainFxTrs.Get());
    EXPECT_EQ(blasts[0].localPosition, target->GetActivePosV3ByType(3));
    // The removal delay of 0.1 s equals 5 steps; the sixth takes the time safely past it.
    Steps(6);  // the removal runs on game time
    if (url.empty()) {
      EXPECT_FALSE(object.Alive());
    } else {
      ASSERT_TRUE(object.Alive());
      EXPECT_FALSE(object->activeSelf());
      // The entry must exist before at() reads it, as at() throws for a missing key.
      ASSERT_EQ(ActivePool::instance->dicArray.count(url), 1u);
      EXPECT_EQ(ActivePool::instance->dicArray.at(url)->goList.size(), 1u);
    }
  }
}

TEST_F(FlightEffectsTest, ABulletWithoutTargetIsRemovedAtOnceAndAnAreaBlastLandsWhereItEnds) {
  auto* lost = Effect<BulletSkill>();
  const Engine::Ref<Engine::GameObject> lostObject(lost->gameObject());
  lost->Create(caster, std::weak_ptr<BaseActive>(), "", 3);
  EXPECT_FALSE(lost->flying);
  Steps(1);
  EXPECT_FALSE(lostObject.Alive());

  Engine::GameObject* blast = Template("Area");
  auto* bullet = Effect<BulletSkill>([&](BulletSkill& b) {
    b.baoDianObject = blast;
    b.ifBaoZhaAOE = true;
    // A removal time of 1 s keeps the bullet alive after its blast, so its position can still be
    // read below.
    b.flyEndDeleteTime = 1;
  });
  bullet->Create(caster, target, "", 1);
  // One frame is 0.033 s, reached in the second step; the third step sets off the blast.
  Steps(3);
  const auto blasts = SpawnsOf("Area");
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_EQ(blasts[0].parent.Get(), view->mainFxTrs.Get());
  EXPECT_EQ(blasts[0].localPosition, bullet->transform()->localPosition());
}

// Four of the projectiles fly on elapsed time and the frame-locked one on the view's frame
// counter, so the test has to move and stop both clocks.
TEST_F(FlightEffectsTest, APausedBattleFreezesEveryProjectile) {
  const Engine::Vector3 from{0, 1, 0}, to{4, 1, 0};
  struct Case {
    const char* name;
    std::function<SkillFxBase*()> make;
  };
  const std::vector<Case> cases = {
      {"bullet",
       [&] {
         auto* b = Effect<BulletSkill>();
         b->Create(caster, target, "", 30);
         return b;
       }},
      {"straight shot",
       [&] {
         auto* s = Effect<ZhiFeiSkill>();
         s->Create(from, to, 30);
         return s;
       }},
      {"out and back",
       [&] {
         auto* s = Effect<PingPangSkill>();
         s->Create(from, to, 30);
         return s;
       }},
      {"mortar",
       [&] {
         auto* s = Effect<PaiJiPaoSkill>();
         s->Create(from, to, 30);
         return s;
       }},
      {"frame-locked bullet",
       [&] {
         // At 10 distance units a frame the 200 units between the fighters take 20 frames, so the
         // bullet is still under way after the pause.
         auto* s = Effect<NvYaoBullet>([](NvYaoBullet& n) { n.flySpeed = 10; });
         s->Create(caster, target);
         return s;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view->nowFrame = 0;
    SkillFxBase* fx = c.make();
    // The first steps let each projectile depart; the counter then advances before one more step,
    // so that all of them are in flight when the pause comes.
    Steps(2);
    ++view->nowFrame;
    Steps(1);
    fx->ChangeAniAndFxSpeed(0);
    const Engine::Vector3 held = Position(fx);
    // The view's frame counter stands still too while the battle is paused.
    Steps(20);
    EXPECT_EQ(Position(fx), held);
    fx->ChangeAniAndFxSpeed(1);
    // Restoring the speed is not enough for the frame-locked bullet, which also needs a new frame
    // to move.
    ++view->nowFrame;
    Steps(1);
    EXPECT_NE(Position(fx), held);
  }
}

// Out and back share the flight time evenly: after one quarter the shot is halfway out, after
// three quarters halfway back at the same point.
TEST_F(FlightEffectsTest, AnOutAndBackShotIsHalfwayBackAtThreeQuarters) {
  const Engine::Vector3 from{0, 1, 0}, turn{4, 1, 8};
  auto* shot = Effect<PingPangSkill>([](PingPangSkill& s) { s.flyEndDeleteTime = 0.04f; });
  shot->Create(from, turn, 30);
  // Four steps make up the whole flight, the last a little beyond it.
  shot->nowUseSpeed = shot->allFlyTime / 4 / static_cast<float>(kStep) * 1.0001f;
  Steps(1);
  ExpectNear(Position(shot), {2, 1, 4}, 2e-3f);
  Steps(2);
  // The progress runs back after the turn, so at three quarters of the time it reads 0.5 again and
  // not 0.75.
  EXPECT_NEAR(shot->flyJinDu, 0.5f, 1e-3f);
  ExpectNear(Position(shot), {2, 1, 4}, 2e-3f);
  Steps(1);
  ExpectNear(Position(shot), from);
  EXPECT_TRUE(shot->flying);
  // Reaching the start does not end the flight at once; the step after does.
  Steps(1);
  EXPECT_FALSE(shot->flying);
  const Engine::Ref<Engine::GameObject> object(shot->gameObject());
  // The removal delay of 0.04 s is two steps, and the third one passes it.
  Steps(3);
  EXPECT_FALSE(object.Alive());
}

TEST_F(FlightEffectsTest, AStraightShotFliesItsTimeAndLandsItsExplosion) {
  const Engine::Vector3 from{0, 1, 0};
  struct Case {
    const char* name;
    Engine::Vector3 to;
    int32_t frames;
    // Flight time set on the asset, 0 for none. For 3 units in 0.2 s the speed is 15 a second;
    // 0.39 s is passed after 20 steps, which at 0.3 units each lead to x = 6, beyond the requested
    // end.
    float assetTime;
    Engine::Vector3 landing;
    int steps;  // fixed steps until it has landed
  };
  const std::vector<Case> cases = {
      // 6 frames = 0.2 s = 10 steps, then the landing step.
      {"onto its start", from, 6, 0, from, 11},
      {"to its end", {3, 1, 0}, 6, 0, {3, 1, 0}, 11},
      // The asset's longer time flies on at the same speed.
      {"past its end", {3, 1, 0}, 6, 0.39f, {6, 1, 0}, 21},
      // No frames: the speed of one frame, landing where it started.
      {"in no frames", {3, 1, 0}, 0, 0, from, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Journal::Clear();
    log->Clear();
    Engine::GameObject* blast = Template("Landing");
    auto* shot = Effect<ZhiFeiSkill>([&](ZhiFeiSkill& s) {
      s.baoDianObject = blast;
      s.allFxFlyTime = c.assetTime;
      s.flyEndDeleteTime = 1;
    });
    shot->transform()->SetPosition(from);
    shot->Create(from, c.to, c.frames);
    // A flight of no frames has no time to divide the distance by, so the speed must come out
    // finite all the same.
    EXPECT_TRUE(std::isfinite(shot->flySpeed));
    EXPECT_EQ(log->Contains("its speed is that of one frame"), c.frames < 1);
    // Stopping one step short shows that the explosion does not come early; the next step must
    // bring it.
    Steps(c.steps - 1);
    EXPECT_TRUE(SpawnsOf("Landing").empty());
    Steps(1);
    EXPECT_FALSE(shot->flying);
    const auto landed = SpawnsOf("Landing");
    ASSERT_EQ(landed.size(), 1u);
    ExpectNear(landed[0].localPosition, c.landing, 1e-3f);
  }
}

TEST_F(FlightEffectsTest, AMortarEndsAtHeightOneAndDropsItsBlastToTheGround) {
  for (bool down : {true, false}) {
    SCOPED_TRACE(down ? "blast on the ground" : "blast at the shell");
    Engine::Journal::Clear();
    Engine::GameObject* blast = Template("Shell blast");
    auto* shell = Effect<PaiJiPaoSkill>([&](PaiJiPaoSkill& s) {
      s.baoDianObject = blast;
      s.baoDianDown = down;
      s.flyEndDeleteTime = 1;
    });
    // The end is given at height 0, yet the shell arrives at height 1. The control point is a
    // third of the way along x and z, here 2 of 6 and 1 of 3, and high above both ends.
    shell->Create({0, 2, 0}, {6, 0, 3}, 3);
    EXPECT_EQ(shell->bez.p1, Engine::Vector3(2, 7, 1));
    Steps(2);
    EXPECT_GT(Position(shell).y, 2);
    Steps(3);
    ExpectNear(Position(shell), {6, 1, 3});
    Steps(1);
    EXPECT_FALSE(shell->flying);
    const auto blasts = SpawnsOf("Shell blast");
    ASSERT_EQ(blasts.size(), 1u);
    // With baoDianDown the blast keeps the shell's x and z but is put at height 0.1; without it
    // the blast stays at the shell's height of 1.
    ExpectNear(blasts[0].localPosition, down ? Engine::Vector3(6, 0.1f, 3) : Engine::Vector3(6, 1, 3));
    // The explosion is listed as an effect of its own, so speed changes reach it after the shell
    // is gone.
    EXPECT_TRUE(Listed(blasts[0].object->GetComponent<SkillFxBase>()));
  }
}

TEST_F(FlightEffectsTest, AFrameLockedBulletFliesWholeFramesAfterItsWait) {
  // The fighters stand 5 world units (200 distance units) apart.
  struct Case {
    const char* name;
    int32_t flySpeed;
    int32_t wait;
    bool sameCell;
    // Distance divided by speed and rounded up: 200 / 30 = 6.67 gives 7 frames, 200 / 200 gives 1.
    // No distance or no speed gives 0.
    int64_t frames;  // between departure and arrival
    bool logged;
  };
  const std::vector<Case> cases = {
      {"200 units at 30 a frame", 30, 2, false, 7, false},
      {"200 units at 200 a frame", 200, 0, false, 1, false},
      {"no distance", 30, 1, true, 0, false},
      {"no speed", 0, 1, false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log->Clear();
    // A counter that starts at 40 shows that the departure is counted from the current frame and
    // not from 0.
    view->nowFrame = 40;
    const std::shared_ptr<NormalActive> to = c.sameCell ? Presented(2, 9, 1, 1) : target;
    Engine::Journal::Clear();
    Engine::GameObject* blast = Template("Hit");
    auto* bullet = Effect<NvYaoBullet>([&](NvYaoBullet& b) {
      b.flySpeed = c.flySpeed;
      b.waitStartFrame = c.wait;
      b.baoDianObject = blast;
      b.flyEndDeleteTime = 1;
    });
    bullet->Create(caster, to);
    EXPECT_EQ(bullet->startFlyFrame, 40 + c.wait);
    EXPECT_EQ(bullet->endFlyFrame - bullet->startFlyFrame, c.frames);
    EXPECT_EQ(log->Contains("arrives on departure"), c.logged);
    // Each round steps before it advances the counter, so the bullet is seen waiting on every
    // frame before its departure; with no wait the loop does not run.
    for (int64_t f = 40; f < bullet->startFlyFrame; ++f) {
      Steps(1);
      EXPECT_FALSE(bullet->flying);
      ++view->nowFrame;
    }
    // The departure step; a flight of no frames arrives in it.
    Steps(1);
    EXPECT_EQ(bullet->ifWorking, c.frames > 0);
    // The counter jumps straight to the arrival frame, since the position follows from the frame
    // number and not from the steps taken.
    view->nowFrame = bullet->endFlyFrame;
    Steps(1);
    EXPECT_FALSE(bullet->ifWorking);
    ExpectNear(Position(bullet), to->modelObject->transform()->position());
    const auto blasts = SpawnsOf("Hit");
    ASSERT_EQ(blasts.size(), 1u);
    // The blast hangs on the target's first hit point, unlike the other projectiles' blasts, which
    // go under the view's effect root.
    EXPECT_EQ(blasts[0].parent.Get(), to->GetConfigActive()->hitPoints.front().Get());
  }
}

TEST_F(FlightEffectsTest, AFrameLockedBulletStopsFollowingAFallenTargetAndNeedsAModel) {
  view->nowFrame = 0;
  auto* bullet = Effect<NvYaoBullet>([](NvYaoBullet& b) {
    b.flySpeed = 20;
    b.flyEndDeleteTime = 1;
  });
  bullet->Create(caster, target);
  Steps(1);
  ++view->nowFrame;
  // The place where the bullet last followed its target. The model is moved 3 units away once the
  // state is 7, so a bullet that still followed it would land there instead.
  const Engine::Vector3 last = target->modelObject->transform()->position();
  target->stateVo->state = 7;
  target->modelObject->transform()->SetPosition(last + Engine::Vector3(3, 0, 0));
  view->nowFrame = bullet->endFlyFrame;
  Steps(1);
  ExpectNear(Position(bullet), last);

  auto modelless = std::make_shared<BaseActive>();
  auto* orphan = Effect<NvYaoBullet>();
  const Engine::Ref<Engine::GameObject> orphanObject(orphan->gameObject());
  // This target exists but has no model object, so Create starts no flight and the next step
  // removes the bullet.
  orphan->Create(caster, modelless);
  EXPECT_FALSE(orphan->ifWorking);
  Steps(1);
  EXPECT_FALSE(orphanObject.Alive());
}

TEST_F(FlightEffectsTest, ANormalAttackBulletFromTheAttackersTemplateFliesToItsTarget) {
  Engine::GameObject* hit = Template("PuGongHit");
  Engine::GameObject* bulletTemplate = Engine::GameObject::Create("PuGongBullet");
  bulletTemplate->SetActive(false);
  // Builds what a copy of the template consists of, as each spawn needs its own bullet component.
  // The explosion template is captured as a pointer, and every copy shares it.
  Engine::MarkTemplate(bulletTemplate, [hit](Engine::Transform* p) {
    Engine::GameObject* copy = Engine::GameObject::Create("PuGongBullet copy", p);
    auto* bullet = copy->AddComponent<BulletSkill>();
    bullet->baoDianObject = hit;
    bullet->flyEndDeleteTime = 1;
    return copy;
  });
  caster->GetConfigActive()->bulletObject = bulletTemplate;
  // The fighters are passed as raw pointers, yet the bullet must end up with a weak reference to
  // the same shared target.
  view->AddPuGongZiDanFx(caster.get(), target.get(), 2);
  const auto spawned = SpawnsOf("PuGongBullet");
  ASSERT_EQ(spawned.size(), 1u);
  auto* bullet = spawned[0].object->GetComponent<BulletSkill>();
  ASSERT_NE(bullet, nullptr);
  EXPECT_TRUE(bullet->flying);
  EXPECT_EQ(bullet->target.lock(), target);
  EXPECT_TRUE(Listed(bullet));
  // The bullet's removal time of 1 s is far longer than these 0.2 s, so it still exists when its
  // flag is read.
  Steps(10);
  EXPECT_FALSE(bullet->flying);
  ASSERT_EQ(SpawnsOf("PuGongHit").size(), 1u);
}

}  // namespace
}  // namespace Veyrun::Testing
