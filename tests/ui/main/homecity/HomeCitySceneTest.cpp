// The home city's scene opened through the 3D scene manager from a small fixture town, driven
// by injected touches and by the taps the hub panel forwards; the feature screens it opens are
// recording test screens at their ids' paths.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/SceneManagers.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/competitive/PVPModel.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/VirtualCamera.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/VectorNear.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/SystemOpenTables.h"
#include "ui/main/MainScreens.h"
#include "ui/main/homecity/HomeCityButton.h"
#include "ui/main/homecity/HomeCityScene.h"

namespace Veyrun::Testing {
namespace {

using Engine::Vector3;

// The screens the buildings open, and a screen of another class.
class FeatureScreen : public BasePanel {};
// It has to be a distinct type, because the scene decides by a closing screen's class whether to
// fly back.
class OtherScreen : public BasePanel {};

constexpr int32_t kOtherScreen = PANEL_ID::ItemGetMethodPanel;

// The name becomes the building's object name, and it is also the key that OnClick and Building
// look up; panel is the screen's name as a string, resolved to an id by the scene.
struct FixtureBuilding {
  const char* name;
  const char* panel;
  Vector3 at;
};
// btnShenYuan's screen has no template; btnSetting names a screen that is none of the town's,
// btnNoSuch no screen at all.
const FixtureBuilding kTown[] = {
    {"btnZhaoMu", "ZhaoMuPanel", {-12, 0, 0}},
    {"btnShop", "ShopPanel", {12, 0, 0}},
    {"btnPVP", "PVPPanel", {0, 0, -12}},
    {"btnShenGeShiLian", "ShenGeShiLianListPanel", {-24, 0, -12}},
    {"btnShenYuan", "ShenYuanPanel", {24, 0, -12}},
    {"btnSetting", "SettingPanel", {-12, 0, -24}},
    {"btnNoSuch", "NoSuchPanel", {12, 0, -24}},
};

// Each test registers its extra prefabs, table rows or install layers first and then calls
// OpenTown, which starts the assets and opens the town from what is registered by then.
class HomeCitySceneTest : public ScreenTest {
 public:
  void SetUp() override {
    ScreenTest::SetUp();
    main->testTouch = true;
    // Touch positions in the tests are pixels of this screen, so {360, 640} is its exact middle.
    Engine::Screen::SetResolution(720, 1280, false);
    modelLayer = Models::Install();
    DataPool::instance->Init();
    // Created empty, so no feature has an opening condition unless a test puts rows in before it
    // opens the town.
    tables = std::make_unique<StaticDataPool>();
    AddPublicPanels();
    std::vector<Prefab::Node> buildings;
    for (const FixtureBuilding& b : kTown)
      buildings.push_back(HomeCityScene::Building({.name = b.name, .panelIdString = b.panel, .position = b.at}));
    // Registered at the scene id's own path, so opening Scenes::HomeCityScene loads this small
    // town.
    AddPrefab(SceneIds::GetSceneString(Scenes::HomeCityScene), HomeCityScene::Describe(std::move(buildings)));
    // One close button gives each screen the child "BtnClose0" that tests click. Without a destroy
    // tween a close takes effect quickly enough for tests to look for the return flight one frame
    // later.
    for (int32_t id : {PANEL_ID::ZhaoMuPanel, PANEL_ID::ShopPanel, PANEL_ID::PVPPanel, PANEL_ID::ShenGeShiLianListPanel})
      AddScreen(id, ScreenBuilder<FeatureScreen>({.name = "Feature" + std::to_string(id),
                                                  .intPanelId = id,
                                                  .closeButtons = 1,
                                                  .useDestroyTween = false}));
    AddScreen(kOtherScreen, ScreenBuilder<OtherScreen>({.name = "Other", .intPanelId = kOtherScreen,
                                                        .useDestroyTween = false}));
  }

  // The touches and the replaced methods live in process-wide state, so they are cleared here,
  // where a test that stopped at a failed ASSERT also passes. The tables and the model layer go
  // last, after the base fixture has taken down the screens that may read them.
  void TearDown() override {
    Engine::Input::SetTouches({});
    HotFix::Registry::Instance().ClearAll();
    ScreenTest::TearDown();
    tables.reset();
    modelLayer.End();
  }

