// Touches on the small walkable map, scripted through the scene's click listener on a fixed
// 720 × 1280 screen: pan or joystick by where a touch starts, the fling after a pan, the camera
// limits of a narrow map, and what a tap walks to.

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "core/GameMain.h"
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
#include "scenes/walkable/Normal3DBaseCell.h"
#include "scenes/walkable/Normal3DScene.h"
#include "scenes/walkable/WalkableSceneTest.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;
using Engine::Vector3;

class TouchScene : public Normal3DScene {};

class Normal3DSceneTouchTest : public WalkableSceneTest {
 public:
  void SetUp() override {
    WalkableSceneTest::SetUp();
    main->testTouch = true;
    scene = BuildScene<TouchScene>();
    ASSERT_TRUE(LoadMap(scene.Get()));
    scene->SetCameraPos({1600, 0, 900});
    RunFrames(1);
  }

  // A tagged box on the floor under the screen point.
  GameObject* BoxUnder(Vector3 screen, const std::string& tag, Engine::Transform* parent = nullptr) {
    const Engine::Ray ray = scene->overlayCamera->ScreenPointToRay(screen);
    const Vector3 at = ray.GetPoint((ray.origin.y - 0) / -ray.direction.y);
    GameObject* go = GameObject::Create("box", parent ? parent : scene->transform());
    go->transform()->SetPosition(at);
    go->SetTag(tag);
    go->AddComponent<Engine::BoxCollider>()->size = {60, 10, 60};
    return go;
  }

  static Engine::Touch Finger(Vector3 at, Engine::TouchPhase phase) {
    Engine::Touch t;
    t.fingerId = 0;
    t.position = {at.x, at.y};
    t.phase = phase;
    return t;
  }
  void Press(Vector3 at) {
    Engine::Input::SetTouches({Finger(at, Engine::TouchPhase::Began)});
    RunFrames(1);
  }
  void MoveTo(Vector3 at) {
    Engine::Input::SetTouches({Finger(at, Engine::TouchPhase::Moved)});
    RunFrames(1);
  }
  void Release(Vector3 at) {
    Engine::Input::SetTouches({Finger(at, Engine::TouchPhase::Ended)});
    RunFrames(1);
    Engine::Input::SetTouches({});
    RunFrames(1);
  }

  Vector3 CameraAt() const { return WalkableSceneTest::CameraAt(*scene); }

  Engine::Ref<TouchScene> scene;
};

TEST_F(Normal3DSceneTouchTest, WhereATouchStartsDecidesBetweenPanAndJoystick) {
  BoxUnder({200, 300, 0}, "TanSuo");
  struct Case {
    const char* what;
    Vector3 start;
    bool joystickAtPress;  // raised with the press
    bool joystickAtDrag;   // raised once it moves
    bool pans;
  } cases[] = {
      {"upper half", {360, 900, 0}, false, false, true},
      {"lower half, empty floor", {360, 300, 0}, true, true, false},
      {"lower half, a tagged object", {200, 300, 0}, false, true, false},
  };
  for (const Case& c : cases) {
    joystick.clear();
    scene->SetCameraPos({1600, 0, 900});
    const Vector3 before = CameraAt();
    Press(c.start);
    EXPECT_EQ(!joystick.empty() && joystick.back(), c.joystickAtPress) << c.what;
    EXPECT_EQ(scene->joystickShowed, c.joystickAtPress) << c.what;
    MoveTo(c.start + Vector3(-60, 0, 0));
    MoveTo(c.start + Vector3(-120, 0, 0));
    EXPECT_EQ(scene->joystickShowed, c.joystickAtDrag) << c.what;
    EXPECT_EQ(CameraAt().x != before.x, c.pans) << c.what;
    Release(c.start + Vector3(-120, 0, 0));
    EXPECT_FALSE(scene->joystickShowed) << c.what;
    if (c.joystickAtDrag) {
      EXPECT_EQ(joystick.back(), false) << c.what << ": hidden at the touch end";
    }
    if (c.pans) {
      EXPECT_TRUE(joystick.empty()) << c.what << ": never joystick mode";
    }
  }
  EXPECT_TRUE(goals.empty());
}

