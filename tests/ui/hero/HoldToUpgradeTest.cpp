// The hold-to-upgrade control on a small host: taps, holds paced by replies, tier confirmation,
// stop tests, stock running out, the one-key walk and its daily question, hidden buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/ResourceType.h"
#include "core/services/GuideCommonManagerBase.h"
#include "core/services/IResourceHoldings.h"
#include "core/services/StandIns.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "base/LocalStorage.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/EventListener.h"
#include "support/screens/ScreenFixture.h"
#include "ui/common/dialogs/TagConfirmPanel.h"
#include "ui/hero/HoldToUpgrade.h"

namespace Veyrun::Testing {
namespace {

// Exercises HoldToUpgrade on a minimal behaviour that supplies the upgrade rules as callbacks and
// records what the control asks for. The fixture routes presses of one button into the control,
// and Reply plays the server by raising the level, spending gold and raising the kReply event. The
// control then re-arms, ends the hold, asks for confirmation or reports missing stock, and the
// tests read the recorded requests and counters. The callbacks read level, stop and stock live, so
// a test sets them before the press or reply that should see them.
constexpr int32_t kReply = 1025;
constexpr int32_t kGold = 2;  // a resource type

// Levels 1..10; a step from a level costs 100 gold; level 5 starts a tier (confirm from 4),
// level 9's step is gated.
class TestHost final : public Engine::Behaviour {
 public:
  HoldToUpgrade control;
  int32_t level = 1;
  int32_t maxLevel = 10;
  int32_t gateLevel = 9;
  bool stop = false;
  // One entry per request, holding the number of levels asked for: 1 for a step of a hold, the
  // whole count for the one-key upgrade.
  std::vector<int32_t> sends;
  int confirms = 0, gateTips = 0, remembers = 0;

  void SendWeiJiePkt(const Payload&) { control.SendWeiJiePkt(); }
  void CheckShengJie(const Payload&) { control.CheckShengJie(); }
  // The host sits on the root and the button on a child, so this keeps running while the button is
  // hidden and the control can still end the hold.
  void Update() override { control.Watch(button); }
  void OnDestroy() override { control.Stop(); }

  Engine::GameObject* button = nullptr;

  // Tests that assign level directly call this again, so that the control also takes the new level
  // as the last one seen. The callbacks capture this and read the fields when called, so a later
  // change of stop or maxLevel needs no new Setup.
  void Setup() {
    HoldToUpgrade::Host h;
    h.owner = gameObject();
    h.attempt = TimeLineCall::Make(this, &TestHost::SendWeiJiePkt);
    h.replyCheck = CallBackFunctionWithObject::Make(this, &TestHost::CheckShengJie);
    h.reArmCode = kReply;
    h.atTop = [this] { return level >= maxLevel; };
    h.gateMet = [this] { return level != gateLevel; };
    h.gateTip = [this] { ++gateTips; };
    h.cost = [] { return std::vector<DropVo>{Gold(100)}; };
    // True at level 4 alone, since 4 + 1 is 5. walkRows does not consult it, so the one-key count
    // runs straight past a tier start.
    h.needsConfirm = [this] { return level + 1 == 5; };
    h.openConfirm = [this] { ++confirms; };
    h.remember = [this] { ++remembers; };
    h.send = [this](int32_t upTime) { sends.push_back(upTime); };
    h.level = [this] { return level; };
    h.stopTest = [this] { return stop; };
    h.oneKeyKey = "acc_1_Test_Confirm";
    h.oneKeyQuestion = [] { return std::string("是否将测试升至最大"); };
    // Offers the price of each row in turn until the visitor returns false, as it does when the
    // stock is used up. A gated row is passed over without being offered, so it neither costs nor
    // counts, and the rows behind it are still reached.
    h.walkRows = [this](const HoldToUpgrade::StepVisitor& step) {
      for (int32_t l = level; l <= maxLevel; ++l)
        if (l != gateLevel && !step({Gold(100)})) return;
    };
    control.Configure(std::move(h));
    control.lastLevel = level;
  }
  static DropVo Gold(int64_t n) {
    DropVo d;
    d.itemType = kGold, d.itemId = 0, d.itemNum = n;
    return d;
  }
};

class HoldToUpgradeTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Stock and guide step are static state shared between tests, so both are emptied here and
    // again in TearDown. A forced guide step left behind would suppress the where-to-get panel in
    // a later test.
    HoldingsSeam::standIn() = {};
    GuideSeam::standIn().nowGuideStep = {};
    AddPublicPanels();
    AddScreen(PANEL_ID::TagConfirmPanel, TagConfirmPanel::Describe());
    // A bare screen is enough for this panel, because the tests read what it was given from
    // ItemGetMethodSeam.
    AddScreen(PANEL_ID::ItemGetMethodPanel, ScreenBuilder({.name = "ItemGetMethodPanel",
                                                           .intPanelId = PANEL_ID::ItemGetMethodPanel,
                                                           .useDestroyTween = false}));
    StartAssets(false);
    CreateManager();
    root = Engine::GameObject::Create("host");
    button = Engine::GameObject::Create("btnTiSheng");
    button->transform()->SetParent(root->transform());
    button->AddComponent<Engine::BoxCollider>();
    host = root->AddComponent<TestHost>();
    host->button = button;
    host->Setup();
    Ui::EventListener::Get(button)->onPress = [this](Engine::GameObject*, bool on) { host->control.BtnPress(on); };
    // Kept in a member because TearDown passes the same callback to RemoveListener; the lambda
    // captures the fixture and must not stay registered after it.
    failGuide = CallBackFunctionWithObject::Named(nullptr, "count", [this](const Payload&) { ++fails; });
    EventCenter::instance().AddListener(GameEventTypeDefine::FailGuideEventCommon, failGuide);
    Stock(1000);
  }
  void TearDown() override {
    EventCenter::instance().RemoveListener(GameEventTypeDefine::FailGuideEventCommon, failGuide);
    if (root) Engine::Object::Destroy(root);
    RunFrames(1);
    HoldingsSeam::standIn() = {};
    GuideSeam::standIn().nowGuideStep = {};
    ScreenTest::TearDown();
  }
  void Stock(int64_t gold) { HoldingsSeam::standIn().res[kGold] = gold; }
  void Press(bool on) { Ui::Events::Press(button, on); }
  // The server's reply: the level rose and the stock was spent.
  void Reply(int32_t rise = 1) {
    // Level and stock change before the event goes out, because the listeners read both through
    // the host's callbacks while it is being raised.
    host->level += rise;
    HoldingsSeam::standIn().res[kGold] -= 100 * rise;
    EventCenter::instance().CallEvent(kReply, Payload{});
  }

