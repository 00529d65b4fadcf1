// The hero roster: rows of three, the filters, the sort at start, the guide orderings, the cells'
// frames, marks and dots, and the tap that opens the detail screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/widgets/SelectGroup.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/SelfCheckBox.h"
#include "ui/hero/HeroDisplay.h"
#include "ui/hero/HeroScreensFixture.h"

namespace Veyrun::Testing {
namespace {

// Exercises the roster screen through the panel the UI system opens, from stocked heroes to drawn
// cells. A test adds heroes with Own, names the lineup with Formation, calls Start and then
// OpenRoster, which stores the screen in the shared roster handle. Order reads the sorted and
// filtered result from the panel's rows, while CellOf searches the cells under that handle, so it
// needs an opened roster. Taps, changed hero fields and raised replies then drive the panel, and
// the tests compare its rows, sprites and dots.
class HeroListPanelTest : public HeroScreensTest {
 protected:
  // Returns null after a failed expectation, because a fatal gtest assertion cannot be used in a
  // function that returns a value. Each caller therefore asserts on the pointer before using it.
  HeroListPanel* OpenRoster() {
    roster = Open(PANEL_ID::HeroListPanel);
    auto* panel = roster ? roster.get()->GetComponent<HeroListPanel>() : nullptr;
    EXPECT_NE(panel, nullptr);
    RunFrames(5);
    return panel;
  }
  // The heroes of the rows, in slot order, empty slots left out.
  static std::vector<int32_t> Order(const HeroListPanel* panel) {
    std::vector<int32_t> indexes;
    // Reads the panel's row data and not the cells, so heroes count even when the list has made no
    // cell for them.
    for (const HeroListRow& row : panel->rows())
      for (const std::shared_ptr<HeroVo>& hero : row)
        if (hero) indexes.push_back(hero->index);
    return indexes;
  }
  // Dereferences every entry without a null check, so it suits nowList but not the rows, whose
  // last one may have empty slots.
  static std::vector<int32_t> Indexes(const std::vector<std::shared_ptr<HeroVo>>& list) {
    std::vector<int32_t> out;
    for (const auto& h : list) out.push_back(h->index);
    return out;
  }
  // The cell that shows the hero, among the rows the list made.
  HeroListCell* CellOf(int32_t index) {
    // A cell can exist without a hero, hence the check on heroVo before its index is read. The
    // first match wins, and a hero without a cell gives null.
    for (HeroListCell* cell : roster.get()->GetComponentsInChildren<HeroListCell>(true))
      if (cell->heroVo && cell->heroVo->index == index) return cell;
    return nullptr;
  }

