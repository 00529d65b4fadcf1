// The exhibit hall: the set order (a table of pairs and the first opening after login), the goal
// guide's colour and set, the quick icons, greyed sets and the full-star mark.

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "features/collections/exhibits/ExhibitsFixture.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/NotichFit.h"
#include "ui/main/guide/MuBiaoGuidePanel.h"

namespace Veyrun::Testing {
namespace {

// Checks the exhibit hall through sets that each test builds from exhibits, ladders and a tier
// row. Records given with Own decide what is owned and dotted; Start and OpenHall then bring up
// the panel, and its rows, icons and static list are read back as set ids. That static list
// outlives a destroyed panel and keeps the state the last visit computed, so several tests open
// the hall twice to tell the order of the first opening from that of the next. The comparison
// itself is tested apart, on set data made by hand.
class ChenLiePinListPanelTest : public ExhibitsTest {
 protected:
  void TearDown() override {
    // The slot is reached by its method and not through the fixture, so a replacement filled in by
    // one test would still answer in the next. It is cleared before the base fixture is taken
    // down.
    HotFix::MethodSlot<&MuBiaoGuidePanel::GetParam>().Clear();
    ExhibitsTest::TearDown();
  }
  // Set `set` of colour `color` with members `ids`, each with the short ladder.
  void Set(int32_t set, int32_t color, std::vector<int32_t> ids) {
    // Every member gets its exhibit row and ladder before the tier row that ties the ids together
    // as one set.
    for (int32_t id : ids) {
      AddExhibit(id, color, set);
      AddLadder(id);
    }
    AddTier(set, ids, 0, 0, {AttributeVo(kAttack, 5)}, color);
  }
  static std::vector<int32_t> Ids(const std::vector<std::shared_ptr<ChenLiePinTaoZhuangData>>& sets) {
    std::vector<int32_t> out;
    for (const auto& s : sets) out.push_back(s->staticTaozhuangVo->taozhuangId);
    return out;
  }
  // Looked up on each call, because some tests destroy the panel and open another; a stored
  // pointer would refer to the old one.
  ChenLiePinListPanel* Hall() const {
    return ui->GetPanelComponentById<ChenLiePinListPanel>(PANEL_ID::ChenLiePinListPanel);
  }
  UiObject OpenHall() {
    UiObject screen = Open(PANEL_ID::ChenLiePinListPanel);
    RunFrames(5);
    return screen;
  }
  // Reads only the bars the scroll view has created, in their order there, and skips bars of
  // another kind. These are the rows of the selected colour tab, not the whole hall.
  std::vector<ChenLiePinListBar*> Rows() const {
    std::vector<ChenLiePinListBar*> out;
    for (const auto& bar : Hall()->scrollView->bars)
      if (auto* row = dynamic_cast<ChenLiePinListBar*>(bar.Get())) out.push_back(row);
    return out;
  }
  std::vector<int32_t> RowIds() const {
    std::vector<int32_t> out;
    for (ChenLiePinListBar* row : Rows()) out.push_back(row->data->staticTaozhuangVo->taozhuangId);
    return out;
  }
  ChenLiePinListBar* RowOf(int32_t set) const {
    for (ChenLiePinListBar* row : Rows())
      if (row->data->staticTaozhuangVo->taozhuangId == set) return row;
    return nullptr;
  }
};

// One rule of the set order at a time: a comes first.
struct OrderCase {
  const char* name;
  bool tipA, tipB;
  int32_t colorA, colorB, ownA, ownB;
  bool manA, manB;
  int32_t jueA, jueB, starA, starB, idA, idB;
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class ChenLiePinSetOrder : public ChenLiePinListPanelTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(ChenLiePinSetOrder, EachRuleDecidesWhenTheEarlierOnesTie) {
  const OrderCase& c = GetParam();
  AddTier(c.idA, {1}, 0, 0, {}, c.colorA);
  AddTier(c.idB, {2}, 0, 0, {}, c.colorB);
  // Fills in the state fields directly, so a case can hold combinations without owning matching
  // exhibits, and no recomputation can overwrite them before the comparison.
  const auto make = [&](int32_t id, bool tip, int32_t own, bool man, int32_t jue, int32_t star) {
    auto set = std::make_shared<ChenLiePinTaoZhuangData>(
        tables->staticChenLiePinTaoZhuangPool->Hold(tables->staticChenLiePinTaoZhuangPool->GetStaticDataVo(id)));
    set->tip = tip, set->ownNum = own, set->manJueXing = man, set->juexingNum = jue, set->starNum = star;
    return set;
  };
  auto a = make(c.idA, c.tipA, c.ownA, c.manA, c.jueA, c.starA);
  auto b = make(c.idB, c.tipB, c.ownB, c.manB, c.jueB, c.starB);
  // Both directions and the comparison with itself are checked, as a sort needs an order that
  // reverses when its arguments are swapped and calls equal items equal.
  EXPECT_LT(ChenLiePinListPanel::SortData(*a, *b), 0);
  EXPECT_GT(ChenLiePinListPanel::SortData(*b, *a), 0);
  EXPECT_EQ(ChenLiePinListPanel::SortData(*a, *a), 0);
}

// In most cases b wins on later rules, so a can come first only by the rule under test:
// RedDotFirst gives a the higher colour, nothing owned and the higher id. Ownership counts as some
// or none. From FullyAwakened on, a owns 1 and b owns 3, yet a still comes first. LowerSetId ties
// awakening at 4 and stars at 7, leaving id 1 against 9.
INSTANTIATE_TEST_SUITE_P(
    Rules, ChenLiePinSetOrder,
    testing::Values(
        // name, tip, colour, owned, fully awakened, awakening sum, star sum, set id (a, b each)
        OrderCase{"RedDotFirst", true, false, 4, 1, 0, 4, false, true, 0, 9, 0, 9, 9, 1},
        OrderCase{"LowerColour", false, false, 1, 2, 0, 4, false, true, 0, 9, 0, 9, 9, 1},
        OrderCase{"SomethingOwned", false, false, 2, 2, 1, 0, false, true, 0, 9, 0, 9, 9, 1},
        OrderCase{"FullyAwakened", false, false, 2, 2, 1, 3, true, false, 0, 9, 0, 9, 9, 1},
        OrderCase{"MoreAwakening", false, false, 2, 2, 1, 3, false, false, 5, 4, 0, 9, 9, 1},
        OrderCase{"MoreStars", false, false, 2, 2, 1, 3, false, false, 4, 4, 8, 7, 9, 1},
        OrderCase{"LowerSetId", false, false, 2, 2, 1, 3, false, false, 4, 4, 7, 7, 1, 9}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST_F(ChenLiePinListPanelTest, TheFirstOpeningOrdersUntouchedSetsByColourAndIdThenTheNextByState) {
  // The sets are added in the reverse of the expected order, so 1, 2, 3 cannot simply be the order
  // of the table.
  Set(3, 2, {701});
  Set(2, 1, {601});
  Set(1, 1, {501});
  // Owned and dotted, but nothing has recomputed the sets since login.
  Own(701, 2, true);
  // With 701 and 601 dotted and 501 not owned, sets 3 and 2 would lead if state already counted.
  // The first opening puts set 1 ahead of them, which shows that it does not.
  Own(601, 1, true);
  Start();
  OpenHall();
  EXPECT_EQ(Ids(ChenLiePinListPanel::chenliepinList), (std::vector<int32_t>{1, 2, 3}));
  // The quick icons follow that order.
  ASSERT_EQ(Hall()->quickDatas.size(), 2u);
  // Set 1 has no dot and drops out, while 2 and 3 keep their places from the list.
  EXPECT_EQ(Ids(Hall()->quickDatas), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(RowIds(), (std::vector<int32_t>{2, 1})) << "the tab's rows are sorted by their new state";
  ui->DestroyInt(PANEL_ID::ChenLiePinListPanel);
  RunFrames(3);
  OpenHall();
  // The state computed during the first visit now decides: dotted sets 2 and 3 lead, ordered by
  // colour 1 before 2, and undotted set 1 comes last.
  EXPECT_EQ(Ids(ChenLiePinListPanel::chenliepinList), (std::vector<int32_t>{2, 3, 1}));
}

TEST_F(ChenLiePinListPanelTest, TheGoalGuideOpensItsExhibitsColourWithItsSetFirst) {
  Set(1, 3, {501});
  Set(2, 3, {601});
  Set(3, 3, {701});
  Set(4, 1, {801});
  Own(501, 1, true);
  HotFix::MethodSlot<&MuBiaoGuidePanel::GetParam>().Fill(
      [](int32_t guideId, int32_t index) { return guideId == 8 && index == 1 ? 701 : -1; });
  Start();
  UiObject screen = OpenHall();
  EXPECT_EQ(Hall()->nowColor, 3);
  EXPECT_EQ(screen.Find("txtColor").Text(), "圣器陈列品");
  // The guided set 3 leads although set 1 has the dot. Behind it the usual order holds, so dotted
  // set 1 precedes set 2.
  EXPECT_EQ(RowIds(), (std::vector<int32_t>{3, 1, 2}));
  // Set 4 has colour 1 and is left out of the total.
  EXPECT_EQ(screen.Find("txtNum").Text(), "1/3");
  EXPECT_TRUE(screen.Find("redpoint3").Active());
  EXPECT_FALSE(screen.Find("redpoint1").Active());
}

TEST_F(ChenLiePinListPanelTest, EachTabShowsItsColoursTitleBackdropRowFrameAndForgingButton) {
  struct Tab {
    int32_t color;
    std::string title, backdrop, rowFrame;
    bool forging;
  };
  const Tab tabs[] = {{1, "普通陈列品", "CHENLIEPINXUANZE_12", "CHENLIEPINXUANZE_5", true},
                      {2, "珍宝陈列品", "CHENLIEPINXUANZE_11", "CHENLIEPINXUANZE_4", true},
                      {3, "圣器陈列品", "CHENLIEPINXUANZE_10", "CHENLIEPINXUANZE_3", true},
                      {4, "神物陈列品", "CHENLIEPINXUANZE_91", "CHENLIEPINXUANZE_91", false}};
  // The colour doubles as set id and gives the member id, 501 to 504, so each tab must list
  // exactly one row whose id equals the colour.
  for (const Tab& tab : tabs) Set(tab.color, tab.color, {500 + tab.color});
  Start();
  UiObject screen = OpenHall();
  for (const Tab& tab : tabs) {
    SCOPED_TRACE(tab.color);
    ASSERT_TRUE(screen.Find("selectGroup/tab" + std::to_string(tab.color)).Click());
    RunFrames(3);
    EXPECT_EQ(screen.Find("txtColor").Text(), tab.title);
    EXPECT_EQ(screen.Find("imgBg").SpriteName(), tab.backdrop);
    EXPECT_EQ(screen.Find("btnDaZao").Active(), tab.forging);
    EXPECT_FALSE(screen.Find("btnXianShiDaZao").Active());
    ASSERT_EQ(RowIds(), std::vector<int32_t>{tab.color});
    EXPECT_EQ(Rows()[0]->imgColor->spriteName, tab.rowFrame);
  }
}

TEST_F(ChenLiePinListPanelTest, TheListFitsBetweenItsAnchorsBelowTheNotchAndTheBackdropFollows) {
  // Stored before the hall opens so that its layout takes the notch into account; the last line of
  // the test resets the key.
  localStorage::setItem(NotichFit::kHeightKey, "40");
  Set(1, 1, {501});
  Start();
  OpenHall();
  // Anchors at 440 and −500 under the screen's root, less a notch of 40: 900 high, centred 450
  // above the bottom anchor.
  ChenLiePinListPanel* hall = Hall();
  ASSERT_TRUE(hall->scrollPanel.Get() && hall->fitBg.Get());
  EXPECT_EQ(hall->scrollPanel->baseClipRegion(), (Ui::ClipRegion{0, 0, 660, 900}));
  // The bottom anchor at -500 plus half the height of 900 gives -50. The clip region stays centred
  // on zero because the position carries the whole offset.
  EXPECT_FLOAT_EQ(hall->scrollView->transform()->localPosition().y, -50);
  EXPECT_EQ(hall->fitBg->height, 900);
  localStorage::setItem(NotichFit::kHeightKey, "");
}

TEST_F(ChenLiePinListPanelTest, QuickIconsShowTheFirstDottedSetsAndHideWithoutAny) {
  for (int32_t s = 1; s <= 6; ++s) Set(s, 1, {500 + s});
  // Nothing is owned on the first visit, so the sets differ only in id and the static list is left
  // as 1 to 6.
  Start();
  UiObject screen = OpenHall();
  EXPECT_FALSE(screen.Find("groupQuickGuide").Active());
  EXPECT_TRUE(Hall()->quickDatas.empty());
  ui->DestroyInt(PANEL_ID::ChenLiePinListPanel);
  RunFrames(3);
  // Ownership is added between the visits, with a dot on each set except 2. The icons then skip 2
  // and stop after four, which leaves out 6 even though it is dotted.
  for (int32_t s = 1; s <= 6; ++s) Own(500 + s, 0, s != 2);
  UiObject again = OpenHall();  // sorted by the state the first visit left: 1..6
  EXPECT_TRUE(again.Find("groupQuickGuide").Active());
  EXPECT_EQ(Ids(Hall()->quickDatas), (std::vector<int32_t>{1, 3, 4, 5})) << "four icons, list order";
}

TEST_F(ChenLiePinListPanelTest, ASetWithNothingOwnedIsGreyAndAfterOwnedOnesOfItsColour) {
  Set(1, 1, {501});
  Set(2, 1, {601});
  Set(3, 2, {701});
  // Level 0 still counts as owned. Set 2 therefore is not grey and goes before set 1 despite its
  // higher id; set 3 belongs to another colour's tab.
  Own(601, 0);
  Start();
  OpenHall();
  EXPECT_EQ(RowIds(), (std::vector<int32_t>{2, 1}));
  EXPECT_TRUE(RowOf(1)->objGray->activeSelf());
  EXPECT_FALSE(RowOf(2)->objGray->activeSelf());
  EXPECT_EQ(RowOf(2)->txtYiShouJi->text, "1/1");
}

TEST_F(ChenLiePinListPanelTest, TheFullStarMarkNeedsEveryMemberOwnedAtItsLastRow) {
  Set(1, 1, {501, 502});
  Set(2, 1, {601, 602});
  Set(3, 1, {701, 702});
  // The short ladder ends at level 5. Set 1 has its one owned member there but lacks the other,
  // and set 2 stops at 4 for one member, so each misses a different half of the condition that set
  // 3 meets.
  Own(501, 5);  // 502 missing
  Own(601, 5);
  Own(602, 4);  // one step short
  Own(701, 5);
  Own(702, 5);
  Start();
  OpenHall();
  EXPECT_FALSE(RowOf(1)->objYiManXing->activeSelf());
  EXPECT_FALSE(RowOf(2)->objYiManXing->activeSelf());
  EXPECT_TRUE(RowOf(3)->objYiManXing->activeSelf());
}

}  // namespace
}  // namespace Veyrun::Testing
