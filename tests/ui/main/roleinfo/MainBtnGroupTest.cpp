// The main button group built alone from its description, over the models of a login, test
// screens at the ids it opens and the red-dot flags set by hand.

#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/InstallScope.h"
#include "base/Payload.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/services/IModelFactory.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "models/events/ZhanLingModel.h"
#include "models/role/RoleVo.h"
#include "models/role/SystemOpenModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "support/WholeRoleInfo.h"
#include "support/screens/ScreenFixture.h"
#include "tables/systems/SystemOpenTables.h"
#include "ui/main/IRechargeSetUp.h"
#include "ui/main/roleinfo/MainBtnGroup.h"
#include "ui/main/homecity/HomeCityScene.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun::Testing {
namespace {

// Server time each test starts from, in milliseconds. SetUp also uses it as the role's creation
// time, so a new test begins with the phone window at its full length.
constexpr int64_t kNow = 1'709'784'000'000;  // 2024-03-07, before the default battle-pass season
// Taken from the group so the deadlines set below follow it. The count-down texts expected in the
// tests are written out for 72 hours and would have to be changed by hand.
constexpr int64_t kWindow = MainBtnGroup::kMobileADWindowMs;

// Every screen a tap can open.
constexpr int32_t kOpened[] = {PANEL_ID::RankingPanel,      PANEL_ID::EmailPanel,         PANEL_ID::PackagePanel,
                               PANEL_ID::EverydayTaskPanel, PANEL_ID::WeiJieTargetPanel,  PANEL_ID::ShouChongPanel,
                               PANEL_ID::ChongZhiPanel,     PANEL_ID::MeiRiQianDaoPanel,  PANEL_ID::TeHuiChongZhiPanel,
                               PANEL_ID::ActiveMenuPanel,   PANEL_ID::ZhanLingPanel,      PANEL_ID::MobileADPanel};

// The recorder for the set-up calls the group makes before opening a recharge screen. It keeps
// them as text such as "ChongZhiPanel.Create(1)" and is shared between tests, so it has to be
// cleared.
StandIns::RechargeSetUp& Recharge() { return RechargeSetUpSeam::standIn(); }

// Lowers the flags by expanding the manager's own flag list, so a flag added to that list is
// cleared here without a change. The manager is a singleton, and a flag left up would light dots
// in the next test.
void ClearDots() {
  RedPointManager& dots = RedPointManager::Instance();
// The semicolon belongs to the macro because the list expands to one statement after another.
#define VEYRUN_CLEAR_DOT(name) dots.name = false;
  VEYRUN_RED_POINT_FLAGS(VEYRUN_CLEAR_DOT)
#undef VEYRUN_CLEAR_DOT
}

// Prepares a login in which all nine buttons of widget2 are shown; a test then takes something
// away. The usual path is to change models, flags or server time, build with Make(), and Raise() a
// code to make the group look again. Changing a model or flag does not by itself redraw anything,
// which several tests rely on.
class MainBtnGroupTest : public ScreenTest {
 protected:
  // The order matters: the model factory goes in before DataPool's Init, and the models pointer is
  // read after it. The test screens are registered before assets start and before the panel
  // manager exists, and Make() needs that manager's centre.
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    models = DataPool::instance->models.get();
    DataPool::instance->SetServerTime(kNow);
    DataPool::instance->adPhone.clear();
    AddPublicPanels();
    // The id serves as both name and panel id, so HadOpenPanel(id) can tell exactly which screen a
    // tap opened.
    for (int32_t id : kOpened) AddScreen(id, ScreenBuilder({.name = "Screen" + std::to_string(id), .intPanelId = id}));
    StartAssets();
    CreateManager();
    // Everything unlocked, the phone window just opened, the 30-day sign-in offered.
    models->roleVo->createTime = kNow;
    models->payModel->ifOpen30QianDao = true;
    // One millisecond in the past is enough: off platform 0 the battle pass needs an opening time
    // strictly before the server time.
    models->zhanLingModel->openTime = kNow - 1;
    HomeCityScene::playing = false;
    ClearDots();
    Recharge().calls.clear();
  }
  // Resets the statics that outlive the test, then takes things down with the model layer last,
  // since it was installed before the screens were made.
  void TearDown() override {
    HomeCityScene::playing = false;
    ClearDots();
    Recharge().calls.clear();
    ModelFactorySeam::Set(nullptr);
    ScreenTest::TearDown();
    modelLayer.End();
  }

