// The collection tab by category: headers with their counts and dots, rows with their progress
// and state, the star order, folding that survives a change of hero, claims with their operate,
// the gain popup and the power-rise popup.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/collections/codex/CodexFixture.h"
#include "features/collections/codex/HuoBanTuJianProgress.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

// Drives the category tab against tables and hero records filled in by hand, then compares what
// its bars show with a list of strings. A test adds its rows and records first, calls Start,
// builds the tab with Tab and gives it a hero with Show; Rows and Header then read the created
// bars. nowTypes holds the unfolded categories: a test that sets it before Show sees those rows at
// once, while one that leaves it alone starts from folded headers. Clicks and answers go through
// the fixture, which records the requests and popups they cause.
class HuoBanTuJianProgressTest : public CodexTest {
 protected:
  static constexpr int32_t kHero = 1101;

  // Call it after Start. The tab is built as a tree of its own under the UI centre while the list
  // panel is open, and the frames in between let each be set up before it is used. Null means the
  // build gave no object or no component, so callers assert on it first.
  HuoBanTuJianProgress* Tab() {
    Open(PANEL_ID::HuoBanTuJianListPanel);
    RunFrames(2);
    using namespace Prefab;
    Engine::GameObject* go = Build::Tree(
        "collection", HuoBanTuJianProgress::Describe("collection").Add(Script<HuoBanTuJianProgress>()), ui->center.Get());
    RunFrames(1);
    return go ? go->GetComponent<HuoBanTuJianProgress>() : nullptr;
  }
  // The static row and the codex entry must belong to the same hero. Three frames pass so that the
  // bars exist by the time Rows or Header looks for them.
  void Show(HuoBanTuJianProgress& tab, int32_t heroId) {
    tab.Create(tables->staticHeroPool->GetStaticDataVo(heroId), models->tuJianModel->GetTuJianHeroVo(heroId));
    RunFrames(3);
  }
  // The created rows: "header:type:(claimed/total):dot" or "row:type:level:state".
  static std::vector<std::string> Rows(HuoBanTuJianProgress& tab) {
    std::vector<std::string> out;
    for (const auto& ref : tab.scrollView->bars) {
      if (auto* menu = dynamic_cast<HuoBanTuJianProgressMenuBar*>(ref.Get())) {
        out.push_back("header:" + std::to_string(menu->type) + ":" + menu->txtProgress->text + ":" +
                      (menu->redpoint->activeSelf() ? "dot" : "-"));
      } else if (auto* row = dynamic_cast<HuoBanTuJianProgressBaseBar*>(ref.Get())) {
        // The marks are tried in a fixed order, so a row showing two at once is named after the
        // first. A "?" means that none of the three is active, which makes the comparison in the
        // test fail.
        const char* state = row->objRenWuZhong->activeSelf() ? "doing"
                            : row->btnLingQu->activeSelf()  ? "claim"
                            : row->objYiLingQu->activeSelf() ? "done"
                                                             : "?";
        out.push_back("row:" + std::to_string(row->staticTuJianHeroVo.type) + ":" +
                      std::to_string(row->staticTuJianHeroVo.level) + ":" + state);
      }
    }
    return out;
  }
  // Reward type 2 pays items where the star rows pay attributes, the difference the claim test
  // relies on when it expects no gain popup.
  void AddEquipRow(int32_t level) {
    StaticTuJianHeroZhuangBeiVo row;
    row.heroId = kHero, row.level = level, row.rewardType = 2, row.rewardItems = {DropVo(1, 0, 100)};
    tables->staticTuJianHeroZhuangBeiPool->datapool.push_back(row);
  }
  // Gives null when no created bar has that type. The bar belongs to the scroll view, so look it
  // up again after a refresh instead of keeping the pointer.
  HuoBanTuJianProgressMenuBar* Header(HuoBanTuJianProgress& tab, int32_t type) {
    for (const auto& ref : tab.scrollView->bars)
      if (auto* menu = dynamic_cast<HuoBanTuJianProgressMenuBar*>(ref.Get()))
        if (menu->type == type) return menu;
    return nullptr;
  }
};

TEST_P(HuoBanTuJianProgressTest, AHeroNotOwnedHasNoDotsAndEveryRowInProgress) {
  AddHero(kHero, 3);
  AddFirstGet(kHero, {AttributeVo(12, 10)});
  AddStarRow(kHero, 5, {AttributeVo(12, 5)});
  Start();
  HuoBanTuJianProgress* tab = Tab();
  ASSERT_NE(tab, nullptr);
  // Set before Show, because nothing is claimable here and the folded categories would otherwise
  // list headers only.
  tab->nowTypes = {1, 3};
  Show(*tab, kHero);
  EXPECT_EQ(Rows(*tab), (std::vector<std::string>{"header:1:(0/1):-", "row:1:0:doing", "header:3:(0/1):-",
                                                   "row:3:5:doing"}));
}

