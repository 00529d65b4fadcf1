// The camera fit: a scene camera placed between its short and long framings by where the
// screen's aspect ratio lies between the two reference screens, worked by hand per case.

#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/VirtualCamera.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "scenes/render/Adapt3DCamera.h"
#include "support/EngineFixture.h"
#include "ui/common/tweens/ClipTweens.h"

namespace Veyrun {
namespace {

using Engine::GameObject;

class Adapt3DCameraTest : public Testing::EngineTest {
 protected:
  // Short reference 720 × 1280 (0.5625), long 720 × 1560 (about 0.4615).
  static void Frame(Adapt3DCamera& fit) {
    fit.shotInfo = {{720, 1280}, {0, 10, -20}, {30, 350, 0}, 40};
    fit.longInfo = {{720, 1560}, {0, 20, -40}, {50, 10, 0}, 60};
  }
  // A camera object whose fit wakes on a screen of width × height.
  static GameObject* Fitted(int width, int height, bool virtualOne = false) {
    Engine::Screen::SetResolution(width, height, true);
    GameObject* go = GameObject::Create("Camera");
    go->SetActive(false);
    go->AddComponent<Engine::Camera>()->fieldOfView = 1;
    if (virtualOne) go->AddComponent<Engine::VirtualCamera>();
    go->AddComponent<TweenCameraView>()->to = 1;
    Frame(*go->AddComponent<Adapt3DCamera>());
    go->SetActive(true);
    return go;
  }
};

TEST_F(Adapt3DCameraTest, TheScreenPlacesTheCameraBetweenTheFramings) {
  struct Case {
    const char* what;
    int width, height;
    float t;
  };
  const Case cases[] = {
      {"the short reference", 720, 1280, 0},
      {"wider than the short one", 1080, 1440, 0},
      {"longer than the long one", 720, 1800, 1},
      // 0.5625 - 720/1420 = 0.05546; over 0.5625 - 0.46154 = 0.10096: t = 0.5493.
      {"between", 720, 1420, 0.5493f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* go = Fitted(c.width, c.height);
    const Engine::Vector3 at = go->transform()->localPosition();
    EXPECT_NEAR(at.y, 10 + 10 * c.t, 1e-3);
    EXPECT_NEAR(at.z, -20 - 20 * c.t, 1e-3);
    EXPECT_NEAR(go->GetComponent<Engine::Camera>()->fieldOfView, 40 + 20 * c.t, 1e-3);
    EXPECT_NEAR(go->GetComponent<TweenCameraView>()->to, 40 + 20 * c.t, 1e-3) << "the tween ends on the fit";
    Engine::Object::Destroy(go);
  }
}

TEST_F(Adapt3DCameraTest, AnglesAreBlendedAsNumbers) {
  // t = 0.5493 (worked above): y from 350 to 10 as numbers gives 350 - 340t = 163.2, x 41.0; the
  // short way round through 0 would give y about 1.
  GameObject* go = Fitted(720, 1420);
  const float t = 0.5493f;
  const Engine::Quaternion expected = Engine::Quaternion::Euler(30 + 20 * t, 350 - 340 * t, 0);
  const Engine::Quaternion got = go->transform()->localRotation();
  const float dot = got.x * expected.x + got.y * expected.y + got.z * expected.z + got.w * expected.w;
  EXPECT_NEAR(std::fabs(dot), 1, 1e-4);
}

TEST_F(Adapt3DCameraTest, ReferencesOfOneAspectLeaveTheCameraAsItIs) {
  Engine::Screen::SetResolution(720, 1500, true);
  GameObject* go = GameObject::Create("Camera");
  go->SetActive(false);
  go->transform()->SetLocalPosition({1, 2, 3});
  go->AddComponent<Engine::Camera>()->fieldOfView = 33;
  auto* fit = go->AddComponent<Adapt3DCamera>();
  Frame(*fit);
  fit->longInfo.screenSize = {360, 640};
  go->SetActive(true);
  EXPECT_FLOAT_EQ(go->transform()->localPosition().z, 3);
  EXPECT_FLOAT_EQ(go->GetComponent<Engine::Camera>()->fieldOfView, 33);
}

TEST_F(Adapt3DCameraTest, AVirtualCameraGetsThePoseAndItsLens) {
  GameObject* go = Fitted(720, 1800, true);
  EXPECT_FLOAT_EQ(go->GetComponent<Engine::VirtualCamera>()->fieldOfView, 60);
  EXPECT_FLOAT_EQ(go->transform()->localPosition().z, -40);
}

}  // namespace
}  // namespace Veyrun
