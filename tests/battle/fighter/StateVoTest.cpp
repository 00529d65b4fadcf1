/*
 * Checks what a new StateVo holds, that two of them share no position or counter, and that the
 * invisibility flag follows its setter. The two tests of positions walk the same list of member
 * pointers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/fighter/StateVo.h"
#include "battle/space/BattleV2.h"

namespace Veyrun {
namespace {

// Pointers to members let one list serve any StateVo through vo.*field. A position missing here is
// skipped by both loops.
std::vector<std::shared_ptr<BattleV2> StateVo::*> Positions() {
  return {&StateVo::findTargetPos, &StateVo::oldPos,     &StateVo::nowPos,  &StateVo::oldPosV2,
          &StateVo::newPosV2,      &StateVo::nowForward, &StateVo::nowPosV2};
}

TEST(StateVoTest, ANewStateHasTheNonZeroDefaults) {
  StateVo vo;
  EXPECT_EQ(vo.state, 0);
  EXPECT_FALSE(vo.ifYinShen());
  EXPECT_EQ(vo.showPuGongSpeed, 100);
  EXPECT_EQ(vo.showSkillCDPer, 100);
  EXPECT_EQ(vo.liuXueBuffUpperLimitParm, 20);
  EXPECT_TRUE(vo.ifCanBeZhiLiao);
  EXPECT_EQ(vo.shenQiXianZhiCiShu, 999);
  EXPECT_EQ(vo.shenQiShangXianCiShu, 999);
  EXPECT_EQ(vo.mianFeiKaiDaTime, 0);
  EXPECT_EQ(vo.doubtEndFrame, 0);
  EXPECT_EQ(vo.oldShengXingZhiLiaoFrame, 0);
  EXPECT_FALSE(vo.ifHaveBeiDong1192);
  EXPECT_EQ(vo.targetEnemy, nullptr);
  EXPECT_EQ(vo.isWhoZhaoHuanWuActor, nullptr);
  EXPECT_EQ(vo.useJudege, nullptr);
  EXPECT_EQ(vo.bd1077, nullptr);
  EXPECT_EQ(vo.beiDong1223, nullptr);
  for (auto field : Positions()) {
    // Stops the test on a null position, since the next lines dereference it.
    ASSERT_NE(vo.*field, nullptr);
    EXPECT_EQ((vo.*field)->x, 0.0f);
    EXPECT_EQ((vo.*field)->y, 0.0f);
  }
  EXPECT_TRUE(vo.ownSummoneds.empty());
  EXPECT_TRUE(vo.beiDong1174List.empty());
  EXPECT_TRUE(vo.beiDong1209List.empty());
  for (int32_t n : vo.skiCDBDQuicklys) EXPECT_EQ(n, 0);
  for (int32_t n : vo.baoNuPointData) EXPECT_EQ(n, 0);
}

TEST(StateVoTest, EveryStateOwnsItsPositionsAndCounters) {
  StateVo a;
  StateVo b;
  // Collects the positions of a, so that two fields of one state pointing at the same object are
  // caught too, not just sharing between a and b.
  std::vector<BattleV2*> seen;
  for (auto field : Positions()) {
    EXPECT_NE((a.*field).get(), (b.*field).get());
    for (BattleV2* other : seen) EXPECT_NE((a.*field).get(), other);
    seen.push_back((a.*field).get());
  }
  // Distinct addresses are not the whole check: writes through a must also leave b at its
  // defaults.
  a.nowPosV2->x = 3.5f;
  a.skiCDBDQuicklys[1] = 4;
  a.baoNuPointData[2] = 7;
  EXPECT_EQ(b.nowPosV2->x, 0.0f);
  EXPECT_EQ(b.skiCDBDQuicklys[1], 0);
  EXPECT_EQ(b.baoNuPointData[2], 0);
}

TEST(StateVoTest, InvisibilityFollowsSetYinShenState) {
  StateVo vo;
  vo.SetYinShenState(true);
  EXPECT_TRUE(vo.ifYinShen());
  vo.SetYinShenState(false);
  EXPECT_FALSE(vo.ifYinShen());
}

}  // namespace
}  // namespace Veyrun
