// Effect spawning by position code, the hit-explosion queue, direct explosions, revive and
// puppet effects, charge effects and the drops.

#include <gtest/gtest.h>

#include <optional>

#include "base/HotFix.h"
#include "battle/fighter/StateVo.h"
#include "battle/space/BattleMapModel.h"
#include "battle/space/BattleV2.h"
#include "battle/view/EffectLoadTool.h"
#include "battle/view/ViewTestSupport.h"
#include "battle/view/effects/ConfigActive.h"
#include "framework/effects/LifetimeEffects.h"
#include "framework/effects/SkillFxBase.h"
#include "platform/engine/Journal.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun::Testing {
namespace {

constexpr const char* kFx = "Effects/Skill/Fx";

// Fixture with a presented caster at cell (1, 1) and a target at cell (3, 6), facing each other.
// Effect requests go through loads, which records them and builds small objects for the urls
// registered in SetUp. A test therefore reads what the view asked for in one of three places:
// waitAddFx for queued effects, loads for pooled ones, and the engine journal for copies of a
// template.
class BattleFxSpawnTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    Show();
    caster = Presented(1, 1, 1, 1);
    target = Presented(2, 2, 3, 6);
    // The y of a BattleV2 becomes the z of a world vector, so this (0, 1) matches the (0, 0, 1)
    // that code 5 expects below.
    caster->stateVo->nowForward = std::make_shared<BattleV2>(0, 1);
    target->stateVo->nowForward = std::make_shared<BattleV2>(0, -1);
    // Objects built for these urls carry a DeleteEft from the start, unlike the bare copies that
    // Template() makes.
    for (const char* url : {kFx, "a", "b", "c", "Effects/Buff/ShouWangZhanSha", "Effects/Buff/FuHuoTongYong_JN",
                            "Effects/Buff/HeroKuiLei", "Effects/3DEft/Battle3DBaoXiang", "Coin"})
      loads->Prefab(url, [url](Engine::Transform* p) {
        Engine::GameObject* obj = Engine::GameObject::Create(url, p);
        obj->AddComponent<DeleteEft>();
        return obj;
      });
  }
  // Gives the four vectors different values, so an expected position or direction shows which
  // argument a code used: (1, 2) and (3, 4) are the ends of a flight, (5, 6) is the place for code
  // 12 and (1, 0) its direction. The 12 is the flight length in frames.
  void Spawn(int32_t code, bool main = false, BattleFxCenter::SpawnCallback cb = nullptr,
             const std::string& url = kFx) {
    view->GetFxObjBySkillTypeAndPos(url, code, caster.get(), target.get(), BattleV2(1, 2), BattleV2(3, 4),
                                    BattleV2(5, 6), BattleV2(1, 0), 12, main, std::move(cb));
  }
  // An object under `parent` that copies build from.
  Engine::GameObject* Template(const std::string& name) {
    Engine::GameObject* t = Engine::GameObject::Create(name);
    // The builder captures name by value because it runs later, when the view copies the template.
    // It adds no component, so a DeleteEft found on a copy was put there by the code under test.
    Engine::MarkTemplate(t, [name](Engine::Transform* p) {
      Engine::GameObject* copy = Engine::GameObject::Create(name + " copy", p);
      return copy;
    });
    return t;
  }
  // Looks for the anchor directly under the model root first and then under its Center child. The
  // result is null when neither holds it.
  Engine::Transform* Anchor(NormalActive& f, const char* name) const {
    return f.modelObject->transform()->Find(name) ? f.modelObject->transform()->Find(name)
                                                  : f.modelObject->transform()->Find(std::string("Center/") + name);
  }
  std::shared_ptr<NormalActive> caster, target;
};

