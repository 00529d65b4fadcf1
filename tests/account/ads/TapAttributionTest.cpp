// The games-platform attribution: the lookup and its activation event, the purchase event, the
// builds it runs on, and a purchase before the lookup has answered.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "framework/native/MobileMessageTool.h"

namespace Veyrun::Testing {
namespace {

// Runs the Tap reporter against a local server that plays both the lookup and the callback address
// the lookup hands out. Init, or the arrival of a device id, starts the lookup; its answer gives
// the address and the count of activations already reported. A count of zero sends the activation
// event, and the address is kept so that later purchases can be sent to it. The lookup answers
// some time after Init returns, so tests wait for the address or a log line before they count
// events.
class TapAttributionTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    Settings::Current().Set("ads.tapUrl", server.url() + "/jihuo");
    Settings::Current().Set("ads.tapTestOaid", "0123456789abcdef");
    main->platId = 1;
    main->adTag = "taptap";
    main->oaid = "dev1";
    server.Answer("/cb", {200, "done"});
  }
  // The tail is raw JSON placed straight after the address, so it must start with a comma or be
  // empty. The address already has a query, and event fields are appended to it with an ampersand.
  void Lookup(const std::string& tail) {
    server.Answer("/jihuo",
                  {200, R"({"state":"1","DEEP_CALLBACK_URL":")" + server.url() + "/cb?click=abc\"" + tail + "}"});
  }
  std::string Event(const std::string& rest) const { return "/cb?click=abc" + rest; }

  AdsServer server;
};

TEST_F(TapAttributionTest, TheActivationIsSentOnlyWhenTheEndpointHasNone) {
  struct Case {
    const char* tail;
    bool sent;
    const char* logged;
  };
  // The count may be a number or a numeral in quotes. A missing count, a word or 0.5 sends no
  // event, the same outcome as a count above zero.
  const Case cases[] = {
      {R"(,"jihuoNum":0)", true, "deep call back result:done"},
      {R"(,"jihuoNum":2)", false, "已激活上报，次数：2"},
      {R"(,"jihuoNum":"0")", true, "deep call back result:done"},
      {R"(,"jihuoNum":"2")", false, "已激活上报，次数：2"},
      {"", false, "no whole \"jihuoNum\""},
      {R"(,"jihuoNum":"zero")", false, "no whole \"jihuoNum\""},
      {R"(,"jihuoNum":0.5)", false, "no whole \"jihuoNum\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    Lookup(c.tail);
    log.Clear();
    const size_t before = server.Requests("/cb").size();
    StartManagers();
    // The server clock runs on between cases: the lookup's start is its time stamp.
    const int64_t startSeconds = pool->GetServerTime() / 1000;
    tap->Init();
    ASSERT_TRUE(RunUntil([&] { return log.Contains(c.logged); }));
    // Leaves time for an event that should not come, or for a second one, to reach the server.
    RunFor(0.1);
    const std::vector<AdsServer::Request> events = server.Requests("/cb");
    ASSERT_EQ(events.size() - before, c.sent ? 1u : 0u);
    if (c.sent) {
      EXPECT_EQ(events.back().target, Event("&event_type=1&event_timestamp=" + std::to_string(startSeconds)));
    }
    EXPECT_FALSE(tap->deepcallbackurl.empty()) << "kept for purchases";
    EXPECT_FALSE(log.Contains("click=abc")) << "the callback address stays out of the log";
  }
}

TEST_F(TapAttributionTest, TheDeviceIdCallbackStartsTheLookup) {
  Lookup(R"(,"jihuoNum":1)");
  StartManagers();
  // Init is not called here: the callback alone must start the lookup, with the id it brings and
  // not the dev1 set earlier.
  MobileMessageTool::CallFunc(MobileMessageTool::Response_OnGetOAID, "a1b2");
  ASSERT_TRUE(RunUntil([&] { return !tap->deepcallbackurl.empty(); }));
  ASSERT_EQ(server.Requests("/jihuo").size(), 1u);
  EXPECT_EQ(server.Requests("/jihuo")[0].target, "/jihuo?oaid=a1b2");
}

TEST_F(TapAttributionTest, APurchaseIsReportedInFen) {
  // A count of 1 holds back the activation event, so the purchase is the only request the callback
  // path can receive.
  Lookup(R"(,"jihuoNum":1)");
  StartManagers();
  tap->Init();
  ASSERT_TRUE(RunUntil([&] { return !tap->deepcallbackurl.empty(); }));
  pool->SetServerTime(kNow + 5000);
  tap->ReportPay(Recharge(1));
  ASSERT_TRUE(RunUntil([&] { return log.Contains("TapADSDK ReportPay result:done"); }));
  ASSERT_EQ(server.Requests("/cb").size(), 1u);
  // The event time is in whole seconds, five after kNow, and the price is multiplied by 100: 6
  // yuan become 600.
  EXPECT_EQ(server.Requests("/cb")[0].target,
            Event("&event_type=3&event_timestamp=" + std::to_string(kNowSeconds + 5) + "&amount=600"));
}

TEST_F(TapAttributionTest, OnlyTheGamesPlatformBuildsReport) {
  struct Case {
    int32_t plat;
    const char* adTag;
    bool inited;
  };
  const Case cases[] = {{1, "taptap", true}, {1, "ad_1", false}, {0, "", true}, {2, "taptap", false}};
  Lookup(R"(,"jihuoNum":1)");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.plat) + c.adTag);
    main->platId = c.plat;
    main->adTag = c.adTag;
    StartManagers();
    tap->Init();
    EXPECT_EQ(tap->inited, c.inited);
    log.Clear();
    tap->ReportPay(Recharge(1));
    // An inited reporter logs this line even though the lookup has not answered yet; the others
    // stay silent.
    EXPECT_EQ(log.Contains("TapADSDK ReportPay:"), c.inited);
    // Lets the lookup of an inited case finish before the next case replaces the reporter. For the
    // others the condition holds at once.
    RunUntil([&] { return !c.inited || !tap->deepcallbackurl.empty(); });
  }
  RunFor(0.1);
  EXPECT_TRUE(server.Requests("/cb").empty());
}