  // Replaced at each OpenRoster. After the panel is destroyed it must be opened again before
  // CellOf or Find is used.
  UiObject roster;
};

TEST_F(HeroListPanelTest, NoHeroesShowFourEmptyRowsAndThirteenShowFive) {
  Start();
  HeroListPanel* panel = OpenRoster();
  ASSERT_NE(panel, nullptr);
  // Four rows are the minimum, kept even when there is nothing to show.
  EXPECT_EQ(panel->rows().size(), 4u);
  EXPECT_TRUE(Order(panel).empty());
  for (int32_t i = 1; i <= 13; ++i) Own(i, 111);
  // The first panel is taken down and given frames to go, so that the second OpenRoster builds its
  // rows from the thirteen heroes.
  ui->Destroy(PANEL_ID::HeroListPanel);
  RunFrames(60);
  panel = OpenRoster();
  ASSERT_EQ(panel->rows().size(), 5u);
  // Thirteen heroes fill four rows of three, which is twelve, and leave one for slot 0 of the
  // fifth row. The other two slots stay null.
  EXPECT_TRUE(panel->rows()[4][0]);
  EXPECT_FALSE(panel->rows()[4][1]);
  EXPECT_FALSE(panel->rows()[4][2]);
  // The scroll view gets one entry per row, not one per hero.
  EXPECT_EQ(panel->scrollView.Get()->datas.size(), 5u);
}

TEST_F(HeroListPanelTest, StartSortsFormationFirstThenPowerGuardianStarAndIndex) {
  Own(1, 111, 500);
  Own(2, 112, 900);
  auto guard = Own(3, 113, 500);
  guard->shouhuxing = 2;
  Own(4, 114, 500);
  Own(5, 115, 100);
  Formation({5});
  Start();
  HeroListPanel* panel = OpenRoster();
  ASSERT_NE(panel, nullptr);
  // Hero 5 leads through the formation despite its power of 100, then hero 2 with 900. Heroes 1, 3
  // and 4 tie at 500: 3 goes ahead with shouhuxing 2, and 4 precedes 1 because the higher index
  // wins the last tie.
  const std::vector<int32_t> expected = {5, 2, 3, 4, 1};
  EXPECT_EQ(Indexes(HeroListPanel::nowList), expected);
  EXPECT_EQ(Order(panel), expected);
  // The list holds the model's own objects.
  EXPECT_EQ(HeroListPanel::nowList[1].get(), models->heroModel->heros[1].get());
}

TEST_F(HeroListPanelTest, ClassTappedTwiceClearsThatFilterAndLeavesTheBoxUnticked) {
  Own(1, 114);  // class 4, race 0
  Own(2, 111);  // class 1, race 1
  Own(3, 124);  // colour 2, class 4
  Start();
  HeroListPanel* panel = OpenRoster();
  ASSERT_NE(panel, nullptr);
  // The number in the button's name is not the filter value: btn3 sets nowZhiYe to 4.
  UiObject classFour = roster.Find("selectGroupZhiYe/btn3");  // index 4
  ASSERT_TRUE(classFour.Click());
  RunFrames(2);
  EXPECT_EQ(panel->nowZhiYe, 4);
  EXPECT_FALSE(panel->checkAll.Get()->Selected());
  std::vector<int32_t> shown = Order(panel);
  // Sorted by index so that the check covers which heroes pass the filter and does not depend on
  // the roster's order.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<int32_t>{1, 3}));
  ASSERT_TRUE(classFour.Click());
  RunFrames(2);
  EXPECT_EQ(panel->nowZhiYe, -1);
  // With both filters back at -1 all three heroes return, yet the box is not ticked again. Only a
  // tap on the box itself does that, as the next test shows.
  EXPECT_FALSE(panel->checkAll.Get()->Selected());
  EXPECT_EQ(Order(panel).size(), 3u);
}

TEST_F(HeroListPanelTest, RaceFilterAndTheTickedBoxTappedChangesNothing) {
  Own(1, 111);  // race 1
  Own(2, 112);  // race 2
  Own(3, 115);  // race 1
  Start();
  HeroListPanel* panel = OpenRoster();
  ASSERT_NE(panel, nullptr);
  UiObject box = roster.Find("checkAll");
  // The box starts ticked because no filter is set, so this tap hits it in its ticked state and
  // must leave both the tick and the rows alone.
  ASSERT_TRUE(box.Click());
  RunFrames(2);
  EXPECT_TRUE(panel->checkAll.Get()->Selected()) << "the box cannot be unticked by hand";
  EXPECT_EQ(Order(panel).size(), 3u);
  ASSERT_TRUE(roster.Find("selectGroupZhongZu/btn1").Click());
  RunFrames(2);
  EXPECT_EQ(panel->nowZhongZu, 1);
  EXPECT_FALSE(panel->checkAll.Get()->Selected());
  std::vector<int32_t> shown = Order(panel);
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<int32_t>{1, 3}));
  ASSERT_TRUE(box.Click());  // ticking it clears both filters
  RunFrames(2);
  EXPECT_EQ(panel->nowZhongZu, -1);
  EXPECT_EQ(Order(panel).size(), 3u);
}

