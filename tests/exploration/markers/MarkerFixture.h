#pragma once
// The exploration main screen with the real marker templates (both load modes), scene 6's
// overlay camera made orthographic so that one world unit is one screen pixel around the
// screen's centre, a fog that the test opens and closes, and bare cells with marker anchors.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "exploration/ExplorationScreens.h"
#include "exploration/TanSuoScreenFixture.h"
#include "exploration/TestListeners.h"
#include "exploration/ui/markers/TanSuoGuideCell.h"
#include "exploration/ui/markers/TanSuoTaskState.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "exploration/world/fog/TanSuo3DFogController.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun::Testing {

class MarkerTestFog : public TanSuo3DFogController {
 public:
  bool open = true;
  bool GetNodeOpen(AStarSpace::Node) override { return open; }
};

class MarkerTest : public TanSuoScreenTest {
 protected:
  void AddAssets() override {
    ExplorationScreens::InstallTanSuoMarkers(markerScreens);
    UsePrefab(TanSuoTaskState::kPrefabPath);
    UsePrefab(TanSuoGuideCell::kPrefabPath);
    AddMarkerAssets();
  }
  virtual void AddMarkerAssets() {}
  void TearDown() override {
    listeners.Clear();
    TanSuoScreenTest::TearDown();
    markerScreens.End();
    HotFix::Registry::Instance().ClearAll();
  }

  // The screen open with its scene, the camera and the fog set; false (failed) otherwise.
  bool OpenWorld() {
    panel = OpenExploration();
    if (!panel || !panel->tansuoMap) return false;
    scene = panel->tansuoMap.Get();
    Engine::Camera* camera = scene->overlayCamera.Get();
    camera->orthographic = true;
    camera->orthographicSize = static_cast<float>(Engine::Screen::height()) / 2;
    camera->transform()->SetPosition({0, 0, 0});
    camera->transform()->SetRotation(Engine::Quaternion::identity());
    fog = Engine::GameObject::Create("fog")->AddComponent<MarkerTestFog>();
    scene->fog = fog;
    UIManager::Instance()->uiScreenScale = 2;
    return true;
  }

  // A cell of `Kind` on the map with its marker anchor at the world point `at`.
  template <class Kind = TanSuo3DBaseCell>
  Kind* MakeCell(Engine::Vector3 at, const std::string& name = "cell") {
    auto* cell = Engine::GameObject::Create(name)->AddComponent<Kind>();
    cell->tansuoMap = scene;
    cell->tsTaskState = Engine::GameObject::Create("tsTaskState", cell->transform())->transform();
    cell->tsTaskState->SetPosition(at);
    return cell;
  }

  // The marker a cell asked for, once it has arrived; null (failed) otherwise.
  TanSuoTaskState* MarkerOf(TanSuo3DBaseCell* cell, int32_t state, int32_t subtype, int32_t level) {
    cell->ChangeTaskState(state, subtype, level, -1);
    EXPECT_TRUE(RunUntil([cell] { return cell->tansuoTaskState.Get() != nullptr; })) << "the marker never arrived";
    return cell->tansuoTaskState.Get();
  }

  InstallScope markerScreens;
  TestListeners listeners;
  TanSuoPanel2* panel = nullptr;
  Engine::Ref<TanSuo3DScene> scene;
  MarkerTestFog* fog = nullptr;
};

}  // namespace Veyrun::Testing