TEST_F(TapAttributionTest, APurchaseBeforeTheLookupAnswersFindsNoAddress) {
  // The delay of 300 ms makes sure the purchase comes before the address.
  server.Answer("/jihuo", {200, R"({"state":"1","DEEP_CALLBACK_URL":")" + server.url() + R"(/cb?c=1","jihuoNum":1})",
                           std::chrono::milliseconds(300)});
  StartManagers();
  tap->Init();
  tap->ReportPay(Recharge(1));
  EXPECT_TRUE(log.Contains("TapADSDK ReportPay:deepcallbackurl is empty"));
  ASSERT_TRUE(RunUntil([&] { return !tap->deepcallbackurl.empty(); }));
  RunFor(0.1);
  EXPECT_TRUE(server.Requests("/cb").empty()) << "not reported later";
}

TEST_F(TapAttributionTest, AnAddressOutsideTheAllowedFormIsNotFetched) {
  // The first address has the allowed host but not https; the second has https but a host outside
  // ads.callbackHosts.
  for (const char* address : {"http://127.0.0.1:1/cb?click=abc", "https://10.0.0.9/cb?click=abc"}) {
    SCOPED_TRACE(address);
    server.Answer("/jihuo",
                  {200, std::string(R"({"state":"1","DEEP_CALLBACK_URL":")") + address + R"(","jihuoNum":0})"});
    log.Clear();
    StartManagers();
    tap->Init();
    ASSERT_TRUE(RunUntil([&] { return log.Contains("not an allowed https address"); }));
    tap->ReportPay(Recharge(1));
    // Counted twice: once for the activation, due because the count is 0, and once for the
    // purchase. The address is checked at each use.
    EXPECT_EQ(log.Count("not an allowed https address"), 2u);
    EXPECT_FALSE(log.Contains("click=abc"));
  }
}

}  // namespace
}  // namespace Veyrun::Testing
