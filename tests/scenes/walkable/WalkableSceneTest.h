#pragma once
// The small walkable map's scene on a fixed 720 × 1280 screen, for the tests of its touches and
// reach: a scene object with its click listener, the camera's parent with a camera looking down,
// a floor collider, and a 100 × 60 map of free 32 × 24 cells (3200 wide, 1440 deep). Walk goals
// are recorded through the walk request's slot, NormalJoyStickShow through a listener.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/TestListeners.h"
#include "framework/ui/_3DClickListener.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "scenes/walkable/Normal3DScene.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {

class WalkableSceneTest : public ScreenTest {
 public:
  static constexpr const char* kMap = "trial/wide";

  void SetUp() override {
    ScreenTest::SetUp();
    Engine::Screen::SetResolution(720, 1280, false);
    AddAsset("MapData/trial/wide.txt", Assets::AssetKind::Text,
             "100#60\r\n32#24\r\n" + std::string(6000, '0') + "\r\n\r\n\r\n\r\n");
    StartAssets(false);
    CreateManager();
    RunFrames(1);
    events.Listen(GameEventTypeDefine::NormalJoyStickShow, [this](const Payload& p) {
      const bool* show = p.As<bool>();
      joystick.push_back(show && *show);
    });
    HotFix::MethodSlot<&Normal3DScene::OnTanSuoMapMove>().Fill([this](Normal3DScene*, Engine::Vector3 goal) {
      goals.push_back(goal);
      return true;
    });
  }

  void TearDown() override {
    Engine::Input::SetTouches({});
    events.Clear();
    HotFix::Registry::Instance().ClearAll();
    ScreenTest::TearDown();
  }

  // The scene object with a `Scene`, after its first frame; no map yet.
  template <class Scene>
  Scene* BuildScene() {
    Engine::GameObject* root = Engine::GameObject::Create("NormalScene");
    root->SetActive(false);
    auto* listener = root->AddComponent<_3DClickListener>();
    Engine::GameObject* offset = Engine::GameObject::Create("CameraOffset", root->transform());
    Engine::GameObject* lens = Engine::GameObject::Create("OverlayCamera", offset->transform());
    lens->transform()->SetLocalRotation(Engine::Quaternion::Euler(90, 0, 0));
    auto* camera = lens->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    Engine::GameObject* floor = Engine::GameObject::Create("Floor", root->transform());
    floor->transform()->SetLocalPosition({0, -10, 0});
    floor->AddComponent<Engine::BoxCollider>()->size = {100000, 1, 100000};
    auto* scene = root->AddComponent<Scene>();
    scene->overlayCamera = camera;
    scene->cameraOffsetTrans = offset->transform();
    scene->_3DClickListener = listener;
    root->SetActive(true);
    RunFrames(1);
    return scene;
  }

  // The map built in the scene (the loader completes at once), the avatar's start at (1600, 900).
  static bool LoadMap(Normal3DScene* scene, bool reset = true) {
    bool built = false;
    scene->InitMap({3200, 1440}, {1600, 900}, kMap, reset, [&built](bool ok) { built = ok; });
    return built;
  }

  static Engine::Vector3 CameraAt(const Normal3DScene& scene) {
    return scene.overlayCamera->transform()->localPosition();
  }

  std::vector<Engine::Vector3> goals;
  std::vector<bool> joystick;
  TestListeners events;
};

}  // namespace Veyrun::Testing
