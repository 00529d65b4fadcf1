// The anti-addiction service: the play window and play days of minors, the kick-out, the payment
// caps over the recharge log, and the real-name step by build with the SDKs' answers.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "EnterGameTestSupport.h"
#include "account/enter/ShiMingRenZhengPanel.h"
#include "base/EventCenter.h"
#include "core/NetWebSocket.h"
#include "core/defines/GameEventTypeDefine.h"

namespace Veyrun::Testing {
namespace {

// Runs the anti-addiction service through tables of cases, with the clock, age, build number and
// SDK answers set by hand. SetAge fixes the play window for the day the clock then shows, so the
// tests set the clock first, then the age, then the hour at which KickOut is asked. GetPayEnabe
// adds the payment to the recharges of the current month, and CheckRealName either passes the
// player on or hands over to an SDK or the form. The cases of one test share one service and one
// UI, so each has to close its dialogs and reset what it counts. The notices below are compared as
// whole strings.
constexpr const char* kKickOutText =
    "您目前为未成年人账号，已被纳入防沉迷系统。根据国家新闻出版署《关于进一步严格管理 切实防止未成年人沉迷网络游戏的"
    "通知》，每周五、周六、周日和法定节假日每日20时至21时向未成年人提供1小时网络游戏服务，其他时间段本游戏将无法为未成"
    "年人用户提供游戏服务。";
constexpr const char* kUnder8 =
    "您目前为未成年人账号，已被纳入防沉迷系统。根据国家新闻出版署《关于防止未成年人沉迷网络游戏的通知》，本游戏不为未"
    "满8周岁的用户提供游戏充值服务。";
constexpr const char* k8To15 =
    "您目前为未成年人账号，已被纳入防沉迷系统。根据国家新闻出版署《关于防止未成年人沉迷网络游戏的通知》，游戏中8周岁"
    "以上未满16周岁的用户，单次充值金额不得超过50元人民币，每月充值金额不得超过200元人民币。";
constexpr const char* k16To17 =
    "您目前为未成年人账号，已被纳入防沉迷系统。根据国家新闻出版署《关于防止未成年人沉迷网络游戏的通知》，游戏中16周"
    "岁以上未满18周岁的用户，单次充值金额不得超过100元人民币，每月充值金额不得超过400元人民币。";
constexpr const char* kMonthCap =
    "您目前为未成年人账号，已被纳入防沉迷系统。根据国家新闻出版署《关于防止未成年人沉迷网络游戏的通知》，您已超出支付"
    "上限，无法继续充值。";
constexpr const char* kNotVerified = "未实名认证用户不允许进入游戏";

class FangChenMiHelperTest : public EnterGameTest {
 protected:
  // The text of the dialog that opens, which is then closed; "" when none opens.
  std::string TakeDialog() {
    // The wait is bounded, so a case that expects no dialog gets "" back instead of hanging.
    RunUntil([&] { return Dialog() != nullptr; }, 20);
    TestConfirmPanel* dialog = Dialog();
    if (!dialog) return "";
    // The text is copied before the panel is destroyed, and the panel is destroyed so that the
    // next case can't pick up this dialog as its own.
    std::string text = dialog->request.desc;
    ui->DestroyInt(kConfirmPanelId);
    RunFrames(2);
    return text;
  }
};

TEST_F(FangChenMiHelperTest, AMinorPlaysOnlyFromEightToNineOnPlayDays) {
  struct Case {
    const char* label;
    int64_t at;
    bool kicked;
  };
  // Friday 2024-03-01: the window is set at noon, then the clock moves.
  const Case cases[] = {
      {"20:00:00.000", Utc8(2024, 3, 1, 20, 0, 0, 0), false},
      {"21:00:00.000", Utc8(2024, 3, 1, 21, 0, 0, 0), false},
      {"20:30", Utc8(2024, 3, 1, 20, 30), false},
      {"19:59:59.999", Utc8(2024, 3, 1, 19, 59, 59, 999), true},
      {"21:00:00.001", Utc8(2024, 3, 1, 21, 0, 0, 1), true},
      {"the next day's window is not today's", Utc8(2024, 3, 2, 20, 30), true},
  };
  // Both ends of the window belong to it: 20:00:00.000 and 21:00:00.000 still pass, while one
  // millisecond outside either end is a kick-out.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The clock must stand at 1 March when the age is set, because that call fixes the window. In
    // the last case the clock moves on to 20:30 on Saturday 2 March, itself a play day, and the
    // player is still out because the window held is Friday's.
    SetClock(Utc8(2024, 3, 1, 12));
    Service().SetAge(12);
    SetClock(c.at);
    EXPECT_EQ(Service().KickOut(), c.kicked);
    TakeDialog();
  }
}

TEST_F(FangChenMiHelperTest, PlayDaysAreWeekendsAndHolidaysUnlessWorkedInstead) {
  struct Case {
    int32_t year, month, day;
    bool playDay;
  };
  // The holiday rows override the weekday in both directions: Sunday 18 February 2024 is no play
  // day, Thursday 3 October 2024 is one. A year without rows falls back to the weekday alone, so
  // Thursday 2 October 2025 is not.
  const Case cases[] = {
      {2024, 3, 1, true},    // a Friday
      {2024, 3, 4, false},   // a Monday
      {2024, 2, 18, false},  // a Sunday worked instead
      {2024, 5, 11, false},  // a Saturday worked instead
      {2024, 10, 3, true},   // a Thursday holiday
      {2025, 10, 2, false},  // a Thursday holiday of a year without rows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
    // Half past midnight at UTC+8 is still 16:30 of the day before in UTC. A day taken in UTC
    // would read Friday 1 March as a Thursday and Monday 4 March as a Sunday, and both rows would
    // fail.
    SetClock(Utc8(c.year, c.month, c.day, 0, 30));
    EXPECT_EQ(Service().ifJieJiaRi(), c.playDay);
    // The window opens on play days only; elsewhere a minor is out at once, even at 20:30.
    Service().SetAge(15);
    SetClock(Utc8(c.year, c.month, c.day, 20, 30));
    EXPECT_EQ(Service().KickOut(), !c.playDay);
    TakeDialog();
  }
}

TEST_F(FangChenMiHelperTest, OnlyMinorsWithChecksOnAreKickedOut) {
  struct Case {
    const char* label;
    int32_t age;
    bool checks;
    bool kicked;
  };
  // An age of -1 means unknown and is not treated as a minor, whereas 0 is a real age and is. The
  // upper edge lies between 17 and 18.
  const Case cases[] = {
      {"adult", 18, true, false},    {"no age", -1, true, false},      {"newborn", 0, true, true},
      {"seventeen", 17, true, true}, {"checks off", 12, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Service().realNameEnable = c.checks;
    // A Monday opens no window at all, so tick20 stays 0 and the hour plays no part: only the age
    // and the switch decide the result.
    SetClock(Utc8(2024, 3, 4, 20, 30));  // a Monday
    Service().SetAge(c.age);
    EXPECT_EQ(Service().tick20, 0);
    EXPECT_EQ(Service().KickOut(), c.kicked);
    EXPECT_EQ(TakeDialog(), c.kicked ? kKickOutText : "");
  }
}

TEST_F(FangChenMiHelperTest, AKickedOutMinorLosesTheConnectionTheTutorialAndTheRoleAndCanOnlyLogOut) {
  // A live connection is needed first, so that there is something for the kick-out to replace and
  // the server has a player to lose.
  ASSERT_NO_FATAL_FAILURE(ConnectToLogicServer());
  ScriptedLogicServer& server = *logic;
  // Held only to compare addresses; nothing reads through it after the kick-out has replaced the
  // connection.
  NetWebSocket* before = main->net.get();
  Role().guideId = 5;
  Role().roleName = "小明";

  // Both buttons of the dialog have to end in a quit, so the whole kick-out is repeated once for
  // each.
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "确认" : "取消");
    // The first kick-out leaves this false and the first button press leaves quits at 1, so both
    // are set back or the second pass would prove nothing.
    main->ifLinkAgain = true;
    quits = 0;
    SetClock(Utc8(2024, 3, 4, 20, 30));
    Service().SetAge(10);
    ASSERT_TRUE(Service().KickOut());
    EXPECT_FALSE(main->ifLinkAgain);
    EXPECT_NE(main->net.get(), before) << "the connection is replaced";
    EXPECT_FALSE(main->GetNetConnecting());
    EXPECT_EQ(Role().guideId, 1000);
    EXPECT_EQ(Role().roleName, "");
    UiObject dialog = Shown(kConfirmPanelId);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Dialog()->request.desc, kKickOutText);
    EXPECT_EQ(Dialog()->request.strTitle, "提示");
    EXPECT_TRUE(Dialog()->request.exceptGuide);
    ok ? ui->PressConfirmOK() : ui->PressConfirmCancel();
    RunFrames(2);
    EXPECT_EQ(quits, 1);
    // The replacement becomes the connection that the second kick-out must replace in its turn.
    before = main->net.get();
  }
  // Counted over both passes, one stop of the tutorial for each kick-out.
  EXPECT_EQ(guide.stops, 2);
  EXPECT_TRUE(server.WaitFor([&] { return server.Ended(0); })) << "the server sees the player go";
}