  // Package, panel manager (M) and scene manager up, the town opened and past its first frame.
  template <class M = UIManager>
  HomeCityScene* OpenTown() {
    StartAssets();
    CreateManager<M>();
    scenes = CreateSceneManager();
    RunFrames(1);
    Engine::Ref<Engine::GameObject> root;
    // Kept apart from root, so that a load that delivers null still ends the wait and is then
    // reported as a missing scene, not as a timeout.
    bool done = false;
    scenes->CreateAsync(Scenes::HomeCityScene, [&](Engine::GameObject* go) {
      done = true;
      root = go;
    });
    EXPECT_TRUE(RunUntil([&] { return done; })) << "the home city never arrived";
    RunFrames(1);
    // ASSERT macros cannot be used in a function that returns a value, so failures are recorded
    // with EXPECT and null is returned; callers wrap the call in ASSERT_TRUE to stop there.
    scene = root ? root->GetComponent<HomeCityScene>() : nullptr;
    EXPECT_NE(scene.Get(), nullptr);
    return scene.Get();
  }

  // Returns null for a name that no building has. The helpers and tests use the result unchecked,
  // so they pass only names that stand in the opened town.
  HomeCityButton* Building(const std::string& name) const {
    for (const auto& b : scene->buttons)
      if (b && b->gameObject()->name() == name) return b.Get();
    return nullptr;
  }
  Engine::Transform* CameraAt() const { return scene->vCamera->transform(); }
  // Measured in world space from the camera to the town's look target, the length that zooming
  // changes and holds between 1 and 100.
  float Distance() const { return (CameraAt()->position() - scene->lookTarget->position()).magnitude(); }
  Engine::GameObject* Panel(int32_t id) const { return ui->GetPanelByIntId(id); }

