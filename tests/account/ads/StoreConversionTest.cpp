// The store build's conversion reports: the lookup that starts them, the token they carry, the
// once-per-device activation, the purchase body and the copy to the log endpoint, and the
// replies that end an exchange without harm.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "AdsTestSupport.h"
#include "base/Json.h"
#include "base/OutsideText.h"
#include "platform/store/PlayerPrefs.h"

namespace Veyrun::Testing {
namespace {

// Runs the store reporter against a local server with four paths: lookup, token, report and log.
// Init asks the lookup for a callback value, and state 1 lets the activation and start reports
// out. Each report carries a bearer token, fetched first when the held one has run out, and
// register and pay reports are then copied to the log path together with their reply. Requests
// finish some time after the call that starts them, so tests wait for a count or a log line before
// checking, and let time pass where nothing should arrive.
constexpr const char* kSecret = "0A110173DC586A545E0035576DD5151241C4AF7B81602D099D7080B50ADA0C3E";
constexpr const char* kDevice = "dev-oaid-7d1e";
constexpr const char* kCallback = "cb-secret-42";
constexpr const char* kToken = "tok-abc-99";

class StoreConversionTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    Settings& settings = Settings::Current();
    settings.Set("ads.huaweiUrl", server.url() + "/jihuo");
    settings.Set("ads.huaweiTokenUrl", server.url() + "/api/oauth2/v1/token");
    settings.Set("ads.huaweiReportUrl", server.url() + "/api/datasource/v1/track/activate");
    settings.Set("ads.huaweiLogUrl", server.url() + "/logdata");
    settings.Set("ads.huaweiAppId", "104412345");
    settings.Set("ads.huaweiClientId", "1234567890123456789");
    settings.Set("ads.huaweiClientSecret", kSecret);
    settings.Set("ads.huaweiTestOaid", "00000000-1111-2222-3333-444444444444");
    // Platform 3 makes this the store build. With platform 0 instead, Init does nothing and only
    // TestInit starts the lookup.
    main->platId = 3;
    main->applicationId = HuaWeiADSDKManager::kApplicationId;
    main->oaid = kDevice;
    server.Answer("/jihuo", {200, std::string(R"({"state":"1","DEEP_CALLBACK_URL":")") + kCallback + "\"}"});
    server.Answer("/api/oauth2/v1/token",
                  {200, std::string(R"({"access_token":")") + kToken + R"(","expires_in":3600})"});
    server.Answer(kReport, {200, R"({"resultCode":0})"});
    server.Answer("/logdata", {200, "ok"});
  }

  std::vector<AdsServer::Request> Reports() const { return server.Requests(kReport); }
  // Gives the action codes in order of arrival: 1 is the activation, 2 a start, 4 a purchase and 7
  // a registration.
  std::vector<std::string> ActionTypes() const {
    std::vector<std::string> types;
    for (const auto& r : Reports()) types.push_back(Json::parse(r.body).value("actionType", ""));
    return types;
  }
  // Here n is the total since the test began, not the number of new reports, so a later wait must
  // add to the earlier count.
  bool AwaitReports(size_t n) {
    return RunUntil([&] { return Reports().size() >= n; });
  }

  static constexpr const char* kReport = "/api/datasource/v1/track/activate";
  AdsServer server;
};

TEST_F(StoreConversionTest, AFirstStartReportsActivationAndStartASecondOnlyStart) {
  StartManagers();
  store->Init();
  ASSERT_TRUE(AwaitReports(2));
  // The server records a report before the reporter has handled the reply. The stored flag is read
  // below, so both log lines are awaited first.
  RunUntil([&] { return log.Contains("HuaWeiAD qidong:") && log.Contains("HuaWeiAD jihuo:"); });
  std::vector<std::string> first = ActionTypes();
  // The two reports run side by side, each with its own token request, so their order of arrival
  // is not fixed.
  std::sort(first.begin(), first.end());
  EXPECT_EQ(first, (std::vector<std::string>{"1", "2"}));
  // This stored flag outlives the reporter object and is what keeps the second start from
  // activating again.
  EXPECT_EQ(Store::PlayerPrefs::GetInt("huaweijihuo"), 1);
  ASSERT_EQ(server.Requests("/jihuo").size(), 1u);
  EXPECT_EQ(server.Requests("/jihuo")[0].target, std::string("/jihuo?oaid=") + kDevice);
  // Both reports found no token and fetched one each.
  EXPECT_EQ(server.Requests("/api/oauth2/v1/token").size(), 2u);
  const Json grant = Json::parse(server.Requests("/api/oauth2/v1/token")[0].body);
  // Comparing the dumped text checks the order of the fields as well as their values.
  EXPECT_EQ(grant.dump(), std::string(R"({"grant_type":"client_credentials","client_id":"1234567890123456789",)") +
                              R"("client_secret":")" + kSecret + "\"}");