TEST_F(FangChenMiHelperTest, PaymentsAreCappedPerPaymentAndPerMonthByAge) {
  AddRecharge(1, 150);
  AddRecharge(2, 30);
  AddRecharge(3, 500);
  SetClock(Utc8(2024, 3, 15));
  // 180 yuan this month; 500 in March of the year before and 500 in February do not count.
  Pay().jieJingList = {1, 2, 3, 3};
  // Entries pair with the list above by index. Midnight on 1 March is the first moment that
  // counts, 23:59 on 29 February falls just outside, and March 2023 shows that the year is
  // compared as well as the month.
  Pay().jieJingTimeList = {Utc8(2024, 3, 1, 0, 0), Utc8(2024, 3, 14), Utc8(2023, 3, 10), Utc8(2024, 2, 29, 23, 59)};
  struct Case {
    int32_t age;
    int32_t rmb;
    bool passes;
    const char* dialog;  // "" for none
  };
  // With 180 yuan already spent, age 10 may pay 20, since 200 equals the cap, but not 30, which
  // makes 210. A payment of 60 breaks both limits and shows the per-payment notice, so that limit
  // is tested first. At 17, 100 is exactly the single limit and 280 is below 400. An unknown age
  // passes only a payment of 0 and is refused without a dialog; under 8 even 0 is refused.
  const Case cases[] = {
      {-1, 0, true, ""},         {-1, 1, false, ""},  {-1, 648, false, ""},       {5, 1, false, kUnder8},
      {7, 0, false, kUnder8},    {10, 20, true, ""},  {10, 30, false, kMonthCap}, {10, 60, false, k8To15},
      {16, 101, false, k16To17}, {17, 100, true, ""}, {18, 100000, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("age " + std::to_string(c.age) + ", " + std::to_string(c.rmb) + " yuan");
    Service().SetAge(c.age);
    EXPECT_EQ(Service().GetPayEnabe(c.rmb), c.passes);
    EXPECT_EQ(TakeDialog(), c.dialog);
  }

  SCOPED_TRACE("checks off, or a channel build, pass everything");
  // Age 5 is refused any amount by the rules above, so a pass here can only come from the switch.
  Service().SetAge(5);
  Service().realNameEnable = false;
  EXPECT_TRUE(Service().GetPayEnabe(648));
  // The switch goes back on so that the channel build alone accounts for the next pass.
  Service().realNameEnable = true;
  main->platId = 3;
  EXPECT_TRUE(Service().GetPayEnabe(648));
  EXPECT_EQ(TakeDialog(), "");
}

TEST_F(FangChenMiHelperTest, AnOddRechargeLogCountsOnlyWhatItCanPair) {
  AddRecharge(1, 300);
  SetClock(Utc8(2024, 3, 15));
  Service().SetAge(16);
  // Three recharges with two times, one of them of a pack the table lacks: 300 yuan count.
  Pay().jieJingList = {1, 99, 1};
  Pay().jieJingTimeList = {Utc8(2024, 3, 2), Utc8(2024, 3, 3)};
  EXPECT_TRUE(Service().GetPayEnabe(100)) << "300 + 100 is within the 400 of a month";
  EXPECT_TRUE(log->Contains("only the first 2 count"));
  EXPECT_TRUE(log->Contains("recharge 99 has no row"));
}

TEST_F(FangChenMiHelperTest, TheRealNameStepGoesByBuildLoginAndAge) {
  enum class Step { PassesAtOnce, AsksTheChannelSdk, StartsTheKit, OpensTheForm };
  struct Case {
    const char* label;
    int32_t plat;
    LoginType type;
    int32_t age;
    bool testMode;
    bool checks;
    Step step;
  };
  // The order of the decisions shows in the rows: the switch comes before everything, then the
  // build, and the login type matters only when the age is missing. Test mode asks for the form
  // even though an age of 20 is known.
  const Case cases[] = {
      {"checks off", 1, LoginType::Normal, -1, false, false, Step::PassesAtOnce},
      {"channel build 3", 3, LoginType::Normal, 20, false, true, Step::AsksTheChannelSdk},
      {"channel build 6", 6, LoginType::Normal, -1, false, true, Step::AsksTheChannelSdk},
      {"games platform, no age", 1, LoginType::TapTap, -1, false, true, Step::StartsTheKit},
      {"games platform, an age", 2, LoginType::TapTap, 20, false, true, Step::PassesAtOnce},
      {"account, no age", 2, LoginType::Normal, -1, false, true, Step::OpensTheForm},
      {"account, an age", 1, LoginType::QQ, 20, false, true, Step::PassesAtOnce},
      {"test build, no age", 0, LoginType::Normal, -1, false, true, Step::OpensTheForm},
      {"test build, an age", 0, LoginType::Normal, 20, false, true, Step::PassesAtOnce},
      {"test build in test mode", 0, LoginType::Normal, 20, true, true, Step::OpensTheForm},
      {"mini-game build", 4, LoginType::Normal, -1, false, true, Step::PassesAtOnce},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    main->platId = c.plat;
    manager->nowLoginType = c.type;
    Service().testMode = c.testMode;
    Service().realNameEnable = c.checks;
    Account::QuickSDKLoginSeam::standIn() = {};
    Account::TapTapSDKManagerSeam::standIn() = {};
    int passed = 0;
    Service().CheckRealName(
        [&](const Json* result) {
          // A pass without any SDK or form has no identity to hand on, so the callback gets null.
          EXPECT_EQ(result, nullptr);
          ++passed;
        },
        c.age);
    RunFrames(5);
    // Each of the four outcomes is checked in each row, so taking a second step besides the
    // expected one fails too.
    EXPECT_EQ(passed, c.step == Step::PassesAtOnce ? 1 : 0);
    EXPECT_EQ(Account::QuickSDKLoginSeam::standIn().calls.size(), c.step == Step::AsksTheChannelSdk ? 1u : 0u);
    EXPECT_EQ(Account::TapTapSDKManagerSeam::standIn().calls.size(), c.step == Step::StartsTheKit ? 1u : 0u);
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::ShiMingRenZhengPanel), c.step == Step::OpensTheForm);
    ui->Destroy(PANEL_ID::ShiMingRenZhengPanel);
    RunFrames(2);
  }
}

