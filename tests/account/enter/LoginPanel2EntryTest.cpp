// The enter-game screen against a login-server stand-in: the chosen server and its marker, the
// agreement box, the hand-over to the logic server, the channel logout, a pending cancellation
// and the games-platform quick start.

#include "LoginPanel2Fixture.h"

namespace Veyrun::Testing {
namespace {

TEST_F(LoginPanel2Test, WithoutAChosenServerTheNewestIsChosenAndThePickShowsItsMarker) {
  UiObject screen = OpenScreen();
  ASSERT_TRUE(screen);
  ASSERT_NE(main->serverVo, nullptr);
  EXPECT_EQ(main->serverVo.get(), servers->serverList[0]);
  EXPECT_EQ(pool->logicPort, 9003);
  EXPECT_EQ(screen.Find("btnServerList/serverName").Text(), "S3");
  EXPECT_TRUE(Marked(screen, "btnServerList/groupXin"));
  EXPECT_FALSE(Marked(screen, "btnServerList/groupHuo"));

  ASSERT_TRUE(screen.Find("btnServerList").Click());
  UiObject list = Shown(PANEL_ID::ServerSelectPanel);
  ASSERT_TRUE(list);
  // The oldest server comes first so that the marker has to change on both picks. Starting with
  // row 0, which is already chosen, would change nothing and prove nothing.
  for (size_t row : {2u, 0u}) {
    SCOPED_TRACE(row);
    // The chosen server is set before func runs, because the refresh of the name and marker reads
    // it from there.
    main->serverVo = servers->Hold(servers->serverList[row]);
    list.get()->GetComponent<ServerSelectPanel>()->func();
    EXPECT_EQ(screen.Find("btnServerList/serverName").Text(), servers->serverList[row]->serverName);
    EXPECT_EQ(Marked(screen, "btnServerList/groupXin"), row == 0);
    EXPECT_EQ(Marked(screen, "btnServerList/groupHuo"), row != 0);
  }

  SCOPED_TRACE("a server outside the list is marked established");
  auto outside = std::make_shared<StaticServerListVo>();
  outside->serverName = "Old";
  main->serverVo = outside;
  Screen()->ChangeServerState();
  EXPECT_TRUE(Marked(screen, "btnServerList/groupHuo"));
}

TEST_F(LoginPanel2Test, TheAgreementBoxIsRememberedOnTheAndroidChannelBuildOnly) {
  struct Case {
    int32_t plat;
    const char* stored;  // null: never stored
    bool ticked;
    const char* afterClick;
  };
  // On build 1 the stored "false" neither unticks the box nor changes on a click, whereas build 3
  // writes the opposite of what it showed.
  const Case cases[] = {
      {3, "true", true, "false"},
      {3, "false", false, "true"},
      {3, nullptr, false, "true"},
      {1, "false", true, "false"},  // ticked here whatever the account screen stored; nothing stored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.plat) + (c.stored ? c.stored : " none"));
    main->platId = c.plat;
    // Removes what the row before left, so that the row without a stored value really starts
    // without one.
    Store::PlayerPrefs::DeleteKey(LoginPanel2::kCheckAgreementKey);
    if (c.stored) Store::PlayerPrefs::SetString(LoginPanel2::kCheckAgreementKey, c.stored);
    UiObject screen = OpenScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(Screen()->checkAgreement->Selected(), c.ticked);
    ASSERT_TRUE(screen.Find("checkAgreement").Click());
    // The default "unset" tells a key that was never written from one that holds "false".
    EXPECT_EQ(Store::PlayerPrefs::GetString(LoginPanel2::kCheckAgreementKey, "unset"), c.afterClick);
    // The next row needs a newly created screen, since the tick is read from the store when it
    // opens.
    ui->Destroy(PANEL_ID::LoginPanel2);
    RunFrames(2);
  }

  SCOPED_TRACE("an unticked box stops the entry with its tip");
  main->platId = 3;
  Store::PlayerPrefs::SetString(LoginPanel2::kCheckAgreementKey, "false");
  UiObject screen = OpenScreen();
  // Opening the screen may leave tips of its own; clearing them here makes the list below that of
  // the click alone.
  ui->ClearTips();
  ASSERT_TRUE(screen.Find("btnLogin").Click());
  RunFrames(3);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"请勾选并同意下方的用户协议，方可进入游戏。"}));
  EXPECT_TRUE(Account::QuickSDKLoginSeam::standIn().calls.empty()) << "no real-name step";
}

