/*
 * Checks the addresses UrlTool builds and the ones it agrees to open. The builders are static and
 * take their input from shared state: the url.* settings, the fields of the entry object behind
 * main, and the wall clock. So a test writes those first, calls a getter and compares the whole
 * string. Refusals are seen through LogRecorder, opened addresses through
 * Application::lastOpenedURL() or the native layer's command list.
 */
#include "core/UrlTool.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Settings.h"
#include "core/GameMain.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/WallClock.h"
#include "platform/native/NativeLayer.h"
#include "support/EntryFixture.h"

namespace Veyrun {
namespace {

// Both bases end in a slash: a base without one gets the slash added together with an Error, and
// Cdn() joins its parts directly.
constexpr std::string_view kCdn = "http://cdn.test/";
constexpr std::string_view kTestCdn = "http://testcdn.test/dev/";
// The fixture's wall clock, read as local time at UTC+8.
constexpr std::string_view kStamp = "1700028800";

class UrlToolTest : public Testing::EntryTest {
 protected:
  // This override hides the base SetUp(), which has to be called by name. Boot() then provides the
  // entry object the tests reach through main; the fixture that skips it has no
  // GameMain::instance.
  void SetUp() override {
    EntryTest::SetUp();
    Settings::Current().Set("url.cdn", kCdn);
    Settings::Current().Set("url.testCdn", kTestCdn);
    Boot();
  }
  std::string Cdn(std::string_view rest) const { return std::string(kCdn) + std::string(rest); }
  // The arguments of the "OpenUrl" commands the native layer was handed.
  static std::vector<std::string> OpenUrlCommands() {
    std::vector<std::string> urls;
    for (const auto& command : Native::NativeLayer::SentCommands())
      if (command.name == "OpenUrl") urls.push_back(command.argument);
    return urls;
  }
};

// The ids 5, 7 and -1 land in the same Android folder as 3, so even an unknown id gets a platform
// folder.
TEST_F(UrlToolTest, PackageFolderFollowsThePlatform) {
  struct Case {
    int32_t platId;
    std::string_view url;
  };
  const Case cases[] = {
      {0, "Orlen2/Test/"},    {1, "Orlen2/Android_NONE/"},    {2, "Orlen2/IOS_NONE/"},
      {3, "Orlen2/Android/"}, {4, "Orlen2/WeiXinXiaoYouXi/"}, {5, "Orlen2/Android/"},
      {6, "Orlen2/IOS/"},     {7, "Orlen2/Android/"},         {-1, "Orlen2/Android/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.platId);
    main->platId = c.platId;
    EXPECT_EQ(UrlTool::GetPackageUrl(), Cdn(c.url));
  }
}

TEST_F(UrlToolTest, VersionFolderAndBundleRootFollowThePackageVersion) {
  main->platId = 3;
  main->packageVersion = 37;
  EXPECT_EQ(UrlTool::GetUpdateUrl(), Cdn("Orlen2/Android/37/"));
  EXPECT_EQ(UrlTool::GetBundleUrl(), Cdn("Orlen2/Android/37/VersionBundle/"));
}

// The flag is read on each call: clearing it brings kCdn back without a new boot. packageVersion
// is not set here, so the 1 in the bundle address is its default.
TEST_F(UrlToolTest, TestDownloadServerSwitchesTheBase) {
  main->platId = 3;
  main->testDownloadServer = true;
  EXPECT_EQ(UrlTool::GetCDNUrl(), kTestCdn);
  EXPECT_EQ(UrlTool::GetBundleUrl(), std::string(kTestCdn) + "Orlen2/Android/1/VersionBundle/");
  EXPECT_EQ(UrlTool::GetLoginUrlConfig(), std::string(kTestCdn) + "Orlen2/loginurl.txt");
  main->testDownloadServer = false;
  EXPECT_EQ(UrlTool::GetCDNUrl(), kCdn);
}

// These pages sit in no platform or version folder, so neither field is set. The agreement page
// and loginurl.txt also take no bundleId.
TEST_F(UrlToolTest, PagesSitUnderTheBaseWithTheApplicationId) {
  main->applicationId = "com.orlw2.kqtb.huawei";
  EXPECT_EQ(UrlTool::GetAgreementRuleUrl(), Cdn("Orlen2/privaterule/agreement.html"));
  EXPECT_EQ(UrlTool::GetPrivateRuleUrl(), Cdn("Orlen2/privaterule/privateRule.html?bundleId=com.orlw2.kqtb.huawei"));
  EXPECT_EQ(UrlTool::GetSDKListUrl(), Cdn("Orlen2/privaterule/sdklist.html?bundleId=com.orlw2.kqtb.huawei"));
  EXPECT_EQ(UrlTool::GetLoginUrlConfig(), Cdn("Orlen2/loginurl.txt"));
}

// Unescaped, the & would start a second query key and the # would cut off the rest as a fragment.
// So & becomes %26, = becomes %3D, the space %20 and # %23.
TEST_F(UrlToolTest, AnIdentifierCannotAddQueryKeys) {
  main->applicationId = "a&b=c #d";
  EXPECT_EQ(UrlTool::GetSDKListUrl(), Cdn("Orlen2/privaterule/sdklist.html?bundleId=a%26b%3Dc%20%23d"));
}

TEST_F(UrlToolTest, StampedFilesCarryTheLocalTime) {
  main->platId = 1;
  EXPECT_EQ(UrlTool::GetPbzURL(), Cdn("Orlen2/Android_NONE/pbz.abc?a=") + std::string(kStamp));
  EXPECT_EQ(UrlTool::GetServerUrlConfigURL(),
            Cdn("Orlen2/Android_NONE/1/ServerUrlConfig.csv?a=") + std::string(kStamp));
}

// The stamp is the time rounded to seconds plus the offset: 1700000000999 ms rounds to 1700000001,
// and 3600 more gives 1700003601. An exact half goes up, as the 500 row shows.
TEST_F(UrlToolTest, TimeStampRoundsToTheNearestSecond) {
  struct Case {
    int64_t unixMs;
    int32_t offset;
    std::string_view stamp;
  };
  const Case cases[] = {
      {1'700'000'000'499, 0, "1700000000"},
      {1'700'000'000'500, 0, "1700000001"},
      {1'700'000'000'999, 3600, "1700003601"},
      {1'700'000'000'000, -5 * 3600, "1699982000"},
  };
  main->platId = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unixMs);
    Engine::WallClock::SetFixed(c.unixMs, c.offset);
    EXPECT_EQ(UrlTool::GetPbzURL(), Cdn("Orlen2/Android_NONE/pbz.abc?a=") + std::string(c.stamp));
  }
}

// Folder and file name treat some platforms differently: platId 5 uses the Android folder, while
// its file name carries the bare number, ServerList_5_0.csv. A given file name replaces the
// default one but still sits in the folder that inReview picks.
TEST_F(UrlToolTest, ServerListFollowsReviewPlatformAndFileName) {
  struct Case {
    bool inReview;
    int32_t platId;
    std::string_view fileName;
    std::string_view url;
  };
  const Case cases[] = {
      {true, 1, "", "Orlen2/Android_NONE/1/ServerListInReview/ServerList_Plat_Android_NONE_0.csv"},
      {false, 1, "", "Orlen2/Android_NONE/1/ServerList/ServerList_Plat_Android_NONE_0.csv"},
      {false, 3, "", "Orlen2/Android/1/ServerList/ServerList_Plat_Android_0.csv"},
      {true, 6, "", "Orlen2/IOS/1/ServerListInReview/ServerList_Plat_IOS_0.csv"},
      {false, 0, "", "Orlen2/Test/1/ServerList/ServerList_Plat_Test_0.csv"},
      {false, 5, "", "Orlen2/Android/1/ServerList/ServerList_5_0.csv"},
      {false, -2, "", "Orlen2/Android/1/ServerList/ServerList_-2_0.csv"},
      {false, 3, "ServerList_Tap-2.csv", "Orlen2/Android/1/ServerList/ServerList_Tap-2.csv"},
      {true, 3, "review.csv", "Orlen2/Android/1/ServerListInReview/review.csv"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.url));
    main->inReview = c.inReview;
    main->platId = c.platId;
    EXPECT_EQ(UrlTool::GetServerUrl(c.fileName), Cdn(c.url) + "?a=" + std::string(kStamp));
  }
}

