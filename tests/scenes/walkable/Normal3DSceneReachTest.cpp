// The chosen cell reached on the small walkable map: its click event now or, with the scene
// hidden, once it is shown again; the lock of a cut-scene; the task marker's and auto-track's
// walks; a re-initialisation that keeps or resets the view.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/TestListeners.h"
#include "exploration/world/TrackingStepComponent.h"
#include "framework/pathfinding/PathTool.h"
#include "framework/ui/_3DClickListener.h"
#include "platform/engine/Debug.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Application.h"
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

// Counting instead of running the base's click event lets a test tell a cell that fired twice from
// one that fired once.
class ClickCountingCell : public Normal3DBaseCell {
 public:
  int clicks = 0;
  void ShowClickEvent() override { ++clicks; }
};

// The footsteps as the scene drives them.
class FixtureSteps : public TrackingStepComponent {
 public:
  std::vector<std::vector<AStarSpace::Node>> routes;
  int inits = 0;
  // Only counts: the completion callback is dropped, so nothing that waits for it runs in these
  // tests.
  void Init(int32_t, int32_t, std::function<void()>, NormalMapScene*) override { ++inits; }
  void Create(const std::vector<AStarSpace::Node>& path, Vector3, Vector3, GameObject*) override {
    routes.push_back(path);
  }
};

class Normal3DSceneReachTest : public WalkableSceneTest {
 public:
  // The footsteps and the avatar are handed to the scene before LoadMap, because setting up the
  // map initialises the footsteps and moves the camera to the avatar. The clickable cell comes
  // after it, when there is a grid to create it on.
  void SetUp() override {
    WalkableSceneTest::SetUp();
    scene = BuildScene<Normal3DScene>();
    scene->trackingStepComponent = steps =
        GameObject::Create("Steps", scene->transform())->AddComponent<FixtureSteps>();
    avatar = MakeCell<Normal3DBaseCell>({1600, 0, 900});
    scene->mainCharactor = avatar;
    ASSERT_TRUE(LoadMap(scene.Get()));
    // Grid column 53 against the avatar's 50 (1700 / 32 = 53.1, 1600 / 32 = 50) in the same row,
    // so the two do not share a cell.
    cell = MakeCell<ClickCountingCell>({1700, 0, 900});
    cell->selectObj = GameObject::Create("select", cell->transform());
    scene->InitCell({cell});
    // Counts every NormalFinishMove, also one that a test raises itself, so a check of the count
    // has to come before the test's own Raise of that event.
    events.Listen(GameEventTypeDefine::NormalFinishMove, [this](const Payload&) { ++finishes; });
  }

  template <class Cell>
  Cell* MakeCell(Vector3 at) {
    GameObject* go = GameObject::Create("cell", scene->transform());
    go->transform()->SetLocalPosition(at);
    auto* made = go->AddComponent<Cell>();
    // A cell made while the scene has no grid gets no Create here. The position is set earlier, so
    // a created cell already stands at its point.
    if (scene->astar) made->Create(scene->astar, scene.Get());
    return made;
  }

  static void Raise(int32_t id, Normal3DBaseCell* with) {
    EventCenter::instance().CallEvent(id, Payload::Of(Engine::Ref<NormalMapCell>(with)));
  }

  // This member hides the base's CameraAt(scene) by name, so the call has to be qualified.
  Vector3 CameraAt() const { return WalkableSceneTest::CameraAt(*scene); }

  // Wall clock, bounded: until no search of the combined finder runs.
  bool WaitForWorkers() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (scene->pathTool->RunningSearches() > 0 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Read again rather than inferred from the loop, which also ends at the deadline: false means
    // searches were still running after ten seconds.
    return scene->pathTool->RunningSearches() == 0;
  }

  Engine::Ref<Normal3DScene> scene;
  FixtureSteps* steps = nullptr;
  Normal3DBaseCell* avatar = nullptr;
  ClickCountingCell* cell = nullptr;
  int finishes = 0;
};

TEST_F(Normal3DSceneReachTest, TouchingTheChosenCellFiresItsClickAndEndsTheWalk) {
  scene->OnTanSuoItemClick(cell, {1700, 0, 900});
  ASSERT_EQ(scene->nowClickedCell.Get(), cell);
  Raise(GameEventTypeDefine::NormalMainTriggerEnter, avatar);
  EXPECT_EQ(cell->clicks, 0) << "only the chosen cell";
  // Handled within the call, so the click, the cleared choice, the flag and the end of the walk
  // can be checked with no frame run.
  Raise(GameEventTypeDefine::NormalMainTriggerEnter, cell);
  EXPECT_EQ(cell->clicks, 1);
  EXPECT_EQ(scene->nowClickedCell.Get(), nullptr);
  EXPECT_TRUE(scene->mainTriggerEnter);
  EXPECT_EQ(finishes, 1) << "the scene ends the walk with the avatar";
  // The avatar's own end of the walk after the touch fires nothing more.
  Raise(GameEventTypeDefine::NormalFinishMove, avatar);
  EXPECT_EQ(cell->clicks, 0 + 1);

  // Without a touch, the end of the walk to the chosen cell fires it.
  scene->UpdateNowNode(avatar->GetNowNode());
  // UpdateNowNode takes back the flag that the touch set; otherwise the second walk would start
  // with the first one's touch still recorded.
  EXPECT_FALSE(scene->mainTriggerEnter);
  scene->OnTanSuoItemClick(cell, {1700, 0, 900});
  Raise(GameEventTypeDefine::NormalFinishMove, cell);
  EXPECT_EQ(cell->clicks, 1) << "another walker's end is not the avatar's";
  Raise(GameEventTypeDefine::NormalFinishMove, avatar);
  EXPECT_EQ(cell->clicks, 2);
}

