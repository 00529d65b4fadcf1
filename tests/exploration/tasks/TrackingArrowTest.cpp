// The edge arrow toward the tracked cell on the exploration screen: its turn on and beside the
// axes, and the accepted-task effect once per new tracking cell, shown or not.

#include <gtest/gtest.h>

#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/tasks/TaskListFixture.h"
#include "exploration/ui/dialog/TanSuoTaskStartPanel.h"
#include "exploration/ui/tasks/TanSuoTaskTrackingComponent2.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/TanSuo3DTrackingComponent.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun::Testing {
namespace {

using A = TanSuoTaskTrackingComponent2;

// Angles run from -90 up to just 270, with the jump at straight down; the zero vector also gives
// -90. The 0.01 tolerance must exceed the turn made by e: 0.0001 to the side of an axis is about
// 0.0057 degrees, so the neighbours still match the axis value.
TEST(TrackingArrowAngleTest, OnTheAxesTheArrowTurnsAsJustBesideThem) {
  struct Case {
    float x, y, angle;
  };
  constexpr float e = 1e-4f;
  const std::vector<Case> cases = {
      {1, 0, 0},      {1, e, 0},       {1, -e, 0},       {-1, 0, 180},     {-1, e, 180},
      {-1, -e, 180},  {0, 1, 90},      {e, 1, 90},       {-e, 1, 90},      {0, -1, -90},
      {e, -1, -90},   {0, 0, -90},     {1, 1, 45},       {-1, 1, 135},     {-1, -1, 225},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    EXPECT_NEAR(A::Angle(c.x, c.y), c.angle, 0.01f);
  }
  // Just left of straight down turns to 270, the same direction as -90.
  EXPECT_NEAR(A::Angle(-e, -1), 270, 0.01f);
}

// Opens the screen with a tracking pointer on the avatar and imitates the banner's opening event.
// The raw scene and arrow pointers are filled by OpenArrow, so each test calls it first.
class TrackingArrowTest : public TaskListTest {
 protected:
  // The PlayAnim hook captures a counter local to the test body, which is gone by now, so it is
  // cleared before anything else. The banner object exists just in tests that called BannerOpens.
  void TearDown() override {
    VEYRUN_HOTFIX_FILL(&A::PlayAnim, nullptr);
    if (Engine::GameObject* go = startPanel.Get()) Engine::Object::DestroyImmediate(go);
    TaskListTest::TearDown();
  }
  // The screen with the avatar's tracking pointer in place.
  A* OpenArrow() {
    TanSuoPanel2* screen = OpenExploration();
    if (!screen) return nullptr;
    scene = screen->tansuoMap.Get();
    Engine::GameObject* pointer = Engine::GameObject::Create("trackingComponent", scene->mainCharactor->transform());
    auto* tracking = pointer->AddComponent<TanSuo3DTrackingComponent>();
    // The pointer's own transform serves as the arrow anchor, which a test can later move to place
    // the avatar on or off the screen.
    tracking->arrowTrans = pointer->transform();
    scene->mainCharactor->trackingComponent = tracking;
    arrow = screen->trackingComponent.Get();
    EXPECT_NE(arrow, nullptr);
    RunFrames(1);
    return arrow;
  }
  // Creates the banner object once and reuses it, so repeated calls announce the same panel. The
  // payload is built from a BasePanel reference, the same type as the empty one sent by the effect
  // test.
  void BannerOpens() {
    if (!startPanel) startPanel = Engine::GameObject::Create("TanSuoTaskStartPanel");
    BasePanel* banner = startPanel->GetComponent<TanSuoTaskStartPanel>();
    if (!banner) banner = startPanel->AddComponent<TanSuoTaskStartPanel>();
    EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(banner)));
  }

  TanSuo3DScene* scene = nullptr;
  A* arrow = nullptr;
  Engine::Ref<Engine::GameObject> startPanel;
};

TEST_F(TrackingArrowTest, WithoutATrackingCellTheArrowHides) {
  OpenArrow();
  // Switched on by hand first, so the check proves that the frame turned it off rather than that
  // it began hidden.
  arrow->objArraw->SetActive(true);
  RunFrames(1);
  EXPECT_FALSE(arrow->objArraw->activeSelf());
}

