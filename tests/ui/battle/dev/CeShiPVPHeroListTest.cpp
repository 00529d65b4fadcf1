// The test bench's all-hero list (sort, filters, rows of five, cells, scroll position) and the
// dormant level picker with its rows and enemy cells.

#include <gtest/gtest.h>

#if VEYRUN_DEV_TOOLS

#include <memory>
#include <string>
#include <vector>

#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/dev/BenchScreens.h"
#include "ui/battle/dev/CeShiPVESelectPanel.h"
#include "ui/battle/dev/CeShiPVPHeroList.h"
#include "ui/battle/dev/CeShiPVPPanel.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun::Testing {
namespace {

// Builds hero tables from short specs, shows the hero list over them, and checks order, filters,
// cells and scrolling; the later tests cover the level picker, its rows and the enemy cells.
// Heroes has to run before MakeList, because the list copies the table once when it first shows.
// Shown reads the list's row data directly, while checks on cells wait until the scroll view has
// built its bars. Tap clicks a control below the list and runs a frame so that the filters take
// effect.
struct HeroSpec {
  int32_t id;
  int32_t color;
  int32_t zhongzu;
  int32_t duty;
};

class CeShiPVPHeroListTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // A pool is created only when none is installed, and the pointer keeps it alive for the test.
    if (!StaticDataPool::instance) ownTables = std::make_unique<StaticDataPool>();
    // New empty tables, so a test sees just the heroes and enemies it adds.
    StaticDataPool::instance->staticHeroPool = std::make_shared<StaticHeroPool>();
    StaticDataPool::instance->staticEnemyShuXingPool = std::make_shared<StaticEnemyShuXingPool>();
    BenchScreens::InstallList(screens);
    UsePrefab(CeShiPVPHeroBar::kPrefabPath);
    UsePrefab(CeShiPVEHeroBar::kPrefabPath);
    UsePrefab(PathOf(PANEL_ID::CeShiPVESelectPanel));
    StartAssets(false);
    CreateManager();
  }
  // The tables are dropped from the pool even when the pool outlives this test.
  void TearDown() override {
    StaticDataPool::instance->staticHeroPool.reset();
    StaticDataPool::instance->staticEnemyShuXingPool.reset();
    ScreenTest::TearDown();
    screens.End();
  }

  // Rows of the hero table, in table order (before the list first shows).
  void Heroes(const std::vector<HeroSpec>& specs) {
    for (const HeroSpec& s : specs) {
      StaticHeroVo row;
      row.id = s.id, row.color = s.color, row.zhongzu = s.zhongzu, row.duty = s.duty;
      // The cell shows this short name, for example "h7" for id 7.
      row.shotName = "h" + std::to_string(s.id);
      row.icon = "icon" + std::to_string(s.id) + "_big";
      StaticDataPool::instance->staticHeroPool->datapool.push_back(row);
    }
  }
  // Eleven heroes: ids 1 to 11, quality 4 for odd ids and 5 for even ones, race id mod 2, duty 1
  // for ids up to 6 and 2 above.
  void Eleven() {
    std::vector<HeroSpec> specs;
    for (int32_t id = 1; id <= 11; ++id) specs.push_back({id, id % 2 ? 4 : 5, id % 2, id <= 6 ? 1 : 2});
    Heroes(specs);
  }
  CeShiPVPHeroList& MakeList(int32_t limit = -1) {
    // Built straight from the list's description under the center node, without opening a panel.
    Engine::GameObject* go = Prefab::Build::Tree("ceShiPVPHeroList", CeShiPVPHeroList::Describe(), ui->center.Get());
    CeShiPVPHeroList* made = go ? go->GetComponent<CeShiPVPHeroList>() : nullptr;
    EXPECT_NE(made, nullptr);
    // The limit goes in before the first frame, which is when the list takes it up. -1 means no
    // lock; 0 is a real race.
    made->limitZhongZu = limit;
    list = made;
    RunFrames(1);
    return *made;
  }
  // The ids the list shows, in order.
  std::vector<int32_t> Shown() const {
    // Flattens the rows and skips the empty slots that fill up the last one. It needs no built
    // bars, so it works before the row prefab is there.
    std::vector<int32_t> ids;
    for (const CeShiPVPHeroRow& row : list->Rows())
      for (const auto& hero : row.heroes)
        if (hero) ids.push_back(hero->id);
    return ids;
  }
  bool Tap(const std::string& path) {
    const bool done = UiObject(list->gameObject()).Find(path).Click();
    // The frame lets the click's effect reach the list before the caller looks at it.
    RunFrames(1);
    return done;
  }
  // Waits for the exact row count and at least one built bar. A test that needs a particular bar
  // has to wait for that one as well.
  bool RunUntilRows(size_t rows) {
    return RunUntil([&] {
      EndlessScrollView* view = list->scrollView.Get();
      return view && view->datas.size() == rows && !view->bars.empty();
    });
  }

  std::unique_ptr<StaticDataPool> ownTables;
  InstallScope screens;
  CeShiPVPHeroList* list = nullptr;
};