  // Tests describe a gesture as one list per frame and finish it with an empty list, so that no
  // finger stays down for later steps.
  static void Touches(std::vector<Engine::Touch> touches) { Engine::Input::SetTouches(std::move(touches)); }
  static Engine::Touch Finger(int id, Engine::Vector2 at, Engine::TouchPhase phase) {
    Engine::Touch t;
    t.fingerId = id;
    t.position = at;
    t.phase = phase;
    return t;
  }
  // A tap with one finger on the building's middle, as the camera shows it now.
  void TapOn(const std::string& name) {
    // The aim is 2 units above the building's origin, which stands at its foot. The pixel is
    // worked out once and used for both phases, so the finger does not move and the touch cannot
    // count as a drag.
    const Vector3 world = Building(name)->transform()->position() + Vector3{0, 2, 0};
    const Vector3 p = scene->overlayCamera->WorldToScreenPoint(world);
    Touches({Finger(0, {p.x, p.y}, Engine::TouchPhase::Began)});
    RunFrames(1);
    Touches({Finger(0, {p.x, p.y}, Engine::TouchPhase::Ended)});
    RunFrames(1);
    Touches({});
    RunFrames(1);
  }
  // Forwarded tap, then frames until the feature screen is up and the flight has ended.
  bool FlyTo(const std::string& name, int32_t panelId) {
    // Goes straight to the handler the hub panel uses, so it needs neither a touch nor the
    // building in view.
    scene->OnClick(name);
    // All three conditions are needed: the screen may exist before it is active, and the camera
    // may still be moving when it is. False means the wait ran out.
    return RunUntil([&] { return Panel(panelId) && Panel(panelId)->activeInHierarchy() && !HomeCityScene::playing; });
  }
  bool RunUntilFree() {
    // playing alone is not enough, as it is also false while the camera rests at a building with
    // its screen up. Only with open false too will the next tap be accepted.
    return RunUntil([&] { return !HomeCityScene::playing && !scene->open; });
  }
  InstallScope modelLayer;
  std::unique_ptr<StaticDataPool> tables;
  _3DSceneManager* scenes = nullptr;
  // The reference turns false once the scene object is destroyed, which the tests on destruction
  // check directly.
  Engine::Ref<HomeCityScene> scene;
};

TEST_F(HomeCitySceneTest, ATapFliesToTheBuildingOpensItsScreenAndItsCloseFliesBack) {
  ASSERT_TRUE(OpenTown());
  const Vector3 start = CameraAt()->position();
  TapOn("btnZhaoMu");
  EXPECT_TRUE(HomeCityScene::playing);
  EXPECT_TRUE(scene->open);
  EXPECT_EQ(scene->nowButton.Get(), Building("btnZhaoMu"));
  ASSERT_TRUE(RunUntil([&] { return Panel(PANEL_ID::ZhaoMuPanel) != nullptr; }));
  // The two flags part here: playing covers only the camera's movement, while open lasts from the
  // tap until the return flight has ended.
  EXPECT_FALSE(HomeCityScene::playing);
  EXPECT_TRUE(scene->open);
  // Arrived: on the building's follow point, looking at its look point.
  RunFrames(1);
  ExpectNear(CameraAt()->position(), Building("btnZhaoMu")->followTarget->position());
  EXPECT_EQ(scene->vCamera->lookAt.Get(), Building("btnZhaoMu")->lookTarget.Get());

  UiObject(Panel(PANEL_ID::ZhaoMuPanel)).Find("BtnClose0").Click();
  RunFrames(1);
  EXPECT_TRUE(HomeCityScene::playing);
  ASSERT_TRUE(RunUntilFree());
  RunFrames(1);
  // Back where it stood, looking at the town's look target again.
  ExpectNear(CameraAt()->position(), start);
  EXPECT_EQ(scene->vCamera->lookAt.Get(), scene->lookTarget.Get());
  EXPECT_EQ(scene->vCamera->follow.Get(), nullptr);
  // The building's own look point must stand at its remembered origin after the round trip, or the
  // next visit would look at a shifted place.
  ExpectNear(Building("btnZhaoMu")->lookTarget->position(), Building("btnZhaoMu")->lookAtOriginPosition);
}

TEST_F(HomeCitySceneTest, ASecondTapDuringTheFlightOrWithTheScreenOpenIsIgnored) {
  ASSERT_TRUE(OpenTown());
  scene->OnClick("btnZhaoMu");
  RunFrames(2);
  ASSERT_TRUE(HomeCityScene::playing);
  scene->OnClick("btnShop");
  // Both ways in are tried, the forwarded tap and a real touch, because each could get past the
  // guard by itself.
  TapOn("btnShop");
  EXPECT_EQ(scene->nowButton.Get(), Building("btnZhaoMu"));
  ASSERT_TRUE(RunUntil([&] { return Panel(PANEL_ID::ZhaoMuPanel) && !HomeCityScene::playing; }));
  scene->OnClick("btnShop");
  TapOn("btnShop");
  EXPECT_FALSE(HomeCityScene::playing);
  EXPECT_EQ(scene->nowButton.Get(), Building("btnZhaoMu"));
  // Gives a wrongly requested shop screen time to arrive. ShopPanel is registered, so its absence
  // afterwards shows that it was never asked for.
  RunFrames(40);
  EXPECT_EQ(Panel(PANEL_ID::ShopPanel), nullptr);
}

TEST_F(HomeCitySceneTest, OnlyAClosingScreenOfTheFeatureScreensClassStartsTheReturn) {
  // Each route ends the same screen differently, and the same town serves all three, so a pass
  // also shows that the previous return left the scene ready for a new flight.
  struct Route {
    const char* name;
    std::function<void(HomeCitySceneTest&)> close;
  };
  const Route routes[] = {
      {"its close button", [](HomeCitySceneTest& t) { UiObject(t.Panel(PANEL_ID::ZhaoMuPanel)).Find("BtnClose0").Click(); }},
      {"the manager by id", [](HomeCitySceneTest& t) { t.ui->DestroyInt(PANEL_ID::ZhaoMuPanel); }},
      {"every screen closing", [](HomeCitySceneTest& t) { t.ui->ClearAllPanel(); }},
  };
  ASSERT_TRUE(OpenTown());
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    ASSERT_TRUE(FlyTo("btnZhaoMu", PANEL_ID::ZhaoMuPanel));
    // Another class's screen opening and closing starts nothing.
    ASSERT_TRUE(OpenAsync(kOtherScreen));
    // Destroyed while the feature screen is still up, so the scene hears a close that is not its
    // own and must stay at the building.
    ui->DestroyInt(kOtherScreen);
    RunFrames(5);
    EXPECT_FALSE(HomeCityScene::playing);
    EXPECT_TRUE(scene->open);
    route.close(*this);
    RunFrames(1);
    EXPECT_TRUE(HomeCityScene::playing);
    ASSERT_TRUE(RunUntilFree());
  }
}

TEST_F(HomeCitySceneTest, ADragAfterATapWaitsForTheReturnAndAGlideResumesNothing) {
  ASSERT_TRUE(OpenTown());
  // A drag by touch, released: the glide runs on.
  Touches({Finger(0, {360, 640}, Engine::TouchPhase::Began)});
  RunFrames(1);
  Touches({Finger(0, {350, 640}, Engine::TouchPhase::Moved)});
  RunFrames(1);
  Touches({Finger(0, {340, 640}, Engine::TouchPhase::Moved)});
  RunFrames(1);
  Touches({Finger(0, {340, 640}, Engine::TouchPhase::Ended)});
  RunFrames(1);
  Touches({});
  // Taken after the release, while the glide still has turning left to do. The tap must freeze
  // this angle, and every later check up to the free view compares with it.
  const Engine::Quaternion atTap = scene->centerTrans->localRotation();
  EXPECT_NE(atTap, Engine::Quaternion::identity());
  scene->OnClick("btnZhaoMu");
  scene->OnDrag({30, 10, 0});
  // Half a second, longer than the 0.3 s of a glide, so a glide that ran on under the flight would
  // have changed the angle by now.
  RunFrames(30);
  EXPECT_EQ(scene->centerTrans->localRotation(), atTap);
  ASSERT_TRUE(RunUntil([&] { return Panel(PANEL_ID::ZhaoMuPanel) && !HomeCityScene::playing; }));
  scene->OnDrag({30, 10, 0});
  EXPECT_EQ(scene->centerTrans->localRotation(), atTap);
  ui->DestroyInt(PANEL_ID::ZhaoMuPanel);
  RunFrames(1);
  // The return flight counts as busy too: this drag is dropped, not saved up for when the view is
  // free.
  scene->OnDrag({30, 10, 0});
  EXPECT_EQ(scene->centerTrans->localRotation(), atTap);
  ASSERT_TRUE(RunUntilFree());
  // Another half second in the free view, in which a glide that was only paused by the tap would
  // show itself.
  RunFrames(30);
  EXPECT_EQ(scene->centerTrans->localRotation(), atTap);
  // Free view again: a drag turns.
  scene->OnDrag({5, 0, 0});
  EXPECT_NE(scene->centerTrans->localRotation(), atTap);
}

TEST_F(HomeCitySceneTest, APinchZoomsOnlyWithFingersZeroAndOne) {
  ASSERT_TRUE(OpenTown());
  const float d0 = Distance();
  const float look0 = scene->lookTarget->localPosition().y;
  // Began and Moved need a frame each, since the zoom comes from the change in finger distance
  // between two frames.
  auto pinch = [&](int a, int b) {
    Touches({Finger(a, {300, 600}, Engine::TouchPhase::Began), Finger(b, {400, 600}, Engine::TouchPhase::Began)});
    RunFrames(1);
    Touches({Finger(a, {250, 600}, Engine::TouchPhase::Moved), Finger(b, {450, 600}, Engine::TouchPhase::Moved)});
    RunFrames(1);
    Touches({});
    RunFrames(1);
  };
  pinch(2, 3);
  EXPECT_FLOAT_EQ(Distance(), d0);
  EXPECT_FLOAT_EQ(scene->lookTarget->localPosition().y, look0);
  // Fingers 100 apart, then 200: 100 pixels at 0.1 each move the camera 10 away, and the look
  // point drops to −612 + 864 × (1 − (s − 1) / 99).
  pinch(0, 1);
  // Holds only while d0 + 10 stays below the upper limit of 100; a fixture camera placed further
  // out would be pinned and fail here.
  const float s = d0 + 10;
  EXPECT_NEAR(Distance(), s, 1e-3);
  EXPECT_NEAR(scene->lookTarget->localPosition().y, -612 + 864 * (1 - (s - 1) / 99), 1e-2);
}

// The look height runs in a straight line between the limits: −612 at distance 100, 252 at
// distance 1, and halfway, at 50.5, −612 + 864 × 0.5 = −180. Amounts far past both ends must land
// exactly on these values, with x and z left at 0.
TEST_F(HomeCitySceneTest, AZoomPastItsLimitsPinsTheDistanceAndTheLookHeight) {
  ASSERT_TRUE(OpenTown());
  scene->ScaleCamera(100000);
  EXPECT_NEAR(Distance(), 100, 1e-3);
  EXPECT_FLOAT_EQ(scene->lookTarget->localPosition().y, -612);
  scene->ScaleCamera(-100000);
  EXPECT_NEAR(Distance(), 1, 1e-3);
  EXPECT_FLOAT_EQ(scene->lookTarget->localPosition().y, 252);
  EXPECT_FLOAT_EQ(scene->lookTarget->localPosition().x, 0);
  EXPECT_FLOAT_EQ(scene->lookTarget->localPosition().z, 0);
}

TEST_F(HomeCitySceneTest, AZoomWithTheCameraOnItsTargetPutsItExactlyThere) {
  ASSERT_TRUE(OpenTown());
  // With no offset there is no direction to move along, so the zoom must leave the camera in
  // place; a division by the zero length would give NaN, which equals nothing.
  CameraAt()->SetPosition(scene->lookTarget->position());
  scene->ScaleCamera(50);
  EXPECT_EQ(CameraAt()->position(), scene->lookTarget->position());
}

TEST_F(HomeCitySceneTest, TurningPastThirtyDegreesPinsTheAngleAndTheNearLayer) {
  // One pixel turns one degree, up to 30 either way. The near layer shifts by two thirds of the
  // turn: a yaw of 15 gives x = −10, and a pitch of −30 gives y = −20.
  struct Case {
    Vector3 drag;
    float pitch, yaw, nearX, nearY;
  };
  // Pitch goes against dy, yaw with dx; the near layer moves against the turn.
  const Case cases[] = {
      {{100, 100, 0}, -30, 30, -20, -20},
      {{-100, -100, 0}, 30, -30, 20, 20},
      {{15, 0, 0}, 0, 15, -10, 0},
  };
  ASSERT_TRUE(OpenTown());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yaw);
    // Drags add to the angle already there. Without the reset the third case would start from the
    // second's yaw of −30 and end at −15 instead of 15.
    scene->centerTrans->SetLocalRotation(Engine::Quaternion::identity());
    scene->OnDrag(c.drag);
    // The expected angles are signed: a turn of 30 to the left must read −30, not 330.
    const Vector3 euler = scene->centerTrans->localRotation().eulerAngles();
    EXPECT_NEAR(euler.x, c.pitch, 1e-3);
    EXPECT_NEAR(euler.y, c.yaw, 1e-3);
    ExpectNear(scene->transNearView->localPosition(), {c.nearX, c.nearY, 0});
    // The drag is stored as it came, 100 and not the pinned 30, and the glide later repeats this
    // stored value.
    EXPECT_EQ(scene->lastDrag, Engine::Vector2(c.drag.x, c.drag.y));
  }
}