  Engine::GameObject* root = nullptr;
  Engine::GameObject* button = nullptr;
  TestHost* host = nullptr;
  CallBackFunctionWithObject failGuide;
  int fails = 0;
};

TEST_F(HoldToUpgradeTest, ATapSendsOneRequestAndALateReplyArmsNothing) {
  Press(true);
  Press(false);
  // No frame has run yet, so the request left within the press itself and the release did not take
  // it back.
  EXPECT_EQ(host->sends, (std::vector<int32_t>{1}));
  EXPECT_EQ(host->remembers, 1);
  Reply();
  RunFrames(30);
  EXPECT_EQ(host->sends.size(), 1u);
  EXPECT_FALSE(host->control.pressing());
  // The reply is still noted after the release: the last level goes from 1 to 2 although no
  // request follows.
  EXPECT_EQ(host->control.lastLevel, 2);
}

TEST_F(HoldToUpgradeTest, AHoldSendsEachRequestAfterTheReplyPlusTheDelay) {
  host->maxLevel = 4;  // three steps: 1→2→3→4, then the top
  Press(true);
  ASSERT_EQ(host->sends.size(), 1u);
  RunFrames(30);
  EXPECT_EQ(host->sends.size(), 1u) << "nothing before the reply";
  Reply();
  RunFrames(3);  // 0.05 s < 0.08 s
  EXPECT_EQ(host->sends.size(), 1u) << "the delay runs first";
  // Six frames since the reply make 0.1 s, which is past the 0.08 s delay.
  RunFrames(3);
  EXPECT_EQ(host->sends.size(), 2u);
  Reply();
  RunFrames(6);
  EXPECT_EQ(host->sends.size(), 3u);
  Reply();  // level 4: the top
  RunFrames(30);
  EXPECT_EQ(host->sends, (std::vector<int32_t>{1, 1, 1}));
  EXPECT_TRUE(host->control.pressing()) << "held with nothing in flight until the release";
  Press(false);
  EXPECT_FALSE(host->control.pressing());
}

