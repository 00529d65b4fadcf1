#pragma once
// Screens as the player runs them: every layer installed, and the asset manager over the packages
// this build ships (their desktop simulation), initialised.

#include <optional>

#include <gtest/gtest.h>

#include "base/InstallScope.h"
#include "base/Settings.h"
#include "player/PlayerSetup.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {

class ShippedScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    layers = PlayerHost::InstallLayers();
    PlayerHost::UseShippedPackages(Settings::Current());
    YooAssetManager::SceneSettings settings;
    settings.PlayMode = EPlayMode::EditorSimulateMode;
    assets = Engine::GameObject::Create("YooAsset")->AddComponent<YooAssetManager>(settings);
    std::optional<bool> status;
    assets->Init([&](bool ok) { status = ok; });
    ASSERT_TRUE(RunUntil([&] { return status.has_value(); }));
    ASSERT_EQ(status, std::optional<bool>(true));
  }
  void TearDown() override {
    ScreenTest::TearDown();
    layers.End();
  }

  InstallScope layers;
};

}  // namespace Veyrun::Testing
