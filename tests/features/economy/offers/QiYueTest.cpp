// The contracts in the recharge screen's contract tab and the contract reminder (304): the
// remaining days and the buttons of each contract by its end time, signing and renewing through
// the crystal spend, claims one by one and all at once, the reminder's window, and the prompt
// chain that waits on the reminder.

#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "features/economy/offers/TrailFixture.h"
#include "features/economy/offers/QiYue.h"
#include "features/economy/offers/QiYueTipPanel.h"
#include "features/economy/pay/ChongZhiPanel.h"
#include "features/economy/pay/LeiChong.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCloseActionQueue.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

// Contracts are named by id: 1 is the yueka fields of the model, 2 the jika fields and 3 the zska
// fields. Tests set the model through Contract, send an answer to have the tab drawn again, then
// check buttons or captured requests.
class QiYueTest : public TrailOffersTest {
 protected:
  void SetUp() override {
    TrailOffersTest::SetUp();
    // The prices of contracts 1 to 3. The spend questions below quote them, and they decide which
    // contracts a given crystal balance can pay for.
    AddItem(1, 300);
    AddItem(2, 980);
    AddItem(3, 1980);
    // The daily rewards go in as a further row of the first-charge table, one list per contract,
    // each of a different length or amount so that a mix-up between cells shows.
    StaticShouChongVo rewards;
    rewards.yuekaReward = {DropVo(1, 0, 100), DropVo(2, 0, 50)};
    rewards.jikaReward = {DropVo(1, 0, 300)};
    rewards.zskaReward = {DropVo(2, 0, 200)};
    tables->staticShouChongPool->datapool.push_back(rewards);
  }
  // Hides the base Start and passes it the prefabs these tests need: the recharge screen, the bar
  // on it and the reminder.
  void Start() {
    TrailOffersTest::Start({PathOf(PANEL_ID::ChongZhiPanel), LeiChongBar::kPrefabPath, PathOf(PANEL_ID::QiYueTipPanel)});
  }
  // The recharge screen on its contract tab.
  UiObject OpenTab() {
    Start();
    UiObject screen = Open(PANEL_ID::ChongZhiPanel);
    // The screen has to be open before its tab can be chosen; the two frames after that let the
    // tab build before it is looked up.
    if (auto* panel = ui->GetPanelComponentById<ChongZhiPanel>(PANEL_ID::ChongZhiPanel))
      panel->Create(ChongZhiPanel::kTabQiYue);
    RunFrames(2);
    return screen.Find("groupQiYue/QiYueComponent");
  }
  // End time as an offset from the server clock now (none: never signed) and today's claim.
  void Contract(int32_t id, std::optional<int64_t> fromNow, bool claimed = false) {
    // Changes the model only. What is already on screen stays as drawn until an answer arrives,
    // which some tests rely on. Leaving out `claimed` also resets an earlier claim to false.
    PayModel& pay = *models->payModel;
    // The model keeps an absolute end time in milliseconds, with 0 for a contract never signed.
    const int64_t end = fromNow ? DataPool::instance->GetServerTime() + *fromNow : 0;
    switch (id) {
      case 1: pay.yuekaEndTime = end, pay.yuekaGet = claimed; break;
      case 2: pay.jikaEndTime = end, pay.jikaGet = claimed; break;
      case 3: pay.zskaEndTime = end, pay.zskaGet = claimed; break;
      default: break;
    }
  }
  // The operations in the order they were sent. Contract n is claimed with operation n + 1, so 2,
  // 3 and 4 stand for contracts 1, 2 and 3.
  std::vector<int32_t> ClaimsSent() const {
    std::vector<int32_t> oprates;
    for (const Json& packet : Sent(Opcodes::REQUEST_SHOUCHONG)) oprates.push_back(packet.value("oprate", -1));
    return oprates;
  }
};

