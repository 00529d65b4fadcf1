// The codex list: rows of three by faction with the sort, the cards' stars, completion and grey
// cover, the summed bonus of every claimed reward, the quick guide, and a codex message that
// keeps the player's place while a tab switch goes back to the top.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/collections/codex/CodexFixture.h"
#include "features/collections/codex/HuoBanTuJianListPanel.h"
#include "features/collections/codex/HuoBanTuJianPanel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

// Drives the codex list through the real UI: a test fills hero, star and codex data through
// CodexTest, calls Start, opens the list with OpenList and then reads what the bars and cells
// show. Panel, Bars, Rows and CellOf look the objects up afresh on each call, so they can be used
// again after a tab switch or a codex message. Data and control go from the tables and tuJianModel
// into the sorted static nowList, and from there into bars of three cells. Changes made to the
// model after Start are shown once RespondCodex delivers a message.
class HuoBanTuJianListPanelTest : public CodexTest {
 protected:
  // Runs three frames after opening, because the helpers below see just the bars that exist at
  // that moment.
  UiObject OpenList() {
    UiObject screen = Open(PANEL_ID::HuoBanTuJianListPanel);
    RunFrames(3);
    return screen;
  }
  HuoBanTuJianListPanel* Panel() const {
    return ui->GetPanelComponentById<HuoBanTuJianListPanel>(PANEL_ID::HuoBanTuJianListPanel);
  }
  // Collects the scroller's bars in their own order and leaves out empty references and bars of
  // another type. Without a panel or scroller the result is empty, so a comparison through Rows
  // fails on its value.
  std::vector<HuoBanTuJianListBar*> Bars() const {
    std::vector<HuoBanTuJianListBar*> out;
    HuoBanTuJianListPanel* panel = Panel();
    if (!panel || !panel->huoBanScroller) return out;
    for (const auto& ref : panel->huoBanScroller->bars)
      if (auto* bar = dynamic_cast<HuoBanTuJianListBar*>(ref.Get())) out.push_back(bar);
    return out;
  }
  // The hero ids of the shown cards row by row; 0 for a hidden cell.
  std::vector<std::vector<int32_t>> Rows() const {
    std::vector<std::vector<int32_t>> rows;
    for (HuoBanTuJianListBar* bar : Bars()) {
      std::vector<int32_t> row;
      for (const auto& ref : bar->cells) {
        HuoBanTuJianListCell* cell = ref.Get();
        // The three conditions put a missing cell, an inactive cell and a cell without a hero
        // under the same 0. A short row therefore keeps its width, as in {100, 0, 0}.
        row.push_back(cell && cell->gameObject()->activeSelf() && cell->staticHeroVo ? cell->staticHeroVo->id : 0);
      }
      rows.push_back(row);
    }
    return rows;
  }
  // Searches by hero id and, unlike Rows, does not look at whether the cell is active. Gives null
  // when no bar holds the hero, which the tests check before using the cell.
  HuoBanTuJianListCell* CellOf(int32_t heroId) const {
    for (HuoBanTuJianListBar* bar : Bars())
      for (const auto& ref : bar->cells)
        if (ref && ref->staticHeroVo && ref->staticHeroVo->id == heroId) return ref.Get();
    return nullptr;
  }
  // "?" stands for a missing star widget, so it can't be confused with the empty name of a star
  // that exists but has no sprite.
  static std::vector<std::string> Stars(const HuoBanTuJianListCell& cell) {
    std::vector<std::string> out;
    for (const auto& star : cell.imgStars) out.push_back(star ? star->spriteName : "?");
    return out;
  }
};