TEST_F(HoldToUpgradeTest, AHoldIntoATierStepOpensTheConfirmationAndEnds) {
  host->level = 3;
  // Moves the last level to 3 as well, so that the reply's rise to 4 is seen as one step.
  host->Setup();
  Press(true);
  Reply();  // level 4: the next step starts a tier
  RunFrames(10);
  EXPECT_EQ(host->sends.size(), 1u);
  EXPECT_EQ(host->confirms, 1);
  EXPECT_EQ(fails, 1);
  EXPECT_FALSE(host->control.pressing()) << "the hold ends with the finger still down";
  Reply();  // the confirmation screen's own request came back
  RunFrames(10);
  EXPECT_EQ(host->sends.size(), 1u);
}

TEST_F(HoldToUpgradeTest, AStoppingReplyEndsTheHoldOnce) {
  Press(true);
  // Set after the press, so the first request is already out and the reply check is what meets the
  // stop.
  host->stop = true;
  Reply();
  RunFrames(10);
  EXPECT_FALSE(host->control.pressing());
  EXPECT_EQ(host->sends.size(), 1u);
  EventCenter::instance().CallEvent(kReply, Payload{});  // no rise: no second stop
  EXPECT_EQ(host->control.lastLevel, 2);
}

TEST_F(HoldToUpgradeTest, StockForTwoLevelsSendsTwoThenOpensWhereToGet) {
  // Sending spends nothing here; Reply does. The first reply leaves 100, enough for the second
  // request, and the second leaves 0, so the third attempt fails on cost.
  Stock(200);
  auto& where = ItemGetMethodSeam::standIn();
  where.configured.clear();
  Press(true);
  Reply();
  RunFrames(6);
  ASSERT_EQ(host->sends.size(), 2u);
  Reply();
  ASSERT_TRUE(RunUntil([&] { return !where.configured.empty(); }));
  EXPECT_EQ(host->sends.size(), 2u);
  EXPECT_EQ(where.configured.back().dropVo.itemType, kGold);
  EXPECT_EQ(fails, 1);
  where.configured.clear();
}

TEST_F(HoldToUpgradeTest, AForcedGuideStepShowsNoWhereToGetPanel) {
  Stock(0);
  auto& where = ItemGetMethodSeam::standIn();
  where.configured.clear();
  GuideSeam::standIn().nowGuideStep = {.guideOpenId = 3, .nowStep = 0, .forceGuide = true};
  Press(true);
  // Leaves time for a panel to appear, so that the empty record below means it was suppressed and
  // not merely late.
  RunFrames(10);
  EXPECT_TRUE(where.configured.empty());
  EXPECT_TRUE(host->sends.empty());
  EXPECT_EQ(fails, 1);
}

TEST_F(HoldToUpgradeTest, RefusalsRaiseTheGuideEventAndTheTopSilentlyEnds) {
  // Level 9 fails the gate, 50 gold is below the price of 100, level 4 needs the confirmation
  // because 4 + 1 is 5, and level 10 reaches maxLevel. The top is the one row that raises no guide
  // event.
  struct Row {
    const char* name;
    int32_t level;
    int64_t stock;
    int gateTips, confirms, fails;
  };
  for (const Row& row : {Row{"gate", 9, 1000, 1, 0, 1}, Row{"cost", 1, 50, 0, 0, 1}, Row{"confirm", 4, 1000, 0, 1, 1},
                         Row{"top", 10, 1000, 0, 0, 0}}) {
    SCOPED_TRACE(row.name);
    // One host serves all rows, so its records are cleared before each press; otherwise the gate
    // row's tip would be counted again in the cost row.
    host->level = row.level, host->gateTips = host->confirms = 0, host->sends.clear();
    host->Setup();
    Stock(row.stock);
    fails = 0;
    Press(true);
    Press(false);
    RunFrames(2);
    EXPECT_TRUE(host->sends.empty());
    EXPECT_EQ(host->gateTips, row.gateTips);
    EXPECT_EQ(host->confirms, row.confirms);
    EXPECT_EQ(fails, row.fails);
  }
}

TEST_F(HoldToUpgradeTest, HidingOrDisablingAHeldButtonCountsAsARelease) {
  for (bool hide : {true, false}) {
    SCOPED_TRACE(hide ? "hidden" : "disabled");
    host->sends.clear();
    Press(true);
    ASSERT_TRUE(host->control.pressing());
    if (hide)
      button->SetActive(false);
    else
      button->GetComponent<Engine::BoxCollider>()->enabled = false;
    // The control looks at the button through Watch in the host's Update, so the change needs a
    // frame to be noticed.
    RunFrames(1);
    EXPECT_FALSE(host->control.pressing());
    Reply();
    RunFrames(10);
    EXPECT_EQ(host->sends.size(), 1u) << "the reply arms nothing";
    button->SetActive(true);
    button->GetComponent<Engine::BoxCollider>()->enabled = true;
  }
}

