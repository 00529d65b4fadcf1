// The install-attribution reporter: which builds start the SDK, what reaches the SDK and the
// native layer, and the pay log from a purchase's start to its one report after the credit.

#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "account/first/IFirstSdkCalls.h"
#include "account/loading/ILoginReport.h"
#include "account/sdk/IRegisterReports.h"
#include "account/sdk/SdkInstall.h"
#include "base/LocalStorage.h"

namespace Veyrun::Testing {
namespace {

using Strings = std::vector<std::string>;

class InstallAttributionTest : public AdsTest {
 protected:
  // The fields must be set before StartManagers: making the reporters already pre-initialises the
  // SDK, with an app key that depends on the platform.
  void Build(int32_t plat, const std::string& adTag) {
    main->platId = plat;
    main->adTag = adTag;
    main->loginName = "acc01";
    StartManagers();
  }
  // A purchase of recharge `id` started and then credited by the server.
  void Credit(int32_t id) {
    // The id is added before the check because the length of this list says which logged purchase
    // is now credited: after the third entry the log numbered 3 is reported.
    Pay().jieJingList.push_back(id);
    Pay().CheckReportPay();
  }
};

TEST_F(InstallAttributionTest, TheBuildDecidesWhetherTheSdkStarts) {
  struct Case {
    int32_t plat;
    const char* adTag;
    Strings sdk;  // after Init
    bool nativeInit;
  };
  // Platforms 1 and 2 differ in the app key. The tag taptap gets the three wake-up calls but no
  // Init, and platform 3 gets no SDK call at all.
  const Case cases[] = {
      {1,
       "ad_toutiao",
       {"PreInit(0123456789abcdef0123456789abcdef)", "SetASAEnable(true)", "SetPrintLog(false)",
        "Init(0123456789abcdef0123456789abcdef,ad_toutiao)"},
       true},
      {2,
       "",
       {"PreInit(fedcba9876543210fedcba9876543210)", "SetASAEnable(true)", "SetPrintLog(false)",
        "Init(fedcba9876543210fedcba9876543210,)"},
       true},
      {0, "", {}, true},  // inited without an SDK
      {1, "taptap", {"PreInit(0123456789abcdef0123456789abcdef)", "SetASAEnable(true)", "SetPrintLog(false)"}, false},
      {3, "ad_x", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.plat) + " " + c.adTag);
    Native::NativeLayer::Reset();
    Native::NativeLayer::SetActivityAvailable(true);
    // Cleared before Build, not after it, because the expected lists include the calls made while
    // the reporters are created.
    SdkCalls().clear();
    log.Clear();
    Build(c.plat, c.adTag);
    ad->Init();
    EXPECT_EQ(SdkCalls(), c.sdk);
    EXPECT_EQ(ad->trackingIO->inited, c.nativeInit);
    EXPECT_EQ(Commands(), c.nativeInit ? Strings{"ADInit:"} : Strings{});
    EXPECT_EQ(log.Contains("ADSDKManager Init Off"), !c.nativeInit);
  }
}

TEST_F(InstallAttributionTest, AnSdkLessBuildStillTellsTheNativeLayer) {
  Build(1, "taptap");
  ad->Init();
  // Drops the three pre-initialisation calls, which this build does make, so the empty list below
  // shows that no report reached the SDK.
  SdkCalls().clear();
  ad->ReportRegister();
  ad->ReportLogin();
  ad->ReportPay("pay##1", "IAP", Recharge(1));
  // Setting a name and logging out add nothing to either recording; the expected commands end with
  // the payment.
  ad->ReportSetName();
  ad->ReportLogout();
  EXPECT_EQ(SdkCalls(), Strings{});
  EXPECT_EQ(Commands(),
            (Strings{"ADRegister:acc01", "ADLogin:", R"(ADPay:{"itemId":"1","payChannel":"IAP","amount":"6"})"}));
}

TEST_F(InstallAttributionTest, TheAccountEntryAndTheLoadingScreenReachTheReporter) {
  Build(1, "ad_1");
  ad->Init();
  Account::RegisterReportsSeam::Get().ReportRegister();
  Account::RegisterReportsSeam::Get().ReportStoreRegister();  // the store reporter is not initialised: silent
  Account::LoginReportSeam::Get().ReportLogin();
  EXPECT_EQ(Commands(), (Strings{"ADInit:", "ADRegister:acc01", "ADLogin:"}));
  // The second argument is the server id, empty here because the test chooses no server. With
  // server 7 set, the same call reads Login(acc01,7).
  EXPECT_EQ(SdkCalls().back(), "Login(acc01,)");
}

TEST_F(InstallAttributionTest, TheConsentStartsTheReporters) {
  // Platform 0 lets the attribution reporter start without an SDK, while the tag decides which of
  // the two test starts below takes effect.
  Build(0, "taptap");
  InstallScope sdk;
  Account::InstallSdk(sdk);
  Account::FirstSdkCallsSeam::Get().ADInit();
  Account::FirstSdkCallsSeam::Get().HuaWeiADTestInit();  // another tag: not started
  Account::FirstSdkCallsSeam::Get().TapADTestInit();
  sdk.End();
  EXPECT_TRUE(ad->trackingIO->inited);
  EXPECT_EQ(Commands(), Strings{"ADInit:"});
  EXPECT_TRUE(tap->inited);
  EXPECT_EQ(main->oaid, tap->testOaid);
}

TEST_F(InstallAttributionTest, AStartedSdkHearsEveryReport) {
  Build(1, "ad_1");
  auto server = std::make_shared<StaticServerListVo>();
  server->serverId = 7;
  main->serverVo = server;
  ad->Init();
  SdkCalls().clear();
  ad->ReportRegister();
  ad->ReportLogin();
  // The reported amount comes from the recharge row: id 2 costs 30.
  ad->ReportPay("pay##9", "微信", Recharge(2));
  EXPECT_EQ(SdkCalls(), (Strings{"Register(acc01)", "Login(acc01,7)", "Payment(pay##9,微信,CNY,30)"}));
  EXPECT_TRUE(log.Contains("trakcingIOsdk pay:orderId=pay##9&zfType=微信&amount=30"));
}

TEST_F(InstallAttributionTest, ASwitchedOffReporterSendsNothing) {
  Build(1, "ad_1");
  // Switched off after Build, so the wake-up calls are already recorded; Init and the reports must
  // add nothing to them.
  ad->SetEnabled(false);
  ad->Init();
  ad->ReportRegister();
  ad->ReportLogin();
  ad->ReportPay("pay##1", "IAP", Recharge(1));
  EXPECT_EQ(Commands(), Strings{});
  EXPECT_EQ(SdkCalls().size(), 3u) << "only the wake-up's pre-initialisation";
  ad->SetEnabled(true);
  // This flag stops payments alone. A reporter that was never inited still sends ADPay to the
  // native layer, so the silence here is due to the flag.
  ad->enablePay = false;
  ad->ReportPay("pay##1", "IAP", Recharge(1));
  EXPECT_EQ(Commands(), Strings{});
}

TEST_F(InstallAttributionTest, APurchaseIsLoggedUnderItsNumberAndReportedOnceWhenCredited) {
  for (bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "restart before the credit" : "same run");
    Build(1, "ad_1");
    ad->Init();
    // Two credited entries make the next purchase number 3, hence the key paylog, role 10023, then
    // 3.
    Pay().jieJingList = {1, 1};
    Pay().pays = {3, 4, 5, 6};
    ad->AddPayment("10023ABCDE1ABCDE6ABCDE7", "IAP");
    const std::string orderId = localStorage::getItem("paylog100233");
    // The digits after pay## begin with the server clock in milliseconds, still exactly kNow
    // because no frame has been stepped.
    EXPECT_TRUE(std::regex_match(orderId, std::regex("pay##1700000123456[0-9]{1,7}#5"))) << orderId;
    // The info entry joins order id, channel and price with the separator ABCDE, the same one that
    // splits the pay text.
    EXPECT_EQ(localStorage::getItem("paylog100233info"), orderId + "ABCDEIAPABCDE6");
    EXPECT_EQ(SdkCalls().back(), "Order(" + orderId + ",CNY,6)");
    if (restart) {
      // Plays a new start: models and reporters are made afresh, and only the role and the
      // credited list are put back. The report must therefore come from local storage.
      pool->Init();
      pool->models->roleVo->roleId = "10023";
      Pay().jieJingList = {1, 1};
      StartManagers();
    }
    Native::NativeLayer::Reset();
    Native::NativeLayer::SetActivityAvailable(true);
    Credit(1);
    EXPECT_EQ(Commands(), Strings{R"(ADPay:{"itemId":"1","payChannel":"IAP","amount":"6"})"});
    // The report empties the info entry but leaves the order id. With no info left, the second
    // check below has nothing to send.
    EXPECT_EQ(localStorage::getItem("paylog100233info"), "");
    EXPECT_EQ(localStorage::getItem("paylog100233"), orderId);
    Pay().CheckReportPay();
    EXPECT_EQ(Commands().size(), 1u) << "reported once";
    pool->Init();
    pool->models->roleVo->roleId = "10023";
  }
}

