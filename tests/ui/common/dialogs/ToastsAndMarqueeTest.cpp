// Toasts in their six slots and the marquee queue, as the panel manager shows them from the
// registered templates.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "ui/UiInstall.h"
#include "ui/common/UiCommon.h"
#include "ui/common/dialogs/PaoMaDengPanel.h"
#include "ui/common/dialogs/TipsPanel.h"

namespace Veyrun::Testing {
namespace {

class ToastsAndMarqueeTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    uiLayer = UiLayer::Install();
  }
  void TearDown() override {
    uiLayer.End();
    ScreenTest::TearDown();
  }
  // Templates listed in the package, loaded within the call.
  void Start(bool withTemplates = true) {
    // Without the templates the manager still starts, which lets a test watch a toast or marquee
    // fail to load.
    if (withTemplates) {
      UsePrefab(UiCommon::kTipsPanelPath);
      UsePrefab(UiCommon::kPaoMaDengPanelPath);
    }
    StartAssets(false);
    CreateManager();
  }
  // Children are in order of creation, so child 0 is the oldest toast still present and the last
  // child the newest.
  float TipHeight(int child) { return ui->tipsTrans->GetChild(child)->localPosition().y; }
  std::vector<PaoMaDengPanel*> Marquees() {
    std::vector<PaoMaDengPanel*> out;
    // Finds marquees by component, since other things may hang under the same parent. The order is
    // that of the children, so a later marquee comes after an earlier one.
    for (int i = 0; i < ui->center->childCount(); ++i)
      if (auto* m = ui->center->GetChild(i)->gameObject()->GetComponent<PaoMaDengPanel>()) out.push_back(m);
    return out;
  }
  // Adding 0.5 rounds to the nearest frame: 2.1 s becomes 126 frames. Plain truncation could lose
  // a frame when the float product falls just below a whole number.
  static void Seconds(float s) { Engine::Player::RunFrames(static_cast<int>(s * 60 + 0.5f), 1.0 / 60.0); }
  InstallScope uiLayer;
};

TEST_F(ToastsAndMarqueeTest, QuickToastsStepDownAndTheSlotsFillBackFromTheTop) {
  Start();
  for (const char* text : {"一", "二", "三"}) ui->CreateTipsPanel(text);
  ASSERT_EQ(ui->tipsTrans->childCount(), 3);
  EXPECT_EQ(TipHeight(0), 200);
  EXPECT_EQ(TipHeight(1), 150);
  EXPECT_EQ(TipHeight(2), 100);
  // A slot is released two seconds after its toast appears, so after 2.1 s all three are free. The
  // old toasts are still rising, which is why the new one is looked up as the last child.
  Seconds(2.1f);
  ui->CreateTipsPanel("四");
  EXPECT_EQ(TipHeight(ui->tipsTrans->childCount() - 1), 200);
}

// Slots go down from 200 in steps of 50, so the sixth is at 200 - 5 * 50 = -50 and the seventh
// starts again at 200.
TEST_F(ToastsAndMarqueeTest, TheSeventhOfABurstWrapsToTheTop) {
  Start();
  for (int i = 0; i < 7; ++i) ui->CreateTipsPanel("第" + std::to_string(i));
  ASSERT_EQ(ui->tipsTrans->childCount(), 7);
  EXPECT_EQ(TipHeight(5), -50);
  EXPECT_EQ(TipHeight(6), 200);
}

TEST_F(ToastsAndMarqueeTest, ClearTipsRemovesEveryToastAndStartsAtTheTop) {
  Start();
  for (int i = 0; i < 3; ++i) ui->CreateTipsPanel("x");
  Seconds(1);
  ui->ClearTips();
  // The cleared toasts leave the hierarchy only once a frame has run.
  RunFrames(1);
  EXPECT_EQ(ui->tipsTrans->childCount(), 0);
  ui->CreateTipsPanel("y");
  EXPECT_EQ(TipHeight(0), 200);
  // The releases of the cleared toasts, due a second from now, were cancelled.
  ui->CreateTipsPanel("z");
  Seconds(1.5f);
  // The old releases would have come due 1 s after the clear, and those of the two new toasts come
  // at 2 s. At 1.5 s an uncancelled old release would therefore have lowered the index below 2.
  EXPECT_EQ(ui->tipIndex, 2);
}

TEST_F(ToastsAndMarqueeTest, AToastRisesFromItsSlotAndGoes) {
  Start();
  ui->CreateTipsPanel("金币+10");
  Engine::Ref<Engine::GameObject> tip(ui->tipsTrans->GetChild(0)->gameObject());
  auto* panel = tip->GetComponent<TipsPanel>();
  EXPECT_EQ(panel->spBg->width, panel->txtDesc->printedWidth() + 120);
  Seconds(1.25f);
  // The toast climbs 60 units a second from 200, so 1.25 s gives 200 + 75 = 275. The tolerance of
  // 2 allows for two frames.
  EXPECT_NEAR(tip->transform()->localPosition().y, 275, 2);
  Seconds(1.3f);
  // At 2.55 s the rise has ended at 350, hence the much tighter tolerance. The toast still exists
  // here and is gone a second later.
  EXPECT_NEAR(tip->transform()->localPosition().y, 350, 0.01);
  Seconds(1);
  EXPECT_FALSE(tip);
}