TEST_F(HeroListPanelTest, GoalGuideArmourOrderingPutsFormationAndUnfinishedFirst) {
  // Goal guide 20 with target armour level 30.
  HeroScreenFactsSeam::standIn().goalGuideId = 20;
  // The key pairs the goal guide with a parameter number, and the value 30 is what the panel later
  // holds as specialLevel.
  HeroScreenFactsSeam::standIn().params[{20, 1}] = 30;
  Own(1, 111, 900)->yifuLevel = 30;  // in formation, done
  Own(2, 112, 100)->yifuLevel = 10;  // in formation, below
  Own(3, 113, 500)->yifuLevel = 29;  // in formation, below
  Own(4, 114, 2000)->yifuLevel = 0;  // outside
  Own(5, 115, 100)->yifuLevel = 40;  // in formation, done, same power as 2? no: 100 < 900
  Formation({1, 2, 3, 5});
  Start();
  HeroListPanel* panel = OpenRoster();
  ASSERT_NE(panel, nullptr);
  // Heroes 3 and 2 are below 30 and come first, 3 ahead on power 500 against 100. Heroes 1 and 5
  // have reached the target and follow, again by power. Hero 4 is last in spite of power 2000,
  // since being outside the formation outweighs the rest.
  EXPECT_EQ(Order(panel), (std::vector<int32_t>{3, 2, 1, 5, 4}));
  EXPECT_EQ(panel->specialLevel, 30);
  EXPECT_EQ(panel->specialParam, 1);
}

TEST_F(HeroListPanelTest, SpecialOrderingsCompareAsTheTableSays) {
  Start();
  HeroListPanel* panel = OpenRoster();
  ASSERT_NE(panel, nullptr);
  panel->specialLevel = 30;
  // The comparators are called on plain local heroes, so no roster order interferes. A negative
  // result puts a first, a positive one puts b first, and 0 means a tie.
  HeroVo a, b;
  a.index = 1, b.index = 2, a.level = 10, b.level = 10, a.zhanli = 5, b.zhanli = 5;
  EXPECT_GT(panel->SortHeroBySpecialLevel(a, b), 0) << "higher index first";
  b.index = 1;
  EXPECT_EQ(panel->SortHeroBySpecialLevel(a, b), 0);
  // Power is compared before the index: 6 against 5 puts a first.
  a.zhanli = 6;
  EXPECT_LT(panel->SortHeroBySpecialLevel(a, b), 0);
  // A level equal to the target counts as done. So a at 30 goes behind b at 10, although a has
  // more power.
  a.level = 30;
  EXPECT_GT(panel->SortHeroBySpecialLevel(a, b), 0) << "the hero still below the target first";
  panel->specialParam = 2;
  // Against the target of 30, a at 0 is unfinished and b at 31 is done, so a comes first.
  a.shipinLevel = 0, b.shipinLevel = 31;
  EXPECT_LT(panel->SortHeroBySpecialEquipLevel(a, b), 0);
}

// One guide situation and the roster order it must give. The param is stored as parameter 1 of
// goalGuide; for goal guide 7 it is the template of the hero to move up.
struct GuideCase {
  const char* name;
  int32_t tutorialGuide;  // -1 none
  int32_t goalGuide, param;
  std::vector<int32_t> expected;
};

TEST_F(HeroListPanelTest, TutorialAndGoalGuidesMoveTheirHeroToTheFront) {
  // Sorted: 1 (900), 2 (800), 3 (700, template 80000009), 4 (600, template 80400007).
  const std::vector<GuideCase> cases = {
      {"tutorial 8", 8, 0, 0, {3, 1, 2, 4}},
      {"tutorial 38", 38, 0, 0, {4, 1, 2, 3}},
      {"another tutorial ignores the goal guide", 5, 7, 112, {1, 2, 3, 4}},
      {"goal guide 7", -1, 7, 112, {2, 1, 3, 4}},
      {"goal guide 7 with a template not owned", -1, 7, 147, {1, 2, 3, 4}},
      {"goal guide 24 without a parameter", -1, 24, 0, {1, 2, 3, 4}},
  };
  Own(1, 111, 900);
  Own(2, 112, 800);
  Own(3, 80000009, 700);
  Own(4, 80400007, 600);
  Start();
  for (const GuideCase& c : cases) {
    SCOPED_TRACE(c.name);
    GuideSeam::standIn().nowGuideStep = c.tutorialGuide < 0 ? GuideCommonManagerBase::StepState{}
                                                              : GuideCommonManagerBase::StepState{c.tutorialGuide, 0, true};
    HeroScreenFactsSeam::standIn().goalGuideId = c.goalGuide;
    // Assigning the whole map drops the parameter of the previous case.
    HeroScreenFactsSeam::standIn().params = {{{c.goalGuide, 1}, c.param}};
    HeroListPanel* panel = OpenRoster();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Order(panel), c.expected);
    // Each case needs a newly opened panel, so the old one is destroyed and given frames to go.
    ui->Destroy(PANEL_ID::HeroListPanel);
    RunFrames(60);
  }
}

