// The settings screen: what it shows of the account, the four device settings under their
// stored keys, the region from the IP database, the sub-screens, the gift code as the logic
// server receives it, and the logout by platform.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "SettingsTestSupport.h"
#include "account/notice/SystemGongGaoPanel.h"
#include "account/sdk/IQuickSDKLogin.h"
#include "base/EventCenter.h"
#include "base/LocalStorage.h"
#include "core/StaticServerListVo.h"
#include "core/UrlTool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/Application.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "tables/IpRegionSearcher.h"
#include "ui/common/widgets/NotichFit.h"
#include "ui/common/widgets/SelfSlideBar.h"

namespace Veyrun::Testing {
namespace {

// Each test starts with account acc on server 7, a role of level 10 and a single hero in the pool.
// Change these before OpenSettings when the screen should read them on opening, or while it is
// open when a tap or a message should pick them up.
class SettingPanelTest : public SettingsScreenTest {
 protected:
  void SetUp() override {
    // The base goes first, since the lines below already work on main, role() and tables.
    SettingsScreenTest::SetUp();
    main->loginName = "acc";
    auto server = std::make_shared<StaticServerListVo>();
    // Account acc and server 7 form the key acc_7_JoystickState that the joystick test reads.
    server->serverId = 7;
    main->serverVo = server;
    role().roleName = "勇者";
    role().level = 10;
    auto heroes = std::make_shared<StaticHeroPool>();
    StaticHeroVo hero;
    hero.id = 11;
    hero.icon = "h11";
    heroes->datapool.push_back(hero);
    tables->staticHeroPool = heroes;
    // The hero's icon name becomes the texture path: h11 gives PicRes/heroIcon/h11_tx, stored here
    // with its .tex ending.
    AddAsset("PicRes/heroIcon/h11_tx.tex", Assets::AssetKind::Texture, "4 2\nPIXELS");
    Start();
  }
  void TearDown() override {
    // Recorder(id) builds a new callback with the same owner and name as the one Record added,
    // which is how the removal finds it. An event recorded by a new test belongs in this list too,
    // or its callback would outlive the fixture it captures.
    for (int32_t id : {GameEventTypeDefine::CheckJoyStickState, GameEventTypeDefine::OnNotichChange})
      EventCenter::instance().RemoveListener(id, Recorder(id));
    // The safe area is static state; the notch test sets one, and a later test would otherwise
    // measure that notch.
    Ui::Root::SetSafeArea({});
    SettingsScreenTest::TearDown();
  }

  // Sets the member and returns it in one step, so the callers' null check covers every later use
  // of screen.
  SettingPanel* OpenSettings() { return screen = OpenScreen<SettingPanel>(PANEL_ID::SettingPanel); }
  void CloseSettings() {
    // The screen is destroyed and two frames run before the pointer is cleared, so the next case
    // opens a new instance that reads the models afresh.
    ui->Destroy(PANEL_ID::SettingPanel);
    RunFrames(2);
    screen = nullptr;
  }
  // False for a missing object as well as an inactive one, and also when only a parent is
  // inactive.
  static bool Visible(const Engine::Ref<Engine::GameObject>& object) { return object && object->activeInHierarchy(); }

  // Records the payloads of one event (ints; -1 for none).
  CallBackFunctionWithObject Recorder(int32_t id) {
    // The name depends on the id alone, so that two calls with one id give callbacks that stand
    // for the same listener.
    return CallBackFunctionWithObject::Named(this, "recorder" + std::to_string(id), [this, id](const Payload& p) {
      events[id].push_back(p.IsInt() ? p.AsInt() : -1);
    });
  }
  void Record(int32_t id) { EventCenter::instance().AddListener(id, Recorder(id)); }

