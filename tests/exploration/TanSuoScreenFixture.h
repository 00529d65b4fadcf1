#pragma once
// The exploration main screen over a test package with the models of a login and scene 6 as a
// bare holder (its own start, the map load, switched off). A test adds its assets and screens
// in AddAssets, before the package is written.

#include <memory>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "core/services/IModelFactory.h"
#include "exploration/ExplorationScreens.h"
#include "exploration/TanSuoSceneHolder.h"
#include "exploration/ui/TanSuoPanel2.h"
#include "exploration/world/TanSuo3DScene.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"

namespace Veyrun::Testing {

class TanSuoScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    tables = std::make_unique<StaticDataPool>();
    VEYRUN_HOTFIX_FILL(&TanSuo3DScene::Start, [](TanSuo3DScene*) {});
    ExplorationScreens::InstallTanSuoPanel(screens);
    UsePrefab(PathOf(PANEL_ID::TanSuoPanel2));
    AddPrefab(SceneIds::GetSceneString(Scenes::TanSuo3DScene), TanSuoSceneHolderDescription());
    AddAssets();
    AddPublicPanels();
    StartAssets(asyncLoads);
    CreateManager();
    CreateSceneManager();
  }
  void TearDown() override {
    VEYRUN_HOTFIX_FILL(&TanSuo3DScene::Start, nullptr);
    screens.End();
    tables.reset();
    ModelFactorySeam::Set(nullptr);
    ScreenTest::TearDown();
    modelLayer.End();
  }
  virtual void AddAssets() {}

  ModelSet& Models() { return *DataPool::instance->models; }

  // The screen, open, with its scene bound; null (the test failed) otherwise.
  TanSuoPanel2* OpenExploration() {
    exploration = Open(PANEL_ID::TanSuoPanel2);
    auto* panel = exploration ? exploration.get()->GetComponent<TanSuoPanel2>() : nullptr;
    EXPECT_NE(panel, nullptr);
    if (panel) {
      EXPECT_TRUE(RunUntil([panel] { return panel->tansuoMap.Get() != nullptr; }));
    }
    return panel;
  }

  bool asyncLoads = true;
  InstallScope modelLayer;
  InstallScope screens;
  std::unique_ptr<StaticDataPool> tables;
  UiObject exploration;
};

}  // namespace Veyrun::Testing
