#include <map>
#include <thread>

#include "FirstScreenTestSupport.h"
#include "account/LoginService.h"
#include "account/entry/NewLoginPanel.h"
#include "account/notice/PrivateRulePanel.h"
#include "account/sdk/ITapTapSDKManager.h"
#include "framework/effects/QualityConfig.h"
#include "platform/native/NativeLayer.h"
#include "platform/ui/Widget.h"
#include "tables/login/ServerTables.h"

namespace Veyrun::Testing {
namespace {

using Account::FirstSdkCallsSeam;

// Compared as a whole list, so a missing, repeated or reordered SDK call fails the test.
const std::vector<std::string> kSdkStartUp = {"TapTapSDKManager.Init", "QuickSDKManager.Init", "ADSDKManager.Init",
                                              "HuaWeiADSDKManager.TestInit", "TapADSDKManager.TestInit"};

// The JSON is joined from raw text without escaping, so neither argument may contain a quote or a
// backslash. The server id is 7 for every saved account.
void SaveAccount(const std::string& userName, const std::string& openId) {
  Store::PlayerPrefs::SetString("roleData",
                                R"({"userName":")" + userName + R"(","serverId":7,"openId":")" + openId + R"("})");
}

class FirstPanelTest : public FirstScreenTest {
 protected:
  void SetUp() override {
    FirstScreenTest::SetUp();
    // Version 1 is the one that leads to no update prompt, so tests that don't care about versions
    // reach the start buttons undisturbed.
    ServePackageFile("packageVersion.txt", "1");
  }