TEST_F(QiYueTest, EachContractShowsItsDaysAndButtonsByItsEndTime) {
  UiObject tab = OpenTab();
  struct Case {
    const char* name;
    int32_t id;
    std::optional<int64_t> end;
    bool claimed;
    bool sign, renew, claim, claimedMark, timeShown;
    std::string time;
  };
  // Days are whole days rounded down: 36 hours gives 1 and 20 hours gives 0. The three-day case
  // has a second to spare, because the clock may move on before the cell is drawn and an exact
  // three days would then read as 2. Contract 3 differs from the others: it has no renew button,
  // and its time label is empty while running and hidden once ended.
  const Case cases[] = {
      {"36 hours left", 1, 36 * kHourMs, false, false, true, true, false, true, "剩余1天"},
      {"20 hours left, claimed", 1, 20 * kHourMs, true, false, true, false, true, true, "剩余0天"},
      {"three days and a second", 2, 3 * kDayMs + 1000, false, false, true, true, false, true, "剩余3天"},
      {"ended 2 days ago", 2, -2 * kDayMs, false, true, false, false, false, true, "已经到期"},
      {"never signed", 2, std::nullopt, false, true, false, false, false, false, ""},
      {"contract 3 running", 3, 400 * kDayMs, false, false, false, true, false, true, ""},
      {"contract 3 ended", 3, -kHourMs, false, true, false, false, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Contract(c.id, c.end, c.claimed);
    // An answer with only its opcode leaves the contract fields as set above and makes the tab
    // draw them again.
    Respond(R"({"pd":1054})");
    RunFrames(1);
    UiObject cell = tab.Find("cell" + std::to_string(c.id));
    EXPECT_EQ(cell.Find("btnQianYue").Active(), c.sign);
    EXPECT_EQ(cell.Find("btnXuQian").Active(), c.renew);
    EXPECT_EQ(cell.Find("btnLingQu").Active(), c.claim);
    EXPECT_EQ(cell.Find("objYiLingQu").Active(), c.claimedMark);
    EXPECT_EQ(cell.Find("txtTime").Active(), c.timeShown);
    // A hidden label may hold any text, so the text is compared only where the label shows.
    if (c.timeShown) {
      EXPECT_EQ(cell.Find("txtTime").Text(), c.time);
    }
  }
}

TEST_F(QiYueTest, EachCellShowsItsContractsDailyReward) {
  UiObject tab = OpenTab();
  struct Case {
    int32_t id;
    std::vector<int64_t> counts;
  };
  for (const Case& c : {Case{1, {100, 50}}, Case{2, {300}}, Case{3, {200}}}) {
    SCOPED_TRACE(c.id);
    auto* cell = tab.Find("cell" + std::to_string(c.id)).get()->GetComponent<QiYueCell>();
    ASSERT_NE(cell, nullptr);
    // Each cell has four reward slots however many rewards its contract has. The check also guards
    // the indexing below.
    ASSERT_EQ(cell->dropItems.size(), 4u);
    for (size_t i = 0; i < cell->dropItems.size(); ++i) {
      DropItem* drop = cell->dropItems[i].Get();
      // Slots past the end of the reward list must be hidden: contract 1 uses two of the four,
      // contracts 2 and 3 one each.
      EXPECT_EQ(drop->gameObject()->activeSelf(), i < c.counts.size()) << i;
      if (i < c.counts.size()) {
        EXPECT_EQ(drop->dropVo->itemNum, c.counts[i]) << i;
      }
    }
  }
}

TEST_F(QiYueTest, ContractThreesTitleFollowsTheReviewFlag) {
  UiObject tab = OpenTab();
  // True comes first and then false, so the second pass also shows that the title changes back on
  // the next answer.
  for (bool review : {true, false}) {
    SCOPED_TRACE(review);
    main->inReview = review;
    Respond(R"({"pd":1054})");
    RunFrames(1);
    EXPECT_EQ(tab.Find("cell3/objTitle").Active(), !review);
    EXPECT_EQ(tab.Find("cell3/objTitleInReview").Active(), review);
  }
}

TEST_F(QiYueTest, SigningAndRenewingGoThroughTheCrystalSpend) {
  // 500 crystals cover contract 1 at 300 but neither contract 2 at 980 nor contract 3 at 1980, so
  // one balance reaches both questions.
  models->roleVo->weimianjiejing = 500;
  // A running contract shows the renew button in place of the sign button, so the cases cover
  // both.
  Contract(2, 2 * kDayMs);
  UiObject tab = OpenTab();
  struct Case {
    const char* button;
    std::string question;
    int32_t bought;  // 0: the shortage question, which sends nothing
  };
  const Case cases[] = {
      {"cell1/btnQianYue", "是否消耗300位面结晶签订地精贸易契约？", 1},
      {"cell2/btnXuQian", "位面结晶不足，是否前往打赏？", 0},
      {"cell3/btnQianYue", "位面结晶不足，是否前往打赏？", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Drops what earlier steps sent, so the counts below belong to this click alone.
    sent.clear();
    ASSERT_TRUE(tab.Find(c.button).Click());
    UiObject confirm = Shown(kConfirmPanelId);
    ASSERT_TRUE(confirm);
    EXPECT_EQ(Confirm()->request.desc, c.question);
    if (c.bought == 0) {
      // The shortage question is turned down and its tweens run out, so the next case starts
      // without an old confirm panel on screen.
      ASSERT_TRUE(confirm.Find("BtnCancel").Click());
      RunUntilTweensEnd();
      EXPECT_TRUE(Sent(Opcodes::REQUEST_CHONGZHI).empty());
      continue;
    }
    ASSERT_TRUE(confirm.Find("BtnOK").Click());
    // The purchase leaves with the click on OK itself; no frame has to run before it is captured.
    const std::vector<Json> buys = Sent(Opcodes::REQUEST_CHONGZHI);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].value("id", -1), c.bought);
    RunUntilTweensEnd();
  }
  // Now 2000 covers the 1980 of contract 3, so the same button asks the spend question. Only the
  // wording matters here, and the question is left open.
  models->roleVo->weimianjiejing = 2000;
  sent.clear();
  ASSERT_TRUE(tab.Find("cell3/btnQianYue").Click());
  ASSERT_TRUE(Shown(kConfirmPanelId));
  EXPECT_EQ(Confirm()->request.desc, "是否消耗1980位面结晶签订巨龙之谷契约？");
}

