#pragma once
// The login scene with the account entry's object and the real account screen over the
// login-server stand-in; the platform password and the test open id are settings of the test.

#include <string>

#include "../LoginTestSupport.h"
#include "account/entry/IEnterGameScreen.h"
#include "account/entry/LoginPanel.h"
#include "account/entry/NewLoginPanel.h"
#include "account/sdk/IQuickSDKLogin.h"
#include "account/sdk/IRegisterReports.h"
#include "account/sdk/ITapTapSDKManager.h"
#include "base/EventCenter.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Button.h"

namespace Veyrun::Testing {

class AccountEntryTest : public LoginTest {
 protected:
  static constexpr const char* kPlatformPassword = "424242";
  static constexpr const char* kTestOpenId = "TESTOPENID0123456789ABCDEFGH";

  void SetUp() override {
    LoginTest::SetUp();
    // The real screen in place of the login tests' empty one.
    ASSERT_TRUE(Prefab::Register(PathOf(PANEL_ID::LoginPanel), LoginPanel::Describe()));
    Settings::Current().Set("login.platformPassword", kPlatformPassword);
    Settings::Current().Set("login.testOpenId", kTestOpenId);
    Account::TapTapSDKManagerSeam::standIn() = {};
    Account::QuickSDKLoginSeam::standIn() = {};
    // The registration's reports are heard by the recording stand-in, not the reporters.
    Account::RegisterReportsSeam::Set(nullptr);
    Account::RegisterReportsSeam::standIn() = {};
    // The enter-game screen of these tests is an empty one: the stand-in hears the hand-over.
    Account::EnterGameScreenSeam::Set(nullptr);
    Account::EnterGameScreenSeam::standIn() = {};
    LoginManager::ReLogin = false;
    Engine::GameObject* object = Engine::GameObject::Create("NewLoginPanel");
    Engine::GameObject* button = Engine::GameObject::Create("btnQuDaoLogin");
    button->AddComponent<Ui::Button>();
    button->transform()->SetParent(object->transform());
    object->SetActive(false);
    entry = object->AddComponent<NewLoginPanel>();
    entry->btnQuDaoLogin = button;
    object->SetActive(true);
    manager->newLoginPanel = object;
  }

  void TearDown() override {
    LoginManager::ReLogin = false;
    entry = nullptr;
    LoginTest::TearDown();
  }

  void Raise(int32_t event, const std::string& text) { EventCenter::instance().CallEvent(event, Payload(text)); }

  // Frames until `count` requests of the account login have come and the entry has hidden
  // after a success or shown a tip or dialog.
  bool AwaitLogins(size_t count) {
    if (!Await([&] { return login.Requests("/").size() >= count; })) return false;
    return Await([&] { return !entry->gameObject()->activeSelf() || !Tips().empty() || Dialog(); });
  }

  NewLoginPanel* entry = nullptr;
};

}  // namespace Veyrun::Testing
