// The building cell: its tap over fixture rows, with the real panel manager and the tip panel
// of the tests, the building event screen (21) and the map list (26) as fixture screens, and the
// player's finished tasks and rank in this login's models.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "exploration/TanSuoWorldFixture.h"
#include "exploration/world/ITanSuoBuildingEventPanel.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DBuildingCell.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun::Testing {
namespace {

// Makes building cells from rows with varied conditions, taps them and checks whether a screen
// opens or a tip names what is missing. SetUp puts the task and art tables, the fixture screens,
// the finished task and the player's level in place before a test calls StartWorld. MakeBuilding
// then turns a row into a cell, Tap sends the click and runs frames, and EventRows and Tips read
// the outcome. Level 3 and task 301 count as met throughout, level 4 and task 300 as unmet.
constexpr int32_t kArt = 3;
constexpr int32_t kTask = 300;
constexpr int32_t kOtherTask = 301;
constexpr int32_t kLevel = 3;  // "黄金"; rank 4 is "史诗"

// The building event screen of the tests: the rows it was given.
class TestBuildingEventPanel : public BasePanel, public ITanSuoBuildingEventPanel {
 public:
  // Appends instead of replacing, so a screen given its row twice shows up as two entries.
  void Create(std::shared_ptr<const StaticTanSuoBuildingVo> row) override { rows.push_back(row); }
  std::vector<std::shared_ptr<const StaticTanSuoBuildingVo>> rows;
};

class BuildingCellTest : public TanSuoWorldTest {
 public:
  void SetUp() override {
    TanSuoWorldTest::SetUp();
    auto tasks = std::make_shared<StaticTanSuoTaskPool>();
    for (auto [id, desc] : {std::pair{kTask, "击退山贼"}, std::pair{kOtherTask, "寻找铁匠"}}) {
      StaticTanSuoTaskVo task;
      task.id = id;
      // The second sentence is there to catch a tip that quotes more than the first one.
      task.desc = {desc, "第二句"};
      tasks->datapool.push_back(task);
    }
    tables->staticTanSuoTaskPool = tasks;
    auto art = std::make_shared<StaticTanSuoArtResourcePool>();
    // The resource name becomes the tail of the cell's model path, "Model/TanSuo2/building_a".
    art->datapool.push_back({.id = kArt, .mapResource = "building_a"});
    tables->staticTanSuoArtResourcePool = art;
    AddScreen(PANEL_ID::TanSuoBuildingEventPanel,
              ScreenBuilder<TestBuildingEventPanel>({.name = "TanSuoBuildingEventPanel",
                                                     .intPanelId = PANEL_ID::TanSuoBuildingEventPanel,
                                                     .useDestroyTween = false}));
    AddScreen(PANEL_ID::TanSuoMapListPanel, ScreenBuilder({.name = "TanSuoMapListPanel",
                                                           .intPanelId = PANEL_ID::TanSuoMapListPanel,
                                                           .useDestroyTween = false}));
    model->finishedTaskIds = {kOtherTask};
    DataPool::instance->models->roleVo->level = kLevel;
  }

  // A building cell on its own object, given `row`.
  TanSuo3DBuildingCell* MakeBuilding(std::vector<int32_t> condition, std::vector<int32_t> param, int32_t type = 2) {
    // A new row for each building, so a test can compare pointers to see that the screen got this
    // very row.
    auto row = std::make_shared<StaticTanSuoBuildingVo>();
    row->id = 41;
    row->resourceId = kArt;
    row->condition = std::move(condition);
    row->conditionParam = std::move(param);
    row->type = type;
    auto* cell = Engine::GameObject::Create("building")->AddComponent<TanSuo3DBuildingCell>();
    cell->Init(row);
    return cell;
  }