  // The account entry of the login scene, hidden, as the manager holds it.
  NewLoginPanel* AddAccountEntry() {
    Engine::GameObject* object = Engine::GameObject::Create("NewLoginPanel");
    object->SetActive(false);
    NewLoginPanel* entry = object->AddComponent<NewLoginPanel>();
    manager->newLoginPanel = object;
    return entry;
  }
};

TEST_F(FirstPanelTest, RunsTheStartUpToTheStartButtonsInOrder) {
  main->platId = 1;
  ServePackageFile("packageVersion.txt", "1");
  PlaceFirstScreen();
  ASSERT_TRUE(AwaitStartButtons());
  // The announcement is opened and configured; closing it is its own affair.
  EXPECT_TRUE(Await([&] { return ui->HadOpenPanel(PANEL_ID::SystemGongGaoPanel); }));
  EXPECT_EQ(FirstSdkCallsSeam::standIn().calls, kSdkStartUp);
  std::vector<std::string> native;
  for (const auto& command : Native::NativeLayer::SentCommands()) native.push_back(command.name);
  // Only the presence of the two native commands is checked, not their order or their place among
  // the others.
  EXPECT_NE(std::find(native.begin(), native.end(), "InitSDK"), native.end());
  EXPECT_NE(std::find(native.begin(), native.end(), "getOAID"), native.end());
  // The clock and the login address are asked beside the start-up, which waits for neither.
  EXPECT_EQ(login.AwaitRequests("/ServerTime", 1).size(), 1u);
  EXPECT_TRUE(AwaitRequested("/Orlen2/loginurl.txt"));
  EXPECT_TRUE(Requested("/Orlen2/Android_NONE/packageVersion.txt"));
  EXPECT_EQ(scriptRuns, 1);
  EXPECT_EQ(Store::PlayerPrefs::GetString("firstInit"), "false");
  EXPECT_EQ(Store::PlayerPrefs::GetString("lastVersion"), "1");
  // Compares the pool objects themselves: the manager must hold the very list the screen loaded,
  // not another one with equal content.
  EXPECT_EQ(manager->staticServerListPool, first->staticServerListPool);
}

TEST_F(FirstPanelTest, AFixedLoginServerSkipsTheAddressFile) {
  main->platId = 1;
  ServePackageFile("packageVersion.txt", "1");
  Serve("loginurl.txt", "http://127.0.0.1:9\n");
  Settings::Current().Set("login.fixedUrl", "true");
  PlaceFirstScreen();
  ASSERT_TRUE(AwaitStartButtons());
  EXPECT_FALSE(Requested("/Orlen2/loginurl.txt"));
  EXPECT_EQ(LoginService::Instance().GetLoginUrl(), login.url());
  EXPECT_EQ(login.AwaitRequests("/ServerTime", 1).size(), 1u);
}

TEST_F(FirstPanelTest, StartButtonsFollowTheSavedAccountAndThePlatform) {
  struct Case {
    int32_t platId;
    bool saved;
    bool firstStart, start, switchAccount;
  };
  // Platforms 0 and 2 with a saved account offer start and switch, and platform 1 without one
  // offers the first start. Platforms 3 and 6 show none of the three, whether an account is saved
  // or not.
  for (const Case& c :
       {Case{1, false, true, false, false}, Case{0, true, false, true, true}, Case{2, true, false, true, true},
        Case{3, true, false, false, false}, Case{6, false, false, false, false}}) {
    SCOPED_TRACE("platform " + std::to_string(c.platId) + (c.saved ? " with" : " without") + " an account");
    // The account and the record survive the screen, so a case without an account would otherwise
    // inherit the one saved in the case before.
    Store::PlayerPrefs::DeleteKey("roleData");
    Record() = ConfigVo();
    if (c.saved) SaveAccount("alice", "");
    localStorage::setItem("privateRule", "true");  // no consent on the iOS store build
    main->platId = c.platId;
    ServePackageFile("packageVersion.txt", "1");
    PlaceFirstScreen();
    ASSERT_TRUE(AwaitStartButtons());
    EXPECT_EQ(Shown(Ui()->btnFirstStart), c.firstStart);
    EXPECT_EQ(Shown(Ui()->btnStart), c.start);
    EXPECT_EQ(Shown(Ui()->btnSwitch), c.switchAccount);
    EXPECT_EQ(Shown(Ui()->btnKeFu), c.platId <= 2);
    Engine::Object::Destroy(first->gameObject());
    RunFrames(1);
  }
}

TEST_F(FirstPanelTest, StartWithTheSavedAccountPicksItsLogin) {
  struct Case {
    std::string openId;
    std::string loginName;  // "" for no password login
  };
  // An empty openId logs in by user name, a qqopenid_ value logs in under the openId itself, and a
  // tapopenid_ value goes to the TapTap SDK and sends no login request of its own.
  for (const Case& c : {Case{"", "alice"}, Case{"qqopenid_42", "qqopenid_42"}, Case{"tapopenid_7", ""}}) {
    SCOPED_TRACE("openId \"" + c.openId + "\"");
    Account::TapTapSDKManagerSeam::standIn() = {};
    // The server keeps the requests of earlier cases, so this count marks where the current case
    // begins. The log is never cleared in this loop either, hence the second baseline below.
    const size_t loginsBefore = login.Requests("/").size();
    static constexpr std::string_view kAccepted = "the login server accepted the account";
    const size_t acceptedBefore = log->Count(kAccepted);
    SaveAccount("alice", c.openId);
    AddAccountEntry();
    PlaceFirstScreen();
    ASSERT_TRUE(AwaitStartButtons());
    ASSERT_TRUE(UiObject(Ui()->btnStart.Get()).Click());
    EXPECT_TRUE(manager->quickLogin);
    if (c.loginName.empty()) {
      // After the maintenance check's answer.
      ASSERT_TRUE(Await([] { return !Account::TapTapSDKManagerSeam::standIn().calls.empty(); }));
      EXPECT_EQ(Account::TapTapSDKManagerSeam::standIn().calls, std::vector<std::string>{"Login"});
      // Gives a wrongly sent password login a few frames to show up before the request count is
      // compared.
      RunFrames(5);
      EXPECT_EQ(login.Requests("/").size(), loginsBefore);
    } else {
      // A late request of the case before (a retry under load) may come first: look for this one.
      ASSERT_TRUE(Await([&] {
        const auto requests = login.Requests("/");
        return std::any_of(requests.begin() + static_cast<std::ptrdiff_t>(loginsBefore), requests.end(),
                           [&](const auto& r) { return r.Value("nickName") == c.loginName; });
      })) << "no login as " << c.loginName;
      EXPECT_TRUE(Account::TapTapSDKManagerSeam::standIn().calls.empty());
      // The answer is handled before the next case starts, or it lands in that case's road.
      ASSERT_TRUE(Await([&] { return log->Count(kAccepted) > acceptedBefore; }));
    }
    Engine::Object::Destroy(first->gameObject());
    // AddAccountEntry() makes a new object in every pass, so the old one is destroyed together
    // with the screen.
    Engine::Object::Destroy(manager->newLoginPanel.Get());
    RunFrames(1);
  }
}

TEST_F(FirstPanelTest, FirstStartShowsTheAccountEntryOnlyAfterTheUpdate) {
  NewLoginPanel* entry = AddAccountEntry();
  PlaceFirstScreen();
  ASSERT_TRUE(Await([&] { return Ui() != nullptr; }));
  // Calls the handler directly, before the update step is through: the press must have no effect.
  // The same button clicked after AwaitStartButtons() opens the entry and hides itself.
  first->firstPanelUI->BtnClick(Ui()->btnFirstStart.Get());
  EXPECT_FALSE(entry->gameObject()->activeSelf());
  ASSERT_TRUE(AwaitStartButtons());
  ASSERT_TRUE(UiObject(Ui()->btnFirstStart.Get()).Click());
  EXPECT_TRUE(entry->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(Ui()->btnFirstStart));
}

TEST_F(FirstPanelTest, ConsentOnlyOnTheIosStoreBuildUntilAccepted) {
  struct Case {
    int32_t platId;
    std::string privateRule;
    bool asks;
  };
  for (const Case& c : {Case{2, "", true}, Case{2, "true", false}, Case{1, "", false}, Case{0, "", false}}) {
    SCOPED_TRACE("platform " + std::to_string(c.platId) + " privateRule \"" + c.privateRule + "\"");
    FirstSdkCallsSeam::standIn() = {};
    localStorage::setItem("privateRule", c.privateRule);
    main->platId = c.platId;
    ServePackageFile("packageVersion.txt", "1");
    PlaceFirstScreen();
    if (c.asks) {
      // Waits for the callback as well as the panel, because the panel can be found before cb is
      // set, and the agreement is what lets the start-up go on.
      ASSERT_TRUE(Await([&] {
        auto* consent = ui->GetPanelComponentById<PrivateRulePanel>(PANEL_ID::PrivateRulePanel);
        return consent && consent->cb;
      }));
      // Thirty frames in which a start-up that ignored the pending consent would have made its
      // first SDK calls.
      RunFrames(30);
      EXPECT_TRUE(FirstSdkCallsSeam::standIn().calls.empty()) << "nothing starts before the terms are accepted";
      EXPECT_FALSE(first->updateOk);
      auto* consent = ui->GetPanelComponentById<PrivateRulePanel>(PANEL_ID::PrivateRulePanel);
      ASSERT_TRUE(UiObject(consent->btnAgree.Get()).Click());
      EXPECT_EQ(localStorage::getItem("privateRule"), "true");
    } else {
      ASSERT_TRUE(AwaitStartButtons());
      EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::PrivateRulePanel));
      EXPECT_EQ(localStorage::getItem("privateRule"), c.privateRule) << "nothing asked, nothing stored";
    }
    ASSERT_TRUE(AwaitStartButtons());
    EXPECT_EQ(FirstSdkCallsSeam::standIn().calls, kSdkStartUp);
    Engine::Object::Destroy(first->gameObject());
    // The next case expects HadOpenPanel() to be false for the consent panel, so the panels of
    // this one have to be cleared.
    ui->ClearAllPanel();
    RunFrames(1);
  }
}