TEST_F(InstallAttributionTest, TwoPurchasesBeforeTheirCreditsAreBothReported) {
  Build(1, "ad_1");
  ad->Init();
  // With one credited entry the first purchase is number 2. The second comes before any credit, so
  // it must move on to 3 and not overwrite the waiting log.
  Pay().jieJingList = {2};
  ad->AddPayment("10023ABCDE1ABCDE6ABCDE7", "IAP");
  ad->AddPayment("10023ABCDE2ABCDE30ABCDE7", "支付宝");
  const std::string first = localStorage::getItem("paylog100232");
  const std::string second = localStorage::getItem("paylog100233");
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(localStorage::getItem("paylog100232info"), first + "ABCDEIAPABCDE6");
  EXPECT_EQ(localStorage::getItem("paylog100233info"), second + "ABCDE支付宝ABCDE30");
  SdkCalls().clear();
  // The list grows to two entries and releases log 2; the next credit makes it three and releases
  // log 3. Each report keeps its own channel and price.
  Credit(1);
  Credit(2);
  EXPECT_EQ(SdkCalls(), (Strings{"Payment(" + first + ",IAP,CNY,6)", "Payment(" + second + ",支付宝,CNY,30)"}));
}

TEST_F(InstallAttributionTest, ABadPayTextStoresNothing) {
  Build(1, "ad_1");
  Pay().jieJingList = {1, 1};
  // In turn: no recharge id, an id that is not a number, an id absent from the recharge table, and
  // an empty id. A good text would have been stored under number 3.
  for (const char* ext : {"10023", "10023ABCDExABCDE6ABCDE7", "10023ABCDE99ABCDE6ABCDE7", "10023ABCDEABCDE6"}) {
    SCOPED_TRACE(ext);
    log.Clear();
    ad->AddPayment(ext, "IAP");
    EXPECT_EQ(localStorage::getItem("paylog100233"), "");
    EXPECT_EQ(localStorage::getItem("paylog100233info"), "");
    EXPECT_TRUE(log.Contains("ADSDKManager.AddPayment:"));
  }
}

}  // namespace
}  // namespace Veyrun::Testing