TEST_F(HeroListPanelTest, CellsShowFramesRankStarsMarkAndDots) {
  auto blue = Own(1, 111, 1234, 25, 9);   // colour 1; rank 25 → tier 2 step 5; 3 stars
  auto orange = Own(2, 131, 100, 26, 18);  // colour 3; 6 stars
  auto red = Own(3, 141);
  auto odd = Own(4, 999);
  Own(5, 121);  // colour 2
  blue->equipTip = true;  // outside the formation an equipment tip lights nothing
  orange->equipTip = true;
  Formation({2});
  Start();
  HeroListPanel* panel = OpenRoster();
  ASSERT_NE(panel, nullptr);
  // CellOf gives null until the list has made the cell, so the test waits before it dereferences
  // the results.
  ASSERT_TRUE(RunUntil([&] { return CellOf(4) != nullptr && CellOf(5) != nullptr; }));
  HeroListCell* b = CellOf(1);
  // The frame suffix does not follow the colour number: colours 1, 2, 3 and 4 give 21, 20, 2 and
  // 1. The second frame uses the same name with an "a" added.
  EXPECT_EQ(b->imgColor.Get()->spriteName, "HBLB_21");
  EXPECT_EQ(b->imgColor2.Get()->spriteName, "HBLB_21a");
  EXPECT_EQ(b->txtZhanLi.Get()->text, "1234");
  EXPECT_EQ(b->imgWeiJie.Get()->spriteName, "WEIJIE_02");
  EXPECT_EQ(b->txtWeiJie.Get()->text, "5");
  EXPECT_EQ(b->imgStars[2].Get()->spriteName, "TY_xingjin");
  EXPECT_EQ(b->imgStars[3].Get()->spriteName, "TY_xinghui");
  EXPECT_FALSE(b->objYiShangZhen.Get()->activeSelf());
  EXPECT_FALSE(b->redPoint.Get()->activeSelf());
  HeroListCell* o = CellOf(2);
  EXPECT_EQ(o->imgColor.Get()->spriteName, "HBLB_2");
  // Six stars show as a red one in the first slot with gold after it, where hero 1's three stars
  // are gold up to slot 2 and TY_xinghui from slot 3.
  EXPECT_EQ(o->imgStars[0].Get()->spriteName, "TY_xinghong");
  EXPECT_EQ(o->imgStars[1].Get()->spriteName, "TY_xingjin");
  EXPECT_TRUE(o->objYiShangZhen.Get()->activeSelf());
  EXPECT_TRUE(o->redPoint.Get()->activeSelf());
  EXPECT_EQ(CellOf(3)->imgColor.Get()->spriteName, "HBLB_1");
  EXPECT_EQ(CellOf(3)->imgColor2.Get()->spriteName, "HBLB_1a");
  EXPECT_EQ(CellOf(5)->imgColor.Get()->spriteName, "HBLB_20");
  EXPECT_EQ(CellOf(5)->imgColor2.Get()->spriteName, "HBLB_20a");
  EXPECT_EQ(o->imgColor2.Get()->spriteName, "HBLB_2a");
  // A colour outside 1–4 leaves the frames as the row had them.
  HeroListCell* strange = CellOf(4);
  // A marker name is planted and the cell redrawn; its survival shows that ShowStatic wrote no
  // frame. Template 999 yields the colour 7 seen in the log.
  strange->imgColor.Get()->spriteName = "before";
  strange->ShowStatic();
  EXPECT_EQ(strange->imgColor.Get()->spriteName, "before");
  EXPECT_TRUE(log->Contains("colour 7"));
  // The dots follow the replies.
  blue->starTip = true;
  Raise(Opcodes::RESPONSE_QINGYI);
  EXPECT_TRUE(b->redPoint.Get()->activeSelf());
  orange->equipTip = false;
  Raise(Opcodes::RESPONSE_BAOSHI);
  EXPECT_FALSE(o->redPoint.Get()->activeSelf());
  HeroScreenFactsSeam::standIn().blBaoShi = true;  // gems can be synthesised; rank 26 is open
  Raise(Opcodes::RESPONSE_BAOSHI);
  EXPECT_TRUE(o->redPoint.Get()->activeSelf());
  // The hero is changed in place and the cell shows the new power after the reply, without the
  // roster being reopened.
  orange->zhanli = 4321;
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  EXPECT_EQ(o->txtZhanLi.Get()->text, "4321");
}

