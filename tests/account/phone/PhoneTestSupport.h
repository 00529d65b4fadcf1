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

#include "account/AccountScreenTestSupport.h"
#include "account/AccountServices.h"
#include "account/LoginManager.h"
#include "account/entry/LoginPanel.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "models/role/ConfigVo.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"

namespace Veyrun::Testing {

class PhoneTest : public AccountScreenTest {
 protected:
  // Inside the game: a plain panel manager and no login scene.
  virtual bool InGame() const { return false; }

  void SetUp() override {
    AccountScreenTest::SetUp();
    pool->defaultKey = kKeyCode;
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

  // Types into an input of `screen`.
  static void Type(const UiObject& screen, const char* field, const std::string& text) {
    if (auto* input = screen.Find(field).get() ? screen.Find(field).get()->GetComponent<Ui::Input>() : nullptr)
      input->Set(text);
  }
  static bool Enabled(const UiObject& button) {
    auto* b = button.get() ? button.get()->GetComponent<Ui::Button>() : nullptr;
    return b && b->isEnabled;
  }

  // The real account screen in place of the empty one, for the steps that fill it.
  void UseRealAccountScreen() { ASSERT_TRUE(Prefab::Register(PathOf(PANEL_ID::LoginPanel), LoginPanel::Describe())); }
  // "name/password" as the open account screen's inputs hold them, "" without the screen.
  std::string AccountScreenInputs() const {
    LoginPanel* screen = ui->GetPanelComponentById<LoginPanel>(PANEL_ID::LoginPanel);
    if (!screen || !screen->roleName || !screen->passWord) return {};
    return screen->roleName->value() + "/" + screen->passWord->value();
  }

  Engine::GameObject* entry = nullptr;  // the account entry of the login scene
};

class InGamePhoneTest : public PhoneTest {
 protected:
  bool InGame() const override { return true; }
};

}  // namespace Veyrun::Testing