TEST_F(CeShiPVPHeroListTest, QualityFiveComesFirstThenHigherIdsAndElevenHeroesGiveRowsOfFiveFiveAndOne) {
  Eleven();
  MakeList();
  ASSERT_TRUE(RunUntilRows(3));
  // The even ids have quality 5 and come first, from 10 down to 2; the odd ids with quality 4
  // follow from 11 down to 1.
  EXPECT_EQ(Shown(), (std::vector<int32_t>{10, 8, 6, 4, 2, 11, 9, 7, 5, 3, 1}));
  const std::vector<CeShiPVPHeroRow> rows = list->Rows();
  ASSERT_EQ(rows.size(), 3u);
  for (size_t r = 0; r < 3; ++r)
    for (int k = 0; k < 5; ++k) EXPECT_EQ(rows[r].heroes[k] != nullptr, r < 2 || k == 0) << r << " " << k;
  EndlessScrollView& view = *list->scrollView.Get();
  // RunUntilRows is content with one bar, so the third is awaited on its own.
  ASSERT_TRUE(RunUntil([&] { return view.GetBar(2) != nullptr; }));
  UiObject last(view.GetBar(2)->gameObject());
  EXPECT_TRUE(last.Find("cell0").Active());
  for (const char* cell : {"cell1", "cell2", "cell3", "cell4"}) EXPECT_FALSE(last.Find(cell).Active()) << cell;
  EXPECT_EQ(view.datas[0]->path, "UI/CeShiPVPPanel/CeShiPVPHeroBar");
  // Recorded from this code's output: it only detects a change of the list's layout; the worked
  // values are the checks above.
  ExpectDump(UiObject(list->gameObject()), "CeShiPVPHeroList-eleven.txt");
}

TEST_F(CeShiPVPHeroListTest, SortIsOnlyAppliedWhenAsked) {
  Heroes({{1, 3, 0, 1}, {2, 5, 0, 1}, {3, 4, 0, 1}});
  CeShiPVPHeroList& made = MakeList();
  // Hero 2 leads with quality 5; hero 3 then precedes hero 1 on both quality and id.
  EXPECT_EQ(Shown(), (std::vector<int32_t>{2, 3, 1}));
  // A list the bench has not sorted keeps the order it holds.
  std::swap(made.heroList[0], made.heroList[2]);
  made.UpdateView(false);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{1, 3, 2}));
  made.UpdateView(true);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{2, 3, 1}));
  // The updates work on the list already held. Copying the table again would give six or nine
  // entries.
  EXPECT_EQ(made.heroList.size(), 3u) << "the table is copied once";
}

TEST_F(CeShiPVPHeroListTest, RaceAndDutyFiltersTheSecondDutyTapShowsAllAndTheBoxClearsBoth) {
  Eleven();
  CeShiPVPHeroList& made = MakeList();
  EXPECT_TRUE(made.checkAll->Selected());
  EXPECT_EQ(Shown().size(), 11u);
  // A filter clears the box that stands for all heroes.
  ASSERT_TRUE(Tap("selectGroupZhongZu/btn1"));  // race 1: the odd ids
  EXPECT_FALSE(made.checkAll->Selected());
  EXPECT_EQ(Shown(), (std::vector<int32_t>{11, 9, 7, 5, 3, 1}));
  // The filters combine: of the odd ids, those above 6 are 11, 9 and 7.
  ASSERT_TRUE(Tap("selectGroupZhiYe/btn2"));  // duty 2: ids above 6
  EXPECT_EQ(Shown(), (std::vector<int32_t>{11, 9, 7}));
  ASSERT_TRUE(Tap("selectGroupZhiYe/btn2"));  // the same duty again: every duty
  // -1 stands for no filter, and the button group's own selection has to follow it.
  EXPECT_EQ(made.nowZhiYe, -1);
  EXPECT_EQ(made.selectGroupZhiYe->nowSelect, -1);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{11, 9, 7, 5, 3, 1}));
  // Sets a duty again, so that the box has two filters to clear.
  ASSERT_TRUE(Tap("selectGroupZhiYe/btn1"));
  ASSERT_TRUE(Tap("checkAll"));  // ticked again: both filters go
  EXPECT_TRUE(made.checkAll->Selected());
  EXPECT_EQ(made.nowZhongZu, -1);
  EXPECT_EQ(made.nowZhiYe, -1);
  EXPECT_EQ(made.selectGroupZhongZu->nowSelect, -1);
  EXPECT_EQ(Shown().size(), 11u);
  ASSERT_TRUE(Tap("checkAll"));  // the ticked box cannot be cleared
  EXPECT_TRUE(made.checkAll->Selected());
  EXPECT_EQ(Shown().size(), 11u);
}

