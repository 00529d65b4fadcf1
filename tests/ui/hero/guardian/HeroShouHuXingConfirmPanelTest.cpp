// The guardian-star upgrade screen: titles and levels of a step, the gains, taps with and
// without stock, a hold through a breakthrough, the one-key walk and its daily question, the
// top, and the success screen that follows a breakthrough.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "base/LocalStorage.h"
#include "core/GameMain.h"
#include "core/services/GuideCommonManagerBase.h"
#include "framework/tools/text/AITool.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/common/widgets/CommonShuXingCell.h"
#include "ui/hero/guardian/GuardianFixture.h"

namespace Veyrun::Testing {
namespace {

bool On(const Engine::Ref<Engine::GameObject>& object) { return object.Get() && object.Get()->activeSelf(); }
// An unset label reads as empty text, so a missing one fails the comparison instead of crashing
// the test.
std::string Text(const Engine::Ref<Ui::Label>& label) { return label.Get() ? label.Get()->text : std::string(); }

class GuardianConfirmTest : public GuardianTest {
 protected:
  // Rank 30 is enough for the one-key button to show; the last test sets it lower on purpose.
  void SetUp() override {
    GuardianTest::SetUp();
    models->roleVo->level = 30;
  }
  void TearDown() override {
    localStorage::setItem(GameMain::AccountServerKey() + HeroShouHuXingConfirmPanel::kDayTagKey, "");
    GuideSeam::standIn().nowGuideStep = {};
    GuardianTest::TearDown();
  }
  // Works on the screen held in confirm, so OpenConfirm has to come first. It only sets the
  // button's state: a press without a release is a hold.
  void Press(bool on) { confirm.Find("fitWidget1/fitWidget2/bottomWidget/btnShengJi").Press(on); }
};

TEST_F(GuardianConfirmTest, TheStepNamesItsLevelsOrBothTiers) {
  struct Case {
    int32_t level;
    std::string title, now, next;
    bool tuPo;
  };
  // The title depends on whether the step leaves the tier. 3 to 4 stays in tier 0 and names
  // sub-levels; 9 to 10 goes from tier 0 to 1 and 49 to 50 from tier 4 to 5, so these name the
  // tiers.
  const Case cases[] = {
      {3, "神格升阶", "3阶", "4阶", false},
      {9, "神格突破", "青铜神格", "白银神格", true},
      {49, "神格突破", "传奇神格", "半神神格", true},
  };
  StockFor(1, 0);
  Start();
  int32_t index = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    auto hero = Guardian(index++, kRace0Hero, c.level);
    HeroShouHuXingConfirmPanel* panel = OpenConfirm(hero);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel->txtTitle), c.title);
    EXPECT_EQ(Text(panel->txtSLevel1), c.now);
    EXPECT_EQ(Text(panel->txtSLevel2), c.next);
    EXPECT_EQ(On(panel->btnTuPo), c.tuPo);
    EXPECT_EQ(On(panel->btnShengXing), !c.tuPo);
    EXPECT_TRUE(On(panel->groupSLevel));
    UIManager::Instance()->Destroy(PANEL_ID::HeroShouHuXingConfirmPanel);
    // The screen must be gone before the next round, or the next hero could meet the panel of the
    // previous one.
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(PANEL_ID::HeroShouHuXingConfirmPanel); }));
  }
}

