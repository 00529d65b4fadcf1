#pragma once
// The enter-game screen against a login-server stand-in, over the enter-game scene.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "EnterGameTestSupport.h"
#include "account/enter/LoginPanel2.h"
#include "account/servers/ServerSelectPanel.h"
#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/audio/AudioManager.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/login/ServerTables.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun::Testing {

constexpr const char* kAdultNumber = "110105199003071239";  // 33 on the test clock
constexpr const char* kMinorNumber = "110105201303071230";  // 10 on the test clock, a Wednesday

class LoginPanel2Test : public EnterGameTest {
 protected:
  void AddTestScreens() override { UsePrefab(ServerSelectPanel::kPrefabPath); }

  void SetUp() override {
    EnterGameTest::SetUp();
    // Three open servers; the list holds them newest (the last row of the file) first.
    servers = std::make_shared<StaticServerListPool>();
    std::string storage;
    servers->AddData(StaticServerListPool::SplitLines(
        "platId,serverId,serverName,ip,port,payport,gameName,noteName,zhanquId\n"
        "0,1,S1,127.0.0.1,9001,9101,g,n,1\n0,2,S2,127.0.0.1,9002,9102,g,n,1\n0,3,S3,127.0.0.1,9003,9103,g,n,1\n",
        storage, nullptr));
    servers->GetStaticDataListVo(0);
    manager->staticServerListPool = servers;
    main->serverVo = nullptr;
    main->userName = "bob";
    main->platId = 1;
  }

  LoginPanel2* Screen() { return ui->GetPanelComponentById<LoginPanel2>(PANEL_ID::LoginPanel2); }

  // The screen, started.
  UiObject OpenScreen() { return Open(PANEL_ID::LoginPanel2); }

  // The real-name requests the login server received.
  std::vector<LoginServer::Request> RealNameRequests() const { return login.Requests("/ShiMingRenZheng"); }

  // Presses "enter" on the open screen and submits the form it asks for.
  void EnterThroughTheForm(const UiObject& screen, const std::string& number, const std::string& reply) {
    login.Queue("/ShiMingRenZheng", reply);
    ASSERT_TRUE(screen.Find("btnLogin").Click());
    UiObject form = Shown(PANEL_ID::ShiMingRenZhengPanel);
    ASSERT_TRUE(form);
    form.Find("inputName").Type("张三");
    form.Find("inputsfz").Type(number);
    ASSERT_TRUE(form.Find("btnOK").Click());
  }

  bool Marked(const UiObject& screen, const char* marker) { return screen.Find(marker).Active(); }

  // Once the games-platform kit has been started, it passes the player with `age`; the player
  // then enters without a real-name request.
  void EnterWithTheKitsAge(int32_t age) {
    ASSERT_TRUE(Await([&] { return Account::TapTapSDKManagerSeam::standIn().antiAddictionFinish != nullptr; }));
    const Json answer = Json::object({{"Age", age}});
    Account::TapTapSDKManagerSeam::standIn().antiAddictionFinish(&answer);
    ASSERT_TRUE(RunUntil([&] { return !connects.empty(); }));
    EXPECT_EQ(main->age, age);
    EXPECT_EQ(Service().age, age);
    EXPECT_TRUE(RealNameRequests().empty());
  }

  std::shared_ptr<StaticServerListPool> servers;
};

}  // namespace Veyrun::Testing