TEST_F(CeShiPVPHeroListTest, ARaceLockDisablesTheBoxAndTheOtherRaces) {
  Eleven();
  // Race 0 is locked, which leaves the even ids.
  CeShiPVPHeroList& made = MakeList(0);
  EXPECT_FALSE(made.checkAll->Enable());
  EXPECT_FALSE(made.checkAll->Selected());
  // The index of a button in this group is the race it selects, so just index 0 stays enabled.
  for (const auto& ref : made.selectGroupZhongZu->selects) EXPECT_EQ(ref->Enable(), ref->index == 0) << ref->index;
  EXPECT_EQ(made.nowZhongZu, 0);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{10, 8, 6, 4, 2}));
}

TEST_F(CeShiPVPHeroListTest, ACellShowsItsShortNameInItsQualityColourAndReportsItsRow) {
  Heroes({{7, 5, 1, 3}});
  MakeList();
  ASSERT_TRUE(RunUntilRows(1));
  EndlessScrollView& view = *list->scrollView.Get();
  ASSERT_TRUE(RunUntil([&] { return view.GetBar(0) != nullptr; }));
  auto* bar = static_cast<CeShiPVPHeroBar*>(view.GetBar(0));
  CeShiPVPHeroCell& cell = *bar->cell0.Get();
  EXPECT_EQ(cell.txtName->text, "h7");
  EXPECT_EQ(cell.txtName->color, AITool::GetRareColorLight(5));
  // The cell reports to its callback; without a bench open the list's own callback does nothing.
  ASSERT_TRUE(UiObject(cell.gameObject()).Click());
  std::vector<int32_t> got;
  // Gives the cell the same hero with a recording callback. The payload has to be asked for by its
  // exact type, a shared pointer to a const row; a mismatch would record -1.
  cell.Create(cell.staticHeroVo, CallBackFunctionWithObject::Named(nullptr, "test-cell", [&](const Payload& p) {
                const auto* row = p.As<std::shared_ptr<const StaticHeroVo>>();
                got.push_back(row && *row ? (*row)->id : -1);
              }));
  ASSERT_TRUE(UiObject(cell.gameObject()).Click());
  EXPECT_EQ(got, (std::vector<int32_t>{7}));
  // An empty cell is hidden and reports nothing.
  cell.Create(nullptr, cell.callBack);
  EXPECT_FALSE(cell.gameObject()->activeSelf());
  // Calls the handler directly, past the hidden object.
  cell.BtnClick(cell.gameObject());
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(CeShiPVPHeroListTest, ARebuildKeepsTheScrollPosition) {
  std::vector<HeroSpec> specs;
  for (int32_t id = 1; id <= 40; ++id) specs.push_back({id, 4, 0, 1});
  Heroes(specs);
  CeShiPVPHeroList& made = MakeList();
  // 40 heroes in rows of five make 8 rows, enough to scroll.
  ASSERT_TRUE(RunUntilRows(8));
  EndlessScrollView& view = *made.scrollView.Get();
  view.MoveToIndexSync(5);
  RunFrames(1);
  const Engine::Vector2 before = view.panel->clipOffset();
  // Without a real scroll the comparison below would hold for a list that jumps back to its start.
  ASSERT_NE(before.y, 0);
  made.UpdateView(true);
  RunFrames(2);
  EXPECT_EQ(view.panel->clipOffset().y, before.y);
}

TEST_F(CeShiPVPHeroListTest, ALevelRowShowsItsTemplateAndHandsItsId) {
  // Nothing of the picker fills its list: an empty hero list's scroll view holds the rows.
  EndlessScrollView* view = MakeList().scrollView.Get();
  StaticBattleEnemyVo level;
  level.tempLateId = 500007;
  level.nianYaLv = 3;
  level.nianYaXiShu = 1.5f;
  level.zhanli = 12000;
  std::vector<int64_t> got;
  // The row hands its template id as a 64-bit integer; another payload type would record -1.
  CeShiPVERow row{level, CallBackFunctionWithObject::Named(nullptr, "test-level", [&](const Payload& p) {
                    got.push_back(p.As<int64_t>() ? *p.As<int64_t>() : -1);
                  })};
  view->AddChild(CeShiPVEHeroBar::kPrefabPath, Payload::Of(row));
  // A default row has no level in it, which the second half of the test relies on.
  view->AddChild(CeShiPVEHeroBar::kPrefabPath, Payload::Of(CeShiPVERow{}));
  view->MoveToOffset({});
  ASSERT_TRUE(RunUntil([&] { return view->GetBar(0) && view->GetBar(1); }));
  // Clicking before this frame would find no handler on the rows.
  RunFrames(1);  // the rows' first frame binds their clicks
  auto* bar = static_cast<CeShiPVEHeroBar*>(view->GetBar(0));
  // The level has no name set, so the text ends after the label.
  EXPECT_EQ(bar->txtName->text, "关卡id: 500007  关卡名称: ");
  EXPECT_EQ(bar->txtDesc->text, "碾压等级: 3 碾压系数: 1.5 战斗力: 12000");
  ASSERT_TRUE(UiObject(bar->gameObject()).Click());
  EXPECT_EQ(got, (std::vector<int64_t>{500007}));
  auto* empty = static_cast<CeShiPVEHeroBar*>(view->GetBar(1));
  EXPECT_EQ(empty->txtName->text, "");
  ASSERT_TRUE(UiObject(empty->gameObject()).Click());
  EXPECT_EQ(got.size(), 1u) << "a row without a template hands nothing";
}

TEST_F(CeShiPVPHeroListTest, TheLevelPickerOpensDormant) {
  UiObject picker = Open(PANEL_ID::CeShiPVESelectPanel);
  ASSERT_TRUE(picker);
  auto* panel = picker.get()->GetComponent<CeShiPVESelectPanel>();
  // The click lands on the button, but nowType keeps its starting 0.
  ASSERT_TRUE(picker.Find("selectGroupType/btn1").Click());
  RunFrames(1);
  EXPECT_EQ(panel->nowType, 0) << "no handler joins the type group";
  EXPECT_TRUE(panel->scrollView->datas.empty());
  // Called directly, the handler stores the type and still adds no rows.
  panel->OnSelectType(1);
  EXPECT_EQ(panel->nowType, 1);
  EXPECT_TRUE(panel->scrollView->datas.empty());
  // Recorded from this code's output: it only detects a change of the picker's layout.
  ExpectDump(picker, "CeShiPVESelectPanel.txt");
}

TEST_F(CeShiPVPHeroListTest, AnEnemyCellSitsLikeAGridCellAndShowsOnlyEnemiesWithARow) {
  StaticEnemyShuXingVo wolf;
  wolf.id = 2002;
  wolf.name = "狼";
  wolf.icon = "wolf_1";
  StaticDataPool::instance->staticEnemyShuXingPool->datapool.push_back(wolf);
  Engine::GameObject* go = Prefab::Build::Tree("CeShiPveItem", CeShiPveItem::Describe(), ui->center.Get());
  ASSERT_NE(go, nullptr);
  CeShiPveItem& item = *go->GetComponent<CeShiPveItem>();
  // -1 marks a cell that has not been given a position.
  EXPECT_EQ(item.posId, -1);
  item.Create(12);
  EXPECT_EQ(go->transform()->localPosition(), (Engine::Vector3{0, -100, 0}));
  // Create places the cell and leaves the icon hidden until an enemy is shown.
  EXPECT_FALSE(item.imgIcon->gameObject()->activeSelf());
  EnemyBuZhenVo entry;
  entry.posId = 12;
  entry.enemyHeroId = 2002;
  // The cell looks enemyHeroId up in the enemy table, and name and icon come from the row it
  // finds.
  item.ShowView(&entry);
  EXPECT_EQ(item.nowTemplateID, 2002);
  EXPECT_EQ(item.txtHeroName->text, "狼");
  EXPECT_TRUE(item.imgIcon->gameObject()->activeSelf());
  entry.enemyHeroId = 9999;
  item.ShowView(&entry);
  // An id without a row puts the template back to -1 and clears what the wolf left behind.
  EXPECT_EQ(item.nowTemplateID, -1);
  EXPECT_EQ(item.txtHeroName->text, "");
  EXPECT_FALSE(item.imgIcon->gameObject()->activeSelf());
  ASSERT_TRUE(item.enemybzVo.has_value()) << "the entry is still held";
  EXPECT_EQ(item.enemybzVo->enemyHeroId, 9999);
  // A null entry is what makes the cell let go of the one it holds.
  item.ShowView(nullptr);
  EXPECT_FALSE(item.enemybzVo.has_value());
}

}  // namespace
}  // namespace Veyrun::Testing

#endif