TEST_F(HoldToUpgradeTest, OnlyThePressedHostOfAKindChecksTheReply) {
  // Two hosts of one kind (equipment slots): the pressed one owns the reply.
  int32_t pressed = 0;
  Engine::GameObject* otherRoot = Engine::GameObject::Create("other");
  TestHost* other = otherRoot->AddComponent<TestHost>();
  other->button = button;
  other->Setup();
  for (TestHost* h : {host, other}) {
    // Copies the parameters that Setup built and adds the shared owner variable and an id; the ids
    // start at 1, so the initial 0 matches neither host.
    HoldToUpgrade::Host params = h->control.host();
    params.pressedHost = &pressed;
    params.hostId = h == host ? 1 : 2;
    h->control.Configure(std::move(params));
  }
  other->control.BtnPress(true);  // the other host listens to the reply from now on
  other->control.BtnPress(false);
  EXPECT_EQ(pressed, 2);
  Press(true);
  EXPECT_EQ(pressed, 1);
  // Reply raises the level of host alone, so the other level is raised by hand. Had the other host
  // checked the reply, its last level would have become 2.
  other->level = 2, other->stop = true;
  host->stop = true;
  Reply();
  EXPECT_FALSE(host->control.pressing());
  EXPECT_EQ(host->control.lastLevel, 2);
  EXPECT_EQ(other->control.lastLevel, 1) << "the other host ignored the reply";
  Press(false);
  Engine::Object::Destroy(otherRoot);
}

TEST_F(HoldToUpgradeTest, OneKeyCountsTheAffordableStepsAcrossTiersAndGates) {
  struct Row {
    int32_t level;
    int64_t stock;
    int32_t count;
  };
  // From level 1 the walk passes the tier start at 5 and skips the gated row 9.
  for (const Row& row : {Row{1, 300, 3}, Row{1, 50, 0}, Row{7, 1000, 3}, Row{1, 100000, 9}}) {
    SCOPED_TRACE(row.level * 100000 + row.stock);
    host->level = row.level;
    host->Setup();
    Stock(row.stock);
    // From level 7 with 1000 gold the rows 7, 8 and 10 are counted, which gives 3. From level 1
    // with ample gold it is rows 1 to 8 and 10, which gives 9.
    EXPECT_EQ(host->control.CountMaxSteps(), row.count);
  }
}

TEST_F(HoldToUpgradeTest, OneKeySendsTheCountOrTipsAndDropsTheReplyCheck) {
  Stock(300);
  Press(true);
  Press(false);  // the press registered the reply check
  host->sends.clear();
  host->control.LevelUpMax();
  EXPECT_EQ(host->sends, (std::vector<int32_t>{3}));
  host->stop = true;
  Reply(3);
  // The level is now 4 and stop is set, so a check still registered would have moved the last
  // level away from 1.
  EXPECT_EQ(host->control.lastLevel, 1) << "the one-key reply is not checked";
  Stock(0);
  host->control.LevelUpMax();
  RunFrames(3);
  EXPECT_EQ(host->sends.size(), 1u);
  ASSERT_FALSE(Tips().empty());
  EXPECT_EQ(Tips().back(), "当前不可强化");
}

TEST_F(HoldToUpgradeTest, TheDayBoxSkipsTheQuestionForTheRestOfTheServerDay) {
  const std::string key = host->control.host().oneKeyKey;
  // Local storage is not part of the fixture's reset, so the test empties its key here and again
  // at the end.
  localStorage::setItem(key, "");
  int upgrades = 0;
  auto oneKey = [&] { host->control.YiJianMax([&] { ++upgrades; }); };
  EXPECT_TRUE(host->control.CheckConfirm());
  oneKey();
  UiObject question = Shown(PANEL_ID::TagConfirmPanel);
  ASSERT_TRUE(question);
  EXPECT_EQ(question.get()->GetComponent<TagConfirmPanel>()->desc, "是否将测试升至最大");
  EXPECT_EQ(upgrades, 0);
  localStorage::setItem(key, TagConfirmPanel::GetDayTag());  // what ticking the box writes
  EXPECT_FALSE(host->control.CheckConfirm());
  oneKey();
  EXPECT_EQ(upgrades, 1) << "asked today: straight to the upgrade";
  localStorage::setItem(key, "2000_1_1");  // a stored earlier day
  EXPECT_TRUE(host->control.CheckConfirm());
  localStorage::setItem(key, "");
}

}  // namespace
}  // namespace Veyrun::Testing