  // The group under the panel manager's centre, after its first frame.
  UiObject Make() {
    // Builds straight from the description, with no asset load, so the object exists as soon as
    // the call returns.
    Engine::GameObject* go = Prefab::Build::Tree("MainBtnGroup", MainBtnGroup::Describe(), ui->center.Get());
    EXPECT_NE(go, nullptr);
    // A failed build leaves group null and is reported by the expectation above, rather than
    // crashing here.
    group = go ? go->GetComponent<MainBtnGroup>() : nullptr;
    // The first layout and count-down can be read once this frame has run, so models and server
    // time that should shape them must be set before Make().
    RunFrames(1);
    return UiObject(go);
  }
  // The feature of `panel` kept closed by an unlock row that never opens.
  void Lock(PANEL_ID panel) {
    // The row goes straight into the live list. A group already built does not notice until
    // RESPONSE_MAINTASK is raised.
    auto row = std::make_shared<StaticSystemOpenVo>();
    row->id = 9000 + panel;
    row->panelId = panel;
    row->condition.push_back({});
    row->condition.back().type = StaticSystemOpenVo::kWuXianBoss;
    // Appended last, so a test can reopen the feature it has just locked through
    // systemOpenVos.back().
    models->systemOpenModel->systemOpenVos.push_back({panel, row, false});
  }
  // The x of each shown button of widget2, in the order they stand in the block.
  std::vector<std::string> Block(const UiObject& g) {
    // Entries read "name@x,y" in child order, with hidden children left out. The cast drops
    // fractions, which loses nothing for positions that are odd multiples of 45.
    std::vector<std::string> shown;
    for (const auto& child : g.Find("widget2").get()->children())
      if (child->activeSelf())
        shown.push_back(child->name() + "@" + std::to_string(static_cast<int>(child->transform()->localPosition().x)) +
                        "," + std::to_string(static_cast<int>(child->transform()->localPosition().y)));
    return shown;
  }
  // The tips once they have had their frames.
  std::vector<std::string> Tips() {
    // These frames also run the group's own update, so a button that has expired is hidden by the
    // time this returns.
    RunFrames(2);
    return ScreenTest::Tips();
  }
  // Answers in the order of kOpened. Comparing the result with a one-element list therefore also
  // proves that no other listed screen opened.
  std::vector<int32_t> OpenScreens() {
    std::vector<int32_t> open;
    for (int32_t id : kOpened)
      if (ui->HadOpenPanel(id)) open.push_back(id);
    return open;
  }
  // Handlers run before this returns, so tests assert on the next line. The payload is empty: what
  // the group shows has to come from the models and flags.
  static void Raise(int32_t id) { EventCenter::instance().CallEvent(id, Payload{}); }

  // Borrowed from DataPool, which owns the set.
  ModelSet* models = nullptr;
  // Points at the group built last; each Make() replaces it.
  MainBtnGroup* group = nullptr;
  InstallScope modelLayer;
};

// The layout golden only detects change (it was recorded from this code); the positions are
// pinned by hand below: 90-unit buttons, rows placed leftwards from their right edge, the block
// five to a line from its top right corner.
TEST_F(MainBtnGroupTest, LaysOutEveryButtonWhenAllIsOpen) {
  EXPECT_EQ(Prefab::Check(MainBtnGroup::Describe()), "") << "the role info bar registers it nested";
  UiObject g = Make();
  ExpectDump(g, "MainBtnGroup-all-open.txt");
  for (const char* row : {"widget1", "widgetTanSuo"}) {
    SCOPED_TRACE(row);
    const char* names[] = {"btnPackage", "btnEmail", "btnWeiJieTarget", "btnRank"};
    for (int i = 0; i < 4; ++i) {
      std::string name = names[i];
      if (std::string(row) == "widgetTanSuo") name += "2";
      // Positions are button centres measured from the row's right edge: half a button for the
      // first, -45, then 90 further left for each next one, down to -315 for the fourth.
      EXPECT_FLOAT_EQ(g.Find(std::string(row) + "/" + name).get()->transform()->localPosition().x, -45.0f - 90.0f * i);
    }
  }
  // Nine buttons make two lines. The fifth ends the first line at x -405, and the sixth starts
  // again at -45 with y lowered by 90 to -135.
  EXPECT_EQ(Block(g), (std::vector<std::string>{"btnEverydayTask@-45,-45", "btnQiYue@-135,-45", "btnShouChong@-225,-45",
                                                "btnDaShang@-315,-45", "btnMeiRiLiBao@-405,-45", "btnMobileAD@-45,-135",
                                                "btnZhanLing@-135,-135", "btnTotalActive@-225,-135",
                                                "btnQianDao30@-315,-135"}));
  // Two lines of 90.
  EXPECT_EQ(g.Find("widget2").get()->GetComponent<Ui::Widget>()->height, 180);
  // The frame run by Make() has already used up a little of the 72 hours, and the rest is cut to
  // whole seconds.
  EXPECT_EQ(g.Find("widget2/btnMobileAD/txtMobileADTime").Text(), "71:59:59\n后结束");
}

