// The daily dungeon list: a row per type with its lock notice or sweeps left and red dot, the tap
// into the enter screen or the rank tip, and sweep-all with its question.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/pve/daily_dungeon/DailyDungeonFixture.h"
#include "features/pve/daily_dungeon/EverydayFuBenEnterPanel.h"
#include "features/pve/daily_dungeon/EverydayFuBenListPanel.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

class EverydayFuBenListPanelTest : public DailyDungeonTest {
 protected:
  UiObject OpenList() {
    UiObject screen = Open(PANEL_ID::EverydayFuBenListPanel);
    RunFrames(3);
    return screen;
  }
  EverydayFuBenListBar* BarOf(int32_t type) const {
    auto* panel = ui->GetPanelComponentById<EverydayFuBenListPanel>(PANEL_ID::EverydayFuBenListPanel);
    EndlessScrollView* list = panel ? panel->scrollView.Get() : nullptr;
    if (list)
      for (const auto& ref : list->bars)
        if (auto* bar = dynamic_cast<EverydayFuBenListBar*>(ref.Get());
            bar && bar->gameObject()->activeSelf() && bar->type == type)
          return bar;
    return nullptr;
  }
};

TEST_F(EverydayFuBenListPanelTest, ALockedTypeShowsItsFirstRowGreyedWithTheRankNoticeAndTipsOnTap) {
  Respond1216({Record(1, 1), Record(2, 1)});
  UiObject screen = OpenList();
  ASSERT_TRUE(screen);
  EverydayFuBenListBar* locked = BarOf(2);
  ASSERT_NE(locked, nullptr);
  UiObject row(locked->gameObject());
  EXPECT_EQ(row.Find("txtName").Text(), "经验副本");
  EXPECT_TRUE(row.Find("objOpen").Active());
  EXPECT_EQ(row.Find("objOpen/txtOpen").Text(), "主角位阶达到位阶50开启");
  EXPECT_FALSE(row.Find("txtSaoDang").Active());
  EXPECT_FALSE(row.Find("redpoint").Active());
  EXPECT_EQ(locked->imgBg->color, (Engine::Color{0, 0, 0, 1}));
  EXPECT_EQ(row.Find("imgBg").SpriteName(), "jy_03");
  ui->ClearTips();
  ASSERT_TRUE(row.Click());
  RunFrames(5);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"主角位阶达到黄金5阶后开启"}));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::EverydayFuBenEnterPanel));
  // An open type opens its enter screen.
  EverydayFuBenListBar* open = BarOf(1);
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->imgBg->color, (Engine::Color{1, 1, 1, 1}));
  ASSERT_TRUE(UiObject(open->gameObject()).Click());
  ASSERT_TRUE(Shown(PANEL_ID::EverydayFuBenEnterPanel));
  RunFrames(2);
  auto* enter = ui->GetPanelComponentById<EverydayFuBenEnterPanel>(PANEL_ID::EverydayFuBenEnterPanel);
  ASSERT_NE(enter, nullptr);
  EXPECT_EQ(enter->type, 1);
}

TEST_F(EverydayFuBenListPanelTest, SweepAllCountsClearedOpenTypesAndAsksBeforeSendingOperate7) {
  struct Case {
    int32_t progress, saoDang;
    bool redDot;
    bool asks;
  };
  const Case cases[] = {
      {1, 0, true, false},  // sweeps left, nothing cleared: the dot, not counted
      {3, 3, false, true},  // cleared to level 2, no sweeps left: asked all the same
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    Respond1216({Record(1, c.progress, c.saoDang), Record(2, 3)});  // type 2 is locked
    UiObject screen = OpenList();
    ASSERT_TRUE(screen);
    EverydayFuBenListBar* bar = BarOf(1);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(UiObject(bar->gameObject()).Find("redpoint").Active(), c.redDot);
    EXPECT_EQ(UiObject(bar->gameObject()).Find("txtSaoDang").Text(), std::to_string(3 - c.saoDang) + "/3");
    ui->ClearTips();
    sends.clear();
    ASSERT_TRUE(screen.Find("btnSaoDang").Click());
    RunFrames(5);
    if (c.asks) {
      ASSERT_TRUE(ui->HasConfirmPanel());
      auto* confirm = dynamic_cast<TestConfirmPanel*>(ui->nowConfirmPanel.Get());
      ASSERT_NE(confirm, nullptr);
      EXPECT_EQ(confirm->request.desc, "是否消耗所有扫荡次数扫荡所有最高通关副本");
      EXPECT_TRUE(DungeonSends().empty());
      ui->PressConfirmOK();
      RunFrames(3);
      ASSERT_EQ(DungeonSends().size(), 1u);
      EXPECT_EQ(DungeonSends()[0].first, 7);
    } else {
      EXPECT_EQ(Tips(), (std::vector<std::string>{"当前没有可以扫荡的副本"}));
      EXPECT_FALSE(ui->HasConfirmPanel());
      EXPECT_TRUE(DungeonSends().empty());
    }
    ui->DestroyInt(PANEL_ID::EverydayFuBenListPanel);
    RunFrames(3);
  }
}

TEST_F(EverydayFuBenListPanelTest, TheListIsUnchanged) {
  Respond1216({Record(1, 2, 1)});
  UiObject screen = OpenList();
  ASSERT_TRUE(screen);
  ASSERT_NE(BarOf(1), nullptr);
  // Hand-worked: type 1 with one sweep used reads 2/3 and shows its name; type 2 has no record.
  EXPECT_EQ(UiObject(BarOf(1)->gameObject()).Find("txtSaoDang").Text(), "2/3");
  EXPECT_EQ(UiObject(BarOf(1)->gameObject()).Find("txtName").Text(), "金币副本");
  // Recorded from the screen's own output: it only detects change.
  ExpectDump(screen, "features/pve/EverydayFuBenListPanel.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
