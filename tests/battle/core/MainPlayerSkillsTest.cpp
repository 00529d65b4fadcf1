/*
 * Checks how a main player spends anger on main skills, both when an update picks the skill and
 * when a slot is asked for by number. The fixture sets up a battle with one enemy and a probe
 * fighter whose record holds two skills. The tests call the probe directly, then read cast counts
 * and remaining anger back through its record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/BattleTestSupport.h"
#include "battle/dev/DevBattle.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/services/SkillServices.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
namespace {

using namespace Testing;

// A main player whose main skills cost 500 and 100 anger, on the development judges (a main
// skill is cast once, when its anger is there), against one enemy.
class MainPlayerSkillsTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    SkillServicesSeam::Set(&DevBattle::SkillServices());
    InitBattle();
    AddFighter({2, 1, 100, 6, 2});
    auto vo = Record({1, -1, 0, -1, 2});
    vo->ifPlayer = true;
    vo->ifBuZhenHero = false;
    vo->nuqiMax = 3000;
    // Enough for the skill of 100 but not for the one of 500, the gap the first test turns on.
    vo->nuqi = 200;
    for (int32_t cost : {500, 100}) {
      auto row = std::make_shared<StaticSkillVo>();
      // The list's size before the push numbers the rows: 60001, then 60002.
      row->id = 60001 + static_cast<int32_t>(vo->battleSkillVos.size());
      row->skillNuQi = cost;
      vo->battleSkillVos.push_back(std::make_shared<BattleSkillVo>(row));
    }
    main = std::make_shared<ProbeFighter>();
    centre()->AddZhuJueWhenBefore(vo, 0, main);
  }
  int32_t Used(size_t slot) const { return main->battleRoleVo->battleSkillVos[slot]->allUseNum; }

  std::shared_ptr<ProbeFighter> main;
};

TEST_F(MainPlayerSkillsTest, AFirstSkillShortOfAngerBlocksTheLaterOnes) {
  main->UpdateMainPlayerOnFm(30);
  EXPECT_EQ(Used(0), 0);
  EXPECT_EQ(Used(1), 0) << "the second skill could be afforded but waits";
  EXPECT_EQ(main->battleRoleVo->nuqi, 200);
  main->battleRoleVo->nuqi = 600;
  // 600 pays the 500 and leaves 100, which would cover the second skill too; that the 100 remains
  // shows this call stopped after the first.
  main->UpdateMainPlayerOnFm(60);
  EXPECT_EQ(Used(0), 1);
  EXPECT_EQ(main->battleRoleVo->nuqi, 100);
  main->UpdateMainPlayerOnFm(90);
  EXPECT_EQ(Used(1), 1) << "once the first is used, the next is tried";
  EXPECT_EQ(main->battleRoleVo->nuqi, 0);
}

TEST_F(MainPlayerSkillsTest, OnlySlotsZeroToTwoCanBeUsed) {
  // Slot 2 is in range but this player has just two skills, so like 3 and -1 it must cast and cost
  // nothing.
  for (int32_t slot : {3, -1, 2}) main->MainPlayerUseSki(slot);
  EXPECT_EQ(Used(0) + Used(1), 0);
  EXPECT_EQ(main->battleRoleVo->nuqi, 200);
  main->MainPlayerUseSki(1);
  EXPECT_EQ(Used(1), 1) << "a slot is used directly, whatever the slots before it";
  EXPECT_EQ(main->battleRoleVo->nuqi, 100);
}

}  // namespace
}  // namespace Veyrun
