// The dungeon list and difficulty screens: difficulties listed up to the first locked one, the
// initial type's scroll and pointer, the group toggle, the stamina check, and the win reported
// by the row that started the fight whichever screens are open.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "battle/core/BattleEndReport.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/economy/bag/JumpGuidePanel.h"
#include "features/pve/daily_dungeon/DailyDungeonFixture.h"
#include "features/pve/daily_dungeon/FuBenPanel.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

// Feeds the list a small dungeon table and reads back what it shows. Rows gives the list's data in
// order, DifficultyBar finds the bar on screen for one row, and DungeonWins picks the win reports
// out of the recorded sends. A fight is followed from a tap on a bar's button, through the
// recorded battle start, to a battle result raised by RaiseWin.
class FuBenPanelTest : public DailyDungeonTest {
 protected:
  void SetUp() override {
    DailyDungeonTest::SetUp();
    // id,type,levelName,battleId,drops,needLevel,tili,level,icon; type 2 is listed first.
    tables->staticFuBenPool = Table<StaticFuBenPool>("Config/FuBen (dungeons)",
                                                     "21,2,山谷,9001,3|1|5,1,5,1,sg\r\n"
                                                     "11,1,森林,9001,3|1|10,10,10,1,sl\r\n"
                                                     "12,1,森林,9002,3|1|20,20,10,2,sl\r\n"
                                                     "13,1,森林,9001,3|1|30,30,10,3,sl\r\n");
  }
  // The initial type is handed over in the creation callback, before the first wait for the
  // screen. Zero leaves InitType uncalled, and the list then opens with its groups collapsed.
  UiObject OpenList(int32_t initType = 0) {
    ui->CreateAsync(PANEL_ID::FuBenPanel, [initType](Engine::GameObject* go) {
      if (auto* p = go ? go->GetComponent<FuBenPanel>() : nullptr; p && initType != 0) p->InitType(initType);
    });
    UiObject screen = Shown(PANEL_ID::FuBenPanel);
    RunFrames(5);
    return screen;
  }
  FuBenPanel* Panel() const { return ui->GetPanelComponentById<FuBenPanel>(PANEL_ID::FuBenPanel); }
  // The rows listed, in order: "g<type>" for a group, "d<id>" or "d<id>x" (locked) for a difficulty.
  static std::vector<std::string> Rows(EndlessScrollView* list) {
    std::vector<std::string> out;
    if (!list) return out;
    // Reads the data and not the bars, so rows scrolled out of view are included. The payload's
    // type tells a group from a difficulty, and a group must hold at least one row because its
    // type is read from the first.
    for (const auto& record : list->datas) {
      if (const auto* g = record->data.As<FuBenBar::Data>())
        out.push_back("g" + std::to_string(g->rows.front().type));
      else if (const auto* d = record->data.As<std::shared_ptr<const StaticFuBenVo>>())
        out.push_back("d" + std::to_string((*d)->id));
    }
    return out;
  }
  // Skips inactive bars, even one that still holds the wanted row. Gives null when no active bar
  // shows the row.
  FuBenDifficultyBar* DifficultyBar(EndlessScrollView* list, int32_t id) const {
    if (list)
      for (const auto& ref : list->bars)
        if (auto* bar = dynamic_cast<FuBenDifficultyBar*>(ref.Get());
            bar && bar->gameObject()->activeSelf() && bar->staticFuBenVo && bar->staticFuBenVo->id == id)
          return bar;
    return nullptr;
  }
  // Daily dungeon requests share packet 243 but carry an "operate" field; a win report from this
  // list has none. A packet without an id counts as -1, so it fails the comparison instead of
  // vanishing.
  std::vector<int32_t> DungeonWins() const {
    std::vector<int32_t> out;
    for (const Sent& s : sends)
      if (s.packet.value("pktId", 0) == 243 && !s.packet.contains("operate")) out.push_back(s.packet.value("id", -1));
    return out;
  }
  // Ends a battle as a win, jieJuType 1. The report is wrapped as a pointer to const because the
  // payload keeps the type it was given.
  static void RaiseWin() {
    auto report = std::make_shared<BattleEndReport>();
    report->jieJuType = 1;
    report->seed = 11;
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult,
                                      Payload::Of(std::shared_ptr<const BattleEndReport>(report)));
  }
};

