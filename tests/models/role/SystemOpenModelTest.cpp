/*
 * Checks how features and panels unlock. Update compares the table's rows with the player's level,
 * finished tasks and tower floor, and CheckOpen answers from that result, by row id or by panel.
 * Everything counts as open before the first Update, and a row once opened stays open while the
 * models live. PanelGatesSeam is a second way to ask: it follows the current level without an
 * Update and posts a tip when it refuses.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../ModelsFixture.h"
#include "base/EventCenter.h"
#include "core/services/IUIManager.h"
#include "core/services/StandIns.h"
#include "framework/ui/IPanelGates.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/role/RoleVo.h"
#include "models/role/SystemOpenModel.h"
#include "platform/engine/time/Player.h"
#include "tables/IPlayerProgress.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/RankTables.h"
#include "tables/reader/TableReport.h"
#include "tables/systems/SystemOpenTables.h"

namespace Veyrun {
namespace {

class SystemOpenModelTest : public Testing::ModelsTest {
 protected:
  void SetUp() override {
    ModelsTest::SetUp();
    store = std::make_unique<StaticDataPool>();
    Tables::TableReport report("Config/SystemOpen");
    auto ranks = std::make_shared<StaticZhuJueWeiJiePool>();
    // Gives level 30 the rank name 传奇, which the refusal tip quotes.
    ranks->AddData(StaticDataPool::LoadData("h\r\n30,10,9001,传奇,d,ic,2,1,3|0|100,88,,120\r\n", &report));
    store->staticZhuJueWeiJiePool = ranks;
    // The second column holds kinds and the third their values, paired by position: 1#2 with 30#5
    // asks for level 30 and task 5 together. Kind 4 in row 5 is met without any progress, so that
    // row is open from the first refresh on.
    auto rows = std::make_shared<StaticSystemOpenPool>();
    // 1: level 30 and task 5; 2: tower floor 4; 3: a kind-6 row; panel 700 shared by rows 4 and 5.
    rows->AddData(
        StaticDataPool::LoadData("h\r\n"
                                 "1,1#2,30#5,600,a,i,d,0,0,0,0\r\n"
                                 "2,3,4,601,a,i,d,0,0,0,0\r\n"
                                 "3,6#4,1#1,602,a,i,d,0,0,0,0\r\n"
                                 "4,1,30,700,a,i,d,0,0,0,0\r\n"
                                 "5,4,0,700,a,i,d,0,0,0,0\r\n",
                                 &report));
    // Stops here if any cell was rejected, as the tests would otherwise judge rows that differ
    // from the text above.
    ASSERT_TRUE(report.empty());
    store->staticSystemOpenPool = rows;
    models = pool->models.get();
    model = models->systemOpenModel.get();
    UIManagerSeam::standIn().tips.clear();
  }
  void TearDown() override {
    UIManagerSeam::standIn().tips.clear();
    store.reset();
    ModelsTest::TearDown();
  }

  // The models find the tables through the living store and are never handed it, so resetting this
  // pointer takes the tables away.
  std::unique_ptr<StaticDataPool> store;
  ModelSet* models = nullptr;
  SystemOpenModel* model = nullptr;
};

TEST_F(SystemOpenModelTest, EveryFeatureIsOpenUntilTheFirstRefresh) {
  EXPECT_TRUE(model->CheckOpen(1));
  EXPECT_TRUE(model->CheckOpen(3));
  model->Update();
  ASSERT_EQ(model->systemOpenVos.size(), 5u);
  // Index 3 is row 4: the records keep the table's order, which the choice of a panel's first row
  // depends on.
  EXPECT_EQ(model->systemOpenVos[3].panelId, 700);
  EXPECT_FALSE(model->CheckOpen(1));
  EXPECT_FALSE(model->CheckOpen(3));
  EXPECT_TRUE(model->CheckOpen(5));
  EXPECT_TRUE(model->CheckOpen(99));  // no such row
  // Asking the model posts no tip, even for a closed row; only the gates do that.
  EXPECT_TRUE(UIManagerSeam::standIn().tips.empty());
}

TEST_F(SystemOpenModelTest, AnUnlockStaysUntilTheModelsAreReplaced) {
  models->roleVo->level = 30;
  model->Update();
  EXPECT_FALSE(model->CheckOpen(1));  // task 5 missing
  models->tanSuoModel->finishedTaskIds = {5};
  model->Update();
  EXPECT_TRUE(model->CheckOpen(1));
  // Both conditions of row 1 are withdrawn before the next refresh, and it must still be open.
  models->roleVo->level = 1;
  models->tanSuoModel->finishedTaskIds.clear();
  model->Update();
  EXPECT_TRUE(model->CheckOpen(1));
  EXPECT_FALSE(model->CheckOpen(2));
  models->wujinModel->nowLevel = 4;
  model->Update();
  EXPECT_TRUE(model->CheckOpen(2));

  // Task 1 matches the value that row 3 gives for kind 6, and still the row stays shut.
  models->tanSuoModel->finishedTaskIds = {1, 5};
  model->Update();
  EXPECT_FALSE(model->CheckOpen(3));  // kind 6 never opens
}

TEST_F(SystemOpenModelTest, AnEmptyTableIsTriedAgainNextTime) {
  // Holds on to the filled table while an empty one takes its place. An Update that finds no rows
  // must not count as the first load, or the second call would leave the list empty.
  auto rows = store->staticSystemOpenPool;
  store->staticSystemOpenPool = std::make_shared<StaticSystemOpenPool>();
  model->Update();
  EXPECT_TRUE(model->systemOpenVos.empty());
  store->staticSystemOpenPool = rows;
  model->Update();
  EXPECT_EQ(model->systemOpenVos.size(), 5u);
}

TEST_F(SystemOpenModelTest, APanelIsDecidedByItsFirstRecord) {
  // The cast selects the CheckOpen overload for panels; a plain number would be taken as a row id.
  const auto panel = [](int32_t id) { return static_cast<PANEL_ID>(id); };
  EXPECT_TRUE(model->CheckOpen(panel(700))) << "open before the first refresh";
  model->Update();
  EXPECT_FALSE(model->CheckOpen(panel(700))) << "row 4 decides, not the open row 5";
  EXPECT_FALSE(model->CheckOpen(panel(601)));
  EXPECT_TRUE(model->CheckOpen(panel(999)));
  EXPECT_TRUE(model->CheckOpen(PANEL_ID::NONE));
  models->roleVo->level = 30;
  model->Update();
  EXPECT_TRUE(model->CheckOpen(panel(700)));
}

TEST_F(SystemOpenModelTest, ATowerMessageOpensItsFloorsFeatureBeforeItsEvent) {
  // Needed first, since before any refresh row 2 would count as open and the check inside the
  // event would prove nothing.
  model->Update();
  bool openAtEvent = false;
  EventCenter::instance().AddListener(1008, CallBackFunctionWithObject::Named(nullptr, "seen", [&](const Payload&) {
                                        openAtEvent = model->CheckOpen(2);
                                      }));
  // The a of 4 becomes nowLevel and meets row 2's floor 4. The listener asks during the event
  // itself, so the refresh has to come before the event is raised.
  pool->AddServerData(R"({"pd":1008,"a":4,"b":0,"c":[],"d":0,"e":0,"f":0,"g":0,"h":0,"i":0,"j":0})");
  Engine::Player::Step(1.0 / 60.0);
  EventCenter::instance().Clear();
  EXPECT_EQ(models->wujinModel->nowLevel, 4);
  EXPECT_TRUE(openAtEvent);
}

TEST_F(SystemOpenModelTest, ThePanelGatesAskTheFirstRowOfThePanel) {
  IPanelGates& gates = PanelGatesSeam::Get();
  EXPECT_TRUE(gates.PvpCheckTime());
  EXPECT_TRUE(gates.CheckOpen(999));  // no row
  models->roleVo->level = 29;
  EXPECT_FALSE(gates.CheckOpen(700));  // row 4, not the open row 5
  // Exactly one tip is expected, so the two allowed calls above must not have left one.
  EXPECT_EQ(UIManagerSeam::standIn().tips, (std::vector<std::string>{"主角位阶达到传奇后解锁。"}));
  models->roleVo->level = 30;
  EXPECT_TRUE(gates.CheckOpen(700));
  store.reset();
  EXPECT_TRUE(gates.CheckOpen(700));  // without the table every panel opens
}

TEST_F(SystemOpenModelTest, ProgressComesFromTheCurrentModels) {
  IPlayerProgress& progress = PlayerProgressSeam::Get();
  // Values are set after the interface was fetched, so it has to read the models at the time of
  // each call and not a copy.
  models->roleVo->level = 17;
  models->wujinModel->nowLevel = 8;
  models->tanSuoModel->finishedTaskIds = {3, 4};
  EXPECT_EQ(progress.RoleLevel(), 17);
  EXPECT_EQ(progress.TowerLevel(), 8);
  EXPECT_TRUE(progress.IsTaskFinished(4));
  EXPECT_FALSE(progress.IsTaskFinished(5));
}

}  // namespace
}  // namespace Veyrun