TEST_F(HeroListPanelTest, AHeroWithoutRankOrStarRowIsLoggedOnceHoweverOftenItIsRedrawn) {
  Own(9, 111, 100, 0, 99);  // class 1; no rank row for level 0, no star row for 99
  Own(2, 112, 900);         // class 2, sorted first
  Start();
  HeroListPanel* panel = OpenRoster();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(RunUntil([&] { return CellOf(9) != nullptr; }));
  for (int i = 0; i < 3; ++i) {  // class 1 alone puts hero 9 in the first cell, every hero in the second
    // The first call sets the class filter and the second clears it, so hero 9 moves between two
    // cells. A log mark kept per cell instead of per hero would push the counts below above one.
    panel->OnSelectZhiYe(1);
    RunFrames(2);
    panel->OnSelectZhiYe(1);
    Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
    RunFrames(2);
  }
  // Looked up again after the loop, because the filter changes which hero a cell shows.
  HeroListCell* cell = CellOf(9);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->imgWeiJie.Get()->spriteName, "");
  EXPECT_EQ(cell->txtWeiJie.Get()->text, "");
  EXPECT_EQ(cell->imgStars[0].Get()->spriteName, "");
  EXPECT_EQ(log->Count("hero 9: no rank row"), 1u);
  EXPECT_EQ(log->Count("hero 9: no star row"), 1u);
  EXPECT_EQ(CellOf(2)->imgWeiJie.Get()->spriteName, "WEIJIE_01") << "the other heroes draw as before";
}

TEST_F(HeroListPanelTest, RosterDump) {
  // The two heroes differ in colour, rank and stars, and one is in the formation while the other
  // is not, so the dump covers both kinds of cell.
  Own(1, 111, 1234, 25, 9);
  Own(2, 141, 5000, 101, 30);
  Formation({2});
  Start(false);
  HeroListPanel* panel = OpenRoster();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(RunUntil([&] { return CellOf(1) != nullptr; }));
  RunFrames(5);
  // Recorded from the screen's own output: it only detects change. The worked values are pinned
  // by the tests above.
  ExpectDump(roster, "HeroListPanel-two-heroes.txt");
}

TEST_F(HeroListPanelTest, ItsBackButtonIsItsCloseBackgroundAndClosesIt) {
  Start(false);
  HeroListPanel* panel = OpenRoster();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->btnCloseBgs.size(), 1u);
  // Compares the objects themselves: the close background and the back button must be one and the
  // same.
  EXPECT_EQ(panel->btnCloseBgs.front().Get(), roster.Find("btnClose").get());
  EXPECT_TRUE(roster.Find("btnClose").Click());
  // Closing may take some frames, so the test waits for the panel to be gone instead of checking
  // at once.
  EXPECT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::HeroListPanel); }));
}

TEST_F(HeroListPanelTest, TappingAHeroOpensItsDetailScreen) {
  auto hero = Own(1, 131, 100, 26, 9);
  Start();
  HeroListPanel* panel = OpenRoster();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(RunUntil([&] { return CellOf(1) != nullptr; }));
  ASSERT_TRUE(UiObject(CellOf(1)->gameObject()).Click());
  UiObject detail = Shown(PANEL_ID::HeroPanel, 120);
  ASSERT_TRUE(detail);
  HeroPanel* screen = detail.get()->GetComponent<HeroPanel>();
  // The hero may reach the screen after it is shown, so this wait precedes the comparison.
  ASSERT_TRUE(RunUntil([&] { return screen->heroVo != nullptr; }));
  // Pointer equality: the detail screen must work on the model's own hero, or later changes to it
  // would not reach the screen.
  EXPECT_EQ(screen->heroVo, hero.get());
}

}  // namespace
}  // namespace Veyrun::Testing
