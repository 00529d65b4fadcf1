// The star page: star sprites, the progress through a star count's sub-levels, which step button
// shows, the cost and its grey look, the two kinds of step and the result screen a rise opens.

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Widget.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/common/widgets/SelfProgressBar.h"
#include "ui/hero/star/HeroStarFixture.h"

namespace Veyrun::Testing {
namespace {

// An empty reference gives "?" instead of being skipped, so the list keeps one entry per star slot
// and a missing sprite shows up as a mismatch at its own position.
std::vector<std::string> SpriteNames(const std::vector<Engine::Ref<Ui::Sprite>>& sprites) {
  std::vector<std::string> names;
  for (const auto& s : sprites) names.push_back(s.Get() ? s.Get()->spriteName : "?");
  return names;
}

// The grey look is a sprite colour with red, green and blue all at 0; alpha is not looked at. A
// missing button or sprite counts as not grey.
bool Grey(const Engine::Ref<Engine::GameObject>& button) {
  const Ui::Sprite* look = button.Get() ? button.Get()->GetComponent<Ui::Sprite>() : nullptr;
  return look && look->color.r == 0 && look->color.g == 0 && look->color.b == 0;
}

// The hero's xing is a row of the star table, not a number of stars: row 6 means six stars and row
// 8 eleven. Beyond five stars the same five sprites are reused, red ones first, so six stars read
// as one red and four gold.
TEST_F(HeroStarTest, StarRowTurnsRedBeyondFive) {
  struct Case {
    int32_t xing;
    std::vector<std::string> sprites;
  };
  const std::string hui = "TY_xinghui", jin = "TY_xingjin", hong = "TY_xinghong";
  const Case cases[] = {
      {3, {jin, jin, hui, hui, hui}},     // two stars
      {6, {hong, jin, jin, jin, jin}},    // six: one red, four gold
      {8, {hong, hong, hong, hong, hong}},  // eleven: all red
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xing);
    auto hero = Own(c.xing + 1, kTemplate, 100, 30, c.xing);
    HeroXingJieComponent* star = OpenPage(hero.get());
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(SpriteNames(star->imgStars), c.sprites);
    // The screen was given a raw pointer to this round's hero, so it is destroyed while the local
    // owner still holds him. The next round then opens a new screen.
    ui->Destroy(PANEL_ID::HeroPanel);
    RunFrames(2);
  }
}

TEST_F(HeroStarTest, SubLevelChoosesTheButtonAndFillsTheBar) {
  struct Case {
    int32_t xing;
    bool jinHua, shengXing;
    float progress;
    std::vector<std::string> marks;
  };
  // The bar shows the sub-level divided by the number of rows with the same star count. Row 1 is
  // sub-level 2 of 3, so 2/3; row 3 is 1 of 2, so 0.5. The marks number one less than those rows:
  // three rows give "+1" and "+2", a single row gives none.
  const Case cases[] = {
      {0, true, false, 1.0f / 3, {"+1", "+2"}},
      {1, true, false, 2.0f / 3, {"+1", "+2"}},
      {2, false, true, 1.0f, {"+1", "+2"}},  // the last sub-level: star-up
      {3, true, false, 0.5f, {"+1"}},
      {5, false, true, 1.0f, {}},             // a single-row star count: a full bar
      {8, false, false, 1.0f, {}},            // the last row: no step
  };
  Afford(true);
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xing);
    auto hero = Own(c.xing + 1, kTemplate, 100, 30, c.xing);
    HeroXingJieComponent* star = OpenPage(hero.get());
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(page.Find("btnJinHua").Active(), c.jinHua);
    EXPECT_EQ(page.Find("btnShengXing").Active(), c.shengXing);
    SelfProgressBar* bar = star->progressBar.Get();
    EXPECT_FLOAT_EQ(bar->imgProgress.Get()->fillAmount, c.progress);
    std::vector<std::string> marks;
    for (const auto& cell : bar->stepCells) marks.push_back(cell.Get()->txtStepDisabled.Get()->text);
    EXPECT_EQ(marks, c.marks);
    // The cost shows (at the top too, the last row's), with the fragments last.
    EXPECT_TRUE(page.Find("needResource").Active());
    const auto& drops = star->needResource.Get()->drops;
    // One gold entry from the row's own cost plus the fragments makes two. The size is asserted
    // first because the lines below index the second entry, whose id 7131 is 7000 plus template
    // 131.
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(drops[1].itemType, ResourceType::DROP_COMMONITEM);
    EXPECT_EQ(drops[1].itemId, kFragment);
    EXPECT_EQ(drops[1].itemNum, 10);
    ui->Destroy(PANEL_ID::HeroPanel);
    RunFrames(2);
  }
}

