// The map list over a test table: normal and hell tabs, unlock rules and their tips, the hell
// rows' condition rows, the one-time teleport request, and the goal guide's scroll.

#include <algorithm>
#include <string>
#include <vector>

#include "core/defines/GameEventTypeDefine.h"
#include "exploration/maps/MapScreensFixture.h"
#include "exploration/ui/maps/TanSuoMapListPanel.h"
#include "framework/tools/text/AITool.h"
#include "framework/widgets/SelectGroup.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/hero/RankTables.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/guide/MuBiaoGuidePanel.h"

namespace Veyrun::Testing {
namespace {

// Map 3 waits for this task, and SetUp's single task row carries the same id, so a test opens the
// hell tab by putting it into finishedTaskIds.
constexpr int32_t kHellTask = 600;

// SetUp lays out five maps by difficulty: 1 and 2 under 0, 3 and 5 under 1, and 4 under 2. Listed
// and BarOf read through the panel pointer, so a test has to call OpenList first.
class MapListPanelTest : public MapScreensTest {
 protected:
  void SetUp() override {
    MapScreensTest::SetUp();
    AddMap(1, 0, "森林");
    AddMap(2, 0, "雪原").taskId = 500;
    {
      // The block ends the reference before the next AddMap: it points at the pool's last row, and
      // a growing pool may move its rows.
      StaticTanSuoMapVo& hell = AddMap(3, 1, "熔岩");
      hell.taskId = kHellTask;
      // The pair is a map id and the degree it must reach: here map 1 needs 50, and below map 2
      // needs 30.
      hell.mapProgress1 = {1, 50};
      hell.mapProgress2 = {2, 30};
    }
    AddMap(4, 2, "深渊");
    // Map 5 is at index 4 of the table but at index 1 among the hell rows; the guide's scroll test
    // rests on that difference.
    AddMap(5, 1, "冥河");
    auto tasks = std::make_shared<StaticTanSuoTaskPool>();
    StaticTanSuoTaskVo task;
    task.id = kHellTask;
    task.desc = {"击败熔岩领主", "x"};
    tasks->datapool.push_back(task);
    tables->staticTanSuoTaskPool = tasks;
  }

  // A failed lookup is reported with EXPECT because ASSERT macros need a void function, so callers
  // stop on the returned null themselves.
  TanSuoMapListPanel* OpenList() {
    screen = Open(PANEL_ID::TanSuoMapListPanel);
    panel = screen ? screen.get()->GetComponent<TanSuoMapListPanel>() : nullptr;
    EXPECT_NE(panel, nullptr);
    RunFrames(3);
    return panel;
  }
  std::vector<int32_t> Listed() const {
    std::vector<int32_t> ids;
    for (const auto& data : panel->scrollView->datas)
      if (const auto* row = data->data.As<std::shared_ptr<const StaticTanSuoMapVo>>()) ids.push_back((*row)->id);
    return ids;
  }
  // Gives null when no bar of that type shows the map. Bars of the other row type fail the cast,
  // and bars without a row are passed over. Look a bar up again after a tab change.
  template <class Bar>
  Bar* BarOf(int32_t id) {
    for (const auto& ref : panel->scrollView->bars)
      if (auto* bar = dynamic_cast<Bar*>(ref.Get()); bar && bar->staticTanSuoMapVo && bar->staticTanSuoMapVo->id == id)
        return bar;
    return nullptr;
  }

  // The toasts once their screens have arrived.
  std::vector<std::string> ShownTips() {
    RunFrames(3);
    return Tips();
  }