TEST_F(MainBtnGroupTest, DailyGateLockedHidesItsFourButtonsAndTheBlockClosesUp) {
  // This one unlock gates the daily task, activity, daily gift and battle-pass buttons, and the
  // phone button goes with them.
  Lock(PANEL_ID::HuoBanTuJianListPanel);
  UiObject g = Make();
  for (const char* hidden : {"btnEverydayTask", "btnTotalActive", "btnMeiRiLiBao", "btnZhanLing", "btnMobileAD"})
    EXPECT_FALSE(g.Find(std::string("widget2/") + hidden).Active()) << hidden;
  // Five of nine are gone, so the remaining four close up from the right edge on a single line,
  // which is why the height below is 90.
  EXPECT_EQ(Block(g), (std::vector<std::string>{"btnQiYue@-45,-45", "btnShouChong@-135,-45", "btnDaShang@-225,-45",
                                                "btnQianDao30@-315,-45"}));
  EXPECT_EQ(g.Find("widget2").get()->GetComponent<Ui::Widget>()->height, 90);
  // The unlock arriving with the next main-task answer brings them back.
  models->systemOpenModel->systemOpenVos.back().open = true;
  // This code runs the visibility pass, which restores the four gated buttons: four shown become
  // eight.
  Raise(Opcodes::RESPONSE_MAINTASK);
  EXPECT_EQ(Block(g).size(), 8u) << "the phone binding waits for the role answer";
  // The phone button is decided again on this code, which brings the count to nine.
  Raise(Opcodes::RESPONSE_ROLE_INFO);
  EXPECT_EQ(Block(g).size(), 9u);
}

TEST_F(MainBtnGroupTest, RowsFollowTheirUnlocksAndAnEmptyRowKeepsItsWidth) {
  // In the second row the mail unlock governs the bag as well as the mail button; in the first row
  // both stay whatever the unlock says.
  Lock(PANEL_ID::EmailPanel);
  UiObject g = Make();
  // The second row loses mail and bag, the first keeps them (they are as laid out).
  EXPECT_FALSE(g.Find("widgetTanSuo/btnEmail2").Active());
  EXPECT_FALSE(g.Find("widgetTanSuo/btnPackage2").Active());
  EXPECT_TRUE(g.Find("widget1/btnEmail").Active());
  // With two buttons gone the other two move up to the right edge, at -45 and -135, and the row
  // narrows to 2 x 90 = 180.
  EXPECT_FLOAT_EQ(g.Find("widgetTanSuo/btnWeiJieTarget2").get()->transform()->localPosition().x, -45);
  EXPECT_FLOAT_EQ(g.Find("widgetTanSuo/btnRank2").get()->transform()->localPosition().x, -135);
  Ui::Widget* row = g.Find("widgetTanSuo").get()->GetComponent<Ui::Widget>();
  EXPECT_EQ(row->width, 180);
  // Together with the mail lock this empties the second row, while the first still has bag and
  // mail.
  Lock(PANEL_ID::RankingPanel);
  Lock(PANEL_ID::WeiJieTargetPanel);
  Raise(Opcodes::RESPONSE_MAINTASK);
  for (const char* twin : {"btnRank", "btnWeiJieTarget"}) {
    EXPECT_FALSE(g.Find(std::string("widget1/") + twin).Active()) << twin;
    EXPECT_FALSE(g.Find(std::string("widgetTanSuo/") + twin + "2").Active()) << twin;
  }
  // An empty row keeps its last width instead of shrinking to 0.
  EXPECT_EQ(row->width, 180) << "placing nothing leaves the row as it was";
}

