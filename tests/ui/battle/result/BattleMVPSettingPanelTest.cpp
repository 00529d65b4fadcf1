// The MVP display setting (2037): the select-all box, the race and class filters, the rows of
// five behind the actual-MVP entry, and choosing a hero through the confirm dialog.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/widgets/SelectGroup.h"
#include "platform/store/PlayerPrefs.h"
#include "ui/battle/result/BattleFailFixture.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun::Testing {
namespace {

class BattleMVPSettingPanelTest : public BattleFailFixture {
 protected:
  // Heroes 1 … 7 of race/class 1/1, 1/2, 2/1, 2/2, 1/1, 3/1, 1/2; power falls with the index.
  void SetUp() override {
    BattleFailFixture::SetUp();
    Owned({{1, 1}, {1, 2}, {2, 1}, {2, 2}, {1, 1}, {3, 1}, {1, 2}});
    StartScreens();
  }
  BattleMVPSettingPanel* OpenSetting() {
    setting = Open(PANEL_ID::BattleMVPSettingPanel);
    auto* panel = setting.get() ? setting.get()->GetComponent<BattleMVPSettingPanel>() : nullptr;
    EXPECT_TRUE(panel && RunUntilRows(*panel));
    return panel;
  }
  // Frames until every row template is in and the rows are shown and have had their first frame.
  bool RunUntilRows(BattleMVPSettingPanel& panel) {
    const bool shown = RunUntil([&] {
      EndlessScrollView* view = panel.scrollView.Get();
      return view && view->datas.size() == panel.Rows().size() &&
             std::all_of(view->datas.begin(), view->datas.end(), [](const auto& d) { return d->barObj.Alive(); }) &&
             view->bars.size() == view->datas.size();
    });
    RunFrames(1);
    return shown;
  }
  bool Tap(const std::string& path) {
    const bool done = setting.Find(path).Click();
    RunFrames(2);
    return done;
  }
  // The indexes the rows hold, in order (-1 the actual MVP; 0 an empty place).
  static std::vector<int32_t> Shown(const BattleMVPSettingPanel& panel) {
    std::vector<int32_t> indexes;
    for (const BattleMVPSettingRow& row : panel.Rows())
      for (const auto& hero : row.heroes) indexes.push_back(hero ? hero->index : 0);
    return indexes;
  }
  // The cells of the shown rows, in order.
  static std::vector<BattleMVPSettingCell*> Cells(const BattleMVPSettingPanel& panel) {
    std::vector<BattleMVPSettingCell*> cells;
    for (const auto& bar : panel.scrollView->bars)
      if (auto* row = dynamic_cast<BattleMVPSettingBar*>(bar.Get()))
        for (const auto& cell : row->cells) cells.push_back(cell.Get());
    return cells;
  }
  BattleMVPSettingCell* CellOf(const BattleMVPSettingPanel& panel, int32_t index) {
    for (BattleMVPSettingCell* cell : Cells(panel))
      if (cell && cell->heroVo && cell->heroVo->index == index) return cell;
    return nullptr;
  }
  TestConfirmPanel* Confirm() {
    RunFrames(2);
    return ui->GetPanelComponentById<TestConfirmPanel>(kConfirmPanelId);
  }
  // The tips once they have had their frames.
  std::vector<std::string> Tips() {
    RunFrames(2);
    return ScreenTest::Tips();
  }

  UiObject setting;
};

TEST_F(BattleMVPSettingPanelTest, OpensWithTheActualMvpFirstThenTheHeroesInTheCommonOrderFiveToARow) {
  BattleMVPSettingPanel* panel = OpenSetting();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->checkAll->Selected());
  EXPECT_EQ(Shown(*panel), (std::vector<int32_t>{-1, 1, 2, 3, 4, 5, 6, 7, 0, 0}));
  // The actual-MVP entry shows its picture and no portrait, and is marked as the choice.
  BattleMVPSettingCell* mvp = CellOf(*panel, -1);
  ASSERT_TRUE(mvp);
  EXPECT_TRUE(mvp->objDefault->activeSelf());
  EXPECT_FALSE(mvp->heroIcon->gameObject()->activeSelf());
  EXPECT_TRUE(mvp->objNowSelect->activeSelf());
  BattleMVPSettingCell* first = CellOf(*panel, 1);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->objDefault->activeSelf());
  EXPECT_TRUE(first->heroIcon->gameObject()->activeSelf());
  EXPECT_FALSE(first->objNowSelect->activeSelf());
  // The short row's empty places show nothing.
  const std::vector<BattleMVPSettingCell*> cells = Cells(*panel);
  ASSERT_EQ(cells.size(), 10u);
  EXPECT_FALSE(cells[9]->heroIcon->gameObject()->activeSelf());
  EXPECT_FALSE(cells[9]->objDefault->activeSelf());
}

TEST_F(BattleMVPSettingPanelTest, TheTickedSelectAllBoxChangesNothing) {
  BattleMVPSettingPanel* panel = OpenSetting();
  ASSERT_TRUE(panel);
  const std::vector<int32_t> before = Shown(*panel);
  ASSERT_TRUE(Tap("checkAll"));
  EXPECT_TRUE(panel->checkAll->Selected());
  EXPECT_EQ(panel->nowZhongZu, -1);
  EXPECT_EQ(panel->nowZhiYe, -1);
  EXPECT_EQ(Shown(*panel), before);
}