TEST_F(HomeCitySceneTest, AGlideRepeatsTheLastDragFadingOverItsLength) {
  ASSERT_TRUE(OpenTown());
  // A small drag keeps the whole glide, 19 degrees at its end, clear of the 30-degree limit, which
  // would otherwise cut the sum short.
  scene->OnDrag({2, 0, 0});
  scene->OnDragEnd({});
  // One frame of 1/60 s into 0.3 s: k = 1/18, the turn 2 × 17/18 more.
  RunFrames(1);
  EXPECT_NEAR(scene->centerTrans->localRotation().eulerAngles().y, 2 + 2 * 17.0f / 18, 1e-2);
  RunFrames(30);
  const float settled = scene->centerTrans->localRotation().eulerAngles().y;
  // Frame i of 17 adds 2 × (1 − i/18): 2 + 34 − 17 = 19 in all, and then no more.
  EXPECT_NEAR(settled, 19, 0.2f);
  RunFrames(10);
  EXPECT_EQ(scene->centerTrans->localRotation().eulerAngles().y, settled);
  // A new drag start stops a glide.
  scene->OnDrag({2, 0, 0});
  scene->OnDragEnd({});
  scene->OnDragStart({});
  // Read right after the new drag start, when nearly the whole glide was still to come; any turn
  // in the next five frames means it was not stopped.
  const float held = scene->centerTrans->localRotation().eulerAngles().y;
  RunFrames(5);
  EXPECT_EQ(scene->centerTrans->localRotation().eulerAngles().y, held);
}

