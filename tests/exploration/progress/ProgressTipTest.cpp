// The progress tips: the controller announcing risen goal counts one tip (123) at a time, the
// tip's looks, lifetimes and claim, and the exploration main screen carrying the controller.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProgressFixture.h"

#include "exploration/ui/progress/TanSuoProgressTipController.h"
#include "exploration/ui/progress/TanSuoProgressTipPanel.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/battle/result/BattleWinPanel.h"

namespace Veyrun::Testing {
namespace {

constexpr int32_t kTip = PANEL_ID::TanSuoProgressTipPanel;

// Each test starts with three goals at count 0 and no controller. StartController adds one, Rise
// changes the counts and sends the world answer, and Shown and WaitShown read back which goal the
// tip displays. Panel 123 can show goal after goal, so tests compare the goal id and not just
// whether a panel is open.
class ProgressTipTest : public ProgressTest {
 public:
  void SetUp() override {
    ProgressTest::SetUp();
    AddScreen(PANEL_ID::BattleWinPanel,
              ScreenBuilder({.name = "BattleWinStandIn", .intPanelId = PANEL_ID::BattleWinPanel, .useDestroyTween = false}));
    StartWorld();
    // The goals are put on the current map before any controller exists, so a count written later
    // by Rise is a rise from 0.
    TanSuoMapVo& map = *model->nowMap;
    map.progressVoList = {State(Goal(1, 2, {11, 12, 13}, 10), 0), State(Goal(2, 2, {21, 22, 23}, 10), 0),
                          State(Goal(3, 3, {31}, 10), 0)};
  }
  void TearDown() override {
    // The controller is not owned by the base fixture, so it is destroyed here, before the base
    // takes down what it listens to. The check covers a test that ends without having created one.
    if (controller) Engine::Object::Destroy(controller.Get());
    ProgressTest::TearDown();
  }
  // The controller on an object of its own, started.
  void StartController() {
    controller = Engine::GameObject::Create("tanSuoProgressTipController");
    controller->AddComponent<TanSuoProgressTipController>();
    RunFrames(1);
  }
  // Each pair is a zero-based index into the map's goal list, not a goal id, and the new absolute
  // count, not an increment. {{0, 3}} sets goal 1 to 3. All counts are written before the single
  // event, so several goals rise in one answer.
  void Rise(std::vector<std::pair<size_t, int32_t>> counts) {
    for (auto [index, count] : counts) model->nowMap->progressVoList[index].progress = count;
    EventCenter::instance().CallEvent(Opcodes::RESPONSE_WORLD);
  }
  TanSuoProgressTipPanel* Tip() const { return ui->GetPanelComponentById<TanSuoProgressTipPanel>(kTip); }
  // The goal the open tip shows, or 0.
  int32_t Shown() const {
    // The tip may be closed, or open before it has been given a goal; both read as 0, which is no
    // goal's id here.
    TanSuoProgressTipPanel* tip = Tip();
    return tip && tip->tanSuoProgressVo.staticTanSuoProgressVo ? tip->tanSuoProgressVo.staticTanSuoProgressVo->id : 0;
  }
  bool WaitShown(int32_t goal) {
    return RunUntil([&] { return Shown() == goal; });
  }