// Runs each code through the same call and checks that it takes exactly the route in its table
// row: a queue entry, a pooled load, or nothing at all.
TEST_F(BattleFxSpawnTest, EachPositionCodeQueuesAtItsAnchorOrLoadsItsRecord) {
  enum Who { Caster, Target };
  struct Queued {
    Who who;
    const char* anchor;  // "" for the model root
  };
  // The request's position and a check on the record passed along with it, whose type differs
  // between scene, flying and linked effects.
  struct Loaded {
    Engine::Vector3 at;
    std::function<void(const Payload&)> check;
  };
  // At most one of the two options is set. A row with neither, such as 26, 999 or -1, states that
  // the code spawns nothing.
  struct Case {
    int32_t code;
    std::optional<Queued> queued;
    std::optional<Loaded> loaded;
  };
  // A cell becomes a world position as x * 2.5 - 5 and y * 2.5 - 10: the caster's (1, 1) gives
  // (-2.5, 0, -7.5) and the target's (3, 6) gives (2.5, 0, 5).
  const Engine::Vector3 casterLogic{1 * 2.5f - 5, 0, 1 * 2.5f - 10};
  const Engine::Vector3 targetLogic{3 * 2.5f - 5, 0, 6 * 2.5f - 10};
  // Builds a check for effects that stand in the scene. The inner lambda copies the expected
  // values because it runs long after this call has returned. The camp is 1 in every row, also
  // where the effect stands at the target's position.
  auto scene = [](Engine::Vector3 pos, Engine::Vector3 fow, bool main = false) {
    return [=](const Payload& p) {
      auto* vo = p.As<std::shared_ptr<SeceneSkillLoadedVo>>();
      ASSERT_NE(vo, nullptr);
      EXPECT_EQ((*vo)->posV3, pos);
      EXPECT_EQ((*vo)->forwardV3, fow);
      EXPECT_EQ((*vo)->ifMainSkill, main);
      EXPECT_EQ((*vo)->fromeCamp, 1);
    };
  };
  // Builds a check for flying effects. With fighters false, both actor links must be empty: such a
  // flight knows just its two points.
  auto fly = [this](Engine::Vector3 start, Engine::Vector3 end, int32_t frames, bool fighters) {
    return [=, this](const Payload& p) {
      auto* vo = p.As<std::shared_ptr<FlySkillLoadedVo>>();
      ASSERT_NE(vo, nullptr);
      EXPECT_EQ((*vo)->startV3, start);
      EXPECT_EQ((*vo)->endV3, end);
      EXPECT_EQ((*vo)->flyFrames, frames);
      EXPECT_EQ((*vo)->attackActor.lock().get(), fighters ? caster.get() : nullptr);
      EXPECT_EQ((*vo)->targetActor.lock().get(), fighters ? target.get() : nullptr);
    };
  };
  // Builds a check for effects tied to fighters. The caster is linked in both cases, while the
  // target link is empty for code 24.
  auto link = [this](bool toTarget) {
    return [=, this](const Payload& p) {
      auto* vo = p.As<std::shared_ptr<EftToTargetVo>>();
      ASSERT_NE(vo, nullptr);
      EXPECT_EQ((*vo)->url, kFx);
      EXPECT_EQ((*vo)->eftShip.lock().get(), caster.get());
      EXPECT_EQ((*vo)->targetShip.lock().get(), toTarget ? target.get() : nullptr);
    };
  };
  // Codes 13 and 22 differ in where the flight starts: position type 6 for the first, type 4 for
  // the second. Both are read before the loop, while nothing has moved the caster.
  const Engine::Vector3 muzzle = caster->GetActivePosV3ByType(6);
  const Engine::Vector3 wrist = caster->GetActivePosV3ByType(4);
  const Engine::Vector3 cellOfSummon{2 * 2.5f - 5, 0, 4 * 2.5f - 10};
  // Fixes the answer of the summon-cell query to (2, 4), which code 21 must turn into
  // cellOfSummon, here (0, 0, 0). That keeps the row independent of the map's real occupancy.
  VEYRUN_HOTFIX_SLOT_(&BattleMapModel::GetZhaoHuanPosByActor)
      .Fill([](BattleMapModel*, const BattleV2&, const BattleV2&) { return std::make_shared<BattleV2>(2, 4); });
  // Fighter cells go through the 2.5 scaling, but the vectors passed by Spawn do not: code 12
  // places (5, 6) at (5, 0, 6), and code 14 flies from (1, 0, 2) to (3, 0, 4).
  const std::vector<Case> cases = {
      {0, Queued{Caster, "Bottom"}, {}},
      {1, Queued{Caster, "Body"}, {}},
      {2, Queued{Caster, "Body"}, {}},
      {3, Queued{Caster, "ShouWang"}, {}},
      {4, Queued{Caster, "WuQi"}, {}},
      {5, {}, Loaded{casterLogic, scene(casterLogic, {0, 0, 1})}},
      {6, Queued{Target, "Bottom"}, {}},
      {7, Queued{Target, "Body"}, {}},
      {8, Queued{Target, "Body"}, {}},
      {9, Queued{Target, "ShouWang"}, {}},
      {10, Queued{Target, "WuQi"}, {}},
      {11, {}, Loaded{targetLogic, scene(targetLogic, {1, 0, 0})}},
      {12, {}, Loaded{{5, 0, 6}, scene({5, 0, 6}, {1, 0, 0})}},
      {13, {}, Loaded{muzzle, fly(muzzle, {}, 12, true)}},
      {14, {}, Loaded{{1, 0, 2}, fly({1, 0, 2}, {3, 0, 4}, 12, false)}},
      {15, {}, Loaded{{}, link(true)}},
      {16, {}, Loaded{{1, 0, 2}, fly({1, 0, 2}, {3, 0, 4}, 12, false)}},
      {17, {}, Loaded{{}, scene({}, {1, 1, 1})}},
      {18, {}, Loaded{{}, scene({}, {1, 1, 1})}},
      {19, {}, Loaded{{}, scene({}, {0, 0, 1})}},
      {20, {}, Loaded{casterLogic, fly({}, {}, 0, true)}},
      {21, {}, Loaded{cellOfSummon, scene(cellOfSummon, {0, 0, -1})}},
      {22, {}, Loaded{wrist, fly(wrist, {3, 0, 4}, 12, false)}},
      {23, {}, Loaded{{}, link(true)}},
      {24, {}, Loaded{{}, link(false)}},
      {25, Queued{Caster, ""}, {}},
      {26, {}, {}},
      {999, {}, {}},
      {-1, {}, {}},
  };
  // Held loads stay in pending, so their url, parent and record can be read before an object is
  // built.
  loads->holdPooled = true;
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    // Both lists are emptied per code, since the sizes checked next count what this one code
    // produced.
    view->waitAddFx.clear();
    loads->pending.clear();
    Spawn(c.code);
    ASSERT_EQ(view->waitAddFx.size(), c.queued ? 1u : 0u);
    ASSERT_EQ(loads->pending.size(), c.loaded ? 1u : 0u);
    if (c.queued) {
      const NormalFxWaitVo& e = view->waitAddFx.front();
      NormalActive& who = c.queued->who == Caster ? *caster : *target;
      // An empty anchor name means the model root itself, as code 25 expects.
      Engine::Transform* expected = *c.queued->anchor ? Anchor(who, c.queued->anchor) : who.modelObject->transform();
      EXPECT_EQ(e.tempBdTrs.Get(), expected);
      // The entry names the target even when the effect hangs on the caster, as with codes 0 to 4.
      EXPECT_EQ(e.skiTarget, target.get());
      EXPECT_EQ(e.baoDianSize, 1);
      EXPECT_EQ(e.fxPos, Engine::Vector3::zero());
      EXPECT_EQ(e.bdfxUrl, kFx);
    }
    if (c.loaded) {
      const HeldLoads::Load& l = loads->pending.front();
      EXPECT_EQ(l.url, kFx);
      EXPECT_EQ(l.parent.Get(), view->mainFxTrs.Get());
      EXPECT_EQ(l.pos, c.loaded->at);
      EXPECT_EQ(l.scale, Engine::Vector3::one());
      c.loaded->check(l.param);
    }
  }
  // Emptied again so that the fixed cell does not reach tests that run later.
  VEYRUN_HOTFIX_SLOT_(&BattleMapModel::GetZhaoHuanPosByActor).Clear();
}

