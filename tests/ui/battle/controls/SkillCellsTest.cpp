#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "battle/fighter/BattleSkillVo.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "models/formation/BattleCeShiModel.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/reader/TableReport.h"
#include "ui/battle/controls/ControlBarFixture.h"

namespace Veyrun::Testing {
namespace {

using Type = BattleTypeDefine;
using Events = GameEventTypeDefine;

std::vector<SkillCell*> CellsOf(const std::vector<Engine::Ref<SkillCell>>& refs) {
  std::vector<SkillCell*> cells;
  for (const auto& ref : refs) cells.push_back(ref.Get());
  return cells;
}

class SkillCellsTest : public ControlBarTest {
 protected:
  void Bind() {
    norComponent->Create(control);
    pvpCells->Create(control);
  }
};

TEST_F(SkillCellsTest, BothRowsFollowTheirMainCharacterAndOnlyThePlayersOwnPveCellsAreManual) {
  struct Case {
    const char* name;
    int32_t type;
    bool pvp;
    bool video;
    bool ownManual;
  };
  const std::vector<Case> cases = {
      {"PvE", Type::FUBEN, false, false, true},
      {"PvE replay", Type::FUBEN, false, true, false},
      {"arena", Type::JJC, true, false, false},
      {"weekly arena replay", Type::XUEZHAN, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Battle(c.type, c.pvp, c.video, false);
    AddMain(1, 3, 120)->nuqi = 35;
    AddMain(2, 2, 80);
    Bind();
    EventCenter::instance().CallEvent(Events::BattleCreateBattleUI);
    EXPECT_EQ(norComponent->maxNq1, 120);
    EXPECT_EQ(pvpCells->maxNq2, 80);
    EXPECT_EQ(Bar("ObjNuQi/txtOwnNuQi").Text(), "35");
    EXPECT_EQ(Bar("ObjNuQi/txtMaxNuQi").Text(), "/120");
    EXPECT_TRUE(Shown("ObjNuQi"));
    const std::vector<SkillCell*> own = CellsOf(norComponent->cells1);
    const std::vector<SkillCell*> theirs = CellsOf(pvpCells->cells2);
    ASSERT_EQ(own.size(), 3u);
    ASSERT_EQ(theirs.size(), 3u);
    for (int32_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      ASSERT_TRUE(own[i] && theirs[i]);
      EXPECT_EQ(own[i]->camp, 1);
      EXPECT_EQ(own[i]->index, i);
      EXPECT_EQ(own[i]->maxNuQi, 120);
      EXPECT_TRUE(own[i]->ifWorking);
      EXPECT_EQ(own[i]->ifcouldShouDong, c.ownManual);
      EXPECT_EQ(own[i]->battleControl.Get(), control);
      EXPECT_EQ(theirs[i]->camp, 2);
      EXPECT_EQ(theirs[i]->index, i);
      EXPECT_EQ(theirs[i]->maxNuQi, 80);
      // Camp 2 has two skills: the third slot is empty.
      EXPECT_EQ(theirs[i]->ifWorking, i < 2);
      if (i < 2) {
        EXPECT_FALSE(theirs[i]->ifcouldShouDong);
      }
    }
    EXPECT_EQ(theirs[2]->vo, nullptr);
  }
}

TEST_F(SkillCellsTest, UpdatesReachTheCellsOnlyWithModelsShownAndAnAngerMaximum) {
  struct Case {
    const char* name;
    bool fxCentre;
    bool useModel;
    int32_t nuqiMax;
    bool updated;
  };
  const std::vector<Case> cases = {
      {"shown", true, true, 100, true},
      {"models off", true, false, 100, false},
      {"no presentation", false, true, 100, false},
      {"no anger", true, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Battle(Type::JJC, true, false, false);
    auto own = AddMain(1, 3, c.nuqiMax);
    auto theirs = AddMain(2, 3, c.nuqiMax);
    Bind();
    EventCenter::instance().CallEvent(Events::BattleCreateBattleUI);
    own->nuqi = 42;
    own->battleSkillVos[1]->allUseNum = 2;
    theirs->nuqi = 7;
    theirs->battleSkillVos[2]->allUseNum = 1;
    fx->ifUseModel = c.useModel;
    if (!c.fxCentre) BattleFxCenter::instance = nullptr;
    EventCenter::instance().CallEvent(Events::BattleUpdateBattleUI);
    BattleFxCenter::instance = fx;
    fx->ifUseModel = true;
    // Anger 42 lights the 20-cost cell, the 30-cost one is spent by its use; unfed, both stay
    // as Create left them.
    EXPECT_EQ(norComponent->cells1[1]->nowState, c.updated ? SkillCell::kSpent : SkillCell::kNotReady);
    EXPECT_EQ(norComponent->cells1[1]->allUseNum, c.updated ? 2 : 0);
    EXPECT_EQ(norComponent->cells1[0]->nowState, c.updated ? SkillCell::kReady : SkillCell::kNotReady);
    EXPECT_EQ(pvpCells->cells2[2]->nowState, c.updated ? SkillCell::kSpent : SkillCell::kNotReady);
    EXPECT_EQ(pvpCells->cells2[2]->allUseNum, c.updated ? 1 : 0);
    if (c.updated) {
      EXPECT_EQ(Bar("ObjNuQi/txtOwnNuQi").Text(), "42");
    }
  }
}

TEST_F(SkillCellsTest, WithoutMainCharactersNoCellIsBuiltAndTheAngerStaysAsLaidOut) {
  Battle(Type::FUBEN, false, false, false);
  Bind();
  EventCenter::instance().CallEvent(Events::BattleCreateBattleUI);
  EventCenter::instance().CallEvent(Events::BattleUpdateBattleUI);
  EXPECT_EQ(norComponent->maxNq1, 0);
  EXPECT_EQ(pvpCells->maxNq2, 0);
  EXPECT_TRUE(Shown("ObjNuQi"));
  EXPECT_EQ(Bar("ObjNuQi/txtMaxNuQi").Text(), "/0");
  for (SkillCell* cell : CellsOf(norComponent->cells1)) EXPECT_EQ(cell->camp, 0);
  for (SkillCell* cell : CellsOf(pvpCells->cells2)) EXPECT_EQ(cell->camp, 0);
}

TEST_F(SkillCellsTest, ASecondCreateLeavesOneSubscriptionEachAndClosingRemovesThem) {
  EventCenter& events = EventCenter::instance();
  const size_t created = events.ListenerCount(Events::BattleCreateBattleUI);
  const size_t updated = events.ListenerCount(Events::BattleUpdateBattleUI);
  Battle(Type::FUBEN);
  Bind();
  Bind();
  EXPECT_EQ(events.ListenerCount(Events::BattleCreateBattleUI), created + 2);
  EXPECT_EQ(events.ListenerCount(Events::BattleUpdateBattleUI), updated + 2);
  norComponent->CloseNolBattleUI();
  pvpCells->ClosePVPSKillUI();
  EXPECT_EQ(events.ListenerCount(Events::BattleCreateBattleUI), created);
  EXPECT_EQ(events.ListenerCount(Events::BattleUpdateBattleUI), updated);
  // The bar unsubscribes when it goes, whoever forgot to close it.
  Bind();
  Engine::Object::DestroyImmediate(screen.get());
  EXPECT_EQ(events.ListenerCount(Events::BattleCreateBattleUI), created);
  EXPECT_EQ(events.ListenerCount(Events::BattleUpdateBattleUI), updated);
}

TEST_F(SkillCellsTest, TheBarsLayout) {
  Battle(Type::FUBEN);
  Bind();
  EventCenter::instance().CallEvent(Events::BattleCreateBattleUI);
  // Recorded from the bar's own description: it detects a change of the layout, not a fault.
  ExpectDump(bar, "BattleNorComponent-pve.txt");
}

#if VEYRUN_DEV_TOOLS
// A main-skill row as the table writes it: id, level and anger cost, the other columns as a
// plain row has them.
std::string MainSkillLine(int32_t id, int32_t level, int32_t nuqi) {
  return std::to_string(id) + "," + std::to_string(level) + ",0|0,2001|9,主角技,desc,icon,1,0,300,60," +
         std::to_string(nuqi) + ",5,0,0,7,,null,0,ani,1,,1,next\r\n";
}

TEST_F(SkillCellsTest, TheTestBattleShowsTheBenchsCampTwoSkillsAtTheTestLevel) {
  std::unique_ptr<StaticDataPool> ownTables;
  if (!StaticDataPool::instance) ownTables = std::make_unique<StaticDataPool>();
  StaticDataPool& store = *StaticDataPool::instance;
  const std::string text = "id,level,atbs,passives\r\n" + MainSkillLine(60001, 1, 40) + MainSkillLine(60001, 2, 55) +
                           MainSkillLine(60002, 2, 70);
  Tables::TableReport report("MainSkill");
  auto pool = std::make_shared<StaticMainSkillPool>();
  pool->AddData(StaticDataPool::LoadData(text, &report));
  ASSERT_TRUE(report.empty()) << report.Describe(report.issues()[0]);
  struct Restore {
    StaticDataPool& store;
    std::shared_ptr<StaticMainSkillPool> before;
    ~Restore() { store.staticMainSkillPool = before; }
  } restore{store, store.staticMainSkillPool};
  store.staticMainSkillPool = pool;
  BattleCeShiModel& bench = *models->battleCeShiModel;
  bench.ceShiMainSkiLv = 2;
  // The table has no 60009: the skills found fill the slots in order.
  bench.camp2MainSkiIds = {60001, 60009, 60002};

  Battle(Type::CESHI_ZHANDOU, false, false, false);
  pvpCells->Create(control);
  pvpCells->CreateCeShi();
  EXPECT_EQ(pvpCells->maxNq2, 70);
  const std::vector<SkillCell*> cells = CellsOf(pvpCells->cells2);
  ASSERT_EQ(cells.size(), 3u);
  ASSERT_TRUE(cells[0]->vo && cells[1]->vo);
  EXPECT_EQ(cells[0]->vo->staticSkillVo->id, 60001);
  EXPECT_EQ(cells[0]->vo->staticSkillVo->skillNuQi, 55);
  EXPECT_EQ(cells[1]->vo->staticSkillVo->id, 60002);
  EXPECT_EQ(cells[2]->vo, nullptr);
  for (SkillCell* cell : cells) {
    EXPECT_EQ(cell->camp, 2);
    EXPECT_EQ(cell->maxNuQi, 70);
  }
  EXPECT_FALSE(cells[0]->ifcouldShouDong);
  EXPECT_FALSE(cells[1]->ifcouldShouDong);
}
#endif

}  // namespace
}  // namespace Veyrun::Testing