TEST_F(QiYueTest, AClaimSendsItsContractsOperationOnlyWhileRunningAndUnclaimed) {
  Contract(1, kDayMs);
  Contract(2, kDayMs);
  UiObject tab = OpenTab();
  ASSERT_TRUE(tab.Find("cell2/btnLingQu").Click());
  const std::vector<Json> claims = Sent(Opcodes::REQUEST_SHOUCHONG);
  ASSERT_EQ(claims.size(), 1u);
  // Operation 3 belongs to contract 2. Contract 1 is running too, so a claim sent for the wrong
  // cell would show here.
  EXPECT_EQ(claims[0].value("oprate", -1), 3);
  EXPECT_EQ(claims[0].value("id", -1), 0) << "a contract claim names no id";
  // A claim the model already shows as taken sends nothing, whatever the button shows.
  sent.clear();
  // No answer follows, so the button is still drawn as claimable. Calling BtnClick directly gets
  // past the drawn state and tests the check made at the click.
  models->payModel->yuekaGet = true;
  auto* first = tab.Find("cell1").get()->GetComponent<QiYueCell>();
  first->BtnClick(first->btnLingQu.Get());
  EXPECT_TRUE(ClaimsSent().empty());
}

// On a held clock, a contract whose end is this very millisecond still runs: it claims.
TEST_F(QiYueTest, AContractEndingNowStillRuns) {
  UiObject tab = OpenTab();
  const int64_t now = DataPool::instance->GetServerTime();
  // Replaces the cell's clock until the slot is cleared, so end minus now is exactly 0 whenever
  // the cell asks. With the running clock the contract would be over by the time it was drawn.
  VEYRUN_HOTFIX_SLOT_(&QiYueCell::Now).Fill([now] { return now; });
  models->payModel->yuekaEndTime = now;
  Respond(R"({"pd":1054})");
  RunFrames(1);
  UiObject cell = tab.Find("cell1");
  EXPECT_FALSE(cell.Find("btnQianYue").Active());
  EXPECT_TRUE(cell.Find("btnLingQu").Active());
  // Zero milliseconds left counts as running with 0 whole days, not as ended.
  EXPECT_EQ(cell.Find("txtTime").Text(), "剩余0天");
  ASSERT_TRUE(cell.Find("btnLingQu").Click());
  EXPECT_EQ(ClaimsSent(), std::vector<int32_t>{2});
  // Gives the cell its own clock back, so the fixed time does not reach later tests.
  VEYRUN_HOTFIX_SLOT_(&QiYueCell::Now).Clear();
}