TEST_F(Normal3DSceneReachTest, ACellReachedWhileTheSceneIsHiddenFiresWhenItIsShownAgain) {
  scene->OnTanSuoItemClick(cell, {1700, 0, 900});
  EXPECT_TRUE(cell->selectObj->activeSelf());
  scene->gameObject()->SetActive(false);
  // The event reaches the scene through the EventCenter even while its object is inactive; the
  // cell is stored, not fired.
  Raise(GameEventTypeDefine::NormalMainTriggerEnter, cell);
  EXPECT_EQ(cell->clicks, 0);
  EXPECT_EQ(scene->nowStoreClickedCell.Get(), cell);
  EXPECT_EQ(scene->nowClickedCell.Get(), cell) << "kept while it waits";
  scene->gameObject()->SetActive(true);
  EXPECT_EQ(cell->clicks, 1);
  EXPECT_FALSE(cell->selectObj->activeSelf()) << "its choice marker goes then";
  EXPECT_EQ(scene->nowStoreClickedCell.Get(), nullptr);
  // A second round of hiding and showing proves that the stored cell was used up by the first.
  scene->gameObject()->SetActive(false);
  scene->gameObject()->SetActive(true);
  EXPECT_EQ(cell->clicks, 1);
}

TEST_F(Normal3DSceneReachTest, ACutSceneLocksTouchesButMarkerClicksStillWalk) {
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalLockView, Payload(true));
  EXPECT_FALSE(scene->clickable);
  // The lock acts in two places, the scene's own clickable flag and the listener component;
  // unlocking has to restore both.
  EXPECT_FALSE(scene->_3DClickListener->enabled());
  EXPECT_EQ(joystick, std::vector<bool>{false});
  Raise(GameEventTypeDefine::NormalTaskStateClick, cell);
  ASSERT_EQ(goals.size(), 1u) << "the marker's click is honoured while locked";
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalLockView, Payload(false));
  EXPECT_TRUE(scene->clickable);
  EXPECT_TRUE(scene->_3DClickListener->enabled());

  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalAutoTracking, Payload());
  EXPECT_EQ(goals.size(), 1u) << "nothing tracked";
  scene->trackingCell = cell;
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalAutoTracking, Payload());
  EXPECT_EQ(goals.size(), 2u);
  EXPECT_EQ(scene->nowClickedCell.Get(), cell);
}

TEST_F(Normal3DSceneReachTest, ReinitialisingWithoutResetKeepsTheView) {
  EXPECT_EQ(CameraAt().x, 1600) << "a reset jumps the camera to the avatar";
  // The view's depth leaves the camera's z between 919 and 960.8 on this map.
  scene->SetCameraPos({1000, 0, 930});
  // Moved away from the camera in both x and z, so a jump that should not happen would show. A z
  // of 950 lies inside the camera's range, so the later reset reaches it unclamped.
  avatar->transform()->SetLocalPosition({2000, 0, 950});
  scene->InitMap(false);
  EXPECT_EQ(CameraAt().x, 1000);
  EXPECT_EQ(CameraAt().z, 930);
  scene->InitMap(true);
  EXPECT_EQ(CameraAt().x, 2000);
  EXPECT_EQ(CameraAt().z, 950);
}

TEST_F(Normal3DSceneReachTest, TrackingDrawsTheFootstepsAndARefusedSearchLeavesThemAsTheyAre) {
  EXPECT_EQ(steps->inits, 1) << "the map's set-up initialises the footsteps";
  scene->StartTracking(cell);
  // The route search is asynchronous: first its end is waited for, then a frame is run in which
  // the route can reach the footsteps.
  ASSERT_TRUE(WaitForWorkers());
  RunFrames(1);
  ASSERT_EQ(steps->routes.size(), 1u);
  ASSERT_FALSE(steps->routes[0].empty());
  // To the cell's point read as (x, z / 1.3054): 1700 / 32 = 53, 900 / 1.3054 / 24 = 28.7.
  EXPECT_TRUE(steps->routes[0].back().SameCell(AStarSpace::Node(53, 28)));

  Engine::LogRecorder logs;
  // Replaces the search with one that returns false and leaves its callback uncalled, which is how
  // a refusal looks to the scene.
  HotFix::MethodSlot<&AStarSpace::PathTool::GetPathListAsync>().Fill(
      [](AStarSpace::PathTool*, Vector3, Vector3, AStarSpace::PathCallback, bool) { return false; });
  scene->GetTrackingRoute();
  RunFrames(2);
  EXPECT_TRUE(logs.Contains("the tracking route search was refused"));
  EXPECT_EQ(steps->routes.size(), 1u) << "no footsteps";
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalAutoTracking, Payload());
  // This is the first walk of the test: StartTracking drew the route without sending the avatar
  // off.
  EXPECT_EQ(goals.size(), 1u) << "auto-tracking stays usable";
  EXPECT_EQ(scene->nowClickedCell.Get(), cell);
}

}  // namespace
}  // namespace Veyrun::Testing
