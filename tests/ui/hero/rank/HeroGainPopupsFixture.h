#pragma once
// The two gain popups (1007, 4003) from the hero screens' install, over a screen test with
// synchronous loads, the power effect's prefab and a recorded sound channel.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "support/screens/ScreenFixture.h"
#include "ui/hero/HeroScreens.h"
#include "ui/hero/rank/HeroShuXingUpPanel.h"
#include "ui/hero/rank/HeroZhanLiUpPanel.h"

namespace Veyrun::Testing {

class HeroGainPopupsTest : public ScreenTest {
 protected:
  using Play = Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t);

  void SetUp() override {
    ScreenTest::SetUp();
    HeroScreens::Install(screens);
    UsePrefab(PathOf(PANEL_ID::HeroShuXingUpPanel));
    UsePrefab(PathOf(PANEL_ID::HeroZhanLiUpPanel));
    AddPrefab(HeroZhanLiUpPanel::kEffect, Prefab::Node("Fx_zhanli"));
    HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Fill(
        [this](AudioManager*, const std::string& name, int32_t channel) -> Engine::AudioSource* {
          sounds.push_back(name + "@" + std::to_string(channel));
          return nullptr;
        });
    Engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    StartAssets(false);
    CreateManager();
  }
  void TearDown() override {
    HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Clear();
    ScreenTest::TearDown();
    screens.End();
  }

  // The popup as its callers open it: CreateAsync, then `configure` in the completion callback.
  template <class P>
  P* OpenPopup(int32_t panelId, std::function<void(P&)> configure) {
    P* popup = nullptr;
    ui->CreateAsync(panelId, [&popup, configure](Engine::GameObject* go) {
      popup = go ? go->GetComponent<P>() : nullptr;
      if (popup && configure) configure(*popup);
    });
    EXPECT_TRUE(RunUntil([&popup] { return popup != nullptr; }, 60)) << "popup " << panelId << " did not open";
    return popup;
  }
  bool IsOpen(int32_t panelId) const { return ui->GetPanelByIntId(panelId) != nullptr; }

  // Real time moved on to a whole second, so the clocks of a Create made now add up exactly.
  static void AlignRealTime() {
    for (int i = 0; i < 4; ++i) {
      const double now = Engine::Time::realtimeSinceStartupAsDouble();
      if (now == std::floor(now)) return;
      Engine::Player::AdvanceRealTime(std::ceil(now) - now);
    }
    ADD_FAILURE() << "real time could not be set to a whole second";
  }

  InstallScope screens;
  std::vector<std::string> sounds;
};

}  // namespace Veyrun::Testing