// Two conditions must meet for a play: a cell not yet announced and the banner opening. Repeating
// the banner on the same cell adds nothing, and neither does a new cell until the banner opens
// again.
TEST_F(TrackingArrowTest, TheAcceptedEffectPlaysOncePerNewTrackingCellEvenWhileTheArrowHides) {
  OpenArrow();
  int plays = 0;
  VEYRUN_HOTFIX_FILL(&A::PlayAnim, [&](A*) { ++plays; });
  Engine::GameObject* other = Engine::GameObject::Create("cellB", scene->transform());
  auto* cellB = other->AddComponent<TanSuo3DBaseCell>();
  // The avatar's own cell serves as the first target and cellB as the second.
  scene->trackingCell = scene->mainCharactor.Get();
  BannerOpens();
  RunFrames(1);
  EXPECT_EQ(plays, 1);
  BannerOpens();
  RunFrames(2);
  EXPECT_EQ(plays, 1) << "the same cell again";
  // Another panel opening plays nothing.
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>()));
  scene->trackingCell = cellB;
  RunFrames(1);
  EXPECT_EQ(plays, 1);
  BannerOpens();
  RunFrames(1);
  EXPECT_EQ(plays, 2);
}

// Checks position, angle and visibility together. For the target (-1000, 1000), the line from the
// centre reaches x = -330 at 0.33 of its length, where y is 330 and still inside 610, so the arrow
// sits at (-330, 330).
TEST_F(TrackingArrowTest, TheArrowSitsWhereTheLineToTheTargetLeavesTheFrameWhileTheAvatarIsOffScreen) {
  OpenArrow();
  // An orthographic overlay camera at the origin: one world unit is one screen pixel.
  Engine::GameObject* eye = Engine::GameObject::Create("testCamera");
  auto* camera = eye->AddComponent<Engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = static_cast<float>(Engine::Screen::height()) / 2;
  scene->overlayCamera = camera;
  const float s = UIManager::Instance()->uiScreenScale;
  const float w = static_cast<float>(Engine::Screen::width());
  Engine::GameObject* target = Engine::GameObject::Create("target", scene->transform());
  scene->trackingCell = target->AddComponent<TanSuo3DBaseCell>();
  Engine::Transform* anchor = scene->mainCharactor->trackingComponent->arrowTrans.Get();
  struct Case {
    const char* name;
    float tx, ty;    // target, in UI units from the centre
    // A full screen width from the centre is well off screen, since the edge is at half a width.
    float avatarX;   // avatar anchor, in pixels from the centre
    bool shown;
    float x, y, angle;
  };
  // The frame runs at x = ±330, y = ±610.
  const std::vector<Case> cases = {
      {"far right", 1000, 0, -w, true, 330, 0, 0},
      {"far up", 0, 2000, -w, true, 0, 610, 90},
      {"up left", -1000, 1000, w, true, -330, 330, 135},
      {"inside the frame", 100, 50, -w, true, 100, 50, 26.565f},
      {"avatar on screen", 1000, 0, 0, false, 330, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Targets are given in UI units, so they are scaled to pixels, which equal world units under
    // this camera. The depth of 10 keeps target and anchor away from the camera's own position.
    target->transform()->SetPosition({c.tx * s, c.ty * s, 10});
    anchor->SetPosition({c.avatarX, 0, 10});
    RunFrames(1);
    EXPECT_EQ(arrow->objArraw->activeSelf(), c.shown);
    const Engine::Vector3 at = arrow->tsArraw->localPosition();
    // Position is checked even when the arrow is hidden. The last case expects 330 after the one
    // before left it at 100, so the arrow must have been moved while off.
    EXPECT_NEAR(at.x, c.x, 0.01f);
    EXPECT_NEAR(at.y, c.y, 0.01f);
    if (c.shown) {
      EXPECT_NEAR(arrow->tsArraw->localRotation().eulerAngles().z, c.angle, 0.01f);
    }
  }
}

}  // namespace
}  // namespace Veyrun::Testing