TEST_F(Normal3DSceneTouchTest, AFlingStartsAtTheLastDragStepScaledAndFadesBy213) {
  const float s = scene->uiScreenScale;
  ASSERT_GT(s, 0);
  // The last drag step before the release: 20 pixels to the left, in floor units 20 / s.
  Engine::Input::SetTouches({Finger({400, 900, 0}, Engine::TouchPhase::Moved)});
  scene->OnTouchStart({420, 900, 0});
  scene->OnDrag({20, 0, 0});
  Engine::Input::SetTouches({Finger({380, 900, 0}, Engine::TouchPhase::Moved)});
  scene->OnDragEnd({380, 900, 0});
  std::vector<float> steps;
  float last = CameraAt().x;
  for (int i = 0; i < 20; ++i) {
    RunFrames(1);
    steps.push_back(CameraAt().x - last);
    last = CameraAt().x;
  }
  // 20 / s × 3.2, divided by 2.13 before the first step moves.
  EXPECT_NEAR(steps[0], 20 / s * 3.2f / 2.13f, 1e-2);
  size_t moving = 0;
  while (moving < steps.size() && std::fabs(steps[moving]) > 1e-6f) ++moving;
  // The camera stands near x 1600, where a float resolves about 1e-4: the last steps read coarser.
  for (size_t i = 1; i < moving; ++i)
    EXPECT_NEAR(steps[i] / steps[i - 1], 1 / 2.13f, steps[i] > 0.1f ? 1e-3 : 2e-2) << i;
  // The speeds 70.4 / 2.13^k (s = 1 / 1.1 on this screen) fall to 0.0081 at k = 12, the first
  // at most 0.01: that step still moves, none after it.
  EXPECT_NEAR(s, 1 / 1.1f, 1e-4);
  EXPECT_EQ(moving, 12u);
  EXPECT_NEAR(steps[11], 0.00807f, 1e-4);
}

TEST_F(Normal3DSceneTouchTest, OnAMapNarrowerThanTheViewTheCameraStaysAtItsUpperBound) {
  bool built = false;
  scene->InitMap({200, 1440}, {100, 900}, kMap, false, [&built](bool ok) { built = ok; });
  ASSERT_TRUE(built);
  // The view is 1.1 × 720 = 792 wide: half of it, 396, is the lower bound; 200 − 396 the upper.
  EXPECT_FLOAT_EQ(scene->cameraField.x, 396);
  const float expected = scene->realSize.x - scene->cameraField.x;
  EXPECT_FLOAT_EQ(expected, -196);
  for (float x : {-1000.0f, 0.0f, 100.0f, 5000.0f}) {
    scene->SetCameraPos({x, 0, 900});
    EXPECT_FLOAT_EQ(CameraAt().x, expected) << x;
  }
  Press({360, 900, 0});
  MoveTo({200, 900, 0});
  MoveTo({100, 900, 0});
  EXPECT_FLOAT_EQ(CameraAt().x, expected);
  Release({100, 900, 0});
}

TEST_F(Normal3DSceneTouchTest, ATapWalksToTheChosenCellOrThePointAndUntaggedObjectsDoNothing) {
  GameObject* plain = BoxUnder({100, 500, 0}, "Untagged");
  GameObject* loose = BoxUnder({300, 500, 0}, "normalBlocker");
  GameObject* cellObject = GameObject::Create("cell", scene->transform());
  cellObject->transform()->SetLocalPosition({1700, 0, 900});
  auto* cell = cellObject->AddComponent<Normal3DBaseCell>();
  cell->Create(scene->astar, scene.Get());
  GameObject* cellBody = GameObject::Create("body", cellObject->transform());
  cellBody->SetTag("TanSuo");
  GameObject* avatarObject = GameObject::Create("avatar", scene->transform());
  auto* avatar = avatarObject->AddComponent<Normal3DBaseCell>();
  GameObject* avatarBody = GameObject::Create("body", avatarObject->transform());
  avatarBody->SetTag("TanSuo");
  scene->mainCharactor = avatar;

  Engine::RaycastHit hit;
  hit.point = {1234, 0, 567};
  scene->OnClick(plain, hit);
  EXPECT_TRUE(goals.empty()) << "an untagged object";
  scene->OnClick(loose, hit);
  scene->OnClick(avatarBody, hit);
  ASSERT_EQ(goals.size(), 2u);
  EXPECT_EQ(goals[0], hit.point) << "a tagged object of no cell";
  EXPECT_EQ(goals[1], hit.point) << "the avatar";
  scene->OnClick(cellBody, hit);
  ASSERT_EQ(goals.size(), 3u);
  EXPECT_EQ(goals[2], cell->GetTargetPos()) << "a cell off row 0 is walked to at its approach";
  EXPECT_EQ(scene->nowClickedCell.Get(), cell);

  scene->joystickShowed = true;
  scene->OnClick(cellBody, hit);
  EXPECT_EQ(goals.size(), 3u) << "no taps in joystick mode";
}

}  // namespace
}  // namespace Veyrun::Testing