  const AdsServer::Request report = Reports()[0];
  EXPECT_EQ(report.Header("Content-Type"), "application/json;charset=utf-8");
  EXPECT_EQ(report.Header("client_id"), "1234567890123456789");
  EXPECT_EQ(report.Header("Authorization"), std::string("Bearer ") + kToken);
  const Json body = Json::parse(report.body);
  std::vector<std::string> keys;
  for (const auto& item : body.items()) keys.push_back(item.key());
  EXPECT_EQ(keys,
            (std::vector<std::string>{"appId", "deviceIdType", "deviceId", "actionTime", "actionType", "callBack"}));
  EXPECT_EQ(body["deviceId"], kDevice);
  EXPECT_EQ(body["callBack"], kCallback);
  // The server clock runs on with the frames.
  ASSERT_TRUE(body["actionTime"].is_number_integer());
  // The time is in milliseconds and sent as a number. Only a lower bound can be checked, since
  // frames have moved the clock past kNow.
  EXPECT_GE(body["actionTime"].get<int64_t>(), kNow);
  EXPECT_TRUE(server.Requests("/logdata").empty()) << "only register and pay reports are copied";

  // Every line logged so far is searched, so a new log message that prints the client secret,
  // device id, callback value or token fails here.
  for (const Engine::LogLine& line : log.Lines())
    for (const char* secret : {kSecret, kDevice, kCallback, kToken})
      EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;

  // The new reporter has lost its token and callback but finds the stored flag, so it adds one
  // start report: three in all.
  StartManagers();
  store->Init();
  ASSERT_TRUE(AwaitReports(3));
  EXPECT_EQ(ActionTypes().back(), "2");
  RunFor(0.2);
  EXPECT_EQ(Reports().size(), 3u);
}

TEST_F(StoreConversionTest, ATokenValidToTheCurrentSecondIsUsed) {
  struct Case {
    int64_t tokenTime;
    size_t tokenRequests;
    std::string bearer;
  };
  // The token time is its last valid second. At 1700000123 the clock still equals it, so t0 is
  // used without a request; at 1700000122 it has passed, and one token is fetched.
  const Case cases[] = {{kNowSeconds, 0, "Bearer t0"}, {kNowSeconds - 1, 1, std::string("Bearer ") + kToken}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tokenTime);
    StartManagers();
    // Setting these fields by hand skips the lookup, so no activation or start report mixes with
    // the purchase.
    store->inited = true;
    store->token = "t0";
    store->tokenTime = c.tokenTime;
    // The server keeps its records across the cases, so each case compares with the counts it
    // started from.
    const size_t before = Reports().size();
    const size_t tokensBefore = server.Requests("/api/oauth2/v1/token").size();
    store->ReportPay(Recharge(1));
    ASSERT_TRUE(AwaitReports(before + 1));
    EXPECT_EQ(server.Requests("/api/oauth2/v1/token").size() - tokensBefore, c.tokenRequests);
    EXPECT_EQ(Reports().back().Header("Authorization"), c.bearer);
  }
}