// Walks through three states: a gap in the middle, a gap at the end, and nothing left to claim.
TEST_F(QiYueTest, ClaimAllSendsEachRunningUnclaimedContractInOrder) {
  Contract(1, 5 * kDayMs);
  Contract(2, -kDayMs);
  Contract(3, 100 * kDayMs);
  UiObject tab = OpenTab();
  EXPECT_TRUE(tab.Find("btnYiJianLingQu").Active());
  EXPECT_FALSE(tab.Find("btnYiLingQu").Active());
  ASSERT_TRUE(tab.Find("btnYiJianLingQu").Click());
  // Contract 2 ended a day ago and is passed over, leaving operations 2 and 4 in contract order
  // and one request for each.
  EXPECT_EQ(ClaimsSent(), (std::vector<int32_t>{2, 4}));

  sent.clear();
  // The model changes here without an answer, so the click must go by the model as it is at that
  // moment and not by what the tab last drew.
  Contract(2, kDayMs);
  Contract(3, -kHourMs);
  ASSERT_TRUE(tab.Find("btnYiJianLingQu").Click());
  EXPECT_EQ(ClaimsSent(), (std::vector<int32_t>{2, 3}));

  // Contracts 1 and 2 are claimed and contract 3 ended in the step before, so nothing is left.
  // After the next answer the claimed mark takes the place of the button.
  Contract(1, 5 * kDayMs, true);
  Contract(2, kDayMs, true);
  Respond(R"({"pd":1054})");
  RunFrames(1);
  EXPECT_FALSE(tab.Find("btnYiJianLingQu").Active());
  EXPECT_TRUE(tab.Find("btnYiLingQu").Active());
}

TEST_F(QiYueTest, ACellOfAContractOutsideTheTableIsHiddenAndLoggedOnce) {
  UiObject tab = OpenTab();
  // Built straight under the UI's center and not in the tab, since the tab holds cells only for
  // known contracts. Id 7 is out of range on purpose.
  Engine::GameObject* stray = Prefab::Build::Tree("QiYueCell", QiYueCell::Describe("stray", 7), ui->center.Get());
  ASSERT_NE(stray, nullptr);
  RunFrames(1);
  EXPECT_FALSE(stray->activeSelf());
  // Made active again by hand, so the second ShowView has something to hide. The cell must hide
  // itself each time, while the log line is written only on the first.
  stray->SetActive(true);
  stray->GetComponent<QiYueCell>()->ShowView();
  EXPECT_FALSE(stray->activeSelf());
  EXPECT_EQ(log->Count("QiYueCell: contract 7 is none of 1 to 3; the cell is not shown"), 1u);
  // No panel owns this cell, so the test removes it itself.
  Engine::Object::Destroy(stray);
}

// The event carries a reference to the closing component, and the test checks that it is this very
// tab and that it is announced exactly once.
TEST_F(QiYueTest, TheTabTellsTheMainButtonsWhenItGoes) {
  UiObject tab = OpenTab();
  std::vector<const QiYueComponent*> told;
  const auto listener = CallBackFunctionWithObject::Named(nullptr, "test", [&](const Payload& p) {
    if (const auto* ref = p.As<Engine::Ref<QiYueComponent>>()) told.push_back(ref->Get());
  });
  EventCenter::instance().AddListener(GameEventTypeDefine::CloseMainBtns, listener);
  // Kept for its address only: after the screen is destroyed the pointer is compared with the one
  // reported, and never followed.
  const QiYueComponent* component = tab.get()->GetComponent<QiYueComponent>();
  ui->DestroyInt(PANEL_ID::ChongZhiPanel);
  // The announcement may come some frames after the destroy call, so the test waits for it.
  RunUntil([&] { return !told.empty(); });
  // The listener writes to a local vector, so it has to go before that vector does.
  EventCenter::instance().RemoveListener(GameEventTypeDefine::CloseMainBtns, listener);
  EXPECT_EQ(told, std::vector<const QiYueComponent*>{component});
}

// Opens the reminder on its own, without the recharge screen. The reminder is opened afresh for
// each state, so contracts are set before OpenTip.
class QiYueTipTest : public QiYueTest {
 protected:
  UiObject OpenTip() {
    // Start may run only once per test, while OpenTip is called in loops. A test that calls Start
    // itself must set `started_`, or OpenTip would start a second time.
    if (!started_) Start();
    started_ = true;
    return Open(PANEL_ID::QiYueTipPanel);
  }
  void CloseTip() {
    ui->DestroyInt(PANEL_ID::QiYueTipPanel);
    // Waits until the manager no longer lists the panel, then runs 60 more frames so that the next
    // opening does not meet the tail of this one.
    RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::QiYueTipPanel); });
    RunFrames(60);
  }
  bool started_ = false;
};