TEST_F(FirstPanelTest, ReviewFlagOfTheIosStoreBuild) {
  struct Case {
    std::string text;  // "" for a failed request
    bool inReview, if18, realName;
    bool tip;
  };
  // The flags stand on the second line as two fields. The first sets inReview, the second sets
  // both if18 and realNameEnable: "true,false" gives true, false, false. Letter case and a
  // trailing line break don't matter. A text that is too short or lacks the second field leaves
  // all three as they were, and so does a failed request, which also shows the network tip but
  // still lets the start buttons appear.
  for (const Case& c :
       {Case{"head\r\ntrue,false", true, false, false, false}, Case{"head\r\nFALSE,TRUE\r\n", false, true, true, false},
        Case{"a\nb", false, true, true, false},            // 3 characters: nothing changes
        Case{"header\r\ntrue", false, true, true, false},  // one field: nothing changes
        Case{"", false, true, true, true}}) {
    SCOPED_TRACE("review text \"" + c.text + "\"");
    main->platId = 2;
    // These starting values are the opposite of what the first case expects, so that case proves
    // the file was applied, and they are what the unchanged cases must find again.
    main->inReview = false;
    main->if18 = true;
    ModelServices::FangChenMiHelperSeam::Get().realNameEnable = true;
    localStorage::setItem("privateRule", "true");
    // Removes the file served by the case before; without this the failed request of the last case
    // would succeed with old text.
    std::filesystem::remove(temp / "cdn" / "Orlen2" / "IOS_NONE" / "1" / "inReview0.txt");
    if (!c.text.empty()) ServePackageFile("1/inReview0.txt", c.text);
    ServePackageFile("packageVersion.txt", "1");
    ui->ClearTips();
    PlaceFirstScreen();
    ASSERT_TRUE(AwaitStartButtons());
    EXPECT_EQ(main->inReview, c.inReview);
    EXPECT_EQ(main->if18, c.if18);
    EXPECT_EQ(ModelServices::FangChenMiHelperSeam::Get().realNameEnable, c.realName);
    const auto tips = Tips();
    EXPECT_EQ(std::count(tips.begin(), tips.end(), FirstPanel::kNetworkTip), c.tip ? 1 : 0);
    Engine::Object::Destroy(first->gameObject());
    RunFrames(1);
  }
}