TEST_F(GuardianConfirmTest, GainsAreTheRiseOfTheGuardianResultAndStackInTheFrame) {
  // Hand-worked: level 4 → 5 raises HP by 2000 × 1 %, attack by 10 and adds crit 3.
  auto hero = Guardian(1, kRace2Hero, 4);
  // These are the hero's totals. They supply the figures in the rows but take no part in the
  // gains: the 10 crit here does not change the gain of 3.
  hero->atts = {{10, 5000}, {12, 800}, {20, 10}};
  StockFor(1, 2);
  Start();
  HeroShouHuXingConfirmPanel* panel = OpenConfirm(hero);
  ASSERT_NE(panel, nullptr);
  // Level 4 gives HP 280 and attack 140, level 5 gives 300, 150 and crit 3. The difference is 20,
  // 10 and 3, a type new at this level counting in full.
  EXPECT_EQ(panel->Gains(), (std::vector<AttributeVo>{{10, 20}, {12, 10}, {20, 3}}));
  Engine::Transform* rows = panel->cellContainer.Get();
  ASSERT_TRUE(RunUntil([&] { return rows->childCount() == 3; }));
  // The rows exist by now; two more frames let the heights checked below settle around them.
  RunFrames(2);
  auto* first = rows->GetChild(0)->gameObject()->GetComponent<HeroShengXingConfirmShuXingBar>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->txtNow.Get()->text, AITool::GetAttributeDesc(10) + ":5000");
  // The next value is the total plus the gain, 5000 + 20.
  EXPECT_EQ(first->txtNext.Get()->text, AITool::GetAttributeDesc(10) + ":5020");
  const int frame = panel->fitWidget2.Get()->height;
  EXPECT_EQ(frame,
            panel->topWidget.Get()->height + panel->shuxingWidget.Get()->height + panel->bottomWidget.Get()->height);
  EXPECT_EQ(panel->fitWidget1.Get()->height, frame);
  // The frame is moved up by half its own height, so it has to be placed again whenever the number
  // of rows changes that height. A frame 600 high would sit at 300.
  EXPECT_FLOAT_EQ(panel->fitWidget2.Get()->transform()->localPosition().y, frame * 0.5f);
  // Short of the race material: the sub-level look is greyed, the cost shown in full.
  auto* look = panel->btnShengXing.Get()->GetComponent<Ui::Sprite>();
  const Engine::Color normal{1, 1, 1, 1}, grey{0, 0, 0, 1};
  EXPECT_EQ(look->color, normal);
  // No hero reply follows: the change of the bag alone has to grey the button while the screen is
  // open.
  Bag({{kCommon, 10}});
  EXPECT_EQ(look->color, grey);
  // The cost: the common items, then the race material.
  const std::vector<DropVo>& drops = panel->needResource.Get()->drops;
  ASSERT_EQ(drops.size(), 2u);
  EXPECT_EQ(drops[0].itemId, kCommon);
  EXPECT_EQ(drops[1].itemId, 10026);
}

TEST_F(GuardianConfirmTest, ATapSendsOneStepOrOffersTheMissingItem) {
  struct Case {
    bool stock, forcedGuide;
  };
  // Without stock the guide makes no difference to the result: no request, one fail event and the
  // panel for the missing item.
  const Case cases[] = {{true, false}, {false, false}, {false, true}};
  Start();
  CaptureSends();
  int32_t index = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.stock << c.forcedGuide);
    sent.clear();
    fails = 0;
    ItemGetMethodSeam::standIn().configured.clear();
    // The bag without stock still holds the ten common items for one step, so the race material is
    // the one thing missing.
    if (c.stock)
      StockFor(1, 0);
    else
      Bag({{kCommon, 10}});
    GuideSeam::standIn().nowGuideStep = {};
    if (c.forcedGuide) {
      GuideSeam::standIn().nowGuideStep.nowStep = 1;
      GuideSeam::standIn().nowGuideStep.forceGuide = true;
    }
    auto hero = Guardian(index++, kRace0Hero, 3);
    HeroShouHuXingConfirmPanel* panel = OpenConfirm(hero);
    ASSERT_NE(panel, nullptr);
    // Press and release without a frame between them make a tap. The frames after it would bring
    // out a repeat that failed to stop.
    Press(true);
    Press(false);
    RunFrames(10);
    std::vector<Json> requests = GuardianRequests();
    if (c.stock) {
      ASSERT_EQ(requests.size(), 1u);
      EXPECT_EQ(requests[0]["targetIndex"], hero->index);
      EXPECT_EQ(requests[0]["upTime"], 1);
      EXPECT_EQ(fails, 0);
    } else {
      EXPECT_TRUE(requests.empty());
      EXPECT_EQ(fails, 1);
      ASSERT_TRUE(RunUntil([] { return !ItemGetMethodSeam::standIn().configured.empty(); }))
          << "the where-to-get panel also in a forced guide";
      EXPECT_EQ(ItemGetMethodSeam::standIn().configured[0].dropVo.itemId, 10024);
    }
    UIManager::Instance()->ClearAllPanel();
    // Time for the cleared panels to go before the next hero opens the same screen.
    RunFrames(40);
  }
}