TEST_F(UrlToolTest, AFileNameThatLeavesItsFolderFallsBackToTheDefaultList) {
  main->platId = 3;
  const std::string fallback =
      Cdn("Orlen2/Android/1/ServerList/ServerList_Plat_Android_0.csv?a=") + std::string(kStamp);
  for (std::string_view bad : {"../ServerList.csv", "a/b.csv", ".hidden", "x.csv?a=1", "x y.csv", "..\\x.csv"}) {
    SCOPED_TRACE(std::string(bad));
    // Made inside the loop, so that the count covers one name only.
    Engine::LogRecorder rec;
    EXPECT_EQ(UrlTool::GetServerUrl(bad), fallback);
    EXPECT_EQ(rec.CountOf(Engine::LogType::Error), 1u);
  }
}

TEST_F(UrlToolTest, MalformedBaseSettingsFallBackWithAnError) {
  struct Case {
    std::string_view setting;
    std::string_view base;
    bool logged;
  };
  std::string defaultCdn;
  for (const auto& k : Settings::KnownSettings())
    if (k.key == "url.cdn") defaultCdn = k.defaultValue;
  // The rows below hold string_views into defaultCdn, so it must be filled before the table is
  // built and must outlive it. Without the url.cdn key they would expect an empty base, so the
  // test stops here.
  ASSERT_FALSE(defaultCdn.empty());
  // A missing final slash is repaired but still logged. The other faults drop the whole setting
  // for the default, even one that ends in a slash, like the row with a query.
  const Case cases[] = {
      {"https://cdn.example.com/game/", "https://cdn.example.com/game/", false},
      {"http://cdn.example.com", "http://cdn.example.com/", true},
      {"", defaultCdn, true},
      {"ftp://cdn.example.com/", defaultCdn, true},
      {"file:///etc/", defaultCdn, true},
      {"http:///", defaultCdn, true},
      {"http://cdn.example.com/a b/", defaultCdn, true},
      {"http://cdn.example.com/?x=1/", defaultCdn, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.setting));
    Settings::Current().Set("url.cdn", c.setting);
    Engine::LogRecorder rec;
    EXPECT_EQ(UrlTool::GetCDNUrl(), c.base);
    EXPECT_EQ(rec.CountOf(Engine::LogType::Error) > 0, c.logged);
  }
}