TEST_F(QiYueTipTest, TheReminderShowsAContractFromOneDayAfterItsEndToThreeDaysBefore) {
  struct Case {
    const char* name;
    std::optional<int64_t> end;
    bool shown;
  };
  // Only the bounds that passing time could cross need a margin. A contract ended exactly a day
  // ago moves further out of the window as frames run, so that case stands without one.
  const Case cases[] = {
      {"ended 2 days ago", -2 * kDayMs, false},
      {"ended 10 hours ago", -10 * kHourMs, true},
      // The frames that open the screen take a little time off, hence the second around each bound.
      {"ended a second short of a day ago", -(kDayMs - 1000), true},
      {"ended a day ago", -kDayMs, false},
      {"2 days left", 2 * kDayMs, true},
      {"a second short of 3 days left", 3 * kDayMs - 1000, true},
      {"3 days and a second left", 3 * kDayMs + 1000, false},
      {"never signed", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case runs once per contract with the other one never signed, so it also shows that one
    // contract's dates do not bring up the other's cell.
    for (int32_t id : {1, 2}) {
      Contract(1, id == 1 ? c.end : std::nullopt);
      Contract(2, id == 2 ? c.end : std::nullopt);
      UiObject tip = OpenTip();
      ASSERT_TRUE(tip);
      EXPECT_EQ(tip.Find("container/yueKaCell").Active(), id == 1 && c.shown) << id;
      EXPECT_EQ(tip.Find("container/jiKaCell").Active(), id == 2 && c.shown) << id;
      CloseTip();
    }
  }
}

// On a held clock: a contract ended a day less a millisecond ago, or with three days less a
// millisecond left, is shown; a millisecond further out it is not.
TEST_F(QiYueTipTest, BothEndsOfTheReminderWindowAreIn) {
  Start();
  started_ = true;
  const int64_t now = DataPool::instance->GetServerTime();
  // The cell's clock stands still over all four cases, which is what allows bounds one millisecond
  // apart.
  VEYRUN_HOTFIX_SLOT_(&QiYueCell::Now).Fill([now] { return now; });
  struct Case {
    int64_t left;
    bool shown;
  };
  // One day is 86,400,000 ms and three days are 259,200,000 ms. The two values that are exactly on
  // a bound are hidden, so the time left must lie strictly between minus one day and plus three
  // days.
  for (const Case& c : {Case{-86'399'999, true}, Case{-86'400'000, false}, Case{259'199'999, true},
                        Case{259'200'000, false}}) {
    SCOPED_TRACE(c.left);
    // Counted from the held `now`. Contract would read the server clock again, which may have
    // moved on since.
    models->payModel->yuekaEndTime = now + c.left;
    UiObject tip = OpenTip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip.Find("container/yueKaCell").Active(), c.shown);
    CloseTip();
  }
  VEYRUN_HOTFIX_SLOT_(&QiYueCell::Now).Clear();
}

TEST_F(QiYueTipTest, TheShownCellsStackInOneCentredColumn) {
  Contract(1, -10 * kHourMs);
  Contract(2, kDayMs);
  UiObject both = OpenTip();
  // Title 100, two cells of 220, bottom 120: 660 high, centred on the container.
  const auto y = [](const UiObject& o) { return o.get()->transform()->localPosition().y; };
  EXPECT_EQ(y(both.Find("container/widgetTitle")), 280);
  EXPECT_EQ(y(both.Find("container/yueKaCell")), 120);
  EXPECT_EQ(y(both.Find("container/jiKaCell")), -100);
  EXPECT_EQ(y(both.Find("container/widgetBottom")), -270);
  CloseTip();
  // Ten days left is outside the window, so only contract 1 is shown. The column shrinks to 440
  // with its top at 220: title 220 - 50 = 170, cell 120 - 110 = 10, bottom -100 - 60 = -160. The
  // hidden cell leaves no gap.
  Contract(2, 10 * kDayMs);
  UiObject one = OpenTip();
  EXPECT_EQ(y(one.Find("container/widgetTitle")), 170);
  EXPECT_EQ(y(one.Find("container/yueKaCell")), 10);
  EXPECT_EQ(y(one.Find("container/widgetBottom")), -160);
}

