// The channel-aggregation SDK bridge: its calls on the main activity's helper (recorded by the
// native stand-in), the role and payment texts and the one-time role report.

#include <string>
#include <vector>

#include "QuickSDKManagerFixture.h"
#include "support/TextPattern.h"

namespace Veyrun::Testing {
namespace {

// The whole text is compared, so the order of the keys counts as well as their values. Numbers are
// sent as strings, and the creation time is cut from milliseconds to seconds: 1700000123456
// becomes 1700000123.
TEST_F(QuickSDKManagerTest, RoleInformationKeepsItsKeysAndValues) {
  ChooseNamedServer();
  Role().roleName = "勇者";
  Role().roleId = "r100";
  Role().weimianjiejing = 12;
  Role().level = 33;
  Role().createTime = 1'700'000'123'456;
  pool->models->heroModel->totalZhanLi = 98765;
  EXPECT_EQ(
      Sdk().GetRoleInfo().dump(),
      R"({"serverID":"7","serverName":"七区","gameRoleName":"勇者","gameRoleID":"r100","gameRoleBalance":"12",)"
      R"("vipLevel":"0","gameRoleLevel":"33","partyName":"无","roleCreateTime":"1700000123","gameRoleGender":"男",)"
      R"("gameRolePower":"98765","partyId":"1","professionId":"1","profession":"无","partyRoleId":"1",)"
      R"("partyRoleName":"无","friendlist":"无"})");

  struct Case {
    std::string name;
    std::string sdkRoleID;
    std::string sentName;
    std::string sentId;
  };
  // A name of nine characters is sent as it is, one of ten is replaced by a fixed name. Characters
  // are counted, not bytes: the nine Chinese ones take 27 bytes and still pass. A non-empty
  // sdkRoleID takes the place of roleId.
  const Case cases[] = {
      {"一二三四五六七八九", "", "一二三四五六七八九", "r100"},
      {"一二三四五六七八九十", "", "新角色", "r100"},
      {"abcdefghi", "s-9", "abcdefghi", "s-9"},
      {"abcdefghij", "s-9", "新角色", "s-9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Role().roleName = c.name;
    Role().sdkRoleID = c.sdkRoleID;
    Json info = Sdk().GetRoleInfo();
    EXPECT_EQ(info["gameRoleName"], c.sentName);
    EXPECT_EQ(info["gameRoleID"], c.sentId);
  }
}

TEST_F(QuickSDKManagerTest, APaymentSendsTheRoleAndTheOrderInOrder) {
  StaticChongZhiJieJingVo row;
  row.id = 3;
  row.rmb = 30;
  row.desc = "300结晶";
  row.qudaoId = "goods.30";
  // Taken before the payment, this is the lower bound for the time inside the order number.
  const int64_t before = pool->GetServerTime();
  Sdk().Pay(row, "order-info|7");
  // The same payment is made twice so that the two order numbers can be compared at the end.
  Sdk().Pay(row, "order-info|7");
  ASSERT_EQ(HelperCalls().size(), 2u);
  const Native::HelperCall& call = HelperCalls()[0];
  EXPECT_EQ(call.activityClass, kActivity);
  EXPECT_EQ(call.helper, "quickSDKHelper");
  EXPECT_EQ(call.method, "Pay");
  EXPECT_EQ(call.first, Sdk().GetRoleInfo().dump());
  Json order = Parsed(call.second);
  EXPECT_EQ(Keys(order), (std::vector<std::string>{"goodsID", "goodsName", "amount", "count", "cpOrderID",
                                                   "extrasParams", "price", "quantifier", "goodsDesc", "callbackUrl"}));
  EXPECT_EQ(order["goodsID"], "goods.30");
  EXPECT_EQ(order["goodsName"], "300结晶");
  EXPECT_EQ(order["amount"], 30);
  // The comparison above would also accept 30.0, so the integer type is checked separately.
  EXPECT_TRUE(order["amount"].is_number_integer());
  EXPECT_EQ(order["count"], 1);
  EXPECT_EQ(order["extrasParams"], "order-info|7");
  EXPECT_EQ(order["price"], 30);
  EXPECT_EQ(order["quantifier"], "个");
  EXPECT_EQ(order["goodsDesc"], "300结晶");
  EXPECT_EQ(order["callbackUrl"], "http://pay.test.invalid/QuickSDK");

  std::vector<std::string> parts;
  const std::string id = order["cpOrderID"];
  // The order number is "qd", thirteen digits of server time in milliseconds and six more digits.
  ASSERT_TRUE(MatchGroups(id, "qd([0-9]{13})([0-9]{6})", parts)) << id;
  EXPECT_GE(std::stoll(parts[1]), before);
  EXPECT_LE(std::stoll(parts[1]), pool->GetServerTime());
  EXPECT_GE(std::stoi(parts[2]), 100000);
  EXPECT_LE(std::stoi(parts[2]), 999998);
  // Both payments can fall in the same millisecond, so the last six digits have to keep the
  // numbers apart.
  EXPECT_NE(Parsed(HelperCalls()[1].second)["cpOrderID"], id) << "two orders of one moment differ";

  log->Clear();
  // PayRecharge takes an id instead of a row. With no row for 404 it logs the id and stops, so the
  // count stays at the two earlier payments.
  Sdk().PayRecharge(404, "x");
  EXPECT_EQ(HelperCalls().size(), 2u) << "no row, no payment";
  EXPECT_TRUE(log->Contains("recharge 404"));
}

TEST_F(QuickSDKManagerTest, EveryOperationIsOneHelperCall) {
  struct Case {
    const char* method;
    std::function<void()> run;
    bool roleInfo;
    const char* logLine;
  };
  // The operations are started through the seams and the Escape handler, as the game does, not on
  // the bridge directly. Only EnterGame and LevelUp send role information; the others send two
  // empty texts.
  const Case cases[] = {
      {"Login", [] { Account::QuickSDKLoginSeam::Get().Login(); }, false, "QuickSDKManager:Login"},
      {"EnterGame", [] { AccountSeam::Get().QuickSdkEnterGame(); }, true, "QuickSDKManager:上报进入游戏"},
      {"LevelUp", [] { ModelServices::QuickSDKManagerSeam::Get().LevelUp(); }, true, "QuickSDKManager:上报升级"},
      {"Logout", [] { Account::QuickSDKLoginSeam::Get().Logout(); }, false, "QuickSDKManager:登出"},
      {"Exit", [] { GameMain::EscClick(); }, false, nullptr},
  };
  LoginManager::ReLogin = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    // The reset drops the previous operation's call, so the size check below proves exactly one
    // call for this one.
    Native::NativeLayer::Reset();
    log->Clear();
    c.run();
    ASSERT_EQ(HelperCalls().size(), 1u);
    EXPECT_EQ(HelperCalls()[0].method, c.method);
    EXPECT_EQ(HelperCalls()[0].first, c.roleInfo ? Sdk().GetRoleInfo().dump() : "");
    EXPECT_EQ(HelperCalls()[0].second, "");
    if (c.logLine) {
      EXPECT_TRUE(log->Contains(c.logLine));
    }
  }
  // The flag was set before the loop, and the Login case is the one that clears it.
  EXPECT_FALSE(LoginManager::ReLogin) << "a login clears the pending switch";
  EXPECT_EQ(Dialog(), nullptr) << "the channel's exit replaces the quit question";

  // Without the activity's instance nothing is called.
  Native::NativeLayer::Reset();
  Native::NativeLayer::SetActivityAvailable(false);
  Account::QuickSDKLoginSeam::Get().Login();
  EXPECT_TRUE(HelperCalls().empty());
}

// A stored flag per account and server decides whether the role has been handled; level 1 without
// experience decides whether it is fresh. The flag is set in both cases, so a role that was not
// fresh the first time is not reported later.
TEST_F(QuickSDKManagerTest, ARoleIsReportedOncePerAccountAndServerAndOnlyWhenFresh) {
  struct Case {
    const char* label;
    int32_t level;
    int64_t jingyan;
    bool reported;
  };
  const Case cases[] = {
      {"fresh role", 1, 0, true},
      {"role past level 1", 2, 0, false},
      {"role with experience", 1, 5, false},
  };
  ChooseNamedServer();
  int account = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A new account name gives each case its own key, such as acc1_7_CheckCreateRole, so no case
    // meets a flag set by another.
    main->loginName = "acc" + std::to_string(++account);
    const std::string key = main->loginName + "_7_CheckCreateRole";
    Role().level = c.level;
    Role().jingyan = c.jingyan;
    Native::NativeLayer::Reset();
    log->Clear();
    AccountSeam::Get().QuickSdkCreateRole();
    ASSERT_EQ(HelperCalls().size(), c.reported ? 1u : 0u);
    if (c.reported) {
      EXPECT_EQ(HelperCalls()[0].method, "CreateRole");
      EXPECT_EQ(HelperCalls()[0].first, Sdk().GetRoleInfo().dump());
      EXPECT_TRUE(log->Contains("QuickSDKManager:上报创建角色"));
    } else {
      EXPECT_TRUE(log->Contains("QuickSDKManager:已创建角色，跳过"));
    }
    EXPECT_EQ(Store::PlayerPrefs::GetInt(key), 1) << "set even when the role was not fresh";
    // A later call, now with a fresh role, never reports.
    Role().level = 1;
    Role().jingyan = 0;
    AccountSeam::Get().QuickSdkCreateRole();
    // The recorded calls were not reset in between, so an unchanged count means that the second
    // call sent nothing.
    EXPECT_EQ(HelperCalls().size(), c.reported ? 1u : 0u);
  }
  // The same account on another server is reported there.
  Native::NativeLayer::Reset();
  // Server 8 changes the key of the last account, which was skipped on server 7. The loop has left
  // its role at level 1 without experience, so it counts as fresh and is reported.
  auto other = std::make_shared<StaticServerListVo>();
  other->serverId = 8;
  main->serverVo = other;
  AccountSeam::Get().QuickSdkCreateRole();
  EXPECT_EQ(HelperCalls().size(), 1u);
}

}  // namespace
}  // namespace Veyrun::Testing