TEST_F(UrlToolTest, OpenURLGoesToTheBrowserOrToTheNativeLayerOnIPhone) {
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  UrlTool::OpenURL("https://example.com/page?x=1");
  EXPECT_EQ(Engine::Application::lastOpenedURL(), "https://example.com/page?x=1");
  EXPECT_TRUE(OpenUrlCommands().empty());

  Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhone);
  UrlTool::OpenURL("http://example.com/ios");
  EXPECT_EQ(OpenUrlCommands(), std::vector<std::string>{"http://example.com/ios"});
  // Still the Android address: on the iPhone the request goes to the native layer instead of the
  // browser, not to both.
  EXPECT_EQ(Engine::Application::lastOpenedURL(), "https://example.com/page?x=1");
}

TEST_F(UrlToolTest, OnlyWebAddressesAreOpened) {
  // One good address is opened first, so that the final check can tell that no refused one
  // replaced it.
  UrlTool::OpenURL("http://example.com/ok");
  for (std::string_view bad : {"javascript:alert(1)", "file:///etc/passwd", "", "example.com", "http://",
                               "http://x/a b", "http://x/\n--flag", "intent://scan/#Intent;end"}) {
    SCOPED_TRACE(std::string(bad));
    for (auto platform : {Engine::RuntimePlatform::Desktop, Engine::RuntimePlatform::IPhone}) {
      Engine::Application::SetPlatform(platform);
      Engine::LogRecorder rec;
      UrlTool::OpenURL(bad);
      EXPECT_EQ(rec.CountOf(Engine::LogType::Error), 1u);
    }
  }
  EXPECT_EQ(Engine::Application::lastOpenedURL(), "http://example.com/ok");
  EXPECT_TRUE(OpenUrlCommands().empty());
}

// A query can hold a token, so the log keeps the part before the question mark.
TEST_F(UrlToolTest, RefusedAddressesAreLoggedWithoutTheirQuery) {
  Engine::LogRecorder rec;
  UrlTool::OpenURL("mailto:someone?token=secret123");
  EXPECT_TRUE(rec.Contains("mailto:someone"));
  EXPECT_FALSE(rec.Contains("secret123"));
}

// Before the entry object exists the addresses use its defaults.
class UrlToolWithoutEntryTest : public Testing::EntryTest {};

// The defaults lead to the folder of platId 1 and to version 1.
TEST_F(UrlToolWithoutEntryTest, DefaultsStandInForTheEntryObject) {
  Settings::Current().Set("url.cdn", kCdn);
  ASSERT_FALSE(GameMain::instance);
  EXPECT_EQ(UrlTool::GetUpdateUrl(), std::string(kCdn) + "Orlen2/Android_NONE/1/");
  EXPECT_EQ(UrlTool::GetServerUrl(""),
            std::string(kCdn) +
                "Orlen2/Android_NONE/1/ServerList/ServerList_Plat_Android_NONE_0.csv?a=" + std::string(kStamp));
}

}  // namespace
}  // namespace Veyrun
