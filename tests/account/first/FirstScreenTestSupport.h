#pragma once
// The login scene with the first screen over the login-server and update-server stand-ins: the
// test package holds the first screen's UI, the quality-test scene, the forced-update prompt,
// the consent and announcement screens and an empty age-rating screen. Devices count as tested unless a
// test clears "QualityChecked".

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "../LoginTestSupport.h"
#include "account/first/CheckUpdatePanel.h"
#include "account/first/FirstPanel.h"
#include "account/first/FirstPanelUI.h"
#include "account/first/IFirstSdkCalls.h"
#include "account/notice/PrivateRulePanel.h"
#include "account/notice/SystemGongGaoPanel.h"
#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "core/defines/PlatDefine.h"
#include "framework/lua/LuaHotFix.h"
#include "platform/engine/Application.h"
#include "platform/engine/time/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Tween.h"

namespace Veyrun::Testing {

class FirstScreenTest : public LoginTest {
 protected:
  void SetUp() override {
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Desktop);
    LoginTest::SetUp();
    Account::FirstSdkCallsSeam::standIn() = {};
    // The script run is the script layer's; here it is only counted.
    VEYRUN_HOTFIX_SLOT_(&LuaHotFix::Run).Fill([this] { ++scriptRuns; });
    localStorage::setItem("QualityChecked", "true");
  }

  void TearDown() override {
    // What the screen logged, for the reader of a failure.
    if (HasFailure())
      for (const auto& line : log->Lines()) std::cerr << "log: " << line.text << "\n";
    first = nullptr;
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Desktop);
    LoginTest::TearDown();
  }

  void AddTestScreens() override {
    UsePrefab(FirstPanelUI::kPrefabPath);
    UsePrefab(FirstPanel::kQualityTestPath);
    UsePrefab(PathOf(PANEL_ID::CheckUpdatePanel));
    UsePrefab(PrivateRulePanel::kPrefabPath);
    UsePrefab(SystemGongGaoPanel::kPrefabPath);
    AddScreen(PANEL_ID::AgeTipPanel,
              ScreenBuilder({.name = "AgeTipPanel", .intPanelId = PANEL_ID::AgeTipPanel, .useDestroyTween = false}));
  }

  // A file of the update server in this build's package folder ("Orlen2/<platform>/").
  void ServePackageFile(const std::string& file, const std::string& text) {
    std::filesystem::path dir = temp / "cdn" / PlatDefine::GetPackageFolder(main->platId);
    std::filesystem::create_directories((dir / file).parent_path());
    std::ofstream(dir / file, std::ios::binary) << text;
  }

  // The first screen as the login scene holds it, with its logo; it starts on the next frame.
  FirstPanel* PlaceFirstScreen() {
    Engine::GameObject* object = Engine::GameObject::Create("FirstPanel");
    object->SetActive(false);
    Engine::GameObject* logo = Engine::GameObject::Create("objQuilo", object->transform());
    first = object->AddComponent<FirstPanel>();
    first->objQuilo = logo->AddComponent<Ui::TweenScale>();
    object->SetActive(true);
    startTime = Engine::Time::timeAsDouble();
    return first;
  }

  // Frames until the update-finished step has run and the server list has arrived.
  bool AwaitStartButtons() {
    return Await([&] { return first->updateOk && first->staticServerListPool != nullptr; });
  }

  // The update server's request paths in arrival order, and whether one ends with `suffix`.
  std::vector<std::string> CdnPaths() const {
    std::vector<std::string> paths;
    for (const auto& request : cdn->Requests()) paths.push_back(request.path);
    return paths;
  }
  bool Requested(std::string_view suffix) const {
    for (const std::string& path : CdnPaths())
      if (path.ends_with(suffix)) return true;
    return false;
  }
  // For a request the start buttons do not wait for: it may still be on its way.
  bool AwaitRequested(std::string_view suffix) const {
    return cdn->WaitFor([&] { return Requested(suffix); });
  }

  FirstPanelUI* Ui() const { return first ? first->firstPanelUI.Get() : nullptr; }
  static bool Shown(const Engine::Ref<Engine::GameObject>& object) {
    return object.Get() && object.Get()->activeInHierarchy();
  }

  FirstPanel* first = nullptr;
  double startTime = 0;
  int scriptRuns = 0;
};

}  // namespace Veyrun::Testing