TEST_F(HomeCitySceneTest, AHideUndoneWithinASecondKeepsTheMainModelVisible) {
  ASSERT_TRUE(OpenTown());
  Engine::GameObject* model = scene->modelObj.Get();
  // The hide is delayed by a second, so the model must stay active through these 30 frames, half
  // of that delay.
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, true);
  for (int i = 0; i < 30; ++i) {
    RunFrames(1);
    ASSERT_TRUE(model->activeSelf());
  }
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, false);
  // 90 frames run well past the moment the first hide was due, at frame 60, so a delay that was
  // not cancelled would hide the model in this loop.
  for (int i = 0; i < 90; ++i) {
    RunFrames(1);
    ASSERT_TRUE(model->activeSelf());
  }
  // Left standing, the hide comes after a second.
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, true);
  // 55 frames are 0.92 s, just short of the delay; the next 10 bring it to 1.08 s, just past it.
  RunFrames(55);
  EXPECT_TRUE(model->activeSelf());
  RunFrames(10);
  EXPECT_FALSE(model->activeSelf());
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, false);
  // Showing has no delay: the model is active as soon as the event returns, without a frame in
  // between.
  EXPECT_TRUE(model->activeSelf());
}

// playing is static and outlives the scene object. Left true, it would make the next town ignore
// every tap, so destruction has to clear it.
TEST_F(HomeCitySceneTest, DestroyingTheSceneMidFlightClearsPlaying) {
  ASSERT_TRUE(OpenTown());
  scene->OnClick("btnZhaoMu");
  RunFrames(2);
  ASSERT_TRUE(HomeCityScene::playing);
  scenes->Destroy(Scenes::HomeCityScene);
  RunFrames(1);
  EXPECT_FALSE(scene);
  EXPECT_FALSE(HomeCityScene::playing);
  // The flight's screen arrives to no scene, and nothing flies.
  RunFrames(60);
  EXPECT_FALSE(HomeCityScene::playing);
}