TEST_F(StoreConversionTest, APurchaseCarriesItsPriceAndIsCopiedToTheLog) {
  StartManagers();
  store->inited = true;
  store->callbackInfo = kCallback;
  store->token = "t0";
  store->tokenTime = kNowSeconds + 100;
  store->ReportPay(Recharge(1));
  ASSERT_TRUE(AwaitReports(1));
  const std::string body = Reports()[0].body;
  // Only the end of the body is compared, because the action time before it varies. The parameter
  // is an array with one string, which itself holds a list in single quotes; its value is the
  // row's price in yuan, 6.
  EXPECT_TRUE(body.ends_with(
      R"("actionType":"4","callBack":"cb-secret-42","actionParam":["[{'name':'付费金额','value':6}]"]})"))
      << body;
  ASSERT_TRUE(RunUntil([&] { return !server.Requests("/logdata").empty(); }));
  // The copy can only be sent once the reply is in, as it joins the report body, six ampersands
  // and the reply, all escaped into one query value.
  EXPECT_EQ(server.Requests("/logdata")[0].target,
            "/logdata?data=" + EscapeForUrl(body + "&&&&&&" + R"({"resultCode":0})"));

  store->ReportRegister();
  ASSERT_TRUE(AwaitReports(2));
  EXPECT_EQ(ActionTypes().back(), "7");
  EXPECT_TRUE(RunUntil([&] { return server.Requests("/logdata").size() == 2; }));
}

TEST_F(StoreConversionTest, ALookupStateOtherThanOneSwitchesReportsOff) {
  server.Answer("/jihuo", {200, R"({"state":"0"})"});
  StartManagers();
  store->Init();
  ASSERT_TRUE(RunUntil([&] { return !store->enabled(); }));
  // Forces the other condition to true, so that only the switch turned off by the lookup can hold
  // the purchase back.
  store->inited = true;  // even so: the switch holds
  store->ReportPay(Recharge(1));
  RunFor(0.2);
  EXPECT_TRUE(Reports().empty());
  EXPECT_TRUE(server.Requests("/api/oauth2/v1/token").empty());
}

TEST_F(StoreConversionTest, TheTestPlatformOfTheStoreBuildUsesTheTestDevice) {
  main->platId = 0;
  main->adTag = "huawei";
  StartManagers();
  store->Init();  // not the store build
  store->TestInit();
  ASSERT_TRUE(RunUntil([&] { return !server.Requests("/jihuo").empty(); }));
  RunFor(0.1);
  // A single lookup shows that Init sent none. Its device id is the one from the settings, not the
  // one held by the entry object.
  ASSERT_EQ(server.Requests("/jihuo").size(), 1u);
  EXPECT_EQ(server.Requests("/jihuo")[0].target, "/jihuo?oaid=00000000-1111-2222-3333-444444444444");
}

TEST_F(StoreConversionTest, ABadReplyEndsItsExchangeAndChangesNothingElse) {
  struct Case {
    const char* path;
    std::string body;
    const char* logged;
  };
  // The third body is 71680 spaces before a valid empty object: it is refused for its size, not
  // its content. A token reply without a lifetime is refused just like one without a token.
  const Case cases[] = {
      {"/jihuo", R"({"DEEP_CALLBACK_URL":"x"})", "no \"state\""},
      {"/jihuo", "<html>", "not a JSON object"},
      {"/jihuo", std::string(70 * 1024, ' ') + "{}", "the lookup failed"},
      {"/api/oauth2/v1/token", R"({"expires_in":3600})", "lacks \"access_token\""},
      {"/api/oauth2/v1/token", R"({"access_token":"x"})", "lacks \"access_token\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body.substr(0, 40));
    // The good lookup reply is set first and the case's reply second, so a lookup case replaces it
    // while a token case still gets past the lookup.
    server.Answer("/jihuo", {200, std::string(R"({"state":"1","DEEP_CALLBACK_URL":")") + kCallback + "\"}"});
    server.Answer(c.path, {200, c.body});
    // Without this, a flag left by an earlier start could suppress the activation.
    Store::PlayerPrefs::DeleteKey("huaweijihuo");
    log.Clear();
    const size_t before = Reports().size();
    StartManagers();
    store->Init();
    ASSERT_TRUE(RunUntil([&] { return log.Contains(c.logged); })) << c.logged;
    RunFor(0.2);
    EXPECT_EQ(Reports().size(), before);
    // Unlike a lookup state other than 1, an unreadable reply leaves the reporter switched on.
    EXPECT_TRUE(store->enabled());
    EXPECT_EQ(store->token, "");
    EXPECT_EQ(store->tokenTime, 0);
    server.Answer("/api/oauth2/v1/token",
                  {200, std::string(R"({"access_token":")") + kToken + R"(","expires_in":3600})"});
  }
}

}  // namespace
}  // namespace Veyrun::Testing