  Engine::Ref<Engine::GameObject> controller;
};

TEST_F(ProgressTipTest, OneOfThreeShowsTheCountAndClosesByItselfAfterTwoAndAHalfSeconds) {
  StartController();
  Rise({{0, 1}});
  ASSERT_TRUE(WaitShown(1));
  UiObject tip(ui->GetPanelById(kTip));
  EXPECT_EQ(tip.Find("widgetProgress/txtDesc").Text(), "目标1");
  EXPECT_EQ(tip.Find("widgetProgress/txtProgress").Text(), "1/3");
  EXPECT_EQ(tip.Find("txtMapName").Text(), "迷雾森林");
  EXPECT_TRUE(tip.Find("objRenWuZhong").Active());
  EXPECT_FALSE(tip.Find("objLingQu").Active());
  // The bar is filled by the same ratio as the label: 1 of 3 gives a third, compared with a
  // tolerance because it is a float.
  EXPECT_NEAR(Tip()->imgProgress->fillAmount, 1.0f / 3.0f, 1e-6);
  // The two waits bracket the lifetime: still open at 2.4 s, gone at 2.6 s.
  RunSeconds(2.4f);
  EXPECT_TRUE(ui->HadOpenPanel(kTip));
  RunSeconds(0.2f);
  EXPECT_FALSE(ui->HadOpenPanel(kTip));
}

TEST_F(ProgressTipTest, ACompletedGoalShowsTheClaimForFourPointEightSecondsAndTheNextTipComesFiveSecondsAfter) {
  StartController();
  // Goal 1 reaches its full 3 of 3 while goal 2 only gets to 1 of 3, so a claimable tip comes
  // first with a plain one queued behind it.
  Rise({{0, 3}, {1, 1}});
  ASSERT_TRUE(WaitShown(1));
  UiObject tip(ui->GetPanelById(kTip));
  EXPECT_EQ(tip.Find("widgetProgress/txtProgress").Text(), "3/3");
  EXPECT_TRUE(tip.Find("objLingQu").Active());
  EXPECT_FALSE(tip.Find("objRenWuZhong").Active());
  RunSeconds(4.7f);
  EXPECT_EQ(Shown(), 1);
  RunSeconds(0.2f);
  EXPECT_EQ(Shown(), 0) << "closed after 4.8 s";
  // About 4.9 s have passed, so the second tip is due shortly; the limit of 30 frames makes a late
  // one fail.
  ASSERT_TRUE(RunUntil([&] { return Shown() == 2; }, 30)) << "the next tip 5 s after the first";
}

TEST_F(ProgressTipTest, GoalsRisingInOneResponseComeInListOrderAFifthOfASecondApart) {
  StartController();
  Rise({{0, 1}, {1, 2}, {2, 0}});  // goal 3 did not rise
  ASSERT_TRUE(WaitShown(1));
  RunSeconds(0.1f);
  EXPECT_EQ(Shown(), 1);
  ASSERT_TRUE(RunUntil([&] { return Shown() == 2; }, 12)) << "0.2 s later the open tip shows the second";
  EXPECT_EQ(UiObject(ui->GetPanelById(kTip)).Find("widgetProgress/txtProgress").Text(), "2/3");
  RunSeconds(2.4f);
  // The first tip's 2.5 s would have ended about 2.3 s after the second was shown. Being open at
  // 2.4 s proves that the earlier closing time no longer applies.
  EXPECT_EQ(Shown(), 2) << "its own 2.5 s run from its show";
  RunSeconds(0.2f);
  EXPECT_FALSE(ui->HadOpenPanel(kTip));
  EXPECT_TRUE(Tip() == nullptr);
}

TEST_F(ProgressTipTest, ATipWaitsWhileTheBattleWinPanelIsOpenAndComesWhenItCloses) {
  StartController();
  ASSERT_TRUE(OpenAsync(PANEL_ID::BattleWinPanel));
  Rise({{0, 1}});
  RunSeconds(1);
  EXPECT_FALSE(ui->HadOpenPanel(kTip));
  // Another panel closing changes nothing.
  Engine::GameObject* other = Engine::GameObject::Create("other");
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnClose,
                                    Payload::Of(Engine::Ref<BasePanel>(other->AddComponent<BasePanel>())));
  RunSeconds(0.5f);
  EXPECT_FALSE(ui->HadOpenPanel(kTip));
  // The panel is removed before its close is announced, so the controller no longer finds it open
  // when the event arrives. The event needs a payload with a real BattleWinPanel component, which
  // the prepared screen lacks, hence the separate object.
  ui->DestroyInt(PANEL_ID::BattleWinPanel);
  Engine::GameObject* win = Engine::GameObject::Create("BattleWinPanel");
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnClose,
                                    Payload::Of(Engine::Ref<BasePanel>(win->AddComponent<BattleWinPanel>())));
  EXPECT_TRUE(WaitShown(1));
  Engine::Object::Destroy(other);
  Engine::Object::Destroy(win);
}

TEST_F(ProgressTipTest, AMapChangeResetsTheCountsSoOnlyLaterRisesAreAnnounced) {
  StartController();
  auto other = std::make_shared<TanSuoMapVo>();
  other->mapId = kOtherMap;
  // The new map's goal already stands at 1. Measured against nothing it would look like a rise,
  // which is the false announcement this test rules out.
  other->progressVoList = {State(Goal(7, 2, {1, 2}, 10, {}, kOtherMap), 1)};
  model->mapVos.push_back(other);
  model->nowMap = other;
  model->nowMapId = kOtherMap;
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_WORLD);
  RunSeconds(0.5f);
  EXPECT_FALSE(ui->HadOpenPanel(kTip)) << "the new map's counts are only recorded";
  other->progressVoList[0].progress = 2;
  // The rise from 1 to 2 is sent with the main task answer instead of the world answer, so both
  // events are shown to trigger the comparison.
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_MAINTASK);
  ASSERT_TRUE(WaitShown(7));
  EXPECT_EQ(UiObject(ui->GetPanelById(kTip)).Find("txtMapName").Text(), "雪原");
}

TEST_F(ProgressTipTest, ClaimingFromATipSendsTheClaimClosesAndOpensTheCompletionOfTheLastGoal) {
  Connect();
  TanSuoMapVo& map = *model->nowMap;
  // Goals 2 and 3 are already claimed, so claiming goal 1 completes the map's list and brings up
  // the completion panel.
  map.lingquProgressList = {2, 3};
  // The goal being claimed is also the followed one, so the claim has to reset the id to -1 and
  // switch tracking off.
  model->nowTrackingProgressId = 1;
  model->progressTracking = true;
  StartController();
  Rise({{0, 3}});
  ASSERT_TRUE(WaitShown(1));
  RunFrames(1);  // the tip's first frame binds its button
  ASSERT_TRUE(UiObject(ui->GetPanelById(kTip)).Find("objLingQu/btnLingQu").Click());
  EXPECT_EQ(Claims(), std::vector<int32_t>{1});
  EXPECT_EQ(taskListUpdates, 1);
  EXPECT_EQ(model->nowTrackingProgressId, -1);
  EXPECT_FALSE(model->progressTracking);
  ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(kTip); }));
  ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::TanSuoProgressFinishPanel); }));
  EXPECT_EQ(UiObject(ui->GetPanelById(PANEL_ID::TanSuoProgressFinishPanel)).Find("txtGroup").Text(), "迷雾森林");
}

}  // namespace
}  // namespace Veyrun::Testing
