#pragma once
// Screens over what the player ships: its installs and its packages (its desktop simulation),
// the sample world's tables read as the loading screen reads them and the stand-in's role's
// records, a panel manager and the 3D scene manager.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/InstallScope.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "logicserver/SampleWorldRole.h"
#include "platform/engine/objects/GameObject.h"
#include "player/PlayerSetup.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"

namespace Veyrun::Testing {

class ShippedWorldTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    layers = PlayerHost::InstallLayers();
    // The models of the installed layer.
    DataPool::instance->Init();
    PlayerHost::UseShippedPackages(Settings::Current());
    YooAssetManager::SceneSettings settings;
    settings.PlayMode = EPlayMode::EditorSimulateMode;
    assets = Engine::GameObject::Create("YooAsset")->AddComponent<YooAssetManager>(settings);
    std::optional<bool> status;
    assets->Init([&](bool ok) { status = ok; });
    ASSERT_TRUE(RunUntil([&] { return status.has_value(); }));
    ASSERT_EQ(status, std::optional<bool>(true));
    // Every table of the loads, read as the loading screen's worker reads them (here in turn).
    store = std::make_unique<StaticDataPool>();
    std::vector<std::string> urls;
    std::vector<TableTarget> targets;
    store->CreateData(urls, targets);
    for (size_t i = 0; i < urls.size(); ++i) {
      const Assets::Asset* asset = assets->Load(urls[i], Assets::AssetKind::Text);
      const auto* text = asset ? asset->As<Assets::TextAsset>() : nullptr;
      if (text)
        store->LoadedAsset(text->text, targets[i]);
      else
        store->AssetMissing(targets[i]);
    }
    store->PublishLoad();
    // The role's records; the login answer itself would move on to the loading scene.
    for (const std::string message : SampleWorld::kLoginMessages)
      if (!message.starts_with(R"({"pd":1000,)")) Respond(message);
    RunFrames(1);
    CreateManager();
    CreateSceneManager();
    RunFrames(1);
  }
  void TearDown() override {
    ScreenTest::TearDown();
    store.reset();
    layers.End();
  }

  InstallScope layers;
  std::unique_ptr<StaticDataPool> store;
};

}  // namespace Veyrun::Testing