TEST_F(FangChenMiHelperTest, TheChannelSdksAnswerPassesOnlyAVerifiedPlayer) {
  main->platId = 3;
  struct Case {
    const char* label;
    Payload payload;
    bool passes;
    const char* logged;  // null: nothing logged
  };
  // Status has to be text: "1" and "2" pass, but the number 1 is refused. A minor passes at this
  // step because the play time is judged later, from the age.
  const Case cases[] = {
      {"verified", Payload(R"({"Status":"1"})"), true, nullptr},
      {"a minor", Payload(R"({"Status":"2"})"), true, nullptr},
      {"not verified", Payload(R"({"Status":"3"})"), false, nullptr},
      {"not JSON", Payload("Status=1"), false, "is not a JSON object"},
      {"a number for Status", Payload(R"({"Status":1})"), false, "has no text \"Status\""},
      {"no Status", Payload(R"({"state":"ok"})"), false, "has no text \"Status\""},
      {"not text", Payload(int64_t{1}), false, "is not text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Cleared per row so that the error count at the end covers one answer only.
    log->Clear();
    std::vector<Json> passed;
    // The result is copied inside the callback, as the pointer need not outlive the call.
    Service().CheckRealName([&](const Json* result) { passed.push_back(result ? *result : Json()); }, -1);
    EventCenter::instance().CallEvent(GameEventTypeDefine::RealNameVerify, c.payload);
    // Stops the test on a wrong count before passed[0] is read.
    ASSERT_EQ(passed.size(), c.passes ? 1u : 0u);
    if (c.passes) {
      EXPECT_EQ(passed[0], Json::parse(c.payload.AsString()));
    }
    EXPECT_EQ(TakeDialog(), c.passes ? "" : kNotVerified);
    if (c.logged) {
      EXPECT_TRUE(log->Contains(c.logged));
    }
    // A refusal with status "3" is an ordinary answer and logs no error; an answer that can't be
    // read logs exactly one.
    EXPECT_EQ(log->CountOf(Engine::LogType::Error), c.logged ? 1u : 0u);
    EXPECT_TRUE(login.Requests("/ShiMingRenZheng").empty()) << "nothing is sent";
  }

  SCOPED_TRACE("still heard after a logout cleared the bus");
  // Clearing the bus drops the listener added earlier, so the next CheckRealName has to put it
  // back.
  EventCenter::instance().Clear();
  int passed = 0;
  Service().CheckRealName([&](const Json*) { ++passed; }, -1);
  // One CheckRealName serves both answers, so the callback stays in place after the first. Two
  // listeners would bring the count to 4.
  EventCenter::instance().CallEvent(GameEventTypeDefine::RealNameVerify, Payload(R"({"Status":"1"})"));
  EventCenter::instance().CallEvent(GameEventTypeDefine::RealNameVerify, Payload(R"({"Status":"1"})"));
  EXPECT_EQ(passed, 2) << "heard once per answer";
}

TEST_F(FangChenMiHelperTest, AKitAnswerWithoutAUsableAgeAsksForTheForm) {
  main->platId = 1;
  manager->nowLoginType = LoginType::TapTap;
  struct Case {
    const char* label;
    Json answer;
    bool passes;
  };
  // Only a whole number in range is taken: the text "16" and 16.5 are refused rather than
  // converted.
  const Case cases[] = {
      {"an age", Json::object({{"Age", 16}}), true},        {"above 150", Json::object({{"Age", 151}}), false},
      {"below 0", Json::object({{"Age", -1}}), false},      {"text", Json::object({{"Age", "16"}}), false},
      {"a fraction", Json::object({{"Age", 16.5}}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // 77 is a marker that no answer carries: a usable answer leaves main->age untouched, an
    // unusable one sets it back to -1 before the form opens.
    main->age = 77;
    int passed = 0;
    Service().CheckRealName([&](const Json*) { ++passed; }, -1);
    // Calling an empty function would throw, so the test stops here if the kit was not started.
    ASSERT_TRUE(Account::TapTapSDKManagerSeam::standIn().antiAddictionFinish);
    Account::TapTapSDKManagerSeam::standIn().antiAddictionFinish(&c.answer);
    RunFrames(5);
    EXPECT_EQ(passed, c.passes ? 1 : 0);
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::ShiMingRenZhengPanel), !c.passes);
    EXPECT_EQ(main->age, c.passes ? 77 : -1);
    ui->Destroy(PANEL_ID::ShiMingRenZhengPanel);
    RunFrames(2);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