TEST_F(MainBtnGroupTest, BattlePassShowsOnTheTestPlatformAtUnlockElsewhereOnlyAfterTheSeasonOpens) {
  struct Case {
    int32_t platId;
    int64_t openFromNow;  // openTime - server time
    bool shown;
  };
  // Platform 0 ignores the season, so it shows even with the opening 1000 seconds away. For the
  // others the edge is strict: opening exactly now stays hidden, one millisecond ago shows.
  const Case cases[] = {
      {0, 1'000'000, true}, {0, 0, true},       {1, 1'000'000, false},
      {1, 0, false},        {1, -1, true},      {2, -1, true},
  };
  UiObject g = Make();
  for (const Case& c : cases) {
    SCOPED_TRACE("plat " + std::to_string(c.platId) + ", opens in " + std::to_string(c.openFromNow) + " ms");
    main->platId = c.platId;
    // Set again for each case, because a clock that had moved on by a millisecond would turn the
    // "exactly now" case into an open season.
    DataPool::instance->SetServerTime(kNow);
    models->zhanLingModel->openTime = kNow + c.openFromNow;
    Raise(Opcodes::RESPONSE_MAINTASK);
    EXPECT_EQ(g.Find("widget2/btnZhanLing").Active(), c.shown);
  }
  // Back to the platform that skips the season check, so that the unlock is what hides the button
  // here.
  main->platId = 0;
  Lock(PANEL_ID::HuoBanTuJianListPanel);
  Raise(Opcodes::RESPONSE_MAINTASK);
  EXPECT_FALSE(g.Find("widget2/btnZhanLing").Active()) << "the test platform still waits for the unlock";
}

TEST_F(MainBtnGroupTest, PhoneBindingEndsExactlySeventyTwoHoursAfterCreation) {
  // Two seconds before the deadline; after Make()'s frame a little under two remain, which is
  // shown as 00:00:01.
  DataPool::instance->SetServerTime(kNow + kWindow - 2000);
  UiObject g = Make();
  UiObject button = g.Find("widget2/btnMobileAD");
  ASSERT_TRUE(button.Active());
  EXPECT_EQ(button.Find("txtMobileADTime").Text(), "00:00:01\n后结束");
  // Exactly at the deadline counts as over. No frame has run since, so the button is still there
  // to be tapped.
  DataPool::instance->SetServerTime(kNow + kWindow);
  EXPECT_TRUE(button.Active()) << "until the next frame";
  // Click reports that the tap reached the button, not that a screen opened. The handler checks
  // the deadline itself and answers with a tip.
  EXPECT_TRUE(button.Click());
  // Tips() runs two frames, and the hidden button expected below depends on them.
  EXPECT_EQ(Tips(), std::vector<std::string>{"活动已结束"});
  EXPECT_TRUE(OpenScreens().empty());
  EXPECT_FALSE(button.Active());
  // Index 5 is the first place of the second line; the battle pass moves there from -135.
  EXPECT_EQ(Block(g)[5], "btnZhanLing@-45,-135") << "the block closed up";
  Raise(Opcodes::RESPONSE_ROLE_INFO);
  EXPECT_FALSE(button.Active()) << "the role answer agrees";
}

// The role's creation time may be any 64-bit value: a window that would end past the end of the
// range lasts to its end.
TEST_F(MainBtnGroupTest, PhoneBindingWindowAtTheEdgesOfTheTimeRange) {
  const struct {
    int64_t createTime;
    const char* countDown;  // "" when the button is hidden
  } cases[] = {
      // (2^63 - 1 - now) ms in hours, minutes and seconds.
      {std::numeric_limits<int64_t>::max(), "2562047313075:12:55\n后结束"},
      {std::numeric_limits<int64_t>::max() - kWindow + 1, "2562047313075:12:55\n后结束"},
      {std::numeric_limits<int64_t>::min(), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.createTime);
    models->roleVo->createTime = c.createTime;
    UiObject g = Make();
    UiObject button = g.Find("widget2/btnMobileAD");
    EXPECT_EQ(button.Active(), *c.countDown != 0);
    if (*c.countDown) {
      EXPECT_EQ(button.Find("txtMobileADTime").Text(), c.countDown);
    }
    // Removed at once, so the next round's group does not share the scene and the event codes with
    // this one.
    Engine::Object::DestroyImmediate(g.get());
  }
}