TEST_F(QiYueTipTest, ARechargeAnswerSwapsOkForCloseAndEitherClosesTheReminder) {
  Contract(1, -10 * kHourMs);
  // The first pass closes with OK before any answer. The second gets an answer first, and its
  // opening checks also show that a reopened reminder starts with OK again.
  for (const char* button : {"btnOK", "btnClose"}) {
    SCOPED_TRACE(button);
    UiObject tip = OpenTip();
    EXPECT_TRUE(tip.Find("container/widgetBottom/btnOK").Active());
    EXPECT_FALSE(tip.Find("container/widgetBottom/btnClose").Active());
    if (std::string(button) == "btnClose") {
      Respond(R"({"pd":1054})");
      RunFrames(1);
      EXPECT_FALSE(tip.Find("container/widgetBottom/btnOK").Active());
      EXPECT_TRUE(tip.Find("container/widgetBottom/btnClose").Active());
    }
    ASSERT_TRUE(tip.Find(std::string("container/widgetBottom/") + button).Click());
    EXPECT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::QiYueTipPanel); }));
    RunFrames(60);
  }
}

TEST_F(QiYueTipTest, APromptChainWaitingOnTheReminderMovesOnWhenItClosesUntilTheInstallEnds) {
  Contract(1, -10 * kHourMs);
  Start();
  started_ = true;
  // The chain waits for a screen by its class, and the seam turns the panel id into that class.
  // Without an answer here the chain would have nothing to wait for.
  ASSERT_EQ(StartTipScreensSeam::Get().ScreenClass(PANEL_ID::QiYueTipPanel), std::type_index(typeid(QiYueTipPanel)));
  // Screens the reminder does not know go on to the answers installed before it.
  StartTipScreensSeam::standIn().classes.emplace(-1, std::type_index(typeid(int)));
  EXPECT_EQ(StartTipScreensSeam::Get().ScreenClass(-1), std::type_index(typeid(int)))
      << "other screens are still the stand-in's";

  std::vector<std::string> steps;
  Engine::GameObject* host = Engine::GameObject::Create("chain");
  auto* chain = host->AddComponent<PanelCloseActionQueue>();
  // The step opens the reminder, and the class given with it is the screen whose closing lets the
  // chain go on.
  chain->Add(StartTipScreensSeam::Get().ScreenClass(PANEL_ID::QiYueTipPanel), [&](const Payload&) {
    steps.push_back("reminder");
    ui->CreateAsync(PANEL_ID::QiYueTipPanel);
  });
  // With no class the step waits for no screen, so it can end the chain.
  chain->Add(std::nullopt, [&](const Payload&) { steps.push_back("next"); });
  chain->StartAction();
  UiObject tip = Shown(PANEL_ID::QiYueTipPanel);
  ASSERT_TRUE(tip);
  RunFrames(5);
  // Five frames on, the chain still stands at its first step, so an open reminder holds it back.
  EXPECT_EQ(steps, std::vector<std::string>{"reminder"});
  ASSERT_TRUE(tip.Find("container/widgetBottom/btnOK").Click());
  EXPECT_TRUE(RunUntil([&] { return steps.size() == 2; }));
  EXPECT_EQ(steps, (std::vector<std::string>{"reminder", "next"}));

  // Destroyed without the panel manager (as a scene change does), it still says it closed.
  std::vector<std::string> again;
  // A new queue on its own host object, so the finished chain above has no part in this result.
  auto* second = Engine::GameObject::Create("chain2")->AddComponent<PanelCloseActionQueue>();
  second->Add(StartTipScreensSeam::Get().ScreenClass(PANEL_ID::QiYueTipPanel),
              [&](const Payload&) { ui->CreateAsync(PANEL_ID::QiYueTipPanel); });
  second->Add(std::nullopt, [&](const Payload&) { again.push_back("next"); });
  second->StartAction();
  UiObject reopened = Shown(PANEL_ID::QiYueTipPanel);
  ASSERT_TRUE(reopened);
  // Goes past DestroyInt, so the closing notice has to come from the panel's own destruction.
  Engine::Object::Destroy(reopened.get());
  RunFrames(2);
  EXPECT_EQ(again, std::vector<std::string>{"next"});

  // Ending the install takes the seam's answer away: the id that gave the panel's class above now
  // gives none, and the seam counts as not installed.
  features.End();
  EXPECT_EQ(StartTipScreensSeam::Get().ScreenClass(PANEL_ID::QiYueTipPanel), std::nullopt);
  EXPECT_FALSE(StartTipScreensSeam::Installed());
}

}  // namespace
}  // namespace Veyrun::Testing
