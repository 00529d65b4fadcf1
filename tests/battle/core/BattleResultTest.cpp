/*
 * Checks which side a battle is judged to have won and how that result is handed on. A table of
 * cases runs through one loop that places the fighters, starts the battle, pulls one trigger and
 * compares nowShengFuState with the recorded endReports. The two later tests cover two results
 * pending in one frame, and a bench battle that sends its statistics instead of an end report. The
 * fixture's endReports and dead list outlive a row, so both are cleared for each one.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "base/EventCenter.h"
#include "battle/BattleTestSupport.h"
#include "core/DataPool.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenYuanModel.h"

namespace Veyrun {
namespace {

using Testing::FighterSpec;

// The hit points and the damage taken are per fighter. In {3, 0, 1} against {2, 0, 9000} camp 1
// holds 3 hit points against 18000 and still wins, because live heroes are compared first.
struct Side {
  int live = 0;
  int dead = 0;
  int64_t hp = 1000;
  int64_t lost = 0;
};

enum class When { AtStart, DeathCheck, TimeOut, EndZero, EndTwice };

struct Case {
  const char* name;
  int32_t type;
  bool pvp;
  int32_t abyssProgress;
  Side camp1, camp2;
  When when;
  int32_t expected;
};

class BattleResultTest : public Testing::BattleTest {
 protected:
  // The index is passed by reference and runs on through both camps, so no two fighters share one:
  // with three in camp 1, camp 2 starts at 4. The last `dead` fighters of a side are only
  // remembered here; Kill fells them later.
  void Fill(int32_t camp, const Side& side, int32_t& index) {
    for (int i = 0; i < side.live + side.dead; ++i) {
      auto f = AddFighter({camp, ++index, 100, camp == 1 ? 0.0f : 7.0f});
      f->battleRoleVo->hp = side.hp;
      f->battleRoleVo->allloseHp = side.lost;
      if (i >= side.live) dead.push_back(f.get());
    }
  }
  void Kill() {
    for (BaseActive* f : dead) f->stateVo->state = StateDefine::WRECKAGE;
  }
  std::vector<BaseActive*> dead;
};

TEST_F(BattleResultTest, Judgements) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  // In a pvp time-out live heroes count first, then the sum of hit points, then damage taken,
  // where less is better. Camp 1 must be strictly ahead, so 250 against 250 gives 2.
  const Case cases[] = {
      {"both sides empty at the start", 1, false, 0, {0, 1}, {0, 1}, When::AtStart, 1},
      {"camp 1 empty at the start", 1, false, 0, {0, 1}, {1}, When::AtStart, 2},
      {"both sides empty after a death", 1, false, 0, {0, 1}, {0, 1}, When::DeathCheck, 2},
      {"type 22 counts a fall as a win", BattleTypeDefine::SHENHUASHILIAN, false, 0, {0, 1}, {1}, When::DeathCheck, 1},
      {"abyss at progress 10 counts a fall as a win",
       BattleTypeDefine::SHENYUAN,
       false,
       10,
       {0, 1},
       {1},
       When::DeathCheck,
       1},
      {"abyss before progress 10 does not", BattleTypeDefine::SHENYUAN, false, 9, {0, 1}, {1}, When::DeathCheck, 2},
      {"camp 2 falls", 1, false, 0, {1}, {0, 1}, When::DeathCheck, 1},
      {"a time-out of a normal battle is lost", 1, false, 0, {3}, {1}, When::TimeOut, 2},
      {"a time-out of type 22 is won", BattleTypeDefine::SHENHUASHILIAN, false, 0, {1}, {3}, When::TimeOut, 1},
      {"pvp time-out: more live heroes win", 1, true, 0, {3, 0, 1}, {2, 0, 9000}, When::TimeOut, 1},
      {"pvp time-out: more hit points win", 1, true, 0, {2, 1, 600}, {2, 1, 500}, When::TimeOut, 1},
      {"pvp time-out: equal damage taken loses", 1, true, 0, {2, 0, 500, 250}, {2, 0, 500, 250}, When::TimeOut, 2},
      {"pvp time-out: the other side took more", 1, true, 0, {2, 0, 500, 100}, {2, 0, 500, 400}, When::TimeOut, 1},
      // The sums are 64-bit and wrap: 2 × (2^63 − 1) is −2.
      {"pvp time-out: hit points that wrap count less", 1, true, 0, {2, 0, kMax}, {2, 0, 1}, When::TimeOut, 2},
      {"pvp time-out: damage taken that wraps counts less",
       1,
       true,
       0,
       {2, 0, 500, 0},
       {2, 0, 500, kMax},
       When::TimeOut,
       2},
      {"an end with code 0 does nothing", 1, false, 0, {1}, {1}, When::EndZero, 0},
      {"the first end stands", 1, false, 0, {1}, {1}, When::EndTwice, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataPool::instance->models->shenYuanModel->shenYuanData.progress = c.abyssProgress;
    InitBattle(c.type, false, c.pvp);
    endReports.clear();
    int32_t index = 0;
    dead.clear();
    Fill(1, c.camp1, index);
    Fill(2, c.camp2, index);
    // Fighters fall before the start, or, for the later judgements, after it.
    if (c.when == When::AtStart) Kill();
    control->StartZhanDou(9);
    // Killing after the start keeps StartZhanDou from judging the empty camps itself: two empty
    // sides give 1 at the start but 2 in a later check.
    if (c.when != When::AtStart) Kill();
    switch (c.when) {
      case When::AtStart: break;
      case When::DeathCheck:
        // The first argument stays 1 even in the row where only camp 2 has fallen, so the expected
        // result comes from the fighters' states.
        centre()->PanDuanShengFu(1, true);
        EXPECT_EQ(endReports.size(), 0u) << "the frame ends the battle, not the check";
        centre()->UpdateOnFrame();
        break;
      case When::TimeOut: centre()->ShiJianJieShuPanDuanShengFu(); break;
      case When::EndZero: centre()->BattleEndResult(0); break;
      case When::EndTwice:
        centre()->BattleEndResult(2);
        centre()->BattleEndResult(1);
        break;
    }
    EXPECT_EQ(centre()->nowShengFuState, c.expected);
    EXPECT_EQ(endReports.size(), c.expected == 0 ? 0u : 1u);
    if (!endReports.empty()) {
      EXPECT_EQ(endReports[0].jieJuType, c.expected);
    }
  }
}

TEST_F(BattleResultTest, TheFirstPendingResultOfAFrameStands) {
  InitBattle();
  auto own = AddFighter({1, 1});
  auto enemy = AddFighter({2, 2, 100, 7});
  control->StartZhanDou(9);
  enemy->stateVo->state = StateDefine::DYING;
  // This check leaves 1 pending. By the time the frame runs both camps are down, which judged
  // afresh would give 2.
  centre()->PanDuanShengFu(2, true);
  own->stateVo->state = StateDefine::DYING;
  centre()->PanDuanShengFu(1, true);
  EXPECT_EQ(centre()->allDeadActorNum, 2);
  centre()->UpdateOnFrame();
  EXPECT_EQ(centre()->nowShengFuState, 1);
}

TEST_F(BattleResultTest, AHeadlessTestBattleHandsItsStatisticsToTheBench) {
  std::optional<TestBattleStats> stats;
  EventCenter::instance().AddListener(GameEventTypeDefine::ZhanDouCeShiShuaXinJiLu,
                                      CallBackFunctionWithObject::Named(nullptr, "stats", [&](const Payload& p) {
                                        if (auto* s = p.As<TestBattleStats>()) stats = *s;
                                      }));
  for (bool visual : {false, true}) {
    SCOPED_TRACE(visual);
    stats.reset();
    endReports.clear();
    InitBattle(BattleTypeDefine::CESHI_ZHANDOU, visual);
    AddFighter({1, 1});
    AddFighter({2, 2, 100, 7});
    control->StartZhanDou(77);
    for (int i = 0; i < 3; ++i) centre()->UpdateOnFrame();
    // Exactly one of the two outlets is used: a visual battle makes an end report, a headless one
    // sends the statistics event.
    centre()->CeShiZhanDouJieShu(1);
    if (visual) {
      EXPECT_FALSE(stats);
      ASSERT_EQ(endReports.size(), 1u);
    } else {
      ASSERT_TRUE(stats);
      EXPECT_EQ(stats->result, 1);
      EXPECT_EQ(stats->seed, 77);
      EXPECT_EQ(stats->nowFrame, 3);
      EXPECT_TRUE(endReports.empty());
    }
  }
}

}  // namespace
}  // namespace Veyrun