// Covers the inputs that must end in no request and no queue entry: unusable paths, no free summon
// cell, and a fighter with no model to hang an effect on.
TEST_F(BattleFxSpawnTest, NothingSpawnsWithoutAPathAnAnchorAFreeSummonCellOrASafePath) {
  loads->holdPooled = true;
  Spawn(5, false, nullptr, "");
  Spawn(5, false, nullptr, "null");
  Spawn(5, false, nullptr, "../Effects/Fx");
  Spawn(5, false, nullptr, "/Effects/Fx");
  // Just the two paths that leave the asset folder are logged as refused. The empty path and the
  // word null are dropped without this message.
  EXPECT_EQ(log->Count("refused asset path"), 2u);
  // No free cell: the summon-cell query answers (-1, 0).
  VEYRUN_HOTFIX_SLOT_(&BattleMapModel::GetZhaoHuanPosByActor)
      .Fill([](BattleMapModel*, const BattleV2&, const BattleV2&) { return std::make_shared<BattleV2>(-1, 0); });
  Spawn(21);
  VEYRUN_HOTFIX_SLOT_(&BattleMapModel::GetZhaoHuanPosByActor).Clear();
  // A fighter without a model has no anchor.
  auto bare = std::make_shared<NormalActive>();
  // Create alone gives the fighter its record but no model, so the Body anchor that codes 1 and 7
  // need cannot be found.
  bare->Create(HeroRecord(1, 5, 0, 0), control);
  view->GetFxObjBySkillTypeAndPos(kFx, 1, bare.get(), target.get(), {}, {}, {}, {}, 0, false, nullptr);
  view->GetFxObjSkillBaoDianBySkillUrl(kFx, 7, bare.get(), false);
  EXPECT_TRUE(loads->pooledRequests.empty());
  EXPECT_TRUE(view->waitAddFx.empty());
}