TEST_F(LoginPanel2Test, LinkServerHandsOverToTheLogicServerATenthOfASecondLater) {
  std::vector<std::string> sounds;
  using Play = Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t);
  // The cast picks one overload of PlayYinXiao. The slot is filled before the AudioManager exists,
  // so the click sound is recorded as name and id and nothing is played.
  VEYRUN_HOTFIX_SLOT_(static_cast<Play>(&AudioManager::PlayYinXiao))
      .Fill([&](AudioManager*, const std::string& name, int32_t id) -> Engine::AudioSource* {
        sounds.push_back(name + "#" + std::to_string(id));
        return nullptr;
      });
  Engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
  UiObject screen = OpenScreen();
  ASSERT_TRUE(screen);
  LoginPanel2* panel = Screen();
  int effects = 0;
  EventCenter::instance().AddListener(GameEventTypeDefine::ShowLoginEft,
                                      CallBackFunctionWithObject::Named(nullptr, "effect", [&](const Payload& p) {
                                        // The event has to carry a reference to this very panel;
                                        // one with another payload type or another screen is not
                                        // counted.
                                        auto* ref = p.As<Engine::Ref<LoginPanel2>>();
                                        if (ref && ref->Get() == panel) ++effects;
                                      }));
  // Taken before the hand-over, so that requests made while the screen opened can't pass for the
  // maintenance check.
  const int checks = cdn->RequestCount();
  // Set to 0 so that the 3 found afterwards, the id of the newest server S3, must have been
  // written by LinkServer.
  Record().serverId = 0;
  ui->ClearTips();

  panel->LinkServer();
  EXPECT_EQ(sounds, (std::vector<std::string>{"UI/2-ksyx#1"}));
  EXPECT_EQ(effects, 1);
  EXPECT_EQ(Record().serverId, 3);
  EXPECT_FALSE(screen.Active()) << "hidden at once";
  int frames = 0;
  // The screen is hidden but still open while the delay runs, and closes only with the connection.
  // The limit of 20 frames ends the loop if no connection comes.
  while (connects.empty() && frames < 20) {
    EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::LoginPanel2));
    RunFrames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 6) << "0.1 s at 60 frames a second";
  EXPECT_EQ(connects, (std::vector<bool>{false}));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::LoginPanel2));
  EXPECT_EQ(Tips(), (std::vector<std::string>{"登录成功。"}));
  EXPECT_TRUE(Await([&] { return cdn->RequestCount() > checks; })) << "the maintenance check runs";
}

TEST_F(LoginPanel2Test, AChannelLogoutClosesTheScreenAndStartsTheChannelLoginAgain) {
  UiObject screen = OpenScreen();
  ASSERT_TRUE(screen);
  int channelLogins = 0;
  // Counts the requests for a new channel login, and stays registered over both logouts so that a
  // second one would show.
  EventCenter::instance().AddListener(
      GameEventTypeDefine::CallSDKLogin,
      CallBackFunctionWithObject::Named(nullptr, "channel", [&](const Payload&) { ++channelLogins; }));
  EventCenter::instance().CallEvent(GameEventTypeDefine::SDKLogout);
  RunFrames(2);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::LoginPanel2));
  EXPECT_EQ(channelLogins, 1);
  EventCenter::instance().CallEvent(GameEventTypeDefine::SDKLogout);
  EXPECT_EQ(channelLogins, 1) << "the listener went with the screen";
}

