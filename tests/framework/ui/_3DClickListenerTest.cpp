/*
 * Feeds the 3D click listener one frame of touches at a time and compares the callbacks it makes,
 * written down in order as short texts, with an exact list. SetUp builds a scene camera and a
 * listener beside a running UI manager, since drags are measured at the manager's scale and
 * presses that begin over the interface are ignored. Record hooks the callbacks to the shared
 * events list, which tests clear between gestures. The last test checks CameraView's corners and
 * needs no touches.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ui/CameraView.h"
#include "framework/ui/_3DClickListener.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/Layers.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {
namespace {

using Engine::Touch;
using Engine::TouchPhase;
using Engine::Vector2;

class ClickListenerTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // blockClick is static and outlives a test, so it is reset on both sides of each one.
    _3DClickListener::blockClick = false;
    StartAssets();
    CreateManager();
    main->testTouch = true;
    Engine::GameObject* go = Engine::GameObject::Create("Scene3D");
    camera = Engine::GameObject::Create("SceneCamera", go->transform())->AddComponent<Engine::Camera>();
    listener = go->AddComponent<_3DClickListener>();
    // The mask holds engine layer 0 alone, and the click ray is 100 long.
    listener->Init(camera, 1 << 0, 100);
    Record();
    RunFrames(1);  // first frames: the manager takes its scale from the root
  }
  void TearDown() override {
    _3DClickListener::blockClick = false;
    ScreenTest::TearDown();
  }

  void Record() {
    auto v = [](Engine::Vector3 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); };
    listener->onTouchStart = [this, v](Engine::Vector3 p) { events.push_back("start " + v(p)); };
    listener->onTouchEnd = [this, v](Engine::Vector3 p) { events.push_back("end " + v(p)); };
    listener->onDragStart = [this](Engine::Vector3) { events.push_back("dragStart"); };
    listener->onDragEnd = [this, v](Engine::Vector3 p) { events.push_back("dragEnd " + v(p)); };
    listener->onDrag = [this, v](Engine::Vector3 d) { events.push_back("drag " + v(d)); };
    listener->onPress = [this](bool p) { events.push_back(p ? "press" : "release"); };
    listener->onClick = [this](Engine::GameObject* go, const Engine::RaycastHit&) {
      events.push_back("click " + go->name());
    };
    listener->onMultiTouchStart = [this] { events.push_back("multiStart"); };
    listener->onMultiTouch = [this] { events.push_back("multi"); };
    listener->onMultiTouchEnd = [this] { events.push_back("multiEnd"); };
  }

  // One frame with these touches.
  void Frame(std::vector<Touch> touches) {
    Engine::Input::SetTouches(std::move(touches));
    RunFrames(1);
  }
  static Touch Finger(int id, float x, float y, TouchPhase phase) {
    Touch t;
    t.fingerId = id;
    t.position = Vector2{x, y};
    t.phase = phase;
    return t;
  }
  // A press at the screen's centre, one move by (dx, dy), and the release there.
  void Gesture(float dx, float dy) {
    Frame({Finger(0, 640, 360, TouchPhase::Began)});
    Frame({Finger(0, 640 + dx, 360 + dy, TouchPhase::Moved)});
    Frame({Finger(0, 640 + dx, 360 + dy, TouchPhase::Ended)});
    // An empty frame, so the next gesture does not start with the ended touch still present.
    Frame({});
  }
  Engine::GameObject* Box(const char* name, int layer, float z) {
    Engine::GameObject* box = Engine::GameObject::Create(name);
    box->SetLayer(layer);
    box->transform()->SetPosition({0, 0, z});
    box->AddComponent<Engine::BoxCollider>()->size = {50, 50, 1};
    return box;
  }

  Engine::Camera* camera = nullptr;
  _3DClickListener* listener = nullptr;
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(ClickListenerTest, TheDragThresholdIsTheSquaredDistanceOverTheInterfaceScale) {
  // Squared distance over scale: at scale 1, 9 + 4 = 13 stays a press and 9 + 9 = 18 drags; at
  // scale 2, 25 / 2 = 12.5 stays and 32 / 2 = 16 drags. The limit thus lies between 13 and 16, and
  // the scale divides once, not squared: 32 / 4 would be 8.
  struct Case {
    float scale, dx, dy;
    bool drag;
  } cases[] = {{1, 3, 2, false}, {1, 3, 3, true}, {2, 4, 3, false}, {2, 4, 4, true}};
  for (const Case& c : cases) {
    // Set after SetUp's frame, in which the manager would otherwise replace it with the root's
    // scale.
    ui->uiScreenScale = c.scale;
    events.clear();
    Gesture(c.dx, c.dy);
    const std::string at = std::to_string(640 + int(c.dx)) + "," + std::to_string(360 + int(c.dy));
    if (c.drag) {
      // A held finger reports a press in each frame, hence the second one for the move. The drag
      // step is previous minus current, so moving right by 3 reports -3.
      EXPECT_EQ(events, (Events{"start 640,360", "press", "press", "dragStart",
                                "drag " + std::to_string(-int(c.dx)) + "," + std::to_string(-int(c.dy)),
                                "dragEnd " + at, "end " + at, "release"}))
          << c.scale << " " << c.dx << "," << c.dy;
    } else {
      EXPECT_EQ(events, (Events{"start 640,360", "press", "press", "end " + at, "release"}))
          << c.scale << " " << c.dx << "," << c.dy;
    }
  }
}

TEST_F(ClickListenerTest, OutAndBackIsStillADragAndEachMoveReportsPreviousMinusCurrent) {
  // Lies right under the finger, so a click would be seen. None comes: once the limit is passed
  // the gesture stays a drag, though it ends where it began.
  Box("Hero", 0, 50);
  Frame({Finger(0, 640, 360, TouchPhase::Began)});
  Frame({Finger(0, 660, 360, TouchPhase::Moved)});
  Frame({Finger(0, 640, 360, TouchPhase::Moved)});
  Frame({Finger(0, 640, 360, TouchPhase::Ended)});
  EXPECT_EQ(events, (Events{"start 640,360", "press", "press", "dragStart", "drag -20,0", "press", "drag 20,0",
                            "dragEnd 640,360", "end 640,360", "release"}));
}

TEST_F(ClickListenerTest, AReleaseClicksOnlyAColliderOnTheMaskWithinTheRay) {
  // A hit at 50, a box at 150 beyond the ray's 100, and a box at 50 on a layer outside the mask.
  // The click, where there is one, comes before the end and the release.
  struct Case {
    int layer;
    float z;
    bool click;
  } cases[] = {{0, 50, true}, {0, 150, false}, {Engine::LayerMask::NameToLayer("Water"), 50, false}};
  for (const Case& c : cases) {
    Engine::GameObject* box = Box("Hero", c.layer, c.z);
    events.clear();
    Gesture(0, 0);
    const Events click{"start 640,360", "press", "press", "click Hero", "end 640,360", "release"};
    const Events none{"start 640,360", "press", "press", "end 640,360", "release"};
    EXPECT_EQ(events, c.click ? click : none) << c.layer << " " << c.z;
    Engine::Object::DestroyImmediate(box);
  }
}

TEST_F(ClickListenerTest, APressBegunOverTheInterfaceIsIgnoredToItsEnd) {
  Box("Panel", Engine::LayerMask::NameToLayer("UI"), 20);
  // Moves well past the drag limit, 900 + 900 = 1800, and still nothing is reported, not even the
  // release: where the press began decides for the whole gesture.
  Gesture(30, 30);
  EXPECT_TRUE(events.empty());
}

TEST_F(ClickListenerTest, TheSecondFingerAloneDrivesNothing) {
  Frame({Finger(1, 640, 360, TouchPhase::Began)});
  Frame({Finger(1, 700, 360, TouchPhase::Moved)});
  Frame({Finger(1, 700, 360, TouchPhase::Ended)});
  EXPECT_TRUE(events.empty());
  // A finger id that is not down yields a touch with fingerId -1. The lookup goes by id and not by
  // place in the list: finger 7 is second in the next one.
  EXPECT_EQ(_3DClickListener::GetTouch(7).fingerId, -1);
  Engine::Input::SetTouches({Finger(3, 1, 2, TouchPhase::Moved), Finger(7, 5, 6, TouchPhase::Moved)});
  EXPECT_EQ(_3DClickListener::GetTouch(7).position, (Vector2{5, 6}));
  // The interface check asks for finger 0 too: a touch of another finger is over nothing.
  Box("Panel", Engine::LayerMask::NameToLayer("UI"), 20);
  Engine::Input::SetTouches({Finger(1, 640, 360, TouchPhase::Stationary)});
  EXPECT_FALSE(ui->CheckOverUI());
  Engine::Input::SetTouches({Finger(1, 0, 0, TouchPhase::Stationary), Finger(0, 640, 360, TouchPhase::Stationary)});
  EXPECT_TRUE(ui->CheckOverUI());
}

TEST_F(ClickListenerTest, TwoFingerModeRunsUntilNoFingerIsLeftAndSwallowsTheGesturesEnd) {
  listener->mutiTouch = true;
  Frame({Finger(0, 640, 360, TouchPhase::Began)});
  Frame({Finger(0, 640, 360, TouchPhase::Stationary), Finger(1, 700, 360, TouchPhase::Began)});
  // Finger 0 lifts while finger 1 stays, which keeps the mode going. Its end and release are
  // swallowed: after multiStart only multi follows, then one multiEnd when no touch is left.
  Frame({Finger(0, 640, 360, TouchPhase::Ended), Finger(1, 700, 360, TouchPhase::Moved)});
  Frame({Finger(1, 700, 360, TouchPhase::Ended)});
  Frame({});
  Frame({});
  EXPECT_EQ(events, (Events{"start 640,360", "press", "multiStart", "multi", "multi", "multi", "multiEnd"}));
  // The next press starts afresh.
  events.clear();
  Gesture(0, 0);
  EXPECT_EQ(events, (Events{"start 640,360", "press", "press", "end 640,360", "release"}));
  // Without the mode two fingers are only finger 0.
  listener->mutiTouch = false;
  events.clear();
  Frame({Finger(0, 640, 360, TouchPhase::Began), Finger(1, 700, 360, TouchPhase::Began)});
  EXPECT_EQ(events, (Events{"start 640,360", "press"}));
}

TEST_F(ClickListenerTest, ABlockFreezesAGestureThatResumesAfter) {
  Frame({Finger(0, 640, 360, TouchPhase::Began)});
  // The blocked frames are not seen at all, not even the Ended one, so the gesture is still open
  // with its last position at 640. The first move let through, to 700, therefore reports 640 - 700
  // = -60.
  _3DClickListener::blockClick = true;
  Frame({Finger(0, 700, 360, TouchPhase::Moved)});
  Frame({Finger(0, 700, 360, TouchPhase::Ended)});
  EXPECT_EQ(events, (Events{"start 640,360", "press"}));
  _3DClickListener::blockClick = false;
  assets->loadingBlockCount = 1;
  Frame({Finger(0, 700, 360, TouchPhase::Moved)});
  EXPECT_EQ(events.size(), 2u);
  assets->loadingBlockCount = 0;
  Frame({Finger(0, 700, 360, TouchPhase::Moved)});
  Frame({Finger(0, 700, 360, TouchPhase::Ended)});
  EXPECT_EQ(events, (Events{"start 640,360", "press", "press", "dragStart", "drag -60,0", "dragEnd 700,360",
                            "end 700,360", "release"}));
}

TEST_F(ClickListenerTest, AScaleNotAboveZeroCountsAsOneLoggedOnce) {
  ui->uiScreenScale = 0;
  // At scale 1 the first gesture gives 18 and drags, the second 13 and does not, hence one
  // dragStart. Both meet the zero scale, but the message is logged once.
  Gesture(3, 3);
  Gesture(3, 2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "dragStart"), 1);
  EXPECT_EQ(log->Count("drags are measured at scale 1"), 1u);
}

TEST_F(ClickListenerTest, OnTheDesktopTheLeftButtonIsTheFinger) {
  main->testTouch = false;
  Box("Hero", 0, 50);
  Engine::Input::SetMousePosition({640, 360, 0});
  Engine::Input::PressKey(Engine::KeyCode::Mouse0);
  // The two held frames give the start and one press each; letting go adds click, end and release,
  // and the spare frame adds nothing more.
  RunFrames(2);
  Engine::Input::ReleaseKey(Engine::KeyCode::Mouse0);
  RunFrames(2);
  EXPECT_EQ(events, (Events{"start 640,360", "press", "press", "click Hero", "end 640,360", "release"}));
}

TEST_F(ClickListenerTest, APauseResetsTheInputAxes) {
  // The count is compared with its earlier value, so previous resets do not matter. The three
  // calls together add two.
  const int before = Engine::Input::inputAxesResetCount();
  listener->Pause();
  listener->OnApplicationPause(false);
  listener->OnApplicationPause(true);
  EXPECT_EQ(Engine::Input::inputAxesResetCount(), before + 2);
}

TEST_F(ClickListenerTest, CameraCornersAtADistance) {
  camera->fieldOfView = 90;
  camera->SetAspect(2);
  auto* view = camera->gameObject()->AddComponent<CameraView>();
  view->theCamera = camera;
  // With a 90 degree field of view and aspect 2, the view at distance 10 reaches 10 up and 20
  // sideways from its centre. Each corner is then pushed out by 50 along x and z but not y: the
  // upper left goes from (-20, 10, 10) to (-70, 10, 60), the lower left from (-20, -10, 10) to
  // (-70, -10, -40).
  view->GetCorners(10);
  auto near = [](Engine::Vector3 a, Engine::Vector3 b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f && std::abs(a.z - b.z) < 1e-3f;
  };
  EXPECT_TRUE(near(view->corners[0], {-70, 10, 60}));
  EXPECT_TRUE(near(view->corners[1], {70, 10, 60}));
  EXPECT_TRUE(near(view->corners[2], {-70, -10, -40}));
  EXPECT_TRUE(near(view->corners[3], {70, -10, -40}));
  // Turned to face +x, the width runs along -z.
  camera->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
  view->GetCorners(10);
  // The 50 is added along the world axes and does not turn with the camera: the upper left lies at
  // (10, 10, 20) and moves to (-40, 10, 70).
  EXPECT_TRUE(near(view->corners[0], {10 - 50, 10, 20 + 50})) << view->corners[0].x << " " << view->corners[0].z;
}

}  // namespace
}  // namespace Veyrun::Testing
