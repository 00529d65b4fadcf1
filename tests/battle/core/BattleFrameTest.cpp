/*
 * Steps the battle centre frame by frame and checks what happens in which frame: the time-out, the
 * main players' ticks, leaps, summons and the anger cuts at the start. Fighters are added and
 * changed after InitBattle and before Start, which fixes the acting order; Frames then drives
 * UpdateOnFrame directly. The probe fighters and players note the frame numbers at which they were
 * called.
 */
#include <gtest/gtest.h>

#include "battle/BattleTestSupport.h"
#include "battle/dev/DevBattle.h"
#include "battle/fighter/BattleSkillVo.h"

namespace Veyrun {
namespace {

using Testing::FighterSpec;
using Testing::ProbeFighter;

class BattleFrameTest : public Testing::BattleTest {
 protected:
  void Start(int32_t seed = 5) { control->StartZhanDou(seed); }
  // Calls the centre even when the battle is over, so a test can run past the end and check that
  // nothing moves.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) centre()->UpdateOnFrame();
  }
};

TEST_F(BattleFrameTest, FramesCountUpAndTimeOutAtTheEndOfTheLast) {
  InitBattle();
  AddFighter({1, 2});
  AddFighter({2, 1, 100, 7});
  Start();
  Frames(1);
  EXPECT_EQ(centre()->nowFrame, 1);
  EXPECT_EQ(centre()->surplusFrame, 1799);
  // 1 + 1798 = 1799 frames leave one over, so the battle still works; the next frame uses it up
  // and ends the battle within that same frame.
  Frames(1798);
  EXPECT_TRUE(centre()->IFWorking());
  Frames(1);
  EXPECT_EQ(centre()->surplusFrame, 0);
  EXPECT_EQ(centre()->nowShengFuState, 2);
  ASSERT_EQ(endReports.size(), 1u);
  EXPECT_EQ(endReports[0].battleFm, 1800);
  Frames(5);
  EXPECT_EQ(centre()->nowFrame, 1800);
}

TEST_F(BattleFrameTest, MainPlayersTickEveryThirtyFramesAndTryAutomaticSkillsThen) {
  InitBattle();
  AddFighter({1, 2});
  AddFighter({2, 1, 100, 7});
  auto main1 = AddMainPlayer(1);
  auto main2 = AddMainPlayer(2);
  control->battleModel->ziDongZhanDou = true;
  Start();
  Frames(95);
  EXPECT_EQ(main1->autoTries, (std::vector<int64_t>{1, 30, 60, 90}));
  EXPECT_EQ(main2->autoTries, (std::vector<int64_t>{1, 30, 60, 90}));
  // The four ticks are the frames listed above: the first frame, then every multiple of 30 up to
  // 95.
  EXPECT_EQ(main1->battleRoleVo->nuqi, 4);  // one point per tick
}

TEST_F(BattleFrameTest, RowDepths) {
  // The values follow min(row, 7 - row): row 2 gives 2, row 5 gives 2, and row 8, past the last
  // row, gives -1.
  const int32_t expected[] = {0, 1, 2, 3, 3, 2, 1, 0, -1};
  for (int row = 0; row <= 8; ++row) EXPECT_EQ(BattleCenter::RowDepth(static_cast<float>(row)), expected[row]) << row;
  EXPECT_EQ(BattleCenter::RowDepth(3.9f), 3);
}

TEST_F(BattleFrameTest, TheActingOrderIsTheRulesExchangeSort) {
  InitBattle();
  auto a = AddFighter({1, 1, 10, 0});
  auto b = AddFighter({1, 2, 10, 0});
  auto c = AddFighter({1, 3, 12, 0});
  AddFighter({2, 4, 1, 7});
  Start();
  const auto& list = centre()->GetAllActiveList();
  ASSERT_EQ(list.size(), 4u);
  // The list starts as a, b, c. Comparing the first place with each later one leaves b (10 against
  // 10) and swaps in c (12), which sends a to third place. So b ends up before a although they are
  // equal; a stable sort would give c, a, b and change the battle.
  EXPECT_EQ(list[0], c);
  EXPECT_EQ(list[1], b);
  EXPECT_EQ(list[2], a);
}

TEST_F(BattleFrameTest, AssassinsLeapInTheFirstFrameBackRowsFirst) {
  InitBattle();
  std::vector<BaseActive*> order;
  auto p = AddFighter({1, 1, 5, 1, 0, 3});
  auto q = AddFighter({1, 2, 5, 0, 1, 3});
  auto r = AddFighter({1, 3, 7, 0, 2, 3});
  AddFighter({2, 4, 1, 7});
  for (auto& f : {p, q, r}) f->leapLog = &order;
  Start();
  EXPECT_TRUE(order.empty());
  Frames(2);
  // p is added first but stands in row 1, in front of q and r in row 0, so it leaps last.
  EXPECT_EQ(order, (std::vector<BaseActive*>{r.get(), q.get(), p.get()}));
  EXPECT_EQ(p->leaps, (std::vector<int64_t>{1}));
}

TEST_F(BattleFrameTest, ASummonJoinsAtTheEndOfItsFrameAndActsFromTheNext) {
  InitBattle();
  auto slow = AddFighter({1, 1, 10, 0});
  AddFighter({2, 2, 1, 7});
  std::shared_ptr<ProbeFighter> summon;
  // Called in each of this fighter's frames; it captures summon by reference, so the pointer must
  // outlive the run. The summon is created in full before it is handed to the centre.
  slow->onFrame = [&](ProbeFighter&, int64_t frame) {
    if (frame != 5) return;
    summon = std::make_shared<ProbeFighter>();
    summon->Create(Record({1, 101, 50, 1}), control);
    centre()->AddWaitingActor(summon);
  };
  Start();
  Frames(5);
  ASSERT_TRUE(summon);
  EXPECT_TRUE(summon->updates.empty());
  EXPECT_EQ(centre()->GetAllActiveList().front(), summon);  // the fastest, after the re-sort
  Frames(1);
  EXPECT_EQ(summon->updates, (std::vector<int64_t>{6}));
}

TEST_F(BattleFrameTest, StartAngerLossesTakeEachRacesLargestCut) {
  InitBattle();
  auto hero = AddFighter({1, 1});
  hero->battleRoleVo->zhongzu = 2;
  hero->battleRoleVo->nuqi = 500;
  auto summoned = AddFighter({1, 2});
  summoned->battleRoleVo->zhongzu = 2;
  summoned->battleRoleVo->ifBuZhenHero = false;
  summoned->battleRoleVo->nuqi = 500;
  // A race below 0 has no entry in the record (the rules would read before it): no loss.
  auto unknown = AddFighter({1, 4});
  unknown->battleRoleVo->zhongzu = -1;
  unknown->battleRoleVo->nuqi = 500;
  AddFighter({2, 3, 100, 7});
  // Two cuts for the same race: only the larger one counts, so 500 - 120 = 380 and not 500 - 200 =
  // 300.
  centre()->CreatTheCampNuQiPointRem(1, 2, 120);
  centre()->CreatTheCampNuQiPointRem(1, 2, 80);
  centre()->CreatTheCampNuQiPointRem(1, 4, 300);  // no such race
  Start();
  Frames(1);
  EXPECT_EQ(hero->battleRoleVo->nuqi, 380);
  EXPECT_EQ(summoned->battleRoleVo->nuqi, 500);
  EXPECT_EQ(unknown->battleRoleVo->nuqi, 500);
}

TEST_F(BattleFrameTest, DeadFightersAreRememberedOnceMostRecentLast) {
  InitBattle();
  auto a = AddFighter({1, 1});
  auto b = AddFighter({1, 2});
  AddFighter({2, 3, 100, 7});
  Start();
  centre()->ClearAllTagAboutThis(a.get(), false);
  centre()->ClearAllTagAboutThis(b.get(), false);
  // A fighter reported again moves to the end instead of being listed twice: a, b becomes b, a.
  centre()->ClearAllTagAboutThis(a.get(), false);
  centre()->ClearAllTagAboutThis(b.get(), true);  // only invisible
  EXPECT_EQ(centre()->remberDeadActor, (std::vector<BaseActive*>{b.get(), a.get()}));
  a->stateVo->state = StateDefine::DYING;
  EXPECT_EQ(centre()->GetWantResActor(1), a.get());
  a->stateVo->state = StateDefine::NONE;  // revived: skipped
  // b is still in the list but was never set to DYING, so there is nobody to revive.
  EXPECT_EQ(centre()->GetWantResActor(1), nullptr);
}

}  // namespace
}  // namespace Veyrun