TEST_F(LoginPanel2Test, APendingCancellationIsAskedAboutOnBothPaths) {
  struct Case {
    const char* label;
    bool quick;
    bool ok;
    bool withdrawn;
    bool backToEntry;
  };
  // Each answer is tried on both paths. Keeping the cancellation leads back to the account entry
  // without a request; withdrawing it sends one /ZhuXiao and leaves the screen open.
  const Case cases[] = {
      {"screen, keep the cancellation", false, false, false, true},
      {"screen, withdraw it", false, true, true, false},
      {"quick start, keep the cancellation", true, false, false, true},
      {"quick start, withdraw it", true, true, true, false},
  };
  // The server's request list grows over the whole test, so this is a running total: a withdrawal
  // raises it by one, and in the other rows it must stay as it was.
  size_t withdrawals = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    main->platId = 1;
    manager->nowLoginType = LoginType::TapTap;
    // A time here is what marks the cancellation as pending, and its date appears in the question.
    // It is set again in each row because an answer may have changed it.
    manager->zxTime = Utc8(2023, 11, 1);
    main->age = -1;
    Account::TapTapSDKManagerSeam::standIn() = {};
    ChooseServer();
    if (c.quick) {
      ui->CreateAsync(PANEL_ID::LoginPanel2, [](Engine::GameObject* go) {
        // The object handed over can be null, so it is tested before the component is looked up.
        if (auto* screen = go ? go->GetComponent<LoginPanel2>() : nullptr) screen->InitTapQuickLogin(true);
      });
    } else {
      ASSERT_TRUE(OpenScreen());
    }
    UiObject dialog = Shown(kConfirmPanelId);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Dialog()->request.desc, "该账号已于2023年11月1日申请注销，登录后将取消注销申请，是否取消注销并登录。");
    if (c.quick) {
      EXPECT_FALSE(ui->GetPanelByIntId(PANEL_ID::LoginPanel2)->activeSelf()) << "never seen";
    }
    EXPECT_TRUE(Account::TapTapSDKManagerSeam::standIn().calls.empty()) << "nothing before the answer";
    c.ok ? ui->PressConfirmOK() : ui->PressConfirmCancel();
    RunFrames(5);
    if (c.withdrawn) {
      ASSERT_TRUE(login.WaitForRequests("/ZhuXiao", ++withdrawals));
    }
    EXPECT_EQ(login.Requests("/ZhuXiao").size(), withdrawals);
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::LoginPanel2), !c.backToEntry);
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::LoginPanel), c.backToEntry);
    // The quick start goes on into the games-platform kit; the screen waits for "enter".
    EXPECT_EQ(Account::TapTapSDKManagerSeam::standIn().calls.size(), c.quick && c.withdrawn ? 1u : 0u);
    // Whichever panels this row left open are closed, and 40 frames, about 0.67 s at 60 a second,
    // let delayed work run out before the next row begins.
    for (int32_t id : std::vector<int32_t>{PANEL_ID::LoginPanel2, PANEL_ID::LoginPanel, kConfirmPanelId})
      ui->DestroyInt(id);
    RunFrames(40);
  }
}

TEST_F(LoginPanel2Test, TheQuickStartChecksTheOpeningTimeThenEntersWithTheKitsAge) {
  main->platId = 1;
  manager->nowLoginType = LoginType::TapTap;
  // Without an age the kit has to be asked, so the 20 at the end can only come from its answer.
  main->age = -1;
  LoginPanel2* quick = nullptr;

  SCOPED_TRACE("a server not open yet: its opening time, then back to the account entry");
  // 3,600,000 ms puts the opening one hour after the test clock.
  ChooseServer(kNow + 3'600'000);
  ui->CreateAsync(PANEL_ID::LoginPanel2, [&](Engine::GameObject* go) {
    quick = go ? go->GetComponent<LoginPanel2>() : nullptr;
    if (quick) quick->InitTapQuickLogin(true);
  });
  ASSERT_TRUE(Shown(kConfirmPanelId));
  // rfind from position 0 that returns 0 is a prefix test; the text after the line break is left
  // open.
  EXPECT_EQ(Dialog()->request.desc.rfind("当前为预下载，\n", 0), 0u);
  EXPECT_TRUE(Account::TapTapSDKManagerSeam::standIn().calls.empty());
  RunFrames(5);
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::LoginPanel));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::LoginPanel2));
  for (int32_t id : std::vector<int32_t>{PANEL_ID::LoginPanel, kConfirmPanelId}) ui->DestroyInt(id);
  RunFrames(40);

  SCOPED_TRACE("an open server: the kit's age, then into the game");
  ChooseServer();
  // Reset so that the pointer can't still name the screen that was destroyed above.
  quick = nullptr;
  ui->CreateAsync(PANEL_ID::LoginPanel2, [&](Engine::GameObject* go) {
    quick = go ? go->GetComponent<LoginPanel2>() : nullptr;
    if (quick) quick->InitTapQuickLogin(true);
  });
  // A failed ASSERT inside the helper only returns from the helper; this wrapper makes it end the
  // test as well.
  ASSERT_NO_FATAL_FAILURE(EnterWithTheKitsAge(20));
}

TEST_F(LoginPanel2Test, ASavedGamesPlatformAccountsQuickStartEntersWithTheKitsAge) {
  manager->quickLogin = true;
  // The reply must be waiting before the login is sent. It names server 3, which the list of the
  // fixture holds.
  login.Queue("/", LoginServer::LoginSuccess("taptapopenid_7", R"("serverIds":[3],"levels":[1],"names":["R"])"));
  manager->SendLoginPkt("taptapopenid_7", "pw", "login");
  ASSERT_NO_FATAL_FAILURE(EnterWithTheKitsAge(20));
  // The test does not set the login type itself, so it is checked here after the login has gone
  // through.
  EXPECT_EQ(manager->nowLoginType, LoginType::TapTap);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::LoginPanel2));
}

}  // namespace
}  // namespace Veyrun::Testing