TEST_F(FirstPanelTest, PackageVersionDecidesTheForcedUpdatePrompt) {
  struct Case {
    std::string version;
    bool fetchesTable;
    bool prompts;
  };
  main->platId = 1;
  // Both rows are enabled and match platform 1, and the row for channel 9 comes first. Taking the
  // first platform match would therefore yield the address ending in /9 instead of the expected
  // one.
  ServePackageFile("1/ForceUpdate.csv",
                   "platId,desc,channelId,url,enable\r\n1,other,9,https://example.invalid/9,1\r\n"
                   "1,this build,0,https://example.invalid/new,1\r\n");
  // The version "2" is accepted with its trailing newline and leads to the table and the prompt.
  // "v2" isn't a whole number: it is logged, the table isn't fetched, and the start-up still
  // reaches its buttons.
  for (const Case& c : {Case{"1", false, false}, Case{"2\n", true, true}, Case{"v2", false, false}}) {
    SCOPED_TRACE("packageVersion.txt \"" + c.version + "\"");
    // Requested() must answer for this case alone, since the second case fetches the table and the
    // third must not.
    cdn->ResetCounts();
    ServePackageFile("packageVersion.txt", c.version);
    PlaceFirstScreen();
    ASSERT_TRUE(AwaitStartButtons());
    if (c.prompts) {
      ASSERT_TRUE(Await([&] { return ui->HadOpenPanel(PANEL_ID::CheckUpdatePanel); }));
    }
    // Leaves room for a late table request or prompt, which the cases expecting neither would
    // otherwise miss.
    RunFrames(10);
    EXPECT_EQ(Requested("/ForceUpdate.csv"), c.fetchesTable);
    ASSERT_EQ(ui->HadOpenPanel(PANEL_ID::CheckUpdatePanel), c.prompts);
    if (c.prompts) {
      auto* prompt = ui->GetPanelComponentById<CheckUpdatePanel>(PANEL_ID::CheckUpdatePanel);
      ASSERT_NE(prompt->staticUpdateUrlVo, nullptr);
      EXPECT_EQ(prompt->staticUpdateUrlVo->url, "https://example.invalid/new");
    }
    EXPECT_EQ(log->Contains("packageVersion.txt holds no whole number"), c.version == "v2");
    Engine::Object::Destroy(first->gameObject());
    ui->ClearAllPanel();
    RunFrames(1);
  }
}