TEST_F(GuardianConfirmTest, HoldingThroughTheTierEndBreaksThroughOnceAndStops) {
  auto hero = Guardian(1, kRace0Hero, 8);
  // The guardian star does not raise type 14, so the success screen has to leave it out.
  hero->atts = {{10, 5000}, {12, 800}, {14, 3}};
  // Enough for ten steps, so the hold cannot end for want of items.
  StockFor(10, 0);
  Start();
  CaptureSends();
  HeroShouHuXingConfirmPanel* panel = OpenConfirm(hero);
  ASSERT_NE(panel, nullptr);
  int successes = 0;
  Press(true);
  // The first step goes out on the press itself, before any frame has run.
  ASSERT_EQ(GuardianRequests().size(), 1u);
  // Sends are only captured here, so the level rises when the test replies in the server's place.
  Reply(*hero, 9);  // the last sub-level
  EXPECT_EQ(Text(panel->txtTitle), "神格突破");
  ASSERT_TRUE(RunUntil([&] { return GuardianRequests().size() == 2; })) << "the breakthrough goes like any step";
  // Reset so that the one event counted below comes from the breakthrough and not from an earlier
  // step.
  fails = 0;
  Reply(*hero, 10);
  EXPECT_FALSE(panel->pressing());
  EXPECT_EQ(fails, 1);
  UiObject success = Shown(PANEL_ID::HeroShouHuXingTuPoSuccessPanel);
  ASSERT_TRUE(success);
  ++successes;
  // The button is still held down. These frames would show a repeat that kept sending after the
  // screen closed.
  RunFrames(60);
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroShouHuXingConfirmPanel));
  EXPECT_EQ(GuardianRequests().size(), 2u) << "nothing after the breakthrough";
  Reply(*hero, 10);
  RunFrames(10);
  EXPECT_EQ(successes, 1);
  auto* screen = success.get()->GetComponent<HeroShouHuXingTuPoSuccessPanel>();
  EXPECT_EQ(Text(screen->txtWeiJie), "突破白银神格");
  // The hero's totals of the types the guardian star raises (HP, attack), then hidden cells.
  ASSERT_EQ(screen->shuxingCells.size(), 6u);
  EXPECT_EQ(Text(screen->shuxingCells[0].Get()->txtValue), ":5000");
  EXPECT_EQ(Text(screen->shuxingCells[1].Get()->txtValue), ":800");
  for (size_t i = 2; i < 6; ++i) EXPECT_FALSE(screen->shuxingCells[i].Get()->gameObject()->activeSelf()) << i;
}

// Level 10 looks the same whether it was just reached or not. Sub-level 0 alone therefore proves
// nothing; a breakthrough needs a lower tier before the reply.
TEST_F(GuardianConfirmTest, AnUnrelatedReplyAtATierStartAnnouncesNoBreakthrough) {
  auto hero = Guardian(1, kRace0Hero, 10);  // 白银, sub-level 0
  StockFor(1, 0);
  Start();
  ASSERT_NE(OpenConfirm(hero), nullptr);
  Reply(*hero, 10);
  RunFrames(30);
  EXPECT_TRUE(IsOpen(PANEL_ID::HeroShouHuXingConfirmPanel));
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroShouHuXingTuPoSuccessPanel));
}

// 60 divides by 10 like the start of a tier, yet it still belongs to tier 5. The last step is thus
// no breakthrough, and the screen closes without the success screen.
TEST_F(GuardianConfirmTest, AtTheTopTheScreenClosesItself) {
  auto hero = Guardian(1, kRace0Hero, 59);
  StockFor(1, 0);
  Start();
  ASSERT_NE(OpenConfirm(hero), nullptr);
  Reply(*hero, 60);
  ASSERT_TRUE(RunUntil([&] { return !IsOpen(PANEL_ID::HeroShouHuXingConfirmPanel); }));
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroShouHuXingTuPoSuccessPanel));
}

// A level at the end of the 32-bit range has none after it, even when the table holds it.
TEST_F(GuardianConfirmTest, ALevelAtTheEndOfTheRangeIsTheTop) {
  // A copy of the table's last row with only the level changed, so a row for this level is found.
  // Working out the level after it would overflow a signed 32-bit number.
  StaticHeroShouHuXingLevelVo last = tables->staticHeroShouHuXingLevelPool->datapool.back();
  last.level = std::numeric_limits<int32_t>::max();
  tables->staticHeroShouHuXingLevelPool->datapool.push_back(last);
  // The screen opens at an ordinary level with a next step; the extreme one arrives only with the
  // reply.
  auto hero = Guardian(1, kRace0Hero, 59);
  StockFor(1, 0);
  Start();
  ASSERT_NE(OpenConfirm(hero), nullptr);
  Reply(*hero, last.level);
  ASSERT_TRUE(RunUntil([&] { return !IsOpen(PANEL_ID::HeroShouHuXingConfirmPanel); }));
}