TEST_F(BattleFxSpawnTest, ExplosionsQueuedInOneFrameAppearOnTheNextLogicFramesInOrder) {
  for (const char* url : {"a", "b", "c"}) view->GetFxObjSkillBaoDianBySkillUrl(url, 7, target.get(), false);
  // Four frames for three entries: the last one shows that a drained queue adds no further
  // request.
  for (int64_t frame = 1; frame <= 4; ++frame) view->UpdateTheLogFrame(frame);
  std::vector<std::string> urls;
  for (const auto& r : loads->pooledRequests) urls.push_back(r.url);
  EXPECT_EQ(urls, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(loads->pooledRequests[0].parent.Get(), Anchor(*target, "Body"));
}

// The callback is dropped when the main-skill flag is set, although the explosion itself still
// appears. The child count under Body proves the second half before the same code is spawned again
// without the flag.
TEST_F(BattleFxSpawnTest, AMainSkillExplosionSpawnsWithoutItsCallbackOthersCallBack) {
  int called = 0;
  Spawn(7, true, [&](Engine::GameObject*) { ++called; });
  view->UpdateTheLogFrame(1);
  ASSERT_EQ(loads->pooledRequests.size(), 1u);
  EXPECT_EQ(called, 0);
  EXPECT_EQ(Anchor(*target, "Body")->childCount(), 1);
  Spawn(7, false, [&](Engine::GameObject*) { ++called; });
  view->UpdateTheLogFrame(2);
  EXPECT_EQ(called, 1);
}

// Size depends on the route as well as on the boss flag: a queued explosion shrinks to 0.5 on a
// boss, while a direct one grows to 1.5. Both are 1 on an ordinary fighter.
TEST_F(BattleFxSpawnTest, ABossGetsHalfSizeQueuedAndOneAndAHalfSizeDirectExplosions) {
  struct Case {
    bool boss;
    float queued;
    float direct;
  };
  for (const Case c : {Case{false, 1, 1}, Case{true, 0.5f, 1.5f}}) {
    target->battleRoleVo->ifBoss = c.boss;
    loads->pooledRequests.clear();
    Engine::Journal::Clear();
    // This call has its own numbering: 3 means the target's Bottom here, whereas code 3 in the
    // table above is the caster's ShouWang.
    view->GetFxObjSkillBaoDianBySkillUrl(kFx, 3, target.get(), false);
    view->UpdateTheLogFrame(1);
    ASSERT_EQ(loads->pooledRequests.size(), 1u);
    EXPECT_EQ(loads->pooledRequests[0].scale, (Engine::Vector3{c.queued, c.queued, c.queued}));
    EXPECT_EQ(loads->pooledRequests[0].parent.Get(), Anchor(*target, "Bottom"));
    view->AddBaoDianToFx(target.get(), Template("Hit"));
    // Template() makes its object with Create, which the journal does not count as a spawn, so the
    // single record is the copy.
    ASSERT_EQ(Engine::Journal::Spawns().size(), 1u);
    const Engine::SpawnRecord& spawned = Engine::Journal::Spawns()[0];
    EXPECT_EQ(spawned.localScale, (Engine::Vector3{c.direct, c.direct, c.direct}));
    EXPECT_EQ(spawned.localPosition, target->GetActivePosV3ByType(3));
    EXPECT_EQ(spawned.parent.Get(), view->mainFxTrs.Get());
    ASSERT_TRUE(spawned.object);
    EXPECT_NE(spawned.object->GetComponent<DeleteEft>(), nullptr);
  }
}

TEST_F(BattleFxSpawnTest, TheKillShotExplosionSitsUnderTheShipParentAtTheTargetsLogicPosition) {
  // The url argument has no effect on the result: the request below carries a fixed path.
  view->AddZhanShaSkiBaoDianBySkillUrl("ignored", target.get());
  view->UpdateTheLogFrame(1);
  ASSERT_EQ(loads->pooledRequests.size(), 1u);
  EXPECT_EQ(loads->pooledRequests[0].url, "Effects/Buff/ShouWangZhanSha");
  EXPECT_EQ(loads->pooledRequests[0].parent.Get(), view->tsShipParent.Get());
  EXPECT_EQ(loads->pooledRequests[0].pos, (Engine::Vector3{2.5f, 0, 5}));
}

TEST_F(BattleFxSpawnTest, AfterASkipOnlyTheDropsAndTheDirectExplosionSpawn) {
  view->WantJumpBattle();
  // Cleared after the skip so that the count at the end covers just the calls made from here on.
  Engine::Journal::Clear();
  Spawn(5);
  Spawn(7);
  view->GetFxObjSkillBaoDianBySkillUrl(kFx, 7, target.get(), false);
  view->AddZhanShaSkiBaoDianBySkillUrl("", target.get());
  view->AddFuHuoFx(BattleV2(1, 1), nullptr);
  view->AddPuGongBaoDianFx(caster.get(), target.get(), 0);
  EXPECT_TRUE(view->waitAddFx.empty());
  EXPECT_TRUE(loads->pooledRequests.empty());
  view->AddRandomBoxToMainTrs(BattleV2(0, 0));
  view->AddRandomWuXianBiToMainTrs("Coin");
  view->AddBaoDianToFx(target.get(), Template("Hit"));
  ASSERT_EQ(loads->pooledRequests.size(), 2u);
  EXPECT_EQ(loads->pooledRequests[0].url, "Effects/3DEft/Battle3DBaoXiang");
  EXPECT_EQ(loads->pooledRequests[1].url, "Coin");
  // Pooled loads leave no spawn record, so the one entry belongs to the direct explosion.
  EXPECT_EQ(Engine::Journal::Spawns().size(), 1u);
}

TEST_F(BattleFxSpawnTest, RevivePuppetAndNormalAttackEffects) {
  view->AddFuHuoFx(BattleV2(2, 4), nullptr);
  ASSERT_EQ(loads->pooledRequests.size(), 1u);
  // The position is used as given, without cell scaling: (2, 4) becomes (2, 0, 4).
  EXPECT_EQ(loads->pooledRequests[0].pos, (Engine::Vector3{2, 0, 4}));
  EXPECT_EQ(view->allSkillFx.size(), 1u);
  view->AddKuiLeiZhaoHuanFx(target->GetConfigActive());
  ASSERT_EQ(loads->pooledRequests.size(), 2u);
  EXPECT_EQ(loads->pooledRequests[1].parent.Get(), Anchor(*target, "Bottom"));
  EXPECT_EQ(view->allSkillFx.size(), 2u);
  // The attacker's own templates: none here, so nothing.
  Engine::Journal::Clear();
  view->AddPuGongBaoDianFx(caster.get(), target.get(), 0);
  view->AddPuGongZiDanFx(caster.get(), target.get(), 10);
  EXPECT_TRUE(Engine::Journal::Spawns().empty());
  // Setting the templates on the caster is the one change between the two pairs of calls, so the
  // spawns that follow come from them.
  caster->GetConfigActive()->baoDianObject = Template("PuGongHit");
  caster->GetConfigActive()->bulletObject = Template("PuGongBullet");
  view->AddPuGongBaoDianFx(caster.get(), target.get(), 0);
  view->AddPuGongZiDanFx(caster.get(), target.get(), 10);
  ASSERT_EQ(Engine::Journal::Spawns().size(), 2u);
  EXPECT_EQ(Engine::Journal::Spawns()[0].templateName, "PuGongHit");
  EXPECT_EQ(Engine::Journal::Spawns()[1].templateName, "PuGongBullet");
  EXPECT_EQ(Engine::Journal::Spawns()[1].localPosition, caster->GetActivePosV3ByType(6));
}

// The effect draws twice: the first draw r sets the size to 0.5 + r / 100, the second sets the
// turn to 7.2 degrees per step. The test replays the same seed to learn the second draw in
// advance, so the order of the draws is part of what it fixes.
TEST_F(BattleFxSpawnTest, AChargeEffectsSizeAndTurnComeFromTheEngineRandom) {
  // Seeds whose first draw of 0..99 is 0 and 99.
  auto seedFor = [](int32_t wanted) {
    // Range leaves out its upper bound, so 99 is the highest value that can be searched for. The
    // loop ends at the first seed that fits.
    for (int32_t seed = 0;; ++seed) {
      Engine::Random::InitState(seed);
      if (Engine::Random::Range(0, 100) == wanted) return seed;
    }
  };
  for (const auto& [r, scale] : {std::pair{0, 0.5f}, std::pair{99, 1.49f}}) {
    const int32_t seed = seedFor(r);
    Engine::Random::InitState(seed);
    Engine::Random::Range(0, 100);
    const int32_t turn = Engine::Random::Range(0, 100);
    // Seeded again so that the view sees the same two draws. No other draw may come between this
    // line and the call.
    Engine::Random::InitState(seed);
    Engine::Journal::Clear();
    DeleteEft* eft = view->GetSkiXuLiFxObjByPfb(Template("XuLi"), Anchor(*caster, "Bottom"), true);
    ASSERT_NE(eft, nullptr);
    const Engine::SpawnRecord& spawned = Engine::Journal::Spawns().at(0);
    EXPECT_FLOAT_EQ(spawned.localScale.x, scale);
    // The product can pass a full circle, for example 60 * 7.2 = 432 degrees. Sending the expected
    // angle through a quaternion too brings both sides into the same range.
    EXPECT_NEAR(spawned.localRotation.eulerAngles().y,
                Engine::Quaternion::Euler(0, static_cast<float>(turn) * 7.2f, 0).eulerAngles().y, 1e-3);
    EXPECT_EQ(spawned.parent.Get(), Anchor(*caster, "Bottom"));
  }
  Engine::Journal::Clear();
  view->GetSkiXuLiFxObjByPfb(Template("XuLi"), Anchor(*caster, "Bottom"), false);
  EXPECT_EQ(Engine::Journal::Spawns().at(0).localScale, Engine::Vector3::one());
}

TEST_F(BattleFxSpawnTest, ChestsAndCoinsLandOnTheSideTheToggleAllows) {
  for (int i = 0; i < 30; ++i) {
    // Read before the drop, because this value decides the side on which the drop must land.
    const bool before = view->boxObjIfRight;
    loads->pooledRequests.clear();
    if (i % 2)
      view->AddRandomBoxToMainTrs(BattleV2(0.5f, 0.5f));
    else
      view->AddRandomWuXianBiToMainTrs("Coin");
    ASSERT_EQ(loads->pooledRequests.size(), 1u);
    const HeldLoads::Load& l = loads->pooledRequests[0];
    float x = l.pos.x;
    if (auto* box = l.param.As<std::shared_ptr<Box3DLoadedVo>>()) {
      // A chest is requested at its starting point and lands at endV3, so its side is judged by
      // that. A coin's request position is already its landing place.
      x = (*box)->endV3.x;
      EXPECT_EQ((*box)->startV3.y, 2.5f);
      EXPECT_GE((*box)->jiaoDu, 130);
      EXPECT_LT((*box)->jiaoDu, 230);
      EXPECT_EQ(l.pos, (Engine::Vector3{0.5f, 0, 0.5f}));
    }
    if (before) {
      EXPECT_LE(x, 0) << i;
    } else {
      EXPECT_GE(x, 0) << i;
    }
  }
}

// Two loads are still under way when the view object is destroyed. They must finish without
// running the callback, and their objects must end up inactive in the pool, each under its own
// url.
TEST_F(BattleFxSpawnTest, APooledEffectArrivingAfterTheCentreWentGoesBackToItsPool) {
  loads->holdPooled = true;
  int called = 0;
  Spawn(12, false, [&](Engine::GameObject*) { ++called; });
  view->GetFxObjSkillBaoDianBySkillUrl("a", 7, target.get(), false);
  // The explosion waits in the queue until a logic frame takes it. Without this step just the
  // first load would be pending.
  view->UpdateTheLogFrame(1);
  ASSERT_EQ(loads->pending.size(), 2u);
  // The loads finish under a parent that outlives the centre.
  Engine::GameObject* keeper = Engine::GameObject::Create("Keeper");
  for (auto& l : loads->pending) l.parent = keeper->transform();
  Engine::Object::DestroyImmediate(viewObject.Get());
  // The object behind this pointer is gone, so it is cleared before the loads complete.
  view = nullptr;
  loads->CompleteAll();
  EXPECT_EQ(called, 0);
  // Both keys are confirmed first, because the loop below dereferences the result of find.
  ASSERT_NE(ActivePool::instance->dicArray.find(kFx), ActivePool::instance->dicArray.end());
  ASSERT_NE(ActivePool::instance->dicArray.find("a"), ActivePool::instance->dicArray.end());
  for (const char* url : {kFx, "a"}) {
    const auto& parked = ActivePool::instance->dicArray.find(url)->second->goList;
    ASSERT_EQ(parked.size(), 1u) << url;
    EXPECT_FALSE(parked[0]->activeSelf()) << url;
  }
}

TEST_F(BattleFxSpawnTest, TheScreenOffsetComesFromOneEngineDraw) {
  Engine::Random::InitState(7);
  const int32_t r = Engine::Random::Range(0, 100);
  Engine::Random::InitState(7);
  const Engine::Vector3 v = view->GetFxRandomV3();
  // One draw feeds both axes, so y is twice x. With r from 0 to 99, x runs from -0.02 to -0.0002
  // and neither axis reaches zero.
  EXPECT_FLOAT_EQ(v.x, static_cast<float>(r - 100) / 5000.0f);
  EXPECT_FLOAT_EQ(v.y, static_cast<float>(r - 100) / 2500.0f);
  EXPECT_EQ(v, view->randomV3);
}

}  // namespace
}  // namespace Veyrun::Testing
