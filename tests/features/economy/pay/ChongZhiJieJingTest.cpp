// The crystal pack list and a tap on a pack: the cap check, the order and the road of every
// build, read from the recording native layer, the pay log and the panel manager.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/Json.h"
#include "core/defines/Opcodes.h"
#include "features/economy/pay/PayOrder.h"
#include "features/economy/pay/PayRoadFixture.h"

namespace Veyrun::Testing {
namespace {

// The order text for pack 3: role id 10086, pack 3, price 30 and server 5, joined by "ABCDE".
constexpr const char* kExt3 = "10086ABCDE3ABCDE30ABCDE5";

struct BarTexts {
  std::string price;
  std::string num;
  std::string zengSong;
};

BarTexts ShownOn(const UiObject& bar) {
  return {bar.Find("txtPrice").Text(), bar.Find("txtNum").Text(), bar.Find("txtZengSong").Text()};
}

// Position i must hold pack i + 1. The texts are then checked on the third bar and, for a price of
// 0, on the last one.
TEST_F(PayRoadTest, ChongZhiJieJingListShowsPacksOneToSixInTableOrder) {
  ChongZhiJieJingComponent* list = MakeList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->chongZhiJieJingBar.size(), 6u);
  const std::vector<int32_t> expected{1, 2, 3, 4, 5, 6};
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const ChongZhiJieJingBar* bar = list->chongZhiJieJingBar[i].Get();
    ASSERT_TRUE(bar && bar->staticChongZhiJieJingVo);
    EXPECT_EQ(bar->staticChongZhiJieJingVo->id, expected[i]);
  }
  const BarTexts third = ShownOn(Bar(2));
  EXPECT_EQ(third.price, "￥30");
  EXPECT_EQ(third.num, "300");
  EXPECT_EQ(third.zengSong, "30");
  // The sixth pack is free and still shows a price; the cap test further down buys it.
  EXPECT_EQ(ShownOn(Bar(5)).price, "￥0");
}

TEST_F(PayRoadTest, ChongZhiJieJingSurplusBarsAndSurplusPacksAreLeftAlone) {
  // After a header line come packs 9, 2 and 1. Pack 9 gets no bar though it stands first, and the
  // others keep the table's order and not that of their ids.
  UsePacks("h\r\n9,1,1,1,a,b,c\r\n2,12,120,12,d2,i2,q2\r\n1,6,60,0,d1,i1,q1\r\n");
  ChongZhiJieJingComponent* list = MakeList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(ShownOn(Bar(0)).price, "￥12");
  EXPECT_EQ(ShownOn(Bar(1)).price, "￥6");
  // Two packs fill two bars. The other four keep their empty text and hold no pack.
  for (int i = 2; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ShownOn(Bar(i)).price, "");
    EXPECT_FALSE(list->chongZhiJieJingBar[i]->staticChongZhiJieJingVo);
  }
  // A list of two bars leaves every later pack out, and the bars beyond it as they were.
  UsePacks(kPacks);
  // Now there are fewer bars than packs, so the drawing must stop at the end of the bars instead
  // of at the end of the table.
  list->chongZhiJieJingBar.resize(2);
  list->ShowView();
  EXPECT_EQ(ShownOn(Bar(0)).price, "￥6");
  EXPECT_EQ(ShownOn(Bar(1)).price, "￥12");
  EXPECT_EQ(ShownOn(Bar(2)).price, "");
}

TEST_F(PayRoadTest, ChongZhiJieJingRedrawsOnTheRechargeAnswerUntilDestroyed) {
  UsePacks("h\r\n1,6,60,0,d1,i1,q1\r\n");
  ChongZhiJieJingComponent* list = MakeList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(ShownOn(Bar(0)).num, "60");
  // Counted relative to this value, since other objects may listen to the same event.
  const size_t before = EventCenter::instance().ListenerCount(Opcodes::RESPONSE_CHONGZHI);
  // Changes the table without telling the list, so the new numbers can come only from the event
  // below.
  UsePacks("h\r\n1,6,66,6,d1,i1,q1\r\n");
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_CHONGZHI);
  EXPECT_EQ(ShownOn(Bar(0)).num, "66");
  EXPECT_EQ(ShownOn(Bar(0)).zengSong, "6");
  Engine::Object::Destroy(listObject.get());
  // Destroy takes effect at the end of the frame, so one frame must run before the listener count
  // is read.
  RunFrames(1);
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_CHONGZHI), before - 1);
}