TEST_P(HuoBanTuJianProgressTest, EquipmentComparesTheLowestOfTheThreeLevels) {
  AddHero(kHero, 3);
  AddEquipRow(30);
  AddEquipRow(40);
  auto hero = Own(kHero);
  // The lowest level decides: min(30, 50, 40) = 30. That meets the row at 30 exactly and misses
  // the one at 40, although the second and third levels alone would reach it.
  hero->wuqiLevel = 30, hero->yifuLevel = 50, hero->shipinLevel = 40;
  Start();
  HuoBanTuJianProgress* tab = Tab();
  ASSERT_NE(tab, nullptr);
  tab->nowTypes = {4};
  Show(*tab, kHero);
  // The header counts claimed rows, not claimable ones, so it reads 0 of 2 while its dot reports
  // the row waiting at 30.
  EXPECT_EQ(Rows(*tab), (std::vector<std::string>{"header:4:(0/2):dot", "row:4:30:claim", "row:4:40:doing"}));
  EXPECT_EQ(CodexMilestones::HeroValue(4, hero.get()), 30);
}

TEST_P(HuoBanTuJianProgressTest, StarRowsClaimableThenInProgressThenClaimed) {
  AddHero(kHero, 3);
  for (int32_t level : {5, 10, 15}) AddStarRow(kHero, level, {AttributeVo(12, level)});
  // With star 12 and only row 5 already claimed, row 10 is claimable and row 15 is still out of
  // reach, which gives one row in each state. The expected order is claimable, in progress,
  // claimed, so row 5 comes last despite its lowest level.
  Own(kHero, 12);
  SetEntry(kHero, false, {5});
  Start();
  HuoBanTuJianProgress* tab = Tab();
  ASSERT_NE(tab, nullptr);
  Show(*tab, kHero);
  // Folded at first; the dotted star header unfolds it, and one press folds it however often
  // the check ran.
  EXPECT_EQ(Rows(*tab), (std::vector<std::string>{"header:3:(1/3):dot"}));
  tab->CheckOpen();
  tab->CheckOpen();
  tab->CheckOpen();
  RunFrames(3);
  EXPECT_EQ(Rows(*tab), (std::vector<std::string>{"header:3:(1/3):dot", "row:3:10:claim", "row:3:15:doing",
                                                   "row:3:5:done"}));
  HuoBanTuJianProgressMenuBar* header = Header(*tab, 3);
  ASSERT_NE(header, nullptr);
  // A single click has to undo three checks. If every check recorded the category again, one click
  // could leave it unfolded.
  ASSERT_TRUE(UiObject(header->gameObject()).Click());
  RunFrames(3);
  EXPECT_EQ(Rows(*tab), (std::vector<std::string>{"header:3:(1/3):dot"}));
}

TEST_P(HuoBanTuJianProgressTest, ACategoryWithEveryRowClaimedShowsItsCompleteMark) {
  AddHero(kHero, 3);
  AddFirstGet(kHero, {AttributeVo(12, 10)});
  AddStarRow(kHero, 5, {AttributeVo(12, 5)});
  AddStarRow(kHero, 10, {AttributeVo(12, 10)});
  Own(kHero, 12);
  // Row 5 is claimed; row 10 is within reach of star 12 but unclaimed. The complete mark must
  // therefore stay off for the stars, as it depends on claims and not on the star reached.
  SetEntry(kHero, true, {5});
  Start();
  HuoBanTuJianProgress* tab = Tab();
  ASSERT_NE(tab, nullptr);
  tab->nowTypes = {1, 3};
  Show(*tab, kHero);
  HuoBanTuJianProgressMenuBar* firstGet = Header(*tab, 1);
  HuoBanTuJianProgressMenuBar* stars = Header(*tab, 3);
  ASSERT_TRUE(firstGet && stars);
  EXPECT_EQ(firstGet->txtProgress->text, "(1/1)");
  EXPECT_TRUE(firstGet->objYuanMan->activeSelf());
  EXPECT_EQ(stars->txtProgress->text, "(1/2)");
  EXPECT_FALSE(stars->objYuanMan->activeSelf());
}

TEST_P(HuoBanTuJianProgressTest, AStarRowAtTheHerosStarIsClaimable) {
  AddHero(kHero, 3);
  // The rows go in as 15 then 12, so the expected order cannot come from the table. Star 12
  // against level 12 checks that the comparison includes equality.
  for (int32_t level : {15, 12}) AddStarRow(kHero, level, {AttributeVo(12, level)});
  Own(kHero, 12);
  Start();
  HuoBanTuJianProgress* tab = Tab();
  ASSERT_NE(tab, nullptr);
  tab->nowTypes = {3};
  Show(*tab, kHero);
  EXPECT_EQ(Rows(*tab), (std::vector<std::string>{"header:3:(0/2):dot", "row:3:12:claim", "row:3:15:doing"}));
}