TEST_P(HuoBanTuJianListPanelTest, RowsOfThreeByFactionWithAtLeastThreeRows) {
  // Same colour, same faction 1 and nobody owned, so the id alone decides the order: 109 comes
  // first and 100 last.
  for (int32_t i = 0; i < 10; ++i) AddHero(100 + i, 2, 1);
  Start();
  OpenList();
  // All factions: ten heroes in four rows, the last one short.
  using Grid = std::vector<std::vector<int32_t>>;
  EXPECT_EQ(Rows(), (Grid{{109, 108, 107}, {106, 105, 104}, {103, 102, 101}, {100, 0, 0}}));
  UiObject screen = UiObject(Panel()->gameObject());
  // A faction without codex heroes: three rows of hidden cells.
  ASSERT_TRUE(screen.Find("TypeSelectGroup/tab3").Click());
  // Tab n selects faction n - 1: tab3 gives currType 2, which none of the ten heroes has. The
  // static nowList must be emptied too, since the hero page browses that list.
  RunFrames(3);
  EXPECT_EQ(Panel()->currType, 2);
  EXPECT_EQ(Rows(), (Grid{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
  EXPECT_TRUE(HuoBanTuJianListPanel::nowList.empty());
  ASSERT_TRUE(screen.Find("TypeSelectGroup/tab2").Click());
  RunFrames(3);
  // Back on faction 1 the ten heroes need four rows again, so the list has to grow from the three
  // filler rows.
  EXPECT_EQ(Rows().size(), 4u);
}

TEST_P(HuoBanTuJianListPanelTest, OwnedFirstThenHigherColourThenHigherId) {
  AddHero(101, 3);
  AddHero(102, 3);
  AddHero(103, 1);
  AddHero(104, 4);
  AddHero(105, 2);
  AddHero(106, 4).ifTuJianGuan = false;  // not in the codex hall
  // Owned heroes of colour 3, 3 and 1 against unowned ones of colour 4 and 2: 103 has the lowest
  // colour of all and must still come before 104.
  for (int32_t id : {101, 102, 103}) Own(id);
  AddStarLevel(0, 0);
  Start();
  OpenList();
  // 102 and 101 tie on ownership and colour, so the higher id leads. 106 has the top colour but is
  // missing from the list, as its ifTuJianGuan is false.
  EXPECT_EQ(HuoBanTuJianListPanel::nowList, (std::vector<int32_t>{102, 101, 103, 104, 105}));
  EXPECT_EQ(Rows()[0], (std::vector<int32_t>{102, 101, 103}));
  EXPECT_EQ(Rows()[1], (std::vector<int32_t>{104, 105, 0}));
}

// The golden was recorded from this code and only detects change; the values it holds are
// pinned by hand above and below (names, frames, completion, grey cover).
TEST_P(HuoBanTuJianListPanelTest, CardsShowFramesCompletionStarsAndGreyCover) {
  AddHero(201, 4);
  AddHero(202, 1);
  AddHero(203, 2);
  AddHero(204, 3);
  // Seven stars on five images: the two above five turn the first two images to TY_xinghong and
  // the other three stay TY_xingjin. Three stars give three TY_xingjin and two TY_xinghui.
  AddStarLevel(7, 7);
  AddStarLevel(3, 3);
  Own(201, 7);
  Own(202, 3);
  // Hero 201 has four rewards: the first-get and star rows 5, 7 and 9. Claimed are the first-get
  // and row 5, so 2 / 4 gives 50. Row 7 is reached by its star but unclaimed, and it does not
  // count.
  AddFirstGet(201, {AttributeVo(12, 10)});
  AddStarRow(201, 5, {AttributeVo(12, 5)});
  AddStarRow(201, 7, {AttributeVo(12, 5)});
  AddStarRow(201, 9, {AttributeVo(12, 5)});
  SetEntry(201, true, {5});  // 2 of 4 claimed
  // The dot follows this flag, which is set by hand here; 204 has no flag and shows no dot.
  models->tuJianModel->tipDic[201] = true;
  Start();
  OpenList();
  HuoBanTuJianListCell* owned = CellOf(201);
  ASSERT_NE(owned, nullptr);
  EXPECT_EQ(Stars(*owned),
            (std::vector<std::string>{"TY_xinghong", "TY_xinghong", "TY_xingjin", "TY_xingjin", "TY_xingjin"}));
  EXPECT_EQ(owned->labRoleCollect->text, "50");
  EXPECT_TRUE(owned->sprRedPoint->activeSelf());
  EXPECT_FALSE(owned->objGray->activeSelf());
  EXPECT_FALSE(owned->SprQuanYuanMan->activeSelf());
  EXPECT_EQ(owned->imgColor->spriteName, "HBLB_1");
  EXPECT_EQ(owned->imgColor2->spriteName, "HBLB_1a");
  HuoBanTuJianListCell* three = CellOf(202);
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(Stars(*three),
            (std::vector<std::string>{"TY_xingjin", "TY_xingjin", "TY_xingjin", "TY_xinghui", "TY_xinghui"}));
  // Nothing in the codex for it: 0 and no dot, no full mark.
  EXPECT_EQ(three->labRoleCollect->text, "0");
  HuoBanTuJianListCell* unowned = CellOf(204);
  ASSERT_NE(unowned, nullptr);
  EXPECT_TRUE(unowned->objGray->activeSelf());
  EXPECT_FALSE(unowned->sprRedPoint->activeSelf());
  EXPECT_EQ(unowned->labRoleCollect->text, "0");
  EXPECT_EQ(Stars(*unowned), std::vector<std::string>(5, "TY_xinghui"));
  // The frame number falls as the colour rises: colour 4 has HBLB_1, colour 3 has HBLB_2.
  EXPECT_EQ(unowned->imgColor->spriteName, "HBLB_2");
  // Owned heroes lead, so the first bar holds 201, 202 and 204, and the second holds 203 with two
  // hidden cells. A change to the sort would therefore change both dumps.
  ExpectDump(UiObject(Bars()[0]->gameObject()), "features/collections/HuoBanTuJianListBar-four-heroes.txt");
  ExpectDump(UiObject(Bars()[1]->gameObject()), "features/collections/HuoBanTuJianListBar-short-row.txt");
}

TEST_P(HuoBanTuJianListPanelTest, AFullyClaimedHeroShowsTheFullMark) {
  AddHero(205, 3);
  AddStarLevel(5, 5);
  Own(205, 5);
  AddFirstGet(205, {AttributeVo(12, 10)});
  AddStarRow(205, 5, {AttributeVo(12, 5)});
  // The first-get and the single star row are both claimed, 2 / 2, which gives 100 and switches on
  // the mark that stayed off for 201 at 50.
  SetEntry(205, true, {5});  // 2 of 2 claimed
  Start();
  OpenList();
  HuoBanTuJianListCell* full = CellOf(205);
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->labRoleCollect->text, "100");
  EXPECT_TRUE(full->SprQuanYuanMan->activeSelf());
}

TEST_P(HuoBanTuJianListPanelTest, AStarLevelWithoutARowShowsNoStarsLoggedOncePerHero) {
  AddHero(301, 3);
  Own(301, 12);  // no star row for 12
  Start();
  OpenList();
  HuoBanTuJianListCell* cell = CellOf(301);
  ASSERT_NE(cell, nullptr);
  // All five images exist but have an empty sprite name. That differs from a hero not owned, whose
  // stars are TY_xinghui.
  EXPECT_EQ(Stars(*cell), std::vector<std::string>(5, ""));
  // Two more messages give the list two more occasions to report the missing row; the count must
  // stay at one.
  RespondCodex({});
  RespondCodex({});
  EXPECT_EQ(log->Count("no star row for 12"), 1u);
}

TEST_P(HuoBanTuJianListPanelTest, TheBonusSumsEveryClaimedRewardAndSkipsEntriesWithoutAHero) {
  AddHero(401, 3);
  AddHero(402, 3);
  AddFirstGet(401, {AttributeVo(12, 100), AttributeVo(10, 1000)});
  AddFirstGet(402, {AttributeVo(12, 50)});
  AddStarRow(401, 5, {AttributeVo(10, 500)});
  AddStarRow(401, 10, {});  // items: nothing
  AddStarRow(402, 5, {AttributeVo(14, 30)});
  // A third kind of reward beside first-get and star rows: rank 3 of hero 402 adds 7 to attribute
  // 12.
  StaticTuJianHeroWeiJieVo rank;
  rank.heroId = 402, rank.level = 3, rank.rewardType = 1, rank.rewardAtts = {AttributeVo(12, 7)};
  tables->staticTuJianHeroWeiJiePool->datapool.push_back(rank);
  SetEntry(401, true, {5, 10, 15});  // 15 has no row: adds nothing
  // With the first-get unclaimed, its 50 stays out of attribute 12, which ends at 100 + 7 = 107.
  // Star row 5 still counts and brings in attribute 14.
  SetEntry(402, false, {5});
  // SetEntry takes no ranks, so the entry is copied, given its weijieList and stored again.
  // SetEntry for 402 has to run first, because the pointer to the entry is dereferenced here.
  TuJianHeroVo ranked = *models->tuJianModel->GetTuJianHeroVo(402);
  ranked.weijieList = {3};
  models->tuJianModel->SetHero(ranked);
  // An entry whose hero is not in the table must be logged and passed over without disturbing the
  // sums of 401 and 402.
  SetEntry(999, true);  // no hero row
  Start();
  OpenList();
  // The pairs keep the order of the bars, so the comparison checks the display order as well as
  // the sums.
  std::vector<std::pair<int32_t, double>> shown;
  for (const auto& ref : Panel()->attrScroller->bars)
    if (auto* bar = dynamic_cast<HuoBanTuJianAttBar*>(ref.Get())) shown.emplace_back(bar->nowAtt.attLogic, bar->nowAtt.attValue);
  // 401: 12+100, 10+1000, 10+500; 402 (first-get unclaimed): 14+30, 12+7; first seen order.
  EXPECT_EQ(shown, (std::vector<std::pair<int32_t, double>>{{12, 107}, {10, 1500}, {14, 30}}));
  EXPECT_TRUE(log->Contains("hero 999 without a hero row"));
}

TEST_P(HuoBanTuJianListPanelTest, TheQuickGuideTakesTheFirstTrueFlagsInMapOrder) {
  for (int32_t id : {501, 502, 503, 504, 505}) AddHero(id, 3);
  Start();
  UiObject screen = OpenList();
  EXPECT_FALSE(screen.Find("groupQuickGuide").Active());
  auto& tips = models->tuJianModel->tipDic;
  // 501 is in the map but false, so it is passed over. 502, 503 and 504 fill the three buttons,
  // which leaves 505 and 888 out. The map is changed directly, so the group appears with the
  // message that follows.
  tips[501] = false, tips[502] = true, tips[503] = true, tips[504] = true, tips[505] = true, tips[888] = true;
  RespondCodex({});
  EXPECT_TRUE(screen.Find("groupQuickGuide").Active());
  EXPECT_EQ(Panel()->staticHeroVos, (std::vector<int32_t>{502, 503, 504}));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(screen.Find("groupQuickGuide/btnQuickGuide/btnQuickGuide" + std::to_string(i)).Active());
}

TEST_P(HuoBanTuJianListPanelTest, ACodexMessageKeepsTheScrollATabSwitchReturnsToTheTop) {
  // Thirty heroes make ten rows, enough for the list to scroll. All have faction 0, so tab1 later
  // shows the same heroes and a return to the top can't come from a shorter list.
  for (int32_t i = 0; i < 30; ++i) AddHero(600 + i, 2, 0);
  Start();
  UiObject screen = OpenList();
  EndlessScrollView* list = Panel()->huoBanScroller.Get();
  list->MoveToOffsetSync({0, -900});
  RunFrames(2);
  const Engine::Vector2 scrolled = list->panel->clipOffset();
  // Stops the test if the list did not move: with an offset of 0 both comparisons below would hold
  // without showing anything.
  ASSERT_NE(scrolled.y, 0.0f);
  RespondCodex({Entry(600, false)});
  EXPECT_EQ(list->panel->clipOffset().y, scrolled.y);
  ASSERT_TRUE(screen.Find("TypeSelectGroup/tab1").Click());  // faction 0
  RunFrames(3);
  EXPECT_EQ(list->panel->clipOffset().y, 0.0f);
}

TEST_P(HuoBanTuJianListPanelTest, PressingACardOpensThePageAndTheStage) {
  AddHero(701, 3);
  Start();
  OpenList();
  HuoBanTuJianListCell* cell = CellOf(701);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(UiObject(cell->gameObject()).Click());
  UiObject page = Shown(PANEL_ID::HuoBanTuJianPanel);
  // The hero reaches the stage some frames after the page is shown, so the test waits for the
  // record before comparing it.
  ASSERT_TRUE(RunUntil([] { return !Recorded().staged.empty(); }));
  EXPECT_EQ(Recorded().staged, std::vector<int32_t>{701});
  auto* shown = ui->GetPanelComponentById<HuoBanTuJianPanel>(PANEL_ID::HuoBanTuJianPanel);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->staticHeroVo->id, 701);
  // This button is hidden on pages created without the quick guide, so seeing it shows that the
  // card asked for the full page.
  EXPECT_TRUE(page.Find("btnShouJiDu").Active());
}

TEST_P(HuoBanTuJianListPanelTest, TheAnchorsStretchTheListBetweenThem) {
  AddHero(801, 3);
  Start();
  OpenList();
  HuoBanTuJianListPanel* panel = Panel();
  // The top anchor hangs under a holder moved up by 100, so it stands at 500 in the panel's space.
  // Reading its local 400 alone would give a height of 800 where 900 is expected.
  Engine::GameObject* holder = Engine::GameObject::Create("holder");
  holder->transform()->SetParent(panel->gameObject()->transform());
  holder->transform()->SetLocalPosition({0, 100, 0});
  Engine::GameObject* top = Engine::GameObject::Create("top");
  top->transform()->SetParent(holder->transform());
  top->transform()->SetLocalPosition({0, 400, 0});
  Engine::GameObject* bottom = Engine::GameObject::Create("bottom");
  bottom->transform()->SetParent(panel->gameObject()->transform());
  bottom->transform()->SetLocalPosition({0, -400, 0});
  panel->topPoint = Engine::Ref<Engine::Transform>(top->transform());
  panel->btmPoint = Engine::Ref<Engine::Transform>(bottom->transform());
  panel->FitList();
  Ui::Panel* clip = panel->huoBanScroller->panel.Get();
  // (100 + 400 - no notch) - (0 - 400) = 900 high, centred 450 above the bottom anchor.
  EXPECT_FLOAT_EQ(clip->baseClipRegion().height, 900.0f);
  // The middle lies half the height above the bottom anchor: -400 + 450 = 50.
  EXPECT_FLOAT_EQ(clip->gameObject()->transform()->localPosition().y, 50.0f);
}

// Runs each test of the suite twice, with the parameter false and true.
INSTANTIATE_TEST_SUITE_P(Loaders, HuoBanTuJianListPanelTest, ::testing::Bool());

}  // namespace
}  // namespace Veyrun::Testing