// ---------------------------------------------------------------------------------------------
// Routing by build

struct RouteCase {
  const char* name;
  int32_t platId;
  bool methodScreen;
  std::vector<std::string> commands;
  const char* payLabel;  // "" for none
  bool channelPay;
  bool mask;
};

// GoogleTest finds this by its name and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class PayRoadRouteTest : public PayRoadTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(PayRoadRouteTest, ATapOnPackThreeTakesItsBuildsRoad) {
  const RouteCase& c = GetParam();
  main->platId = c.platId;
  // The channel SDK is made ready for each build. A build that should not use it therefore stays
  // away because of its platId and not because the SDK is unprepared.
  Settings::Current().Set("quick.activityClass", "com.game.Main");
  QuickSDKManager::Instance().inited = true;
  // What the pay log holds when each command reaches the native layer.
  std::vector<std::string> labelAtCommand;
  // Notes the pay log at the moment of each command. Reading it after the tap could not tell
  // whether the log or the command came first.
  Native::NativeLayer::SetCommandHandler([&](const Native::Command&) { labelAtCommand.push_back(PayLogLabel()); });
  ASSERT_NE(MakeList(), nullptr);

  ASSERT_TRUE(Bar(2).Click());
  RunFrames(20);

  // The cap check comes first on every build, before the road is chosen.
  EXPECT_EQ(Caps().payChecks, std::vector<int32_t>{30});
  EXPECT_EQ(Commands(), c.commands);
  EXPECT_EQ(PayLogLabel(), c.payLabel);
  // Guards front() below, which is undefined on an empty vector; several roads send no command.
  if (!c.commands.empty()) {
    EXPECT_EQ(labelAtCommand.front(), c.payLabel) << "the pay log comes first";
  }
  EXPECT_EQ(MaskShown(), c.mask);
  const ChongZhiMethodPanel* method = ui->GetPanelComponentById<ChongZhiMethodPanel>(PANEL_ID::ChongZhiMethodPanel);
  EXPECT_EQ(method != nullptr, c.methodScreen);
  if (method) {
    // The method screen gets the finished order text, so the pack need not be looked up again when
    // a method is chosen.
    EXPECT_EQ(method->payInfo, kExt3);
  }
  const auto& helpers = Native::NativeLayer::HelperCalls();
  // An assertion, because helpers[0] is read below. It also proves that the other builds make no
  // helper call.
  ASSERT_EQ(helpers.size(), c.channelPay ? 1u : 0u);
  if (c.channelPay) {
    EXPECT_EQ(helpers[0].method, "Pay");
    const Json order = Json::parse(helpers[0].second, nullptr, false);
    // The defaults, "" here and -1 for the amount, differ from the expected values, so a missing
    // key fails the check.
    EXPECT_EQ(order.value("extrasParams", ""), kExt3);
    EXPECT_EQ(order.value("goodsID", ""), "q3");
    EXPECT_EQ(order.value("amount", -1), 30);
  }
}

// Notify address and order text, parted by "|". It has to stand above kRouteCases, which copies
// it: objects in one source file are initialised in the order of their definition.
const std::string kStoreCommand = std::string("IAP:http://10.0.0.7:9100/ziji|") + kExt3;

// The number after the name is the platId. Builds 0 and 1 send no command on the tap, as the
// method screen comes first, and build 0 depends on the dev tools being compiled in. Values
// without a road, such as 5 and -1, must do nothing.
const RouteCase kRouteCases[] = {
#if VEYRUN_DEV_TOOLS
    {"TestBuildWithDevTools", 0, true, {}, "", false, false},
#else
    {"TestBuildWithoutDevTools", 0, false, {}, "", false, false},
#endif
    {"AndroidWithoutSdk", 1, true, {}, "", false, false},
    {"IosStore", 2, false, {kStoreCommand}, "IAP", false, true},
    {"AndroidChannel", 3, false, {}, "Quick", true, false},
    {"IosChannel", 6, false, {}, "Quick", true, false},
    {"MiniGame", 4, false, {}, "", false, false},
    {"Unknown5", 5, false, {}, "", false, false},
    {"UnknownNegative", -1, false, {}, "", false, false},
};