// With nothing held, a step costing 100 gold and 10 fragments is out of reach. Both buttons turn
// grey, even the star-up button that row 0 keeps hidden, and the tap leads to the where-to-get
// screen instead of sending request 102.
TEST_F(HeroStarTest, ShortStockGreysTheButtonsAndATapOpensWhereToGet) {
  Afford(false);
  Start();
  CaptureSends();
  auto hero = Own(1, kTemplate, 100, 30, 0);
  HeroXingJieComponent* star = OpenPage(hero.get());
  ASSERT_NE(star, nullptr);
  EXPECT_TRUE(Grey(star->btnJinHua));
  EXPECT_TRUE(Grey(star->btnShengXing));
  EXPECT_TRUE(page.Find("btnJinHua").Click()) << "a grey button still takes taps";
  EXPECT_TRUE(RunUntil([this] { return IsOpen(PANEL_ID::ItemGetMethodPanel); }));
  EXPECT_TRUE(Requests(102).empty());
  // Stock arrives with the role update: the buttons look normal again, the dot follows the hero.
  EXPECT_FALSE(page.Find("starPt").Active());
  Afford(true);
  hero->starTip = true;
  // Stock and tip flag are both set before the event, since the page reads them when it handles
  // it. No frame runs before the checks, so the redraw has to happen inside the event itself.
  Raise(Opcodes::RESPONSE_ROLE_INFO);
  EXPECT_FALSE(Grey(star->btnJinHua));
  EXPECT_TRUE(page.Find("starPt").Active());
}

// The open guardian star changes only the look: no cost and no grey, although nothing is held. The
// tap still compares the stock with the cost, so it ends at the where-to-get screen and sends
// nothing.
TEST_F(HeroStarTest, GuardianStarOpenHidesTheCostButATapStillChecksIt) {
  Afford(false);
  Start();
  CaptureSends();
  auto hero = Own(1, kTemplate, 100, 30, 0);
  hero->shouhuxingOpen = true;
  HeroXingJieComponent* star = OpenPage(hero.get());
  ASSERT_NE(star, nullptr);
  EXPECT_FALSE(page.Find("needResource").Active());
  EXPECT_FALSE(Grey(star->btnJinHua));
  page.Find("btnJinHua").Click();
  EXPECT_TRUE(RunUntil([this] { return IsOpen(PANEL_ID::ItemGetMethodPanel); }));
  EXPECT_TRUE(Requests(102).empty());
  // At the top the cost stays hidden too.
  hero->xing = 8;
  // The hero was changed in place, so the event is what makes the page read row 8. Without the
  // guardian star that last row would still show its cost.
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  EXPECT_FALSE(page.Find("needResource").Active());
  EXPECT_FALSE(page.Find("btnShengXing").Active());
}

TEST_F(HeroStarTest, EvolutionSendsOneRequestWithItsSound) {
  Afford(true);
  Start();
  CaptureSends();
  auto hero = Own(9, kTemplate, 100, 30, 0);
  ASSERT_NE(OpenPage(hero.get()), nullptr);
  // Drops whatever was recorded while the page opened, so that the list compared below holds only
  // the sound of the tap.
  sounds.clear();
  page.Find("btnJinHua").Click();
  const auto requests = Requests(102);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].value("targetIndex", 0), 9);
  EXPECT_EQ(sounds, std::vector<std::string>{"UI/19-jssj@1"});
  // Screens open over several frames, so a few must pass before the absence of the confirm screen
  // means anything.
  RunFrames(5);
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroShengXingConfirmPanel));
}

// Row 2 is the last one-star row and row 3 the first with two stars, so this step changes the star
// count and goes through the confirm screen.
TEST_F(HeroStarTest, StarUpConfirmsFirstAndTheConfirmSendsOnceAndCloses) {
  Afford(true);
  Start();
  CaptureSends();
  auto hero = Own(4, kTemplate, 100, 30, 2);
  ASSERT_NE(OpenPage(hero.get()), nullptr);
  sounds.clear();
  page.Find("btnShengXing").Click();
  ASSERT_TRUE(RunUntil([this] { return IsOpen(PANEL_ID::HeroShengXingConfirmPanel); }));
  EXPECT_TRUE(Requests(102).empty()) << "the star-up is only asked for";
  UiObject confirm = Shown(PANEL_ID::HeroShengXingConfirmPanel);
  auto* panel = confirm.get()->GetComponent<HeroShengXingConfirmPanel>();
  EXPECT_EQ(confirm.Find("txtTitle").Text(), "升星");
  EXPECT_FALSE(confirm.Find("groupSLevel").Active());
  EXPECT_FALSE(confirm.Find("btnJinHua").Active());
  // The first star row shows the present count and the second the count after the step: one gold
  // star on the left, two on the right.
  EXPECT_EQ(SpriteNames(panel->stars1)[0], "TY_xingjin");
  EXPECT_EQ(SpriteNames(panel->stars2)[1], "TY_xingjin");
  EXPECT_EQ(SpriteNames(panel->stars1)[1], "TY_xinghui");
  EXPECT_FALSE(panel->ifSart) << "the confirm screen is never marked as started";
  // Two taps without a frame between them reach the screen before it has closed; only the first
  // may send a request.
  confirm.Find("btnShengXing").Click();
  confirm.Find("btnShengXing").Click();
  const auto requests = Requests(102);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].value("targetIndex", 0), 4);
  EXPECT_TRUE(sounds.empty()) << "a confirmed star-up plays no sound";
  EXPECT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::HeroShengXingConfirmPanel); }));
}

