#pragma once
// The phone screens over a login-server stand-in: the login scene (its LoginManager) or, for a
// binding made inside the game, a plain panel manager; test stand-ins for the account screen
// (1), the enter-game screen (19) and the screens a registration closes; the server clock at
// kNow with the test key as both the built-in and the current key.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "account/AccountServices.h"
#include "account/LoginManager.h"
#include "account/entry/LoginPanel.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "models/ConfigVo.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "support/LoginServer.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {

class PhoneTest : public ScreenTest {
 protected:
  static constexpr const char* kKeyCode = "abcdefghijklmnopqrstuvwxyz012";
  static constexpr int64_t kNow = 1'700'000'000'000;

  // Inside the game: a plain panel manager and no login scene.
  virtual bool InGame() const { return false; }

  void SetUp() override {
    ScreenTest::SetUp();
    Settings& settings = Settings::Current();
    settings.Set("net.keyCode", kKeyCode);
    settings.Set("login.url", login.url());
    pool = main->dataPool.get();
    pool->configVo = std::make_unique<ConfigVo>();
    pool->key = kKeyCode;
    pool->defaultKey = kKeyCode;
    pool->SetServerTime(kNow);
    Account::Install();
    AddPublicPanels();
    for (int32_t id : {PANEL_ID::RegisterMobilePanel, PANEL_ID::RegisterMobilePanelYouKe, PANEL_ID::PasswordResetPanel,
                       PANEL_ID::VisitorConfirmPanel})
      UsePrefab(PanelCatalogue::GetPanelString(id));
    for (int32_t id : {PANEL_ID::LoginPanel, PANEL_ID::LoginPanel2, PANEL_ID::RegisterPanel,
                       PANEL_ID::VisitorLoginPanel, PANEL_ID::SettingPanel})
      AddScreen(id,
                ScreenBuilder({.name = std::string(PanelIds::Name(id)), .intPanelId = id, .useDestroyTween = false}));
    StartAssets();
    if (InGame()) {
      CreateManager<UIManager>();
    } else {
      manager = CreateManager<LoginManager>();
      entry = Engine::GameObject::Create("NewLoginPanel");
      manager->newLoginPanel = entry;
    }
    RunFrames(1);
  }

  void TearDown() override {
    manager = nullptr;
    ScreenTest::TearDown();
    Account::Uninstall();
    login.Stop();
  }

  // Frames until `done`, with real time for the stand-in between them.
  bool Await(const std::function<bool()>& done) { return EntryTest::RunUntil(done); }

  std::vector<std::string> Tips() const {
    std::vector<std::string> texts;
    Engine::Transform* slots = ui->tipsTrans.Get();
    for (int i = 0; slots && i < slots->childCount(); ++i)
      if (auto* tip = slots->GetChild(i)->gameObject()->GetComponent<TestTipsPanel>()) texts.push_back(tip->desc);
    return texts;
  }
  bool AwaitTip() {
    return Await([this] { return !Tips().empty(); });
  }
  bool Shows(const std::string& tip) const {
    std::vector<std::string> tips = Tips();
    return std::find(tips.begin(), tips.end(), tip) != tips.end();
  }
  bool AwaitTip(const std::string& tip) {
    return Await([this, &tip] { return Shows(tip); });
  }
  std::string LastTip() const {
    std::vector<std::string> tips = Tips();
    return tips.empty() ? std::string() : tips.back();
  }

  // A chosen server, open since `openTime`.
  void ChooseServer(int64_t openTime = 0) {
    auto row = std::make_shared<StaticServerListVo>();
    row->serverId = 7;
    row->ip = "127.0.0.1";
    row->port = 9000;
    row->openTime = openTime;
    main->serverVo = row;
  }

  // Types into an input of `screen`.
  static void Type(const UiObject& screen, const char* field, const std::string& text) {
    if (auto* input = screen.Find(field).get() ? screen.Find(field).get()->GetComponent<Ui::Input>() : nullptr)
      input->Set(text);
  }
  static bool Enabled(const UiObject& button) {
    auto* b = button.get() ? button.get()->GetComponent<Ui::Button>() : nullptr;
    return b && b->isEnabled;
  }

  ConfigVo& Record() { return *static_cast<ConfigVo*>(pool->configVo.get()); }

  // The real account screen in place of the empty one, for the steps that fill it.
  void UseRealAccountScreen() { ASSERT_TRUE(Prefab::Register(PathOf(PANEL_ID::LoginPanel), LoginPanel::Describe())); }
  // "name/password" as the open account screen's inputs hold them, "" without the screen.
  std::string AccountScreenInputs() const {
    LoginPanel* screen = ui->GetPanelComponentById<LoginPanel>(PANEL_ID::LoginPanel);
    if (!screen || !screen->roleName || !screen->passWord) return {};
    return screen->roleName->value() + "/" + screen->passWord->value();
  }

  LoginServer login;
  DataPool* pool = nullptr;
  LoginManager* manager = nullptr;
  Engine::GameObject* entry = nullptr;  // the account entry of the login scene
};

class InGamePhoneTest : public PhoneTest {
 protected:
  bool InGame() const override { return true; }
};

}  // namespace Veyrun::Testing