// The names become part of the test names, so they must be unique and hold just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Builds, PayRoadRouteTest, ::testing::ValuesIn(kRouteCases),
                         [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

struct CapCase {
  const char* name;
  int bar;
  bool allowed;
  int32_t checkedRmb;
  std::vector<std::string> commands;
};

// Bar 2 is pack 3 with a price of 30, bar 5 is pack 6 with a price of 0. The free pack is checked
// with 0 and then goes the normal way, with 0 in the price field of its order.
TEST_F(PayRoadTest, ChongZhiJieJingCapCheckComesFirstAndAFreePackStillPays) {
  const CapCase cases[] = {
      {"refused", 2, false, 30, {}},
      {"free pack", 5, true, 0, {"IAP:http://10.0.0.7:9100/ziji|10086ABCDE6ABCDE0ABCDE5"}},
  };
  main->platId = 2;
  ASSERT_NE(MakeList(), nullptr);
  for (const CapCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The list stays open over both cases, so commands, checks and the pay log have to be emptied
    // by hand.
    Native::NativeLayer::Reset();
    Caps().payChecks.clear();
    Caps().payEnabled = c.allowed;
    localStorage::setItem(ADSDKManager::PayLogInfoKey(kRoleId, 1), "");
    ASSERT_TRUE(Bar(c.bar).Click());
    RunFrames(2);
    EXPECT_EQ(Caps().payChecks, std::vector<int32_t>{c.checkedRmb});
    EXPECT_EQ(Commands(), c.commands);
    // A refused tap leaves no trace: no command, no pay log and no mask.
    EXPECT_EQ(PayLogLabel(), c.allowed ? "IAP" : "");
    EXPECT_EQ(MaskShown(), c.allowed);
  }
}

// ---------------------------------------------------------------------------------------------
// The payment-method screen

struct MethodCase {
  const char* button;
  const char* label;
  std::string command;
};

TEST_F(PayRoadTest, ChongZhiMethodPanelPaysTheOrderByTheChosenMethodAndStaysOpen) {
  main->platId = 1;
  ASSERT_NE(MakeList(), nullptr);
  // The screen is reached through a tap on a pack and not opened directly, as the tap hands it the
  // order to pay.
  ASSERT_TRUE(Bar(2).Click());
  UiObject screen = Shown(PANEL_ID::ChongZhiMethodPanel);
  ASSERT_TRUE(screen);
  // Both methods carry the same order text and differ in the command and in the last part of the
  // notify address.
  const MethodCase cases[] = {
      {"btnWeiXin", "微信", std::string("WeChatPay:http://10.0.0.7:9100/wx|") + kExt3},
      {"btnAlipay", "支付宝", std::string("Alipay:http://10.0.0.7:9100/zfb|") + kExt3},
  };
  for (const MethodCase& c : cases) {
    SCOPED_TRACE(c.button);
    Native::NativeLayer::Reset();
    // Emptied before each press, so the label found afterwards was written by this button.
    localStorage::setItem(ADSDKManager::PayLogInfoKey(kRoleId, 1), "");
    ASSERT_TRUE(screen.Find(c.button).Click());
    RunFrames(2);
    EXPECT_EQ(Commands(), std::vector<std::string>{c.command});
    EXPECT_EQ(PayLogLabel(), c.label);
    EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::ChongZhiMethodPanel));
  }
  // Build 1 has no payment mask.
  EXPECT_FALSE(MaskShown());
}

TEST_F(PayRoadTest, ChongZhiMethodPanelResultsCloseOnSuccessAndTipBoth) {
  UiObject screen = Open(PANEL_ID::ChongZhiMethodPanel);
  auto* method = ui->GetPanelComponentById<ChongZhiMethodPanel>(PANEL_ID::ChongZhiMethodPanel);
  ASSERT_NE(method, nullptr);
  // The failure comes first because it leaves the screen open; the success closes it, so no
  // further result could be given to it.
  method->PayFail({});
  RunFrames(2);
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::ChongZhiMethodPanel));
  method->PaySuccess({});
  RunFrames(2);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ChongZhiMethodPanel));
  EXPECT_EQ(Tips(), (std::vector<std::string>{"充值失败，请联系客服", "充值成功！"}));
}

// ---------------------------------------------------------------------------------------------
// A server row that cannot make the notify address

struct RowCase {
  const char* name;
  std::string ip;
  int32_t payport;
  const char* logged;
};