TEST_F(GuardianConfirmTest, OneKeyPaysCommonCostsOnlyAndAsksOnceADay) {
  auto hero = Guardian(1, kRace2Hero, 3);
  // At ten a step, 35 pays for three steps and leaves 5. A tap would be refused with this bag, as
  // it needs the race material too.
  Bag({{kCommon, 35}});  // three steps of common items, no race material
  Start();
  CaptureSends();
  HeroShouHuXingConfirmPanel* panel = OpenConfirm(hero);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(On(panel->btnYiJianMax));
  // True means the question has still to be asked today.
  EXPECT_TRUE(panel->CheckConfirm());
  EXPECT_TRUE(confirm.Find("fitWidget1/fitWidget2/bottomWidget/btnYiJianMax").Click());
  UiObject question = Shown(PANEL_ID::TagConfirmPanel);
  ASSERT_TRUE(question);
  EXPECT_EQ(question.Find("lbDesc").Text(), "是否将英雄132神格升至当前可提升的最大值");
  // The box has to be ticked before OK, since the answer is stored for the day only with the tick.
  EXPECT_TRUE(question.Find("checkTip").Click());  // not again today
  EXPECT_TRUE(question.Find("btnOK").Click());
  ASSERT_TRUE(RunUntil([&] { return GuardianRequests().size() == 1; }));
  // The whole walk, 3 to 6, goes out as one request with the number of steps, not as three
  // requests.
  EXPECT_EQ(GuardianRequests()[0]["upTime"], 3);
  // No reply is played here, so the screen closes on sending and does not wait for the new level.
  ASSERT_TRUE(RunUntil([&] { return !IsOpen(PANEL_ID::HeroShouHuXingConfirmPanel); })) << "closes after one-key";
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroShouHuXingTuPoSuccessPanel));
  // The key is written out here instead of taken from kDayTagKey, so a changed constant fails the
  // test: answers already stored would no longer be found.
  const std::string key = GameMain::AccountServerKey() + "_ShenGeYiJianMax_Confirm";
  EXPECT_EQ(localStorage::getItem(key), TagConfirmPanel::GetDayTag());

  // Asked today already: no question; nothing affordable: the tip.
  Bag({});
  // The hero is still at level 3, as the request got no reply. Only the empty bag stops the walk
  // now.
  panel = OpenConfirm(hero);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->CheckConfirm());
  EXPECT_TRUE(confirm.Find("fitWidget1/fitWidget2/bottomWidget/btnYiJianMax").Click());
  RunFrames(20);
  EXPECT_FALSE(IsOpen(PANEL_ID::TagConfirmPanel));
  EXPECT_EQ(Tips(), (std::vector<std::string>{"当前不可强化"}));
  // Still the one request from the first half; the second click added none.
  EXPECT_EQ(GuardianRequests().size(), 1u);
  EXPECT_TRUE(IsOpen(PANEL_ID::HeroShouHuXingConfirmPanel));
}

TEST_F(GuardianConfirmTest, OneKeyBelowTheTopCountsNoStepBeyondIt) {
  auto hero = Guardian(1, kRace2Hero, 58);  // the table ends at 60
  // Today's tag is set beforehand, so the click sends at once without the question.
  localStorage::setItem(GameMain::AccountServerKey() + "_ShenGeYiJianMax_Confirm", TagConfirmPanel::GetDayTag());
  // This would pay for a hundred steps, which leaves the end of the table as the only limit.
  Bag({{kCommon, 1000}});
  Start();
  CaptureSends();
  ASSERT_NE(OpenConfirm(hero), nullptr);
  EXPECT_TRUE(confirm.Find("fitWidget1/fitWidget2/bottomWidget/btnYiJianMax").Click());
  ASSERT_TRUE(RunUntil([&] { return GuardianRequests().size() == 1; }));
  EXPECT_EQ(GuardianRequests()[0]["upTime"], 2) << "58 to 59 to 60";
  localStorage::setItem(GameMain::AccountServerKey() + "_ShenGeYiJianMax_Confirm", "");
}

TEST_F(GuardianConfirmTest, OneKeyButtonWaitsForTheMainCharacterRank) {
  // One below the threshold, the highest rank at which the button must stay hidden. It is set
  // before the screen opens.
  models->roleVo->level = HeroModel::yijianMaxOpenLevel - 1;
  auto hero = Guardian(1, kRace0Hero, 3);
  Start();
  HeroShouHuXingConfirmPanel* panel = OpenConfirm(hero);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(On(panel->btnYiJianMax));
}

}  // namespace
}  // namespace Veyrun::Testing