TEST_F(FuBenPanelTest, AnInitialTypeListsUpToTheFirstLockedDifficultyScrollsTwoAboveAndPoints) {
  UiObject screen = OpenList(1);
  ASSERT_TRUE(screen);
  FuBenPanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Rows(panel->scrollView.Get()), (std::vector<std::string>{"g2", "g1", "d11", "d12", "d13"}));
  // Counted from 0 in the rows above: g2, g1, d11, d12, so row 12 has index 3. The scroll goes to
  // 3 - 2 = 1, which keeps two rows visible above it.
  EXPECT_EQ(panel->scrollIndex, 3);  // difficulty 2, the last unlocked
  EXPECT_EQ(panel->scrollView->asyncIndex, 1);
  EXPECT_TRUE(panel->inited);
  FuBenDifficultyBar* locked = DifficultyBar(panel->scrollView.Get(), 13);
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(locked->objClose->activeSelf());
  // The tip takes its 30 from the row's needed level and its 3 from the row's own level.
  EXPECT_EQ(locked->txtOpen->text, "主角位阶达到位阶30开启第3关");
  ASSERT_TRUE(Shown(PANEL_ID::JumpGuidePanel));
  auto* guide = ui->GetPanelComponentById<JumpGuidePanel>(PANEL_ID::JumpGuidePanel);
  FuBenDifficultyBar* target = DifficultyBar(panel->scrollView.Get(), 12);
  ASSERT_NE(guide, nullptr);
  ASSERT_NE(target, nullptr);
  // The pointer aims at the fight button of the last open difficulty, not at the locked row below
  // it.
  EXPECT_EQ(guide->position, target->btnBattle->transform()->position());
}

TEST_F(FuBenPanelTest, TappingAGroupTwiceLeavesItCollapsed) {
  UiObject screen = OpenList();
  ASSERT_TRUE(screen);
  EndlessScrollView* list = Panel()->scrollView.Get();
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"g2", "g1"}));
  // The argument is the dungeon type, not a row index. The difficulties unfold directly under
  // their own group.
  Panel()->OnClickBar(2);
  RunFrames(3);
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"g2", "d21", "g1"}));
  Panel()->OnClickBar(2);
  RunFrames(3);
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"g2", "g1"}));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::JumpGuidePanel));
}

TEST_F(FuBenPanelTest, StaminaEqualToTheCostStartsOneLessTipsAndTheRowReportsItsOwnWin) {
  struct Case {
    int32_t tili;
    bool starts;
  };
  OpenList(1);
  // The case that starts a fight comes last on purpose: fights is cleared on each pass, and the
  // checks after the loop need its one entry.
  for (const Case& c : {Case{9, false}, Case{10, true}}) {
    SCOPED_TRACE(c.tili);
    Role().tili = c.tili;
    fights.clear();
    ui->ClearTips();
    // Looked up again on each pass, so no bar is kept across a change in the list.
    FuBenDifficultyBar* bar = DifficultyBar(Panel()->scrollView.Get(), 12);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(UiObject(bar->btnBattle.Get()).Click());
    RunFrames(3);
    EXPECT_EQ(fights.size(), c.starts ? 1u : 0u);
    if (!c.starts) {
      EXPECT_EQ(Tips(), (std::vector<std::string>{"体力不足。"}));
    }
  }
  ASSERT_EQ(fights.size(), 1u);
  EXPECT_EQ(fights[0].battleId, 9002);
  // The list closes during the fight: the win still goes, once.
  ui->DestroyInt(PANEL_ID::FuBenPanel);
  RunFrames(3);
  // Raised twice with the list already gone. One report shows that the row's listener outlives its
  // screen and answers a single result.
  RaiseWin();
  RaiseWin();
  RunFrames(2);
  EXPECT_EQ(DungeonWins(), (std::vector<int32_t>{12}));
}

TEST_F(FuBenPanelTest, TheDifficultyScreenListsOneGroupAndItsFightsAreReported) {
  ui->CreateAsync(PANEL_ID::FuBenDifficultyPanel, [this](Engine::GameObject* go) {
    // The callback's object may be null, so it is checked before its component is asked for. This
    // screen gets the rows of one type directly, which is why no group row appears among them.
    if (auto* p = go ? go->GetComponent<FuBenDifficultyPanel>() : nullptr)
      p->Create(*tables->staticFuBenPool->GetStaticDataVoByType(1));
  });
  UiObject screen = Shown(PANEL_ID::FuBenDifficultyPanel);
  ASSERT_TRUE(screen);
  RunFrames(5);
  auto* panel = ui->GetPanelComponentById<FuBenDifficultyPanel>(PANEL_ID::FuBenDifficultyPanel);
  EXPECT_EQ(screen.Find("txtName").Text(), "森林");
  EXPECT_EQ(Rows(panel->scrollView.Get()), (std::vector<std::string>{"d11", "d12", "d13"}));
  FuBenDifficultyBar* bar = DifficultyBar(panel->scrollView.Get(), 11);
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(UiObject(bar->btnBattle.Get()).Click());
  RunFrames(2);
  // The list screen was never opened in this test, so the report cannot have come from there.
  RaiseWin();
  RunFrames(2);
  EXPECT_EQ(DungeonWins(), (std::vector<int32_t>{11}));
}

}  // namespace
}  // namespace Veyrun::Testing