TEST_F(PayRoadTest, AServerRowWithoutIpOrPayportStartsNoPaymentAndSaysWhy) {
  // Each row spoils one part of the address, with a log message of its own. 70000 lies above
  // 65535, the highest port, and the path in the last ip would change where the address leads.
  const RowCase rows[] = {
      {"no ip", "", 9100, "server 5 has no ip"},
      {"no payport", "10.0.0.7", 0, "server 5 has no payport"},
      {"port too large", "10.0.0.7", 70000, "server 5 has a payport outside 1 to 65535"},
      {"ip with a path", "10.0.0.7/x?", 9100, "server 5 has an ip that is no host name"},
  };
  ASSERT_NE(MakeList(), nullptr);
  for (const RowCase& row : rows) {
    SCOPED_TRACE(row.name);
    // The list was made before the row changes, so the address has to be built from the row in use
    // at the time of the tap.
    Server(row.ip, row.payport);
    // The store, then WeChat on the method screen.
    main->platId = 2;
    Native::NativeLayer::Reset();
    log->Clear();
    ASSERT_TRUE(Bar(2).Click());
    RunFrames(2);
    // The address is checked before anything else starts, so neither the pay log nor the mask is
    // left behind by a payment that never began.
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(PayLogLabel(), "");
    EXPECT_FALSE(MaskShown());
    EXPECT_TRUE(log->Contains(row.logged));

    // Build 1 opens the method screen even with a bad row, since the address is first needed when
    // a method is chosen.
    main->platId = 1;
    ASSERT_TRUE(Bar(2).Click());
    UiObject screen = Shown(PANEL_ID::ChongZhiMethodPanel);
    // Removes what the store tap and the opening logged, so the message found below comes from the
    // WeChat press.
    log->Clear();
    ASSERT_TRUE(screen.Find("btnWeiXin").Click());
    RunFrames(2);
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(PayLogLabel(), "");
    EXPECT_TRUE(log->Contains(row.logged));
    // Closed so that the next row's tap opens a new method screen.
    ui->Destroy(PANEL_ID::ChongZhiMethodPanel);
    RunFrames(2);
  }
}

TEST_F(PayRoadTest, ARoleIdThatIsNoNumberMakesNoOrder) {
  // The separator inside the id would shift the pack, price and server fields.
  models->roleVo->roleId = "10086ABCDE9";
  main->platId = 2;
  ASSERT_NE(MakeList(), nullptr);
  // With this id the text would be "10086ABCDE9ABCDE3ABCDE30ABCDE5": five fields instead of four,
  // with 9 where the pack belongs.
  ASSERT_TRUE(Bar(2).Click());
  RunFrames(2);
  EXPECT_TRUE(Commands().empty());
  EXPECT_TRUE(log->Contains("no order for crystal pack 3: the role id is not a decimal number"));
}

TEST_F(PayRoadTest, WithoutTheAttributionObjectTheStorePaymentStillStarts) {
  // Destroyed at once and not at the end of the frame, so the object is already gone when the pack
  // is tapped.
  Engine::Object::DestroyImmediate(ADSDKManager::Instance->gameObject());
  main->platId = 2;
  ASSERT_NE(MakeList(), nullptr);
  ASSERT_TRUE(Bar(2).Click());
  RunFrames(2);
  // The pay log is an extra to the payment: without its object it is skipped with a log line, and
  // the store command stays the same.
  EXPECT_EQ(Commands(), std::vector<std::string>{kStoreCommand});
  EXPECT_TRUE(log->Contains("no attribution object; the IAP purchase goes on without its pay log"));
}

TEST_F(PayRoadTest, AnHttpsNotifyBaseFromTheSettingsIsUsed) {
  // {ip} and {payport} are filled in from the server row, so the setting can change the scheme
  // without naming a host.
  Settings::Current().Set(PayOrder::kNotifyBaseSetting, "https://{ip}:{payport}");
  main->platId = 2;
  ASSERT_NE(MakeList(), nullptr);
  ASSERT_TRUE(Bar(2).Click());
  RunFrames(2);
  // The path and the order text follow as with the default base; nothing but the scheme differs
  // from kStoreCommand.
  EXPECT_EQ(Commands(), std::vector<std::string>{std::string("IAP:https://10.0.0.7:9100/ziji|") + kExt3});
}

}  // namespace
}  // namespace Veyrun::Testing