// The same rule on the other leg: here the feature screen has already closed and only the camera's
// return is cut off.
TEST_F(HomeCitySceneTest, DestroyingTheSceneOnItsWayBackClearsPlaying) {
  ASSERT_TRUE(OpenTown());
  ASSERT_TRUE(FlyTo("btnZhaoMu", PANEL_ID::ZhaoMuPanel));
  ui->DestroyInt(PANEL_ID::ZhaoMuPanel);
  RunFrames(1);
  ASSERT_TRUE(HomeCityScene::playing);
  scenes->Destroy(Scenes::HomeCityScene);
  RunFrames(1);
  EXPECT_FALSE(scene);
  EXPECT_FALSE(HomeCityScene::playing);
}

TEST_F(HomeCitySceneTest, ItsListenersGoWithTheScene) {
  ASSERT_TRUE(OpenTown());
  int heard = 0;
  // The filled slots replace the two handlers with counters, so the count shows whether the events
  // still reach the scene and nothing else happens on them.
  HotFix::MethodSlot<&HomeCityScene::OnPnClose>().Fill([&heard](HomeCityScene*, const Payload&) { ++heard; });
  HotFix::MethodSlot<&HomeCityScene::OnMainModelHide>().Fill([&heard](HomeCityScene*, const Payload&) { ++heard; });
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, true);
  // Shows that the listener and the counter are connected; without it, an unchanged count after
  // the destruction would prove nothing.
  EXPECT_EQ(heard, 1);
  scenes->Destroy(Scenes::HomeCityScene);
  RunFrames(2);
  ASSERT_FALSE(scene);
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, false);
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnClose, Payload::Of(Engine::Ref<BasePanel>()));
  RunFrames(70);
  EXPECT_EQ(heard, 1);
}