  // The building event screens opened, with the rows each was given.
  std::vector<std::shared_ptr<const StaticTanSuoBuildingVo>> EventRows() const {
    // A screen that was not opened and one already destroyed both give an empty list.
    Engine::GameObject* go = ui->GetPanelById(PANEL_ID::TanSuoBuildingEventPanel);
    auto* panel = go ? go->GetComponent<TestBuildingEventPanel>() : nullptr;
    return panel ? panel->rows : std::vector<std::shared_ptr<const StaticTanSuoBuildingVo>>{};
  }

  // A tap on the reached building, then frames for its screen or tip.
  void Tap(TanSuo3DBuildingCell* cell) {
    cell->ShowClickEvent();
    RunFrames(5);
  }
};

// One row's conditions and what the tap does: the tip, or (empty tip) the building event screen.
struct TapCase {
  const char* name;
  // Read in step with param: condition[i] is the kind, 1 for a finished task and 3 for the level,
  // and param[i] is the task id or the level asked for.
  std::vector<int32_t> condition;
  std::vector<int32_t> param;
  std::string tip;
};

TEST_F(BuildingCellTest, ConditionsOpenTheBuildingOrTipWhatIsMissing) {
  // The tip gets a separator after each entry but the last, whether or not the entry added text.
  // For {3, 1} with {4, 301}, level 3 is below 4, so the rank text comes first, then the
  // separator; task 301 is finished and adds nothing, which leaves the separator right before the
  // closing words. A condition 0 at any place opens the building, even behind an unmet task, and
  // the unknown kind 7 blocks nothing.
  const TapCase cases[] = {
      {"condition 0 alone", {0}, {0}, ""},
      {"no conditions", {}, {}, ""},
      {"rank equal to the level", {3}, {kLevel}, ""},
      {"finished task", {1}, {kOtherTask}, ""},
      {"unknown kind", {7}, {5}, ""},
      {"condition 0 ends the check before an unmet task", {0, 1}, {0, kTask}, ""},
      {"unmet task before condition 0 still opens", {1, 0}, {kTask, 0}, ""},
      {"task unmet, rank met", {1, 3}, {kTask, kLevel}, "需要完成任务\"击退山贼、后开放"},
      {"task and rank unmet", {1, 3}, {kTask, kLevel + 1}, "需要完成任务\"击退山贼、位阶达到\"史诗后开放"},
      {"rank unmet, task met", {3, 1}, {kLevel + 1, kOtherTask}, "需要位阶达到\"史诗、后开放"},
      {"single unmet rank", {3}, {kLevel + 1}, "需要位阶达到\"史诗后开放"},
      {"separator after an entry of no text", {7, 1, 3}, {0, kTask, kLevel}, "需要、完成任务\"击退山贼、后开放"},
  };
  StartWorld();
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.name);
    TanSuo3DBuildingCell* cell = MakeBuilding(c.condition, c.param);
    // Tips of earlier cases stay in the list, so the case is judged by how far the count grows.
    const size_t tipsBefore = Tips().size();
    Tap(cell);
    const std::vector<std::string> tips = Tips();
    const auto rows = EventRows();
    if (c.tip.empty()) {
      EXPECT_EQ(tips.size(), tipsBefore);
      ASSERT_EQ(rows.size(), 1u) << "the building opens exactly once";
      // Compares pointers: the screen must receive the cell's own row, not an equal copy.
      EXPECT_EQ(rows[0], cell->staticTanSuoBuildingVo);
    } else {
      ASSERT_EQ(tips.size(), tipsBefore + 1);
      EXPECT_EQ(tips.back(), c.tip);
      EXPECT_TRUE(rows.empty());
    }
    // Without this the next case would find the old screen with its row, and a case that expects a
    // tip would fail on rows.empty().
    ui->DestroyInt(PANEL_ID::TanSuoBuildingEventPanel);
    Engine::Object::Destroy(cell->gameObject());
    RunFrames(2);
  }
}