TEST_F(MainBtnGroupTest, BoundPhoneWithUnclaimedRewardKeepsTheButtonUntilTheRewardIsClaimed) {
  DataPool::instance->adPhone = "13800000000";
  // An hour past the deadline. An unbound phone would lose the button here; the bound one keeps it
  // because mobilePhoneReward is still unclaimed.
  DataPool::instance->SetServerTime(kNow + kWindow + 3600'000);
  UiObject g = Make();
  UiObject button = g.Find("widget2/btnMobileAD");
  ASSERT_TRUE(button.Active());
  // Frames in which the per-frame expiry check could wrongly hide the button.
  RunFrames(3);
  EXPECT_TRUE(button.Active());
  EXPECT_EQ(button.Find("txtMobileADTime").Text(), "") << "the count-down is written only before the deadline";
  EXPECT_TRUE(button.Click());
  EXPECT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::MobileADPanel); }, 60));
  // The expired tip must not appear, since this tap still leads to the screen.
  EXPECT_TRUE(Tips().empty());
  // The claim arrives with the role answer.
  std::string role = kWholeRoleInfo;
  // The length 6 covers the key with its quotes, the colon and the old digit. The text must be
  // present in the message, or replace throws.
  role.replace(role.find(R"("a6":0)"), 6, R"("a6":1)");
  // Inserted just before the closing brace, so the message has to end with that brace and no
  // trailing whitespace.
  role.insert(role.size() - 1, R"(,"q":)" + std::to_string(kNow));
  Respond(role);
  EXPECT_EQ(models->roleVo->mobilePhoneReward, 1);
  EXPECT_FALSE(button.Active());
}

TEST_F(MainBtnGroupTest, ThirtyDaySignInOnceSeenNotOfferedStaysHidden) {
  UiObject g = Make();
  UiObject button = g.Find("widget2/btnQianDao30");
  EXPECT_TRUE(button.Active());
  // Seeing the offer withdrawn once is remembered by the group: offering it again below does not
  // bring the button back, on either the recharge or the role answer.
  models->payModel->ifOpen30QianDao = false;
  Raise(Opcodes::RESPONSE_CHONGZHI);
  EXPECT_FALSE(button.Active());
  models->payModel->ifOpen30QianDao = true;
  Raise(Opcodes::RESPONSE_CHONGZHI);
  Raise(Opcodes::RESPONSE_ROLE_INFO);
  EXPECT_FALSE(button.Active());
  button.get()->SetActive(true);  // whoever shows it again, the next layout takes it back
  Raise(Opcodes::RESPONSE_MAINTASK);
  EXPECT_FALSE(button.Active());
}

TEST_F(MainBtnGroupTest, FirstRechargeButtonGoesOnceClaimedAndTheBlockClosesUp) {
  // An amount recharged with the reward not yet taken is what lights this dot.
  models->payModel->rmb = 6;
  UiObject g = Make();
  EXPECT_TRUE(g.Find("widget2/btnShouChong/ptShouChong").Active()) << "recharged, reward not taken";
  models->payModel->rewardShouChong = true;
  Raise(Opcodes::RESPONSE_CHONGZHI);
  EXPECT_FALSE(g.Find("widget2/btnShouChong").Active());
  // The claimed button held index 2, so the next one moves from -315 to -225.
  EXPECT_EQ(Block(g)[2], "btnDaShang@-225,-45");
}