TEST_F(HomeCitySceneTest, ALockedFeatureShowsItsConditionAndDoesNotFly) {
  // ZhaoMu opens at tower floor 4; the tower stands at 0.
  Tables::TableReport report("Config/SystemOpen");
  auto rows = std::make_shared<StaticSystemOpenPool>();
  rows->AddData(StaticDataPool::LoadData("h\r\n1,3,4,101,a,i,d,0,0,0,0\r\n", &report));
  // A row that failed to parse would leave the feature unlocked, and the test would then fail for
  // the wrong reason.
  ASSERT_TRUE(report.empty());
  tables->staticSystemOpenPool = rows;
  ASSERT_TRUE(OpenTown());
  TapOn("btnZhaoMu");
  EXPECT_FALSE(HomeCityScene::playing);
  EXPECT_FALSE(scene->open);
  ASSERT_TRUE(RunUntil([&] { return !Tips().empty(); }));
  // The condition is opening at floor 4, and the tip names floor 3, the one that must be passed
  // first.
  EXPECT_EQ(Tips(), std::vector<std::string>{"通过蛮荒试炼第3关后解锁"});
  RunFrames(60);
  EXPECT_EQ(Panel(PANEL_ID::ZhaoMuPanel), nullptr);
}

TEST_F(HomeCitySceneTest, TheArenaOutsideItsHoursShowsTheSettlementTip) {
  // Replaces the check of the hour, so the refusal does not depend on when the test runs.
  HotFix::MethodSlot<&PVPModel::CheckTime>().Fill([](const PVPModel*) { return false; });
  ASSERT_TRUE(OpenTown());
  scene->OnClick("btnPVP");
  EXPECT_FALSE(HomeCityScene::playing);
  EXPECT_FALSE(scene->open);
  ASSERT_TRUE(RunUntil([&] { return !Tips().empty(); }));
  EXPECT_EQ(Tips(), std::vector<std::string>{"0点至5点为结算时间，请在重新开启后进入。"});
  // In its hours it flies.
  HotFix::MethodSlot<&PVPModel::CheckTime>().Clear();
  EXPECT_TRUE(FlyTo("btnPVP", PANEL_ID::PVPPanel));
}

TEST_F(HomeCitySceneTest, AScreenThatFailsToOpenFliesTheCameraBack) {
  ASSERT_TRUE(OpenTown());
  const Vector3 start = CameraAt()->position();
  scene->OnClick("btnShenYuan");
  EXPECT_TRUE(HomeCityScene::playing);
  // The flight starts before anyone knows whether the screen can open. The failure, logged with
  // the screen's id 36, is what must send the camera back, as no close event will ever come.
  ASSERT_TRUE(RunUntil([&] { return log->Contains("screen 36 did not open"); }));
  ASSERT_TRUE(RunUntilFree());
  RunFrames(1);
  ExpectNear(CameraAt()->position(), start);
  // Free again: the next building flies.
  EXPECT_TRUE(FlyTo("btnZhaoMu", PANEL_ID::ZhaoMuPanel));
}

TEST_F(HomeCitySceneTest, NamesOfNoBuildingOrOfNoHomeCityScreenDoNothingAndAreLogged) {
  ASSERT_TRUE(OpenTown());
  struct Case {
    const char* tap;
    const char* logged;
  };
  const Case cases[] = {
      {"btnNobody", "no building is named \"btnNobody\""},
      {"btnSetting", "names screen \"SettingPanel\", none of the home city's"},
      {"btnNoSuch", "names screen \"NoSuchPanel\", none of the home city's"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tap);
    scene->OnClick(c.tap);
    EXPECT_FALSE(HomeCityScene::playing);
    EXPECT_FALSE(scene->open);
    EXPECT_TRUE(log->Contains(c.logged));
  }
  // The same refusal through a touch. The flight to the shop that follows shows that none of the
  // refused taps left the scene locked.
  TapOn("btnSetting");
  EXPECT_FALSE(scene->open);
  EXPECT_TRUE(FlyTo("btnShop", PANEL_ID::ShopPanel));
}