struct TipsStringCase {
  int32_t id;
  const char* desc;
  const char* expected;
};

// GetTipsString is static and needs no scene, so this is a plain TEST. An id without a text of its
// own, such as 999, returns the description unchanged.
TEST(TipsString, OnlyTheShopSuccessIdHasItsOwnText) {
  const std::vector<TipsStringCase> cases = {
      {TipsId::SHOP_SUCCESS, "anything", "购买成功"},
      {TipsId::SHOP_SUCCESS, "", "购买成功"},
      {TipsId::SHOP_FAIL, "余额不足", "余额不足"},
      {TipsId::JJC_REWARD, "", ""},
      {999, "原样", "原样"},
  };
  for (const auto& c : cases) EXPECT_EQ(TipsPanel::GetTipsString(c.id, c.desc), c.expected) << c.id;
}

TEST_F(ToastsAndMarqueeTest, AMissingToastTemplateIsLoggedAndShowsNothing) {
  Start(false);
  ui->CreateTipsPanel("看不见");
  RunFrames(2);
  EXPECT_TRUE(log->Contains(UiCommon::kTipsPanelPath));
  EXPECT_EQ(ui->tipsTrans->childCount(), 0);
}

// The strip travels from 360 to -360 - 450 = -810, which is 1170 units, and at 90 units a second
// that takes 13 s. The next one is asked for 6 s before the end, at 7 s.
TEST_F(ToastsAndMarqueeTest, AMarqueeCrossesAtNinetyUnitsASecondAndAsksForTheNextAfterSeven) {
  Start();
  ui->CreatePaoMaDengPanel("五个汉字字");  // printed 100 units wide
  ASSERT_EQ(Marquees().size(), 1u);
  PaoMaDengPanel* m = Marquees()[0];
  EXPECT_EQ(m->container->width, 450);
  EXPECT_EQ(m->spBg->width, 450);
  EXPECT_EQ(m->spBg->transform()->localPosition().x, 225);
  EXPECT_FLOAT_EQ(m->waitTime, 13);
  EXPECT_FLOAT_EQ(m->nextTime, 7);
  EXPECT_EQ(m->tp->from.x, 360);
  EXPECT_EQ(m->tp->to.x, -810);
  Engine::Ref<Engine::GameObject> go(m->gameObject());
  Seconds(6.5f);
  // After 6.5 s it has moved 585 units, to -225. The tolerance of 3 is two frames of 1.5 units.
  EXPECT_NEAR(go->transform()->Find("container")->localPosition().x, 360 - 90 * 6.5f, 3);
  // The text on screen stays at the head of the queue until its seven seconds are up, so the list
  // is not empty while it runs.
  EXPECT_EQ(ui->paoMaDengList.size(), 1u);
  Seconds(0.6f);
  EXPECT_TRUE(ui->paoMaDengList.empty());
  ASSERT_TRUE(go);
  Seconds(6);
  EXPECT_FALSE(go);
}

TEST_F(ToastsAndMarqueeTest, TheSecondOfTwoStartsSixSecondsBeforeTheFirstLeaves) {
  Start();
  ui->CreatePaoMaDengPanel("五个汉字字");
  ui->CreatePaoMaDengPanel("第二条公告");
  ASSERT_EQ(Marquees().size(), 1u);
  Engine::Ref<Engine::GameObject> first(Marquees()[0]->gameObject());
  Seconds(6.9f);
  EXPECT_EQ(Marquees().size(), 1u);
  Seconds(0.2f);
  ASSERT_EQ(Marquees().size(), 2u);
  // The first text left the queue at 7 s. The second is already showing but keeps its entry until
  // its own turn to hand over.
  EXPECT_EQ(ui->paoMaDengList, (std::vector<std::string>{"第二条公告"}));
  EXPECT_EQ(Marquees()[1]->txtDesc->text, "第二条公告");
  // This brings the total to 12.9 s, just short of the 13 s crossing, and the next step to 13.1 s.
  Seconds(5.8f);
  EXPECT_TRUE(first);
  Seconds(0.2f);
  EXPECT_FALSE(first);
  EXPECT_EQ(Marquees().size(), 1u);
}

// A failed load must still take its text off the queue, or the announcements behind it would never
// be tried. The log names the lost text as well as the template.
TEST_F(ToastsAndMarqueeTest, AMissingMarqueeTemplateIsLoggedAndTheQueueMovesOn) {
  Start(false);
  ui->CreatePaoMaDengPanel("一");
  ui->CreatePaoMaDengPanel("二");
  RunFrames(2);
  EXPECT_TRUE(log->Contains(UiCommon::kPaoMaDengPanelPath));
  EXPECT_TRUE(log->Contains("一"));
  EXPECT_TRUE(ui->paoMaDengList.empty());
  EXPECT_TRUE(Marquees().empty());
}

}  // namespace
}  // namespace Veyrun::Testing