// Each dot follows its flag when its own code arrives, and not before.
TEST_F(MainBtnGroupTest, EachDotFollowsItsFlagOnItsCode) {
  using M = RedPointManager;
  // A pointer to member names the flag, so one loop can raise and lower any of them on the
  // manager.
  struct Case {
    bool M::*flag;
    int32_t code;
    std::vector<std::string> dots;
  };
  // Where two flags share a dot, as blEverydayTask and blChengJiu do, each is tried with the other
  // down, so either alone must light it.
  const Case cases[] = {
      {&M::blEmail, Opcodes::RESPONSE_EMAIL, {"widget1/btnEmail/ptEmail", "widgetTanSuo/btnEmail2/ptEmail2"}},
      {&M::blPackage, Opcodes::RESPONSE_PACKAGE, {"widget1/btnPackage/ptPackage", "widgetTanSuo/btnPackage2/ptPackage2"}},
      {&M::blWeiJieTarget, Opcodes::RESPONSE_CHENGJIU,
       {"widget1/btnWeiJieTarget/ptWeiJieTarget", "widgetTanSuo/btnWeiJieTarget2/ptWeiJieTarget2"}},
      {&M::blEverydayTask, Opcodes::RESPONSE_EVERYDAYTASK, {"widget2/btnEverydayTask/ptEverydayTask"}},
      {&M::blChengJiu, Opcodes::RESPONSE_CHENGJIU, {"widget2/btnEverydayTask/ptEverydayTask"}},
      {&M::blQianDao30, Opcodes::RESPONSE_QIANDAO, {"widget2/btnQianDao30/ptQianDao30"}},
      {&M::blZhanLing, Opcodes::RESPONSE_ZHANLING, {"widget2/btnZhanLing/ptZhanLing"}},
      {&M::blZhanLingTask, Opcodes::RESPONSE_ZHANLING, {"widget2/btnZhanLing/ptZhanLing"}},
      {&M::blMobileAD, GameEventTypeDefine::OnMobileADRedpoint, {"widget2/btnMobileAD/ptMobileAD"}},
      {&M::blQiYue, Opcodes::RESPONSE_CHONGZHI, {"widget2/btnQiYue/ptQiYue"}},
      {&M::blLeiChong, Opcodes::RESPONSE_CHONGZHI, {"ptChongZhi"}},
      {&M::blMeiRiChongZhi, Opcodes::RESPONSE_CHONGZHI, {"widget2/btnMeiRiLiBao/ptMeiRiLiBao"}},
      {&M::blTeHuiRiChongZhi, Opcodes::RESPONSE_CHONGZHI, {"widget2/btnMeiRiLiBao/ptMeiRiLiBao"}},
  };
  UiObject g = Make();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dots.front() + " on " + std::to_string(c.code));
    // Setting the flag sends no event, so the dot has to stay dark until the code is raised.
    RedPointManager::Instance().*c.flag = true;
    for (const std::string& dot : c.dots) EXPECT_FALSE(g.Find(dot).Active()) << "before its code";
    Raise(c.code);
    for (const std::string& dot : c.dots) EXPECT_TRUE(g.Find(dot).Active());
    // Lowered again because all cases share one group and one manager; a flag left up would upset
    // later cases with the same dot.
    RedPointManager::Instance().*c.flag = false;
    Raise(c.code);
    for (const std::string& dot : c.dots) EXPECT_FALSE(g.Find(dot).Active());
  }
}