TEST_F(HomeCitySceneTest, TheZoomInEffectComesAfterItsDelayAndItsHandleGoesWithTheScene) {
  // The effect has to be registered before OpenTown starts the assets.
  AddPrefab(HomeCityScene::kZoomInEffect, Prefab::Node("Fx_ZoomIn"));
  // The effect is parented under homecityChangeTrans of the main scene manager, so this test needs
  // that manager instead of the plain one.
  ASSERT_TRUE(OpenTown<MainSceneManager>());
  Engine::Transform* effects = Engine::GameObject::Create("homecityChangeTrans")->transform();
  MainSceneManager::mainSceneInstance->homecityChangeTrans = effects;
  scene->OnClick("btnShop");
  RunFrames(40);  // 0.67 s
  EXPECT_EQ(effects->childCount(), 0);
  ASSERT_TRUE(RunUntil([&] { return effects->childCount() == 1; }, 30));
  EXPECT_EQ(effects->GetChild(0)->localPosition(), Vector3());
  ASSERT_EQ(scene->assetHandles.size(), 1u);
  // A copy of the pointer, so that the handle can still be asked after the scene that held it is
  // gone.
  const Assets::AssetHandlePtr handle = scene->assetHandles[0];
  EXPECT_TRUE(handle->IsValid());
  scenes->Destroy(Scenes::HomeCityScene);
  RunFrames(1);
  EXPECT_FALSE(handle->IsValid());
}

TEST_F(HomeCitySceneTest, TheRuneTrialScreenMarksItsVisitAndRefreshesItsListeners) {
  ASSERT_TRUE(OpenTown());
  ShenGeShiLianModel* trial = ModelOf(&ModelSet::shenGeShiLianModel);
  ASSERT_NE(trial, nullptr);
  // Set to false first, so that true afterwards can only come from this visit.
  trial->clickTip = false;
  int raised = 0;
  // Counts only events without a payload, which is how the refresh is raised.
  const auto listener = CallBackFunctionWithObject::Named(&raised, "hc-1214", [&raised](const Payload& p) {
    if (p.IsNone()) ++raised;
  });
  EventCenter::instance().AddListener(Opcodes::RESPONSE_ShenGeShiLian, listener);
  // EXPECT and not ASSERT, so that the removal below is always reached: the event center outlives
  // this test, and the listener holds a reference to the local counter.
  EXPECT_TRUE(FlyTo("btnShenGeShiLian", PANEL_ID::ShenGeShiLianListPanel));
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_ShenGeShiLian, listener);
  EXPECT_TRUE(trial->clickTip);
  EXPECT_EQ(raised, 1);
}

// The installed town: nineteen buildings, one per home-city screen, each named for its hub button.
TEST_F(HomeCitySceneTest, TheInstalledTownHoldsTheNineteenBuildings) {
  // Over the fixture town registered at the same path.
  InstallScope own = InstallScope::Layer("test", "main", {&MainScreens::InstallHomeCityScene});
  ASSERT_TRUE(OpenTown());
  ASSERT_EQ(scene->buttons.size(), 19u);
  std::vector<int32_t> ids;
  for (const auto& b : scene->buttons) {
    EXPECT_EQ(b->gameObject()->name().rfind("btn", 0), 0u);
    ids.push_back(b->panelId);
  }
  // The comparison includes the order, so the buildings must be installed by ascending screen id;
  // a new building belongs at its id's place in this list.
  EXPECT_EQ(ids, (std::vector<int32_t>{28, 31, 36, 46, 73, 101, 152, 195, 285, 293, 357, 358, 359, 398, 407, 412, 418,
                                       422, 434}));
  EXPECT_EQ(Building("btnChenLieGuan")->panelId, PANEL_ID::ChenLiePinListPanel);
  EXPECT_TRUE(FlyTo("btnZhaoMu", PANEL_ID::ZhaoMuPanel));
  // The scene is destroyed while the local install layer is still in force, since that layer ends
  // with the test body, before TearDown runs.
  scenes->Destroy(Scenes::HomeCityScene);
  RunFrames(1);
}

}  // namespace
}  // namespace Veyrun::Testing