  UiObject screen;
  TanSuoMapListPanel* panel = nullptr;
};

TEST_F(MapListPanelTest, OpenedInAHellMapShowsTheHellTabWithTheMapMarkedAndNoTeleport) {
  model->finishedTaskIds = {kHellTask};
  // Making map 3 current is what picks the tab: its difficulty is 1, so the panel starts with
  // nowNanDu 1 and not 0.
  State(3, 10, true);
  Start();
  ASSERT_TRUE(OpenList());
  EXPECT_EQ(panel->nowNanDu, 1);
  EXPECT_EQ(panel->selectGroup->nowSelect, 1);
  EXPECT_EQ(Listed(), (std::vector<int32_t>{3, 5}));
  ASSERT_NE(BarOf<TanSuoMapListDiYuBar>(3), nullptr);
  EXPECT_TRUE(BarOf<TanSuoMapListDiYuBar>(3)->objNowMap->activeSelf());
  EXPECT_TRUE(BarOf<TanSuoMapListDiYuBar>(3)->objSelect->activeSelf()) << "the current map is the chosen one";
  EXPECT_FALSE(panel->btnChuanSong->activeSelf());
}

TEST_F(MapListPanelTest, OnlyTheTwoDifficultiesHaveRows) {
  State(1, 0, true);
  Start();
  ASSERT_TRUE(OpenList());
  EXPECT_EQ(Listed(), (std::vector<int32_t>{1, 2}));
  // Map 4 does have difficulty 2, so an empty list means the panel turned the difficulty down, not
  // that there was nothing to find.
  panel->OnSelect(2);
  RunFrames(2);
  EXPECT_TRUE(Listed().empty()) << "a third difficulty is never listed";
}

TEST_F(MapListPanelTest, NormalRowsFollowTheirTaskAndTellWhyTheyCannotBeChosen) {
  State(1, 0, true);
  Start();
  ASSERT_TRUE(OpenList());
  TanSuoMapListBar* open = BarOf<TanSuoMapListBar>(1);
  TanSuoMapListBar* locked = BarOf<TanSuoMapListBar>(2);
  ASSERT_TRUE(open && locked);
  EXPECT_EQ(open->imgIcon->color, (Engine::Color{1, 1, 1, 1})) << "task 0 and boss 0: always unlocked";
  EXPECT_EQ(locked->imgIcon->color, (Engine::Color{0, 0, 0, 1}));
  EXPECT_EQ(locked->txtProgress->text, "0") << "a map never entered";
  locked->BtnClick(locked->gameObject());
  open->BtnClick(open->gameObject());
  EXPECT_EQ(ShownTips(), (std::vector<std::string>{"完成主线任务开启", "当前已在该地图"}));
  EXPECT_FALSE(panel->btnChuanSong->activeSelf());
  model->finishedTaskIds = {500};
  locked->ShowView();
  locked->BtnClick(locked->gameObject());
  // nowSelectIndex holds a map id, not a position: map 2 sits at position 1 of the list.
  EXPECT_EQ(panel->nowSelectIndex, 2);
  EXPECT_TRUE(panel->btnChuanSong->activeSelf());
  EXPECT_TRUE(locked->objSelect->activeSelf());
  EXPECT_FALSE(open->objSelect->activeSelf());
}

TEST_F(MapListPanelTest, AHellRowWithTwoUnmetProgressConditionsShowsTwoRowsAndTwoTips) {
  model->finishedTaskIds = {kHellTask};
  // With 20, map 1 falls short of its 50; map 2 has no record at all and still counts as unmet
  // against its 30.
  State(1, 20, true);
  Start();
  ASSERT_TRUE(OpenList());
  panel->OnSelect(1);
  RunFrames(2);
  TanSuoMapListDiYuBar* hell = BarOf<TanSuoMapListDiYuBar>(3);
  ASSERT_NE(hell, nullptr);
  EXPECT_TRUE(hell->objCondition->activeSelf());
  std::vector<std::string> texts;
  // Slots not in use stay in conditionBar switched off, so they are skipped; otherwise their texts
  // would be compared too.
  for (const auto& slot : hell->conditionBar)
    if (slot->gameObject()->activeSelf()) texts.push_back(slot->txtCondition->text);
  EXPECT_EQ(texts, (std::vector<std::string>{"森林探索度50%", "雪原探索度30%"}));
  EXPECT_FALSE(hell->conditionBar[0]->objOpen->gameObject()->activeSelf());
  hell->BtnClick(hell->gameObject());
  EXPECT_EQ(ShownTips(), (std::vector<std::string>{"森林探索度达到50%后开启", "雪原探索度达到30%后开启"}));
  EXPECT_EQ(panel->nowSelectIndex, 1) << "a locked hell map is not offered";
  // Both met: the conditions go and the map can be chosen.
  model->mapVos.front()->totalJiFen = 50;
  // Map 1 is now at exactly 50 and map 2 gets its first record at exactly 30: reaching the number
  // is enough.
  State(2, 30);
  hell->ShowView();
  EXPECT_FALSE(hell->objCondition->activeSelf());
  hell->BtnClick(hell->gameObject());
  EXPECT_EQ(panel->nowSelectIndex, 3);
}

TEST_F(MapListPanelTest, AMissingRankRowCountsAsUnmetWithAnEmptyRankText) {
  maps->datapool[2].openWeiJie = 7;  // no rank table at all
  model->finishedTaskIds = {kHellTask};
  // At 100 both maps are past their 50 and 30, which leaves the rank as the one unmet condition.
  State(1, 100, true);
  State(2, 100);
  Start();
  ASSERT_TRUE(OpenList());
  panel->OnSelect(1);
  RunFrames(2);
  TanSuoMapListDiYuBar* hell = BarOf<TanSuoMapListDiYuBar>(3);
  ASSERT_NE(hell, nullptr);
  EXPECT_TRUE(hell->objCondition->activeSelf());
  EXPECT_EQ(hell->conditionBar[0]->txtCondition->text, "");
  hell->BtnClick(hell->gameObject());
  EXPECT_EQ(ShownTips(), std::vector<std::string>{"主角位阶达到 阶后开启"});
}

TEST_F(MapListPanelTest, TheRankConditionNamesItsRankAndOpensAtItsLevel) {
  auto ranks = std::make_shared<StaticZhuJueWeiJiePool>();
  StaticZhuJueWeiJieVo rank;
  // level is the number that openWeiJie refers to and the role's level is measured against; lLevel
  // and sLevel make the name, here GetWeiJie(2) followed by 3.
  rank.level = 7;
  rank.lLevel = 2;
  rank.sLevel = 3;
  ranks->datapool.push_back(rank);
  tables->staticZhuJueWeiJiePool = ranks;
  maps->datapool[2].openWeiJie = 7;
  maps->datapool[2].mapProgress1 = {};
  maps->datapool[2].mapProgress2 = {};
  model->finishedTaskIds = {kHellTask};
  State(1, 0, true);
  Start();
  ASSERT_TRUE(OpenList());
  RoleVo* role = DataPool::instance->models->roleVo.get();
  ASSERT_NE(role, nullptr);
  const std::string name = AITool::GetWeiJie(2) + "3";
  struct Case {
    int32_t level;
    bool open;
  };
  for (const Case c : {Case{6, false}, Case{7, true}, Case{8, true}}) {
    SCOPED_TRACE(c.level);
    role->level = c.level;
    panel->OnSelect(1);
    RunFrames(2);
    TanSuoMapListDiYuBar* hell = BarOf<TanSuoMapListDiYuBar>(3);
    ASSERT_NE(hell, nullptr);
    EXPECT_EQ(hell->objCondition->activeSelf(), !c.open);
    if (!c.open) {
      EXPECT_EQ(hell->conditionBar[0]->txtCondition->text, "主角位阶 " + name + "阶");
      EXPECT_TRUE(hell->conditionBar[0]->objLock->gameObject()->activeSelf());
      EXPECT_FALSE(hell->conditionBar[1]->gameObject()->activeSelf()) << "one condition, one slot";
    }
    // Toasts from the case before may still be counted, so their number is taken first and that
    // many are dropped from the front. For level 7 the level 6 tip is such a leftover; min keeps
    // erase inside the list if some have gone by then.
    const size_t earlier = ShownTips().size();
    hell->BtnClick(hell->gameObject());
    std::vector<std::string> tips = ShownTips();
    tips.erase(tips.begin(), tips.begin() + static_cast<std::ptrdiff_t>(std::min(earlier, tips.size())));
    EXPECT_EQ(tips, c.open ? std::vector<std::string>{} : std::vector<std::string>{"主角位阶达到 " + name + "阶后开启"});
    EXPECT_EQ(panel->nowSelectIndex, c.open ? 3 : 1);
    // Puts the choice back on map 1. Otherwise level 8 would find the 3 left by level 7 and pass
    // even if its click did nothing.
    EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoMapListSelect, Payload(1));
  }
}

TEST_F(MapListPanelTest, TheHellTabOpensWithItsTask) {
  State(1, 0, true);
  Start();
  ASSERT_TRUE(OpenList());
  ASSERT_GE(panel->selectGroup->selects.size(), 2u);
  EXPECT_FALSE(panel->selectGroup->selects[1]->Enable());
  panel->OnSelectDisable(1);
  EXPECT_EQ(ShownTips(), std::vector<std::string>{"完成主线击败熔岩领主后开启"});
  model->finishedTaskIds = {kHellTask};
  panel->OnMainTask();
  EXPECT_TRUE(panel->selectGroup->selects[1]->Enable());
}

TEST_F(MapListPanelTest, TwoFastTapsOnTheTeleportButtonSendOneRequest) {
  State(1, 0, true);
  int changes = 0;
  listeners.Listen(GameEventTypeDefine::StartChangeMap, [&](const Payload& id) {
    ++changes;
    EXPECT_EQ(id.AsInt(), 2);
  });
  model->finishedTaskIds = {500};
  Start();
  Connect();
  ASSERT_TRUE(OpenList());
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoMapListSelect, Payload(2));
  ASSERT_TRUE(panel->btnChuanSong->activeSelf());
  // Both taps come before another frame runs, so the panel has not gone yet and the second one
  // really reaches the handler.
  panel->BtnClick(panel->btnChuanSong.Get());
  panel->BtnClick(panel->btnChuanSong.Get());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(RequestsSoFar(), (std::vector<std::pair<int32_t, int32_t>>{{7, 2}}));
  // showChuanSongEft stays set here; closing the map loading screen is what turns it into the
  // arrival effect and clears it.
  EXPECT_TRUE(model->chuansong);
  EXPECT_TRUE(model->showChuanSongEft);
  RunFrames(3);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::TanSuoMapListPanel));
}

