/*
 * Sets up a logged-in account with one hero, opens the settings screen on it and gives the tests
 * helpers for visibility, events and regions. SetUp fills the models before Start; tests then
 * adjust role() or main and call OpenSettings, which keeps the screen in a shared pointer until
 * CloseSettings clears it. Record subscribes a callback that appends to the events map under its
 * event id, and TearDown takes that callback off again.
 */
#pragma once
// The settings screen over the account scene with the models of a login.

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
#include "tables/login/IpRegionSearcher.h"
#include "ui/common/widgets/NotichFit.h"
#include "ui/common/widgets/SelfSlideBar.h"

namespace Veyrun::Testing {

class SettingPanelTest : public SettingsScreenTest {
 protected:
  void SetUp() override {
    SettingsScreenTest::SetUp();
    main->loginName = "acc";
    auto server = std::make_shared<StaticServerListVo>();
    // Together with loginName this gives the acc_7_ prefix of the joystick key.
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
    AddAsset("PicRes/heroIcon/h11_tx.tex", Assets::AssetKind::Texture, "4 2\nPIXELS");
    Start();
  }
  void TearDown() override {
    // Has to list each event id a test passes to Record: the callback captures this fixture, and
    // the event centre outlives it.
    for (int32_t id : {GameEventTypeDefine::CheckJoyStickState, GameEventTypeDefine::OnNotichChange})
      EventCenter::instance().RemoveListener(id, Recorder(id));
    Ui::Root::SetSafeArea({});
    SettingsScreenTest::TearDown();
  }

  SettingPanel* OpenSettings() { return screen = OpenScreen<SettingPanel>(PANEL_ID::SettingPanel); }
  void CloseSettings() {
    ui->Destroy(PANEL_ID::SettingPanel);
    RunFrames(2);
    screen = nullptr;
  }
  // A null reference counts as hidden, as for the bind button on platform 3.
  static bool Visible(const Engine::Ref<Engine::GameObject>& object) { return object && object->activeInHierarchy(); }

  // Records the payloads of one event (ints; -1 for none).
  CallBackFunctionWithObject Recorder(int32_t id) {
    return CallBackFunctionWithObject::Named(this, "recorder" + std::to_string(id), [this, id](const Payload& p) {
      events[id].push_back(p.IsInt() ? p.AsInt() : -1);
    });
  }
  void Record(int32_t id) { EventCenter::instance().AddListener(id, Recorder(id)); }

  void LoadRegions() {
    const char* root = std::getenv("VEYRUN_FIXTURES");
    // Checked before the path is built from it; a failure ends this helper only, not the test that
    // called it.
    ASSERT_NE(root, nullptr) << "VEYRUN_FIXTURES names the fixtures folder";
    std::ifstream in(std::filesystem::path(root) / "settings" / "ip-regions.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    tables->InitIPSearcher(text.str());
    ASSERT_NE(tables->ipSearcher, nullptr);
  }

  SettingPanel* screen = nullptr;
  std::map<int32_t, std::vector<int64_t>> events;
};

}  // namespace Veyrun::Testing