TEST_P(HuoBanTuJianProgressTest, AnAttributeClaimPopsTheGainAnItemClaimNothing) {
  AddHero(kHero, 3);
  AddStarRow(kHero, 5, {AttributeVo(12, 5)});
  AddEquipRow(1);
  auto hero = Own(kHero, 5);
  // The lowest of the three levels is 3, which covers the equipment row at level 1, so both
  // categories start with something to claim.
  hero->wuqiLevel = hero->yifuLevel = hero->shipinLevel = 3;
  Start();
  HuoBanTuJianProgress* tab = Tab();
  ASSERT_NE(tab, nullptr);
  tab->nowTypes = {3, 4};
  Show(*tab, kHero);
  // Headers are filtered out, leaving the star row at index 0 and the equipment row at index 1, in
  // the order of their categories.
  std::vector<HuoBanTuJianProgressBaseBar*> rows;
  for (const auto& ref : tab->scrollView->bars)
    if (auto* row = dynamic_cast<HuoBanTuJianProgressBaseBar*>(ref.Get())) rows.push_back(row);
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_TRUE(UiObject(rows[1]->btnLingQu.Get()).Click());  // the equipment item reward
  // The answer lists the claimed equipment levels under "e"; the star answer below uses "d".
  RespondCodex({Json{{"a", kHero}, {"e", {1}}}});
  EXPECT_TRUE(Recorded().gains.empty());
  // The rows are collected afresh after the answer, since the refresh may have replaced or
  // reordered the bars behind the earlier pointers.
  std::vector<HuoBanTuJianProgressBaseBar*> again;
  for (const auto& ref : tab->scrollView->bars)
    if (auto* row = dynamic_cast<HuoBanTuJianProgressBaseBar*>(ref.Get())) again.push_back(row);
  ASSERT_FALSE(again.empty());
  ASSERT_TRUE(UiObject(again[0]->btnLingQu.Get()).Click());
  RespondCodex({Json{{"a", kHero}, {"d", {5}}}});
  Shown(PANEL_ID::HeroShuXingUpPanel);
  ASSERT_EQ(Recorded().gains.size(), 1u);
  EXPECT_EQ(Recorded().gains[0].second, "全体基础");
  std::vector<std::string> claims;
  // Each request is written as operate:param, with -1 standing in for an absent field. The operate
  // matches the row's category and the param its level, so the equipment claim reads 4:1 and the
  // star claim 3:5.
  for (const Json& p : Sent(Opcodes::REQUEST_HERO_TUJIAN))
    claims.push_back(std::to_string(p.value("operate", -1)) + ":" + std::to_string(p.value("param", -1)));
  EXPECT_EQ(claims, (std::vector<std::string>{"4:1", "3:5"}));
}

TEST_P(HuoBanTuJianProgressTest, APowerRisePopsTheCountingPanelTheFirstReadingNothing) {
  AddHero(kHero, 3);
  AddStarRow(kHero, 5, {});
  models->heroModel->totalZhanLi = 1000;
  Start();
  HuoBanTuJianProgress* tab = Tab();
  ASSERT_NE(tab, nullptr);
  Show(*tab, kHero);
  RunFrames(3);
  // The first reading has nothing to be compared with, so 1000 only becomes the base. Without that
  // rule, opening the tab would pop a rise from an unset value.
  EXPECT_TRUE(Recorded().powerRises.empty());
  tab->ShowZhanLi();
  RunFrames(3);
  EXPECT_TRUE(Recorded().powerRises.empty()) << "the same power again is no rise";
  models->heroModel->totalZhanLi = 1200;
  tab->ShowZhanLi();
  Shown(PANEL_ID::HeroZhanLiUpPanel);
  // The pair is the last known power and the new one: the unchanged reading in between kept 1000
  // as the base.
  EXPECT_EQ(Recorded().powerRises, (std::vector<std::pair<int64_t, int64_t>>{{1000, 1200}}));
}

TEST_P(HuoBanTuJianProgressTest, AnUnfoldedCategoryStaysUnfoldedForTheNextHero) {
  AddHero(kHero, 3);
  AddHero(1102, 3);
  AddStarRow(kHero, 5, {});
  AddStarRow(1102, 7, {});
  AddFirstGet(1102, {});
  Start();
  HuoBanTuJianProgress* tab = Tab();
  ASSERT_NE(tab, nullptr);
  Show(*tab, kHero);
  // The hero is not owned, so no dot unfolds the category and this click is the only cause of its
  // open state.
  ASSERT_TRUE(UiObject(Header(*tab, 3)->gameObject()).Click());
  RunFrames(3);
  Show(*tab, 1102);
  // Category 3 stays open and shows the new hero's own row 7, while category 1, never unfolded,
  // remains a bare header. The fold state thus follows the category, not the hero.
  EXPECT_EQ(Rows(*tab), (std::vector<std::string>{"header:1:(0/1):-", "header:3:(0/1):-", "row:3:7:doing"}));
}

// Runs each test above once with false and once with true. No test body here reads the value, so
// the expectations must hold for both.
INSTANTIATE_TEST_SUITE_P(Loaders, HuoBanTuJianProgressTest, ::testing::Bool());

}  // namespace
}  // namespace Veyrun::Testing
