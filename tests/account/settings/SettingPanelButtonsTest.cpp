// The settings screen's buttons: the screens and pages they open, the announcement, the customer
// service address, the binding form, gift codes and the logout.

#include "SettingPanelFixture.h"

namespace Veyrun::Testing {
namespace {

// One opening serves every tap, so the settings screen has to stay alive under the panels its
// buttons open.
TEST_F(SettingPanelTest, ButtonsOpenTheirScreensAndPages) {
  Settings::Current().Set("service.chatUrl", "https://kefu.example/chat");
  ASSERT_NE(OpenSettings(), nullptr);
  struct Case {
    Engine::GameObject* button;
    int32_t opens;
  };
  // Built after OpenSettings because the pointers belong to this instance of the screen and hold
  // only until it is closed.
  const std::vector<Case> cases = {
      {screen->headIcon->gameObject(), PANEL_ID::HeadSelectPanel},
      {screen->btnQuality.Get(), PANEL_ID::QualitySettingPanel},
      {screen->btnAudioSetting.Get(), PANEL_ID::AudioSettingPanel},
      {screen->btnGongGao.Get(), PANEL_ID::SystemGongGaoPanel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opens);
    ASSERT_TRUE(UiObject(c.button).Click());
    // Polled, since the panel need not be open yet when Click returns; the two web pages below are
    // checked straight after their taps.
    EXPECT_TRUE(RunUntil([&] { return ui->HadOpenPanel(c.opens); }));
  }
  ASSERT_TRUE(UiObject(screen->btnAgreement.Get()).Click());
  EXPECT_EQ(Engine::Application::lastOpenedURL(), UrlTool::GetAgreementRuleUrl());
  ASSERT_TRUE(UiObject(screen->btnKeFu.Get()).Click());
  EXPECT_EQ(Engine::Application::lastOpenedURL(), "https://kefu.example/chat");
}

TEST_F(SettingPanelTest, TheAnnouncementOpensAsItsOwnScreenAndFetchesItsText) {
  // The real announcement screen in place of the recording one; its set-up is recorded.
  ASSERT_TRUE(Prefab::Register(SystemGongGaoPanel::kPrefabPath, SystemGongGaoPanel::Describe()));
  std::vector<bool> creates;
  VEYRUN_HOTFIX_FILL(&SystemGongGaoPanel::Create, [&](SystemGongGaoPanel*, bool login) { creates.push_back(login); });
  ASSERT_NE(OpenSettings(), nullptr);
  ASSERT_TRUE(UiObject(screen->btnGongGao.Get()).Click());
  // Waiting for the typed component, not just the panel id, shows that the prefab registered above
  // is the one that was built.
  ASSERT_TRUE(RunUntil([&] { return ui->GetPanelComponentById<SystemGongGaoPanel>(PANEL_ID::SystemGongGaoPanel); }));
  EXPECT_EQ(creates, std::vector<bool>{false});
}

TEST_F(SettingPanelTest, TheCustomerServiceAddressOpensOnlyAsAWebAddressOnTheStandardBuilds) {
  struct Case {
    std::string address;
    int32_t platId;
    bool opened;
  };
  // The first two rows share an address and differ in platform alone, so the refusal on 6 comes
  // from the build; the last two are refused for the address.
  const std::vector<Case> cases = {
      {"https://kefu.example/chat", 2, true},
      {"https://kefu.example/chat", 6, false},
      {"javascript:alert(1)", 0, false},
      {"", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address + " on " + std::to_string(c.platId));
    // A marker page: the last opened address carries over from case to case, and a refused one
    // must leave this marker in place.
    Engine::Application::OpenURL("about:blank");
    Settings::Current().Set("service.chatUrl", c.address);
    main->platId = c.platId;
    ASSERT_NE(OpenSettings(), nullptr);
    ASSERT_TRUE(UiObject(screen->btnKeFu.Get()).Click());
    EXPECT_EQ(Engine::Application::lastOpenedURL(), c.opened ? c.address : "about:blank");
    CloseSettings();
  }
}

TEST_F(SettingPanelTest, TheBindButtonOpensTheBindingForm) {
  // Twelve characters from qui to lo, the visitor shape; with another user name the bind button is
  // hidden.
  main->userName = "qui1234567lo";
  ASSERT_NE(OpenSettings(), nullptr);
  ASSERT_TRUE(UiObject(screen->btnBangDing.Get()).Click());
  EXPECT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::RegisterMobilePanelYouKe); }));
}

TEST_F(SettingPanelTest, GiftCodesNeedLevelTenAndAreSentAsTyped) {
  Connect();
  ASSERT_NE(OpenSettings(), nullptr);
  // Lowered after the screen opened, so the level has to be read at the tap and not kept from
  // opening.
  role().level = 9;
  UiObject(screen->txtJiHuoMa->gameObject()).Type("VIP 2024");
  ASSERT_TRUE(UiObject(screen->btnJiHuo.Get()).Click());
  RunFrames(2);
  EXPECT_EQ(Tips(), std::vector<std::string>{"主角青铜10阶后可使用激活码"});
  role().level = 10;
  // At level 10 an empty field must send nothing; a request from this tap would arrive first and
  // show up as sent[0] with no code.
  screen->txtJiHuoMa->Set("");
  ASSERT_TRUE(UiObject(screen->btnJiHuo.Get()).Click());
  screen->txtJiHuoMa->Set("VIP 2024");
  ASSERT_TRUE(UiObject(screen->btnJiHuo.Get()).Click());
  ASSERT_TRUE(AwaitReceived(Opcodes::REQUEST_JIHUOMA, 1));
  std::vector<Json> sent = Received(Opcodes::REQUEST_JIHUOMA);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].value("code", std::string()), "VIP 2024");
  // Sending leaves the code in the field.
  EXPECT_EQ(screen->txtJiHuoMa->value(), "VIP 2024");
}

TEST_F(SettingPanelTest, LogoutAsksThenQuitsAndOnChannelBuildsLogsOutOfTheChannel) {
  int quits = 0;
  // The slot counts calls in place of the real Quit, so the test process goes on.
  HotFix::MethodSlot<&GameMain::Quit>{}.Fill([&](GameMain*, const Payload&) { ++quits; });
  auto& channel = Account::QuickSDKLoginSeam::standIn();
  struct Case {
    int32_t platId;
    std::vector<std::string> channelCalls;
  };
  for (const Case& c : std::vector<Case>{{6, {"Logout"}}, {3, {"Logout"}}, {1, {}}}) {
    SCOPED_TRACE(c.platId);
    quits = 0;
    channel.calls.clear();
    main->platId = c.platId;
    ASSERT_NE(OpenSettings(), nullptr);
    ASSERT_TRUE(UiObject(screen->btnLogout.Get()).Click());
    UiObject dialog = Shown(kConfirmPanelId);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Dialog()->request.desc, "是否注销登录？");
    EXPECT_EQ(Dialog()->request.strTitle, "提示");
    EXPECT_TRUE(Dialog()->request.exceptGuide);
    ui->PressConfirmOK();
    EXPECT_EQ(quits, 1);
    // Platforms 6 and 3 log out of the channel as well as quitting; platform 1 only quits.
    EXPECT_EQ(channel.calls, c.channelCalls);
    RunFrames(2);
    CloseSettings();
  }
}

}  // namespace
}  // namespace Veyrun::Testing