TEST_F(FirstPanelTest, AFailedVersionRequestStopsTheSequence) {
  // With the file gone the version request fails, and unlike a failed review request this ends the
  // start-up: no announcement, no button and no server list.
  std::filesystem::remove(temp / "cdn" / PlatDefine::GetPackageFolder(main->platId) / "packageVersion.txt");
  PlaceFirstScreen();
  ASSERT_TRUE(Await([&] {
    const auto tips = Tips();
    return std::find(tips.begin(), tips.end(), FirstPanel::kNetworkTip) != tips.end();
  }));
  RunFrames(60);
  EXPECT_FALSE(first->updateOk);
  // The panel opens asynchronously, so one that is still loading counts as an announcement too.
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::SystemGongGaoPanel) || ui->IsLoading(PANEL_ID::SystemGongGaoPanel))
      << "no announcement";
  EXPECT_FALSE(Shown(Ui()->btnFirstStart));
  EXPECT_EQ(first->staticServerListPool, nullptr);
}

TEST_F(FirstPanelTest, TheUpdateStepWaitsForTheUi) {
  PlaceFirstScreen();
  // The version is in before the UI was even asked for.
  first->UpdateFinish({});
  EXPECT_FALSE(first->updateOk);
  EXPECT_FALSE(ui->IsLoading(PANEL_ID::SystemGongGaoPanel));
  first->CreateUI();
  ASSERT_TRUE(Await([&] { return first->updateOk; }));
  EXPECT_TRUE(Shown(Ui()->btnFirstStart));
}

TEST_F(FirstPanelTest, ShortPathAfterALogout) {
  // This is the flag on main, not the stored "firstInit" preference. With it false the screen
  // still asks for the clock and the package version, but skips the address file, the SDKs, the
  // scripts and the quality test.
  main->firstInit = false;
  PlaceFirstScreen();
  ASSERT_TRUE(AwaitStartButtons());
  EXPECT_FALSE(first->objQuilo->gameObject()->activeSelf());
  EXPECT_EQ(login.AwaitRequests("/ServerTime", 1).size(), 1u);
  EXPECT_TRUE(Requested("/packageVersion.txt"));
  EXPECT_FALSE(Requested("/loginurl.txt"));
  EXPECT_TRUE(FirstSdkCallsSeam::standIn().calls.empty());
  EXPECT_EQ(scriptRuns, 0) << "no loader or scripts again";
  EXPECT_EQ(first->qualityTestComponent.Get(), nullptr);
  EXPECT_EQ(Engine::GameObject::Find("QualityTest"), nullptr);
}

TEST_F(FirstPanelTest, NetworkStepsStartAfterTheLogoTime) {
  struct Case {
    Engine::RuntimePlatform platform;
    std::string firstInit;  // the stored preference; "" for none
    double seconds;
  };
  // Only an iPhone without the stored preference waits 2 s; the same phone with "false" stored, or
  // a desktop without it, waits 0.5 s. Each case checks 0.1 s before that moment and again 0.05 s
  // after it.
  for (const Case& c :
       {Case{Engine::RuntimePlatform::IPhone, "", 2.0}, Case{Engine::RuntimePlatform::IPhone, "false", 0.5},
        Case{Engine::RuntimePlatform::Desktop, "", 0.5}}) {
    SCOPED_TRACE("expected after " + std::to_string(c.seconds) + " s");
    Engine::Application::SetPlatform(c.platform);
    if (c.firstInit.empty())
      Store::PlayerPrefs::DeleteKey("firstInit");
    else
      Store::PlayerPrefs::SetString("firstInit", c.firstInit);
    const size_t before = login.Requests("/ServerTime").size();
    PlaceFirstScreen();
    while (Engine::Time::timeAsDouble() - startTime < c.seconds - 0.1) RunFrames(1);
    // The frames advance engine time, so this real pause gives a request sent too early the time
    // to reach the server and be counted.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(login.Requests("/ServerTime").size(), before);
    while (Engine::Time::timeAsDouble() - startTime < c.seconds + 0.05) RunFrames(1);
    EXPECT_TRUE(login.WaitForRequests("/ServerTime", before + 1));
    EXPECT_EQ(log->Contains("首次启动，延迟加载网络"), c.seconds > 1);
    // Every start stores the preference, which is why each case sets or deletes it before placing
    // the screen.
    EXPECT_EQ(Store::PlayerPrefs::GetString("firstInit"), "false");
    log->Clear();
    Engine::Object::Destroy(first->gameObject());
    RunFrames(1);
  }
}