// Which flags light the activity-menu dot and the group's summary dot; mail lights both its
// copies (above) and never the summary.
TEST_F(MainBtnGroupTest, AggregateDotsTakeTheirFlagsOnly) {
  using M = RedPointManager;
  struct Case {
    const char* name;
    bool M::*flag;
    bool activity;
    bool summary;
  };
  // The two columns are independent: blActive30 lights just the activity dot, blQiYue just the
  // summary, blQianDao both and blEmail neither.
  const Case cases[] = {
      {"blActive30", &M::blActive30, true, false},        {"blWuJinTask", &M::blWuJinTask, true, true},
      {"blQianDao", &M::blQianDao, true, true},           {"blCaiCai", &M::blCaiCai, true, false},
      {"blWuXianBoss", &M::blWuXianBoss, true, true},     {"blZJWXBoss", &M::blZJWXBoss, true, false},
      {"blShuangMianBoss", &M::blShuangMianBoss, true, false}, {"blActive15", &M::blActive15, true, true},
      {"blEverydayTask", &M::blEverydayTask, false, true}, {"blChengJiu", &M::blChengJiu, false, true},
      {"blShouChong", &M::blShouChong, false, true},      {"blQiYue", &M::blQiYue, false, true},
      {"blLeiChong", &M::blLeiChong, false, true},        {"blQianDao30", &M::blQianDao30, false, true},
      {"blMeiRiChongZhi", &M::blMeiRiChongZhi, false, true}, {"blZhanLing", &M::blZhanLing, false, true},
      {"blZhanLingTask", &M::blZhanLingTask, false, true}, {"blEmail", &M::blEmail, false, false},
      {"blPackage", &M::blPackage, false, false},         {"blWeiJieTarget", &M::blWeiJieTarget, false, false},
      {"blMobileAD", &M::blMobileAD, false, false},       {"blTeHuiRiChongZhi", &M::blTeHuiRiChongZhi, false, false},
  };
  UiObject g = Make();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RedPointManager::Instance().*c.flag = true;
    // Refreshes both dots whichever flag changed, so the table tests the choice of flags apart
    // from the codes that trigger it.
    Raise(Opcodes::RESPONSE_ACTIVE30);  // both aggregates
    EXPECT_EQ(g.Find("widget2/btnTotalActive/ptTotalActive").Active(), c.activity);
    EXPECT_EQ(g.Find("ptTotal").Active(), c.summary);
    RedPointManager::Instance().*c.flag = false;
    Raise(Opcodes::RESPONSE_ACTIVE30);
    EXPECT_FALSE(g.Find("ptTotal").Active());
  }
  // The activity entries' own codes refresh the activity dot.
  for (int32_t code : {Opcodes::RESPONSE_WUXIANBOSS, Opcodes::RESPONSE_CAICAI, Opcodes::RESPONSE_ZHONGJIBOSS,
                       Opcodes::RESPONSE_ACTIVE15, Opcodes::RESPONSE_BOSS_HUODONG_ME_INFO2,
                       Opcodes::RESPONSE_BOSS_HUODONG_DATA2, Opcodes::RESPONSE_ACTIVE_MANHUANG}) {
    SCOPED_TRACE(code);
    // Any flag that lights the activity dot would do; what is tested here is that the code causes
    // a refresh.
    RedPointManager::Instance().blActive15 = true;
    Raise(code);
    EXPECT_TRUE(g.Find("widget2/btnTotalActive/ptTotalActive").Active());
    RedPointManager::Instance().blActive15 = false;
    Raise(code);
    EXPECT_FALSE(g.Find("widget2/btnTotalActive/ptTotalActive").Active());
  }
}

TEST_F(MainBtnGroupTest, EachTapOpensItsScreenAndNothingWhileTheCameraFlies) {
  struct Case {
    const char* path;
    int32_t panel;
    std::vector<std::string> setUp;
  };
  // The third column is the exact list of recorded set-up calls. Two buttons open ChongZhiPanel
  // and differ just in the argument, 1 or 3; an empty list demands that no set-up was made.
  const Case cases[] = {
      {"widget1/btnPackage", PANEL_ID::PackagePanel, {}},
      {"widget1/btnEmail", PANEL_ID::EmailPanel, {}},
      {"widget1/btnWeiJieTarget", PANEL_ID::WeiJieTargetPanel, {}},
      {"widget1/btnRank", PANEL_ID::RankingPanel, {}},
      {"widgetTanSuo/btnPackage2", PANEL_ID::PackagePanel, {}},
      {"widgetTanSuo/btnEmail2", PANEL_ID::EmailPanel, {}},
      {"widgetTanSuo/btnWeiJieTarget2", PANEL_ID::WeiJieTargetPanel, {}},
      {"widgetTanSuo/btnRank2", PANEL_ID::RankingPanel, {}},
      {"widget2/btnEverydayTask", PANEL_ID::EverydayTaskPanel, {}},
      {"widget2/btnQiYue", PANEL_ID::ChongZhiPanel, {"ChongZhiPanel.Create(1)"}},
      {"widget2/btnShouChong", PANEL_ID::ShouChongPanel, {}},
      {"widget2/btnDaShang", PANEL_ID::ChongZhiPanel, {"ChongZhiPanel.Create(3)"}},
      {"widget2/btnMeiRiLiBao", PANEL_ID::TeHuiChongZhiPanel, {"TeHuiChongZhiPanel.Create(0)"}},
      {"widget2/btnMobileAD", PANEL_ID::MobileADPanel, {}},
      {"widget2/btnZhanLing", PANEL_ID::ZhanLingPanel, {}},
      {"widget2/btnTotalActive", PANEL_ID::ActiveMenuPanel, {}},
      {"widget2/btnQianDao30", PANEL_ID::MeiRiQianDaoPanel, {}},
  };
  UiObject g = Make();
  HomeCityScene::playing = true;
  // The tap is delivered and Click returns true; it is the group's handler that ignores it while
  // the camera moves.
  for (const Case& c : cases) EXPECT_TRUE(g.Find(c.path).Click()) << c.path;
  // Gives a screen that opens late the time to show up before its absence is asserted.
  RunFrames(10);
  EXPECT_TRUE(OpenScreens().empty());
  EXPECT_TRUE(Tips().empty());
  HomeCityScene::playing = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Recharge().calls.clear();
    ASSERT_TRUE(g.Find(c.path).Click());
    UiObject screen = Shown(c.panel);
    EXPECT_TRUE(screen);
    EXPECT_EQ(OpenScreens(), std::vector<int32_t>{c.panel});
    EXPECT_EQ(Recharge().calls, c.setUp);
    // The screen must be gone before the next tap, or OpenScreens() would list two and the
    // following case would fail.
    ui->DestroyInt(c.panel);
    ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(c.panel); }));
  }
  // Called directly because ptTotal is a dot and not one of the tappable buttons.
  group->BtnClick(g.Find("ptTotal").get());
  RunFrames(5);
  EXPECT_TRUE(OpenScreens().empty()) << "a tap on anything else does nothing";
}