TEST_F(BuildingCellTest, AGateOpensTheMapListWithNothingMore) {
  StartWorld();
  // The condition is met, since the level asked for equals the player's, so the type alone decides
  // which screen opens.
  TanSuo3DBuildingCell* cell = MakeBuilding({3}, {kLevel}, TanSuo3DBuildingCell::kTypeMapList);
  Tap(cell);
  EXPECT_NE(ui->GetPanelById(PANEL_ID::TanSuoMapListPanel), nullptr);
  EXPECT_EQ(ui->GetPanelById(PANEL_ID::TanSuoBuildingEventPanel), nullptr);
  EXPECT_TRUE(Tips().empty());
}

TEST_F(BuildingCellTest, InitNamesTheModelAndShowsNothing) {
  StartWorld();
  TanSuo3DBuildingCell* cell = MakeBuilding({}, {});
  EXPECT_EQ(cell->modelPath, "Model/TanSuo2/building_a");
  EXPECT_FALSE(cell->showed);
  EXPECT_EQ(cell->charactorObj.Get(), nullptr);

  auto orphan = std::make_shared<StaticTanSuoBuildingVo>();
  orphan->id = 42;
  // The art table of SetUp has just row 3, so 99 finds nothing: the model path stays empty and the
  // log names both ids.
  orphan->resourceId = 99;
  auto* other = Engine::GameObject::Create("orphan")->AddComponent<TanSuo3DBuildingCell>();
  other->Init(orphan);
  EXPECT_TRUE(other->modelPath.empty());
  EXPECT_TRUE(log->Contains("building 42 names art resource 99, which has no row"));
}

// A row cut short keeps the building closed, and says so.
TEST_F(BuildingCellTest, AConditionWithoutParameterOrTaskRowKeepsTheBuildingClosed) {
  StartWorld();
  // Two conditions but one parameter. Level 3 misses the 4 asked for, and the task condition reads
  // its parameter as 0; no task has that id, so the tip carries the task wording with no
  // description after the quote mark.
  Tap(MakeBuilding({3, 1}, {kLevel + 1}));
  ASSERT_EQ(Tips().size(), 1u);
  EXPECT_EQ(Tips().back(), "需要位阶达到\"史诗、完成任务\"后开放");
  EXPECT_TRUE(log->Contains("building 41 gives no parameter for condition 1; it reads 0"));
  EXPECT_TRUE(log->Contains("building 41 needs task 0, which has no row"));
  EXPECT_TRUE(EventRows().empty());
}

// The scene makes the building from its table row on the current map; the tap opens it with that row.
TEST_F(BuildingCellTest, TheScenesBuildingOpensWithItsTableRow) {
  // The table is complete before StartWorld and OpenScene, because the scene makes its buildings
  // from it while loading.
  auto buildings = std::make_shared<StaticTanSuoBuildingPool>();
  StaticTanSuoBuildingVo row;
  row.id = 45;
  row.mapId = kMap;
  row.resourceId = kArt;
  // Both conditions are met, level 3 by an equal level and task 301 by the finished list, so the
  // tap must open the screen without a tip.
  row.condition = {3, 1};
  row.conditionParam = {kLevel, kOtherTask};
  row.SetPosition(40, 20);
  buildings->datapool.push_back(row);
  tables->staticTanSuoBuildingPool = buildings;
  StartWorld();
  OpenScene();
  ASSERT_TRUE(Loaded());
  ASSERT_EQ(scene->buildingList.size(), 1u);
  TanSuo3DBuildingCell* cell = scene->buildingList[0].Get();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->modelPath, "Model/TanSuo2/building_a");
  Tap(cell);
  const auto rows = EventRows();
  ASSERT_EQ(rows.size(), 1u);
  // Compares addresses: the row has to be the table's own element, passed from scene to cell to
  // screen without a copy.
  EXPECT_EQ(rows[0].get(), &buildings->datapool[0]);
  EXPECT_TRUE(Tips().empty());
}

}  // namespace
}  // namespace Veyrun::Testing