// Rows 1 → 2 in one star count: HP 100 → 200 (×2), attack 10 → 20 (×3).
TEST_F(HeroStarTest, ConfirmOfAnEvolutionShowsSubLevelsAndTheScaledRises) {
  auto hero = Own(1, kTemplate, 100, 30, 1);
  hero->atts = {{10, 1000}, {12, 300}};
  Start();
  UiObject confirm = Open(PANEL_ID::HeroShengXingConfirmPanel);
  auto* panel = confirm.get()->GetComponent<HeroShengXingConfirmPanel>();
  ASSERT_NE(panel, nullptr);
  // The screen is given the hero's present row and finds the following one itself: row 1 is
  // sub-level 2, so the labels read "+2" and "+3".
  panel->Create(hero.get(), tables->staticHeroShengXingPool->GetStaticDataVo(1));
  Engine::Transform* cells = panel->cellContainer.Get();
  // The attribute bars appear over later frames, one for each of the two attributes in the row, so
  // they are awaited before being read by position.
  ASSERT_TRUE(RunUntil([cells] { return cells->childCount() == 2; }));
  RunFrames(1);
  EXPECT_EQ(confirm.Find("txtTitle").Text(), "进化");
  EXPECT_TRUE(confirm.Find("groupSLevel").Active());
  EXPECT_EQ(panel->txtSLevel1.Get()->text, "+2");
  EXPECT_EQ(panel->txtSLevel2.Get()->text, "+3");
  EXPECT_TRUE(confirm.Find("btnJinHua").Active());
  auto* first = cells->GetChild(0)->gameObject()->GetComponent<HeroShengXingConfirmShuXingBar>();
  auto* second = cells->GetChild(1)->gameObject()->GetComponent<HeroShengXingConfirmShuXingBar>();
  // The hero's present value plus the scaled rise: 1000 + 100 × 2 = 1200 HP, and below 300 + 10 ×
  // 3 = 330 attack.
  EXPECT_EQ(first->txtNext.Get()->text, "生命:1200");
  EXPECT_EQ(second->txtNext.Get()->text, AITool::GetAttributeDesc(12) + ":330");
  EXPECT_TRUE(confirm.Find("needResource").Active());
  EXPECT_EQ(panel->needResource.Get()->drops.size(), 2u);
  // With the guardian star open the confirm screen shows no cost either.
  hero->shouhuxingOpen = true;
  // No event is raised here, so the view is redrawn by hand to pick up the changed flag.
  panel->ShowView();
  EXPECT_FALSE(confirm.Find("needResource").Active());
}

// The table ends at row 8, so row 40 is not found. The page then hides both buttons as at the top,
// but also the cost, which the real last row keeps.
TEST_F(HeroStarTest, AStarRowMissingForTheHeroShowsTheTopAndIsLogged) {
  Afford(true);
  Start();
  auto hero = Own(77, kTemplate, 100, 30, 40);
  log->Clear();
  HeroXingJieComponent* star = OpenPage(hero.get());
  ASSERT_NE(star, nullptr);
  EXPECT_FALSE(page.Find("btnJinHua").Active());
  EXPECT_FALSE(page.Find("btnShengXing").Active());
  EXPECT_FALSE(page.Find("needResource").Active());
  EXPECT_TRUE(log->Contains("no star row 40 for hero 77"));
}

// A level at either end of the 32-bit range has no row, nor has the one after it.
TEST_F(HeroStarTest, AStarLevelAtTheEndOfTheRangeShowsTheTop) {
  Afford(true);
  Start();
  int32_t index = 80;
  // One more than the maximum does not fit in int32_t, and signed overflow is undefined behaviour,
  // so the step to the next row has to be guarded at this end.
  for (const int32_t xing : {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
    SCOPED_TRACE(xing);
    auto hero = Own(index, kTemplate, 100, 30, xing);
    log->Clear();
    HeroXingJieComponent* star = OpenPage(hero.get());
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->nextHeroShengXingVo, nullptr);
    EXPECT_FALSE(page.Find("btnJinHua").Active());
    EXPECT_FALSE(page.Find("btnShengXing").Active());
    EXPECT_TRUE(log->Contains("no star row " + std::to_string(xing) + " for hero " + std::to_string(index)));
    // Each round uses its own hero number, 80 and then 81, which ties the expected log line to the
    // hero just opened.
    ++index;
  }
}

}  // namespace
}  // namespace Veyrun::Testing