TEST_F(FirstPanelTest, DownloadProgressShowsBytes) {
  PlaceFirstScreen();
  ASSERT_TRUE(Await([&] { return Ui() != nullptr; }));
  constexpr int64_t kMiB = 1 << 20;
  // The arguments are total count, current count, total bytes and current bytes. Here both ratios
  // are 3/4, so this call alone can't tell which one is shown.
  first->OnHotfixUpdateProgress(4, 3, 4 * kMiB, 3 * kMiB);
  ASSERT_TRUE(Shown(Engine::Ref<Engine::GameObject>(Ui()->imgProgress->gameObject())));
  EXPECT_FLOAT_EQ(Ui()->imgProgress->fillAmount, 0.75f);
  EXPECT_EQ(Ui()->txtProgress->text, "75%");
  // Now the two ratios differ: the count gives 1/3, or 33%, and the bytes give 2/3. The expected
  // 66% shows that the bytes decide and that 66.67 is cut, not rounded up.
  first->OnHotfixUpdateProgress(3, 1, 3, 2);
  EXPECT_EQ(Ui()->txtProgress->text, "66%") << "rounded down";
  Ui()->OnHotfixUpdateFinish();
  EXPECT_FALSE(Ui()->imgProgress->gameObject()->activeSelf());
  EXPECT_EQ(Ui()->txtProgress->text, "");
}

TEST_F(FirstPanelTest, QualityProposalAfterTheFirstTest) {
  // An empty mark makes the screen run the quality test. The mark turns "true" as soon as the test
  // component exists, before the test has a result.
  localStorage::setItem("QualityChecked", "");
  PlaceFirstScreen();
  ASSERT_TRUE(Await([&] { return first->qualityTestComponent.Get() != nullptr; }));
  EXPECT_EQ(localStorage::getItem("QualityChecked"), "true");
  // One slow second (30 frames per second), then the device keeps up: medium.
  for (int i = 0; i < 31; ++i) Engine::Player::Step(1.0 / 30.0);
  ASSERT_TRUE(RunUntil([&] { return first->qualityCheckFinish; }, 300));
  ASSERT_TRUE(AwaitStartButtons());
  EXPECT_EQ(first->nowQuality, 1);
  EXPECT_TRUE(first->changeQuality);
  ASSERT_TRUE(Await([&] { return Dialog() != nullptr; }));
  EXPECT_EQ(Dialog()->request.desc, "当前设备建议使用中画质，是否修改？");
  // Sets medium first, so the scale read after the cancel is the one the cancel applied.
  QualityConfig::Instance().SetQualityMedium();
  ui->PressConfirmCancel();
  EXPECT_FLOAT_EQ(QualityConfig::Instance().renderScale, 0.9f) << "cancel applies the high preset";
}

// Leaves QualityChecked as the fixture has it: nowQuality then stays at 2, where the slow device
// above ends at 1, and no dialog appears.
TEST_F(FirstPanelTest, ATestedDeviceSeesNoProposal) {
  PlaceFirstScreen();
  ASSERT_TRUE(AwaitStartButtons());
  RunFrames(30);
  EXPECT_FALSE(first->changeQuality);
  EXPECT_EQ(first->nowQuality, 2);
  EXPECT_EQ(Dialog(), nullptr);
}

}  // namespace
}  // namespace Veyrun::Testing

#if VEYRUN_DEV_TOOLS
namespace Veyrun::Testing {
namespace {

TEST_F(FirstPanelTest, TestLoginTakesThePasswordFromTheSettings) {
  Settings::Current().Set("login.platformPassword", "246810");
  PlaceFirstScreen();
  first->userName = "tester01";
  // One typed name fills userName, loginName and openId on main, and the name and openId in the
  // stored record. Only the password comes from the setting.
  first->TestLogin();
  EXPECT_EQ(main->userName, "tester01");
  EXPECT_EQ(main->loginName, "tester01");
  EXPECT_EQ(main->openId, "tester01");
  EXPECT_EQ(Record().userName, "tester01");
  EXPECT_EQ(Record().openId, "tester01");
  EXPECT_EQ(Record().loginPassword, "246810");
  EXPECT_TRUE(Await([&] { return ui->HadOpenPanel(PANEL_ID::LoginPanel2); }));
}

}  // namespace
}  // namespace Veyrun::Testing
#endif