TEST_F(MainBtnGroupTest, DestructionRemovesExactlyItsOwnListeners) {
  // Written as numbers, so a changed opcode constant shows up here. The 18 codes carry 19
  // listeners, because 1001 has two.
  const int32_t codes[] = {1001, 1202, 1054, 1038, 1217, 1085, 1050, 1140, 1003,
                           1222, 1017, 1142, 1018, 1082, 1225, 100164, 1130, 1129};
  EventCenter& events = EventCenter::instance();
  std::vector<size_t> before;
  // Others may listen on the same codes, so counts are compared with this baseline rather than
  // with zero.
  for (int32_t code : codes) before.push_back(events.ListenerCount(code));
  UiObject g = Make();
  size_t added = 0;
  for (size_t i = 0; i < std::size(codes); ++i) added += events.ListenerCount(codes[i]) - before[i];
  EXPECT_EQ(added, 19u);
  EXPECT_EQ(events.ListenerCount(1001) - before[0], 2u) << "the visibility pass and the phone binding";
  int heard = 0;
  // A listener of another owner on the mail code, 1050, to show that removal goes by listener and
  // does not empty the code.
  auto other = CallBackFunctionWithObject::Named(nullptr, "test.other", [&](const Payload&) { ++heard; });
  events.AddListener(Opcodes::RESPONSE_EMAIL, other);
  // The destroy hook, run while the group is still alive: only removal can empty its slots.
  group->OnDestroy();
  for (size_t i = 0; i < std::size(codes); ++i)
    EXPECT_EQ(events.ListenerCount(codes[i]), before[i] + (codes[i] == 1050 ? 1 : 0)) << codes[i];
  RedPointManager::Instance().blEmail = true;
  Raise(Opcodes::RESPONSE_EMAIL);
  EXPECT_EQ(heard, 1) << "another owner's listener on a shared code stays";
  EXPECT_FALSE(g.Find("widget1/btnEmail/ptEmail").Active()) << "no handler of the group ran";
  // The real destruction comes after the hook has already run by hand, so removing the listeners
  // again must do no harm.
  Engine::Object::Destroy(g.get());
  RunFrames(1);
  // Every code is raised with the group gone. The mail code is among them once, so the other
  // listener's count goes from 1 to 2.
  for (int32_t code : codes) Raise(code);
  EXPECT_EQ(heard, 2);
  // The lambda refers to the local counter, and the event centre outlives this test, so it must
  // not stay registered.
  events.RemoveListener(Opcodes::RESPONSE_EMAIL, other);
}

}  // namespace
}  // namespace Veyrun::Testing