TEST_F(BattleMVPSettingPanelTest, ARacePickKeepsTheClassAndTappingThePickedClassRemovesOnlyIt) {
  BattleMVPSettingPanel* panel = OpenSetting();
  ASSERT_TRUE(panel);
  ASSERT_TRUE(Tap("selectGroupZhiYe/btn1"));  // class 2
  EXPECT_EQ(panel->nowZhiYe, 2);
  EXPECT_FALSE(panel->checkAll->Selected());
  EXPECT_EQ(Shown(*panel), (std::vector<int32_t>{-1, 2, 4, 7, 0}));
  ASSERT_TRUE(Tap("selectGroupZhongZu/btn0"));  // race 1
  EXPECT_EQ(panel->nowZhongZu, 1);
  EXPECT_EQ(panel->nowZhiYe, 2);
  EXPECT_EQ(Shown(*panel), (std::vector<int32_t>{-1, 2, 7, 0, 0}));
  ASSERT_TRUE(Tap("selectGroupZhiYe/btn1"));  // class 2 again
  EXPECT_EQ(panel->nowZhiYe, -1);
  EXPECT_EQ(panel->selectGroupZhiYe->nowSelect, -1);
  EXPECT_EQ(panel->nowZhongZu, 1);
  EXPECT_EQ(Shown(*panel), (std::vector<int32_t>{-1, 1, 2, 5, 7}));
  // Ticking the box again clears both.
  ASSERT_TRUE(Tap("checkAll"));
  EXPECT_TRUE(panel->checkAll->Selected());
  EXPECT_EQ(panel->nowZhongZu, -1);
  EXPECT_EQ(Shown(*panel).size(), 10u);
}

TEST_F(BattleMVPSettingPanelTest, AFilterThatMatchesNoHeroLeavesOneRowWithTheActualMvpEntry) {
  BattleMVPSettingPanel* panel = OpenSetting();
  ASSERT_TRUE(panel);
  ASSERT_TRUE(Tap("selectGroupZhongZu/btn2"));  // race 3: hero 6 only
  ASSERT_TRUE(Tap("selectGroupZhiYe/btn1"));    // class 2: none of race 3
  EXPECT_EQ(Shown(*panel), (std::vector<int32_t>{-1, 0, 0, 0, 0}));
  ASSERT_TRUE(RunUntilRows(*panel));
  EXPECT_EQ(panel->scrollView->datas.size(), 1u);
  EXPECT_TRUE(CellOf(*panel, -1)->objDefault->activeSelf());
}

TEST_F(BattleMVPSettingPanelTest, TappingAHeroAsksThenStoresItAndMovesTheMark) {
  main->loginName = "acc";
  BattleMVPSettingPanel* panel = OpenSetting();
  ASSERT_TRUE(panel);
  BattleMVPSettingCell* third = CellOf(*panel, 3);
  ASSERT_TRUE(third);
  ASSERT_TRUE(UiObject(third->gameObject()).Click());
  TestConfirmPanel* confirm = Confirm();
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->request.desc, "将展示伙伴改为英雄3，是否确定修改。");
  EXPECT_EQ(confirm->request.strTitle, "提示");
  EXPECT_EQ(BattleMVPSetting::Stored(), -1);
  ASSERT_TRUE(UiObject(confirm->gameObject()).Find("BtnOK").Click());
  EXPECT_EQ(Store::PlayerPrefs::GetInt("acc_0_BattleMVPSetting", -5), 3);
  EXPECT_EQ(BattleMVPSettingPanel::nowIndex, 3);
  EXPECT_EQ(Tips(), std::vector<std::string>{"修改成功"});
  ASSERT_TRUE(RunUntilRows(*panel));
  EXPECT_TRUE(CellOf(*panel, 3)->objNowSelect->activeSelf());
  EXPECT_FALSE(CellOf(*panel, -1)->objNowSelect->activeSelf());

  // Back to the actual MVP: its own name in the question.
  ASSERT_TRUE(UiObject(CellOf(*panel, -1)->gameObject()).Click());
  confirm = Confirm();
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->request.desc, "将展示伙伴改为战斗实际 MVP，是否确定修改。");
  ASSERT_TRUE(UiObject(confirm->gameObject()).Find("BtnCancel").Click());
  RunFrames(2);
  EXPECT_EQ(BattleMVPSetting::Stored(), 3);
}

TEST_F(BattleMVPSettingPanelTest, TappingTheCurrentChoiceAsksNothing) {
  BattleMVPSetting::Store(2);
  BattleMVPSettingPanel* panel = OpenSetting();
  ASSERT_TRUE(panel);
  EXPECT_EQ(BattleMVPSettingPanel::nowIndex, 2);
  BattleMVPSettingCell* chosen = CellOf(*panel, 2);
  ASSERT_TRUE(chosen);
  EXPECT_TRUE(chosen->objNowSelect->activeSelf());
  ASSERT_TRUE(UiObject(chosen->gameObject()).Click());
  EXPECT_EQ(Confirm(), nullptr);
  // An empty place asks nothing either.
  ASSERT_TRUE(UiObject(Cells(*panel)[9]->gameObject()).Click());
  EXPECT_EQ(Confirm(), nullptr);
}

}  // namespace
}  // namespace Veyrun::Testing