  void LoadRegions() {
    const char* root = std::getenv("VEYRUN_FIXTURES");
    ASSERT_NE(root, nullptr) << "VEYRUN_FIXTURES names the fixtures folder";
    // Binary mode hands the searcher the file's bytes without line-end translation.
    std::ifstream in(std::filesystem::path(root) / "settings" / "ip-regions.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    tables->InitIPSearcher(text.str());
    ASSERT_NE(tables->ipSearcher, nullptr);
  }

  SettingPanel* screen = nullptr;
  std::map<int32_t, std::vector<int64_t>> events;
};

// The name and the rename button depend on the role name's length, the bind button on the user
// name's shape and the platform.
TEST_F(SettingPanelTest, NameRenameButtonAndBindButtonFollowTheAccount) {
  struct Case {
    std::string roleName;
    std::string userName;
    int32_t platId;  // 3 opens the channel layout, which has no bind button
    std::string shownName;
    bool rename;
    bool bind;
  };
  // Eight characters are shown and can be renamed; nine are replaced by Dravik and the rename
  // button goes. The bind button needs a user name of twelve characters from qui to lo: 11, 13 or
  // a leading x hide it.
  const std::vector<Case> cases = {
      {"一二三四五六七八", "qui1234567lo", 0, "一二三四五六七八", true, true},
      {"一二三四五六七八九", "qui1234567lo", 1, "Dravik", false, true},
      {"勇者", "qui123456lo", 0, "勇者", true, false},
      {"勇者", "qui12345678lo", 0, "勇者", true, false},
      {"勇者", "xui1234567lo", 0, "勇者", true, false},
      {"勇者", "qui1234567lo", 3, "勇者", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roleName + " " + c.userName + " on " + std::to_string(c.platId));
    role().roleName = c.roleName;
    main->userName = c.userName;
    main->platId = c.platId;
    ASSERT_NE(OpenSettings(), nullptr);
    EXPECT_EQ(screen->txtName->text, c.shownName);
    EXPECT_EQ(Visible(screen->btnEditName), c.rename);
    EXPECT_EQ(Visible(screen->btnBangDing), c.bind);
    // Visible cannot tell a hidden button from an absent one; this checks that it is absent on
    // platform 3 and merely hidden elsewhere.
    EXPECT_EQ(c.platId == 3, !screen->btnBangDing);
    CloseSettings();
  }
}

// The events are raised directly on the bus, with no server, and the label is read with no frame
// in between, so the refresh has to happen inside CallEvent.
TEST_F(SettingPanelTest, RoleMessagesRefreshTheView) {
  EventCenter& bus = EventCenter::instance();
  ASSERT_NE(OpenSettings(), nullptr);
  for (int32_t code : {Opcodes::RESPONSE_ROLE_INFO, Opcodes::RESPONSE_CREATE_ROLE}) {
    SCOPED_TRACE(code);
    // The opcode in the name makes the two rounds differ, so the second message cannot pass on the
    // text left by the first.
    role().roleName = "新名" + std::to_string(code);
    bus.CallEvent(code);
    EXPECT_EQ(screen->txtName->text, role().roleName);
  }
}

TEST_F(SettingPanelTest, TheAvatarIsTheRoleHerosIconAndTheVersionsThoseOfTheBuild) {
  main->clientVer = "1.4.2";
  main->packageVersion = 3;
  struct Case {
    int32_t templateId;
    std::string texture;  // "" leaves the authored one
  };
  // The pool holds hero 11 alone, so 12 finds no icon.
  for (const Case& c : std::vector<Case>{{11, "PicRes/heroIcon/h11_tx"}, {12, ""}}) {
    SCOPED_TRACE(c.templateId);
    role().templateId = c.templateId;
    ASSERT_NE(OpenSettings(), nullptr);
    // For hero 12 the condition can never hold, so the wait runs to its limit and gives a wrong
    // texture the time to appear before the check below.
    RunUntil([&] { return screen->headIcon->mainTexture == c.texture && !c.texture.empty(); }, 30);
    EXPECT_EQ(screen->headIcon->mainTexture, c.texture);
    // Client version 1.4.2 and package version 3 joined by a dot.
    EXPECT_EQ(screen->txtPackageVersion->text, "1.4.2.3");
    EXPECT_EQ(screen->txtResourceVersion->text, "1");
    CloseSettings();
  }
}

TEST_F(SettingPanelTest, JoystickIsOnUntilATapStoresOffUnderTheAccountKey) {
  // Recorded before opening, so an event raised by the opening itself would also land in the list
  // and break the exact match after the first tap.
  Record(GameEventTypeDefine::CheckJoyStickState);
  ASSERT_NE(OpenSettings(), nullptr);
  EXPECT_TRUE(Visible(screen->objJoyStickStateOn));
  EXPECT_FALSE(Visible(screen->objJoyStickStateOff));
  ASSERT_TRUE(UiObject(screen->btnJoyStickState.Get()).Click());
  // The default of -1 tells a key that was never written from a stored 0.
  EXPECT_EQ(Store::PlayerPrefs::GetInt("acc_7_JoystickState", -1), 0);
  EXPECT_FALSE(Visible(screen->objJoyStickStateOn));
  EXPECT_TRUE(Visible(screen->objJoyStickStateOff));
  // One entry for one tap; -1 means that the event carried no integer.
  EXPECT_EQ(events[GameEventTypeDefine::CheckJoyStickState], (std::vector<int64_t>{-1}));
  ASSERT_TRUE(UiObject(screen->btnJoyStickState.Get()).Click());
  EXPECT_EQ(Store::PlayerPrefs::GetInt("acc_7_JoystickState", -1), 1);
  EXPECT_TRUE(Visible(screen->objJoyStickStateOn));
}

// These two keys carry no account or server prefix, unlike the joystick's.
TEST_F(SettingPanelTest, LeftHandAndDamageNumbersToggleTheSavedSettings) {
  ASSERT_NE(OpenSettings(), nullptr);
  EXPECT_TRUE(Visible(screen->objLeftHandOn));
  EXPECT_TRUE(Visible(screen->objDamageNumberOn));
  // Both are tapped before anything is checked: a tap that flipped the other setting as well would
  // leave one of them on again.
  ASSERT_TRUE(UiObject(screen->btnLeftHand.Get()).Click());
  ASSERT_TRUE(UiObject(screen->btnDamageNumber.Get()).Click());
  EXPECT_FALSE(config().leftHand);
  EXPECT_FALSE(config().damageNumber);
  // The value in the store is checked besides the one in memory, so a toggle that forgot to save
  // would fail here.
  EXPECT_EQ(Store::PlayerPrefs::GetInt("leftHand", -1), 0);
  EXPECT_EQ(Store::PlayerPrefs::GetInt("damageNumber", -1), 0);
  EXPECT_TRUE(Visible(screen->objLeftHandOff));
  EXPECT_FALSE(Visible(screen->objLeftHandOn));
  EXPECT_TRUE(Visible(screen->objDamageNumberOff));
}

// The full track stands for a height of 150, so position 0.5 gives 75 and 1.0 gives 150.
TEST_F(SettingPanelTest, TheSliderStoresTheNotchOnReleaseAndRaisesItWhileDragging) {
  Record(GameEventTypeDefine::OnNotichChange);
  ASSERT_NE(OpenSettings(), nullptr);
  SelfSlideBar* bar = screen->slideNotich.Get();
  ASSERT_NE(bar, nullptr);
  // The order matters: the first step only drags and must leave the stored 0 from opening, while
  // the later two release and overwrite it.
  struct Step {
    float position;
    bool released;
    std::string stored;
    int64_t raised;
  };
  // Opening measured the notch (none here) and stored it; a drag alone stores nothing more.
  for (const Step& s : std::vector<Step>{{0.5f, false, "0", 75}, {1.0f, true, "150", 150}, {0.5f, true, "75", 75}}) {
    SCOPED_TRACE(s.position);
    // Each step expects exactly one event, so those of the opening and of earlier steps are
    // dropped first.
    events.clear();
    bar->nowValue = s.position;
    if (s.released) {
      bar->OnChanged(bar);
    } else {
      bar->OnChanging(bar);
    }
    EXPECT_EQ(localStorage::getItem(SettingPanel::kNotchKey), s.stored);
    EXPECT_EQ(events[GameEventTypeDefine::OnNotichChange], (std::vector<int64_t>{s.raised}));
  }
}

// The stored height divided by 150 gives the position and the position times 300 the knob's x: 75
// gives 0.5 and x 150, the measured 40 gives about 0.267 and x 80.
TEST_F(SettingPanelTest, AStoredNotchPlacesTheKnobAndABadOneIsMeasuredAgainAsTheNotchWidgetsDo) {
  // A notch of 40 pixels at scale 1; the slider's track is 300 wide.
  Engine::Screen::SetResolution(1080, 2400, true);
  // The safe area ends 40 short of the 2400 screen height, which is the notch to be measured.
  Ui::Root::SetSafeArea({0, 0, 1080, 2360});
  struct Case {
    std::string stored;
    float position;
    std::string kept;  // what the store holds afterwards
    bool logged;
  };
  // Text, a fraction and a negative number are logged and replaced by the measured 40; an empty
  // entry is replaced without a log. 200 exceeds the track, so the knob stops at position 1 while
  // the store keeps 200.
  for (const Case& c : std::vector<Case>{{"75", 0.5f, "75", false},
                                         {"", 40.0f / 150, "40", false},
                                         {"abc", 40.0f / 150, "40", true},
                                         {"7.5", 40.0f / 150, "40", true},
                                         {"-5", 40.0f / 150, "40", true},
                                         {"200", 1, "200", false}}) {
    SCOPED_TRACE(c.stored);
    log->Clear();
    // Written before opening, because the screen reads and repairs the entry as it opens.
    localStorage::setItem(SettingPanel::kNotchKey, c.stored);
    ASSERT_NE(OpenSettings(), nullptr);
    EXPECT_FLOAT_EQ(screen->slideNotich->btn->transform()->localPosition().x,
                    static_cast<float>(static_cast<int32_t>(c.position * 300)));
    EXPECT_FLOAT_EQ(screen->slideNotich->NowValue(), c.position) << "the value agrees with the knob";
    EXPECT_EQ(localStorage::getItem(SettingPanel::kNotchKey), c.kept);
    // Read after the screen has repaired the entry, so both sides have to agree on the same stored
    // number.
    EXPECT_EQ(NotichFit::GetHeight(), std::stoi(c.kept)) << "the notch widgets read the same height";
    EXPECT_EQ(log->Contains("NotichHeight"), c.logged);
    CloseSettings();
  }
}

TEST_F(SettingPanelTest, TheRegionIsTheFirstKnownOfProvinceAreaAndCountry) {
  LoadRegions();
  struct Case {
    std::string ip;
    std::string shown;
    bool logged;
  };
  const std::vector<Case> cases = {
      {"1.0.0.1", "广东省", false}, {"2.0.0.1", "华南", false}, {"3.0.0.1", "中国", false},
      {"4.0.0.1", "未知", false},   {"5.0.0.1", "未知", true},  {"9.9.9.9", "未知", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ip);
    // A message left by an earlier case would make Contains true for this one.
    log->Clear();
    role().ip = c.ip;
    ASSERT_NE(OpenSettings(), nullptr);
    EXPECT_EQ(screen->txtRegion->text, c.shown);
    EXPECT_EQ(log->Contains("fewer than three fields"), c.logged);
    CloseSettings();
  }
}

TEST_F(SettingPanelTest, ButtonsOpenTheirScreensAndPages) {
  Settings::Current().Set("service.chatUrl", "https://kefu.example/chat");
  ASSERT_NE(OpenSettings(), nullptr);
  struct Case {
    Engine::GameObject* button;
    int32_t opens;
  };
  // Taken from the open screen, so this list cannot be built before OpenSettings or kept past
  // CloseSettings.
  const std::vector<Case> cases = {
      {screen->headIcon->gameObject(), PANEL_ID::HeadSelectPanel},
      {screen->btnQuality.Get(), PANEL_ID::QualitySettingPanel},
      {screen->btnAudioSetting.Get(), PANEL_ID::AudioSettingPanel},
      {screen->btnGongGao.Get(), PANEL_ID::SystemGongGaoPanel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opens);
    ASSERT_TRUE(UiObject(c.button).Click());
    // The panel may take some frames to open, so its id is waited for.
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
  // Collects the login flag of each Create call; the single false expected below means one set-up,
  // opened from outside the login.
  std::vector<bool> creates;
  VEYRUN_HOTFIX_FILL(&SystemGongGaoPanel::Create, [&](SystemGongGaoPanel*, bool login) { creates.push_back(login); });
  ASSERT_NE(OpenSettings(), nullptr);
  ASSERT_TRUE(UiObject(screen->btnGongGao.Get()).Click());
  ASSERT_TRUE(RunUntil([&] { return ui->GetPanelComponentById<SystemGongGaoPanel>(PANEL_ID::SystemGongGaoPanel); }));
  EXPECT_EQ(creates, std::vector<bool>{false});
}

TEST_F(SettingPanelTest, TheCustomerServiceAddressOpensOnlyAsAWebAddressOnTheStandardBuilds) {
  struct Case {
    std::string address;
    int32_t platId;
    bool opened;
  };
  // A web address opens on platform 2 but not on 6; a script address and an empty one open
  // nothing.
  const std::vector<Case> cases = {
      {"https://kefu.example/chat", 2, true},
      {"https://kefu.example/chat", 6, false},
      {"javascript:alert(1)", 0, false},
      {"", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address + " on " + std::to_string(c.platId));
    // Gives each case a known last address, so that nothing opened can be told from the previous
    // case's page.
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
  // Set before opening: only a visitor name of this shape makes the bind button visible to tap.
  main->userName = "qui1234567lo";
  ASSERT_NE(OpenSettings(), nullptr);
  ASSERT_TRUE(UiObject(screen->btnBangDing.Get()).Click());
  EXPECT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::RegisterMobilePanelYouKe); }));
}

TEST_F(SettingPanelTest, GiftCodesNeedLevelTenAndAreSentAsTyped) {
  // The connection has to stand before the last tap, whose request is read back as the server
  // received it.
  Connect();
  ASSERT_NE(OpenSettings(), nullptr);
  // Level 9 is one short of the limit; the tap must give the tip, and exactly one.
  role().level = 9;
  UiObject(screen->txtJiHuoMa->gameObject()).Type("VIP 2024");
  ASSERT_TRUE(UiObject(screen->btnJiHuo.Get()).Click());
  RunFrames(2);
  EXPECT_EQ(Tips(), std::vector<std::string>{"主角青铜10阶后可使用激活码"});
  role().level = 10;
  // The level now suffices, so this tap covers the empty code alone.
  screen->txtJiHuoMa->Set("");
  ASSERT_TRUE(UiObject(screen->btnJiHuo.Get()).Click());
  screen->txtJiHuoMa->Set("VIP 2024");
  ASSERT_TRUE(UiObject(screen->btnJiHuo.Get()).Click());
  ASSERT_TRUE(AwaitReceived(Opcodes::REQUEST_JIHUOMA, 1));
  std::vector<Json> sent = Received(Opcodes::REQUEST_JIHUOMA);
  // Three taps, one request: the low level and the empty field each stop theirs.
  ASSERT_EQ(sent.size(), 1u);
  // The space and the capitals arrive as typed; a missing code key would read as an empty string
  // and fail.
  EXPECT_EQ(sent[0].value("code", std::string()), "VIP 2024");
  EXPECT_EQ(screen->txtJiHuoMa->value(), "VIP 2024");
}

TEST_F(SettingPanelTest, LogoutAsksThenQuitsAndOnChannelBuildsLogsOutOfTheChannel) {
  int quits = 0;
  // Counts in place of the real Quit, which would otherwise act on the running test.
  HotFix::MethodSlot<&GameMain::Quit>{}.Fill([&](GameMain*, const Payload&) { ++quits; });
  auto& channel = Account::QuickSDKLoginSeam::standIn();
  struct Case {
    int32_t platId;
    std::vector<std::string> channelCalls;
  };
  // Channel platforms 6 and 3 expect one Logout call, platform 1 none; all three quit once.
  for (const Case& c : std::vector<Case>{{6, {"Logout"}}, {3, {"Logout"}}, {1, {}}}) {
    SCOPED_TRACE(c.platId);
    // Both records outlive a case, so they are emptied before the next one.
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
    // The quit and the channel call are checked right after this, with no frame run, so the
    // confirmation has to act at once.
    ui->PressConfirmOK();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(channel.calls, c.channelCalls);
    RunFrames(2);
    CloseSettings();
  }
}

}  // namespace
}  // namespace Veyrun::Testing