TEST_F(MapListPanelTest, TheMapGuideOpensTheHellTabScrolledToItsMap) {
  model->finishedTaskIds = {kHellTask};
  State(1, 0, true);
  // The replaced functions stand until the fixture's TearDown clears the registry. Guide 26 names
  // map 5 in its parameter 1, and other lookups get -1.
  VEYRUN_HOTFIX_FILL(&MuBiaoGuidePanel::GetNowGuideId, []() { return int32_t{26}; });
  VEYRUN_HOTFIX_FILL(&MuBiaoGuidePanel::GetParam, [](int32_t guide, int32_t index) {
    return guide == 26 && index == 1 ? int32_t{5} : int32_t{-1};
  });
  std::vector<int> moves;
  VEYRUN_HOTFIX_FILL(&EndlessScrollView::MoveToIndex, [&](EndlessScrollView*, int index) { moves.push_back(index); });
  Start();
  ASSERT_TRUE(OpenList());
  // The current map is a normal one, so tab 1 can come only from the guide: map 5 has difficulty
  // 1.
  EXPECT_EQ(panel->nowNanDu, 1);
  EXPECT_EQ(panel->selectGroup->nowSelect, 1);
  EXPECT_EQ(Listed(), (std::vector<int32_t>{3, 5}));
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back(), 1) << "the guide's map is the second hell row";
  EXPECT_EQ(panel->nowSpecialScollMapId, -1);
}

// Recorded from the screen's own output (VEYRUN_WRITE_GOLDENS=1): they only detect change. The
// rows' marks, texts and conditions are pinned by hand in the tests above.
TEST_F(MapListPanelTest, BothTabsMatchTheirDumps) {
  model->finishedTaskIds = {kHellTask};
  State(1, 20, true);
  State(2, 40);
  Start();
  ASSERT_TRUE(OpenList());
  ExpectDump(screen, "TanSuoMapListPanel-normal.txt");
  panel->selectGroup->BtnClick(panel->selectGroup->selects[1]->gameObject());
  RunFrames(3);
  // Stops here if the tab did not change, since a recording run would otherwise store the normal
  // list as the hell dump.
  ASSERT_EQ(panel->nowNanDu, 1);
  ExpectDump(screen, "TanSuoMapListPanel-hell.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
