// The exploration scene's touches, camera and stored cell events on a small world: a floor, a
// few test cells with tagged colliders, a straight-down orthographic camera driven by the
// virtual camera, and the scene's own click listener fed scripted touches through the engine's
// Input. The map load belongs to another part of the scene and is held back here; the moves a
// tap starts (item and map clicks, the teleport break) are recorded through their hot-fix slots.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/TanSuoWorldFixture.h"
#include "exploration/TestListeners.h"
#include "exploration/ui/dialog/TanSuoDialogPanel.h"
#include "exploration/ui/dialog/TanSuoNPCEventPanel.h"
#include "exploration/ui/maps/TanSuoSmallMapPanel2.h"
#include "exploration/world/fog/TanSuo3DFogController.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/TanSuoMapGroupData.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "framework/effects/GuassianBlur.h"
#include "framework/effects/QualityConfig.h"
#include "framework/effects/VolumeConfigComponent.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneManagers.h"
#include "framework/ui/_3DClickListener.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/PostProcessing.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/VirtualCamera.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/VectorNear.h"
#include "support/screens/ScreenFixture.h"
#include "ui/main/MainPanel.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// What the scene did to a test cell.
template <class Kind>
class TestCell : public Kind {
 public:
  // The answer CheckInScreen gives the scene, so a test decides what is culled without having to
  // place the cell inside or outside the view.
  bool inside = true;
  int checks = 0;
  int shows = 0;
  int hides = 0;
  int clickEvents = 0;
  // One entry for each ChooseCell call, in order. An empty list means the cell was not asked at
  // all, which is different from a single false, and the selection test tells the two apart.
  std::vector<bool> chosen;

  bool CheckInScreen() override {
    ++checks;
    return inside;
  }
  // Show and Hide count and then go on to the real cell, so culling still has its effect; the
  // click event and the choice below are recorded and go no further.
  void Show(bool force) override {
    ++shows;
    Kind::Show(force);
  }
  void Hide() override {
    ++hides;
    Kind::Hide();
  }
  void ShowClickEvent() override { ++clickEvents; }
  void ChooseCell(bool bl) override { chosen.push_back(bl); }
};

using NpcCell = TestCell<TanSuo3DNPCCell>;
using EnemyCell = TestCell<TanSuo3DEnemyCell>;
using ResourceCell = TestCell<TanSuo3DResourceCell>;

// A teleport whose answer to CheckChuanSong is set by the test. It starts unusable, so a tap on it
// is ignored until a case sets usable.
class TeleportCell : public TestCell<TanSuo3DChuanSongCell> {
 public:
  bool usable = false;
  bool CheckChuanSong() override { return usable; }
};

// Records the moves the scene asks for and carries none of them out, so the avatar stays where
// BuildWorld put it and its screen point does not drift during a stroke.
class AvatarCell : public TestCell<TanSuo3DMainCharactorCell> {
 public:
  std::vector<std::pair<Vector3, float>> joyMoves;
  std::vector<std::pair<Vector3, float>> directionMoves;
  void JoyStickMove(Vector3 direction, float speed) override { joyMoves.emplace_back(direction, speed); }
  void MoveDirection(Vector3 direction, float speed) override { directionMoves.emplace_back(direction, speed); }
};

// A map tile is plain shared data and no component, so BuildWorld makes it without an object.
// ShowMap and Hide are only counted, and no tile asset is asked for.
class TestTile : public TanSuoMapGroupData {
 public:
  bool inside = true;
  int shows = 0;
  int hides = 0;
  bool CheckInScreen() override { return inside; }
  void ShowMap() override { ++shows; }
  void Hide() override { ++hides; }
};

class TestFog : public TanSuo3DFogController {
 public:
  int checks = 0;
  void CheckInScreen() override { ++checks; }
};

// A panel over the world that is none of the world's own.
class WorldPanel : public BasePanel {};

// The view is orthographic and looks straight down, so the height does not change the scale; it
// only has to be above the colliders. With half the screen height as orthographic size, one world
// unit is one pixel on the 720 by 1280 screen.
constexpr float kCameraHeight = 1000;
constexpr float kWidth = 720;
constexpr float kHeight = 1280;

// The fixture the scene's tests share. SetUp fills the hot-fix slots and adds the panels before a
// scene exists; each test then calls BuildWorld itself, so it can change settings first. What the
// scene does is read from the recorded lists and counters, from the counts of the test cells and
// from the camera's position.
class TanSuo3DSceneInputTest : public ScreenTest {
 public:
  void SetUp() override {
    ScreenTest::SetUp();
    main->testTouch = true;
    Engine::Screen::SetResolution(static_cast<int>(kWidth), static_cast<int>(kHeight), false);
    modelLayer = Models::Install();
    DataPool::instance->Init();
    // The load is not under test here: the first frame loads nothing.
    HotFix::MethodSlot<&TanSuo3DScene::OnResponseWorld>().Fill([](TanSuo3DScene*, const Payload&) {});
    // Takes the place of the walk to a cell, so a tap ends in a recorded name and nothing moves. A
    // null cell is recorded as "-", and a click that comes without the fog check fails the test
    // here.
    HotFix::MethodSlot<&TanSuo3DScene::OnTanSuoItemClick>().Fill(
        [this](TanSuo3DScene*, TanSuoMapCell* cell, Vector3, bool checkFog) {
          itemClicks.push_back(cell ? cell->gameObject()->name() : "-");
          EXPECT_TRUE(checkFog);
        });
    HotFix::MethodSlot<&TanSuo3DScene::OnTanSuoMapClick>().Fill(
        [this](TanSuo3DScene*, Vector3 at) { mapClicks.push_back(at); });
    HotFix::MethodSlot<&TanSuo3DScene::BreakWrap>().Fill([this](TanSuo3DScene*) { ++breakWraps; });
    Listen(GameEventTypeDefine::TanSuoJoyStickShow, [this](const Payload& p) { joystick.push_back(p.AsBool()); });
    Listen(GameEventTypeDefine::TanSuoMapViewMove, [this](const Payload&) { ++viewMoves; });
    // The event carries a reference to the cell. A payload of another type, an empty reference and
    // a cell that is gone all come out as "-", which is how the tests see a cleared selection.
    Listen(GameEventTypeDefine::TanSuoChooseCell, [this](const Payload& p) {
      const auto* ref = p.As<Engine::Ref<TanSuo3DBaseCell>>();
      chosen.push_back(ref && ref->Get() ? ref->Get()->gameObject()->name() : "-");
    });
    // The two panels that blur the world, of their own classes, and a plain one, each with a
    // close background. The NPC card's own start (its dialog, its raise of PnOpen) is left out.
    VEYRUN_HOTFIX_FILL(&TanSuoNPCEventPanel::Start, [](TanSuoNPCEventPanel* p) { p->BasePanel::Start(); });
    auto options = [](int32_t id) {
      return ScreenSpec{.name = "Panel" + std::to_string(id), .intPanelId = id, .closeButtons = 1,
                           .useDestroyTween = false};
    };
    AddScreen(PANEL_ID::TanSuoNPCEventPanel, ScreenBuilder<TanSuoNPCEventPanel>(options(PANEL_ID::TanSuoNPCEventPanel)));
    AddScreen(PANEL_ID::TanSuoDialogPanel, ScreenBuilder<TanSuoDialogPanel>(options(PANEL_ID::TanSuoDialogPanel)));
    AddScreen(PANEL_ID::ItemGetMethodPanel, ScreenBuilder<WorldPanel>(options(PANEL_ID::ItemGetMethodPanel)));
  }

  void TearDown() override {
    // Touches and hot-fix slots belong to the whole process, and the listeners and slot functions
    // hold this fixture. They are dropped while it still lives, or the next test would call into a
    // fixture that is gone.
    Engine::Input::SetTouches({});
    events.Clear();
    HotFix::Registry::Instance().ClearAll();
    ScreenTest::TearDown();
    modelLayer.End();
  }

  void Listen(int32_t id, std::function<void(const Payload&)> fn) { events.Listen(id, std::move(fn)); }

  // The world: scene object with its listener, the camera rig over a 1440 by 2560 map, the
  // floor, the cells, a ground-only patch, fog and four tiles; then its first frame.
  void BuildWorld() {
    StartAssets();
    // StoredEventTest casts ui to this manager type to give it a main panel, so a plain manager
    // would not do for those tests.
    CreateManager<MainSceneManager>();
    RunFrames(1);
    GameObject* root = GameObject::Create("TanSuo3DScene");
    // The root stays inactive while the components are added and the scene's fields are filled, so
    // that the scene does not wake before its camera, listener, cells and fog are in place. It is
    // switched on at the end.
    root->SetActive(false);
    auto* listener = root->AddComponent<_3DClickListener>();
    // The world's volume, with the blur the scene's asset gives it.
    auto* blurring = root->AddComponent<Engine::Volume>();
    blurring->profile = std::make_shared<Engine::VolumeProfile>();
    blurring->profile->Add<GuassianBlur>()->enabled = true;
    auto* volume = root->AddComponent<VolumeConfigComponent>();
    GameObject* rig = GameObject::Create("VirtualCamera", root->transform());
    auto* vcam = rig->AddComponent<Engine::VirtualCamera>();
    rig->transform()->SetLocalPosition({720, kCameraHeight, 1000});
    // Turned 90 degrees about x the camera looks down, with screen right along x and screen up
    // along z. A screen point (sx, sy) therefore lies over x = 720 + sx - 360 and z = 1000 + sy -
    // 640: the npc at (720, 800) is seen at (360, 440).
    rig->transform()->SetLocalRotation(Engine::Quaternion::Euler(90, 0, 0));
    GameObject* lens = GameObject::Create("OverlayCamera", root->transform());
    auto* camera = lens->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = kHeight / 2;
    vcam->driven = lens->transform();
    GameObject* items = GameObject::Create("Items", root->transform());
    GameObject* fogObject = GameObject::Create("Fog", root->transform());
    GameObject* floor = GameObject::Create("Floor", root->transform());
    floor->SetTag("TanSuoFloor");
    // The box is 1 high, so its top is at -9.5, the height a ground tap reports. It lies below the
    // cells and the patch, so a ray from above meets those first.
    floor->transform()->SetLocalPosition({0, -10, 0});
    floor->AddComponent<Engine::BoxCollider>()->size = {100000, 1, 100000};
    GameObject* patch = GameObject::Create("MoveOnly", root->transform());
    patch->SetTag("TanSuoMoveOnly");
    // The patch lies above the floor and covers x 450 to 510 and z 670 to 730, clear of the cells.
    // Its middle is seen at (120, 340), in the lower half of the screen.
    patch->transform()->SetLocalPosition({480, -5, 700});
    patch->AddComponent<Engine::BoxCollider>()->size = {60, 1, 60};

    scene = root->AddComponent<TanSuo3DScene>();
    scene->overlayCamera = camera;
    scene->virtualCamera = vcam;
    scene->_3DClickListener = listener;
    scene->volumeConfigComponent = volume;
    scene->itemTrans = items->transform();
    scene->fog = fog = fogObject->AddComponent<TestFog>();
    scene->realSize = {1440, 2560};
    // The five cells stand at z 560 to 800, which is screen y 200 to 440, so a press on one of
    // them is in the joystick's half. Their 60 wide colliders do not overlap: npc, enemy and
    // teleport are 120 apart in x.
    npc = AddCell<NpcCell>("npc", {720, 0, 800}, &TanSuo3DScene::npcList);
    enemy = AddCell<EnemyCell>("enemy", {840, 0, 800}, &TanSuo3DScene::enemyList);
    resource = AddCell<ResourceCell>("resource", {600, 0, 560}, &TanSuo3DScene::resourceList);
    teleport = AddCell<TeleportCell>("teleport", {600, 0, 800}, &TanSuo3DScene::chuansongList);
    // The avatar goes into none of the cell lists; the scene knows it through mainCharactor alone.
    // The typed null pointer is there because the template needs a list type to deduce.
    avatar = AddCell<AvatarCell>("avatar", {720, 0, 600},
                                 static_cast<std::vector<Engine::Ref<TanSuo3DNPCCell>> TanSuo3DScene::*>(nullptr));
    scene->mainCharactor = Engine::Ref<TanSuo3DMainCharactorCell>(avatar.Get());
    for (int i = 0; i < 4; ++i) {
      auto tile = std::make_shared<TestTile>();
      // Tiles 0 and 2 are on screen, 1 and 3 are not; the culling test reads tiles 0 and 1.
      tile->inside = i % 2 == 0;
      tiles.push_back(tile);
      scene->mapGroups.push_back(tile);
    }
    root->SetActive(true);
    RunFrames(1);
    // Works out the lens, uiScreenScale and the camera's bounds from the screen, cameraScale and
    // realSize. The frame after it is needed so that ScreenOf, which asks the overlay camera,
    // already uses that lens.
    scene->SetAngleScale();
    RunFrames(1);
  }

  // Puts a cell under the items with its collider on a child object, so the scene has to get from
  // the collider a ray hits to the cell above it. A null list leaves the cell out of the scene's
  // lists.
  template <class Cell, class List>
  Engine::Ref<Cell> AddCell(const std::string& name, Vector3 at, List TanSuo3DScene::*list) {
    GameObject* go = GameObject::Create(name, scene->itemTrans.Get());
    go->transform()->SetLocalPosition(at);
    GameObject* body = GameObject::Create("Collider", go->transform());
    body->SetTag("TanSuo");
    body->AddComponent<Engine::BoxCollider>()->size = {60, 10, 60};
    Cell* cell = go->AddComponent<Cell>();
    if (list) (scene.Get()->*list).emplace_back(cell);
    return Engine::Ref<Cell>(cell);
  }

  Engine::Transform* Camera() const { return scene->virtualCamera->transform(); }
  // A world point on the screen of the overlay camera now.
  Vector3 ScreenOf(Vector3 world) const { return scene->overlayCamera->WorldToScreenPoint(world); }
  Vector3 ScreenOf(const GameObject* go) const { return ScreenOf(go->transform()->position()); }

  static Engine::Touch Finger(Vector3 at, Engine::TouchPhase phase) {
    Engine::Touch t;
    t.fingerId = 0;
    t.position = {at.x, at.y};
    t.phase = phase;
    return t;
  }
  // One finger through the points: down at the first, moving through the others, up at the
  // last (a tap when there is one point).
  void Stroke(std::vector<Vector3> points) {
    // Each touch state gets a frame of its own, as the listener reads the input once a frame. The
    // last point is used for the release only: two points give no move at all, and a last point
    // written twice ends the drag at rest, so no fling follows.
    Engine::Input::SetTouches({Finger(points.front(), Engine::TouchPhase::Began)});
    RunFrames(1);
    for (size_t i = 1; i + 1 < points.size(); ++i) {
      Engine::Input::SetTouches({Finger(points[i], Engine::TouchPhase::Moved)});
      RunFrames(1);
    }
    Engine::Input::SetTouches({Finger(points.back(), Engine::TouchPhase::Ended)});
    RunFrames(1);
    Engine::Input::SetTouches({});
    RunFrames(1);
  }

  bool Hooked(FrameCenterManager* frames, void (TanSuo3DScene::*op)()) const {
    // Adding the same operation again is refused, so a second add tells whether it is there.
    const size_t before = frames->Count();
    frames->AddListener(scene->gameObject(), FrameAction::Make(scene.Get(), op));
    const bool there = frames->Count() == before;
    // A probe that did get added is taken off again, so asking leaves the frame list as it was.
    // Without this the question itself would start a fling or a follow.
    if (!there) frames->RemoveListener(scene->gameObject(), FrameAction::Make(scene.Get(), op));
    return there;
  }

  InstallScope modelLayer;
  TestListeners events;
  Engine::Ref<TanSuo3DScene> scene;
  Engine::Ref<NpcCell> npc;
  Engine::Ref<EnemyCell> enemy;
  Engine::Ref<ResourceCell> resource;
  Engine::Ref<TeleportCell> teleport;
  Engine::Ref<AvatarCell> avatar;
  Engine::Ref<TestFog> fog;
  std::vector<std::shared_ptr<TestTile>> tiles;

  std::vector<bool> joystick;
  std::vector<std::string> itemClicks;
  std::vector<Vector3> mapClicks;
  std::vector<std::string> chosen;
  int breakWraps = 0;
  int viewMoves = 0;
};

// ---- Touch.

// Screen points: the upper half of the screen is above y 640 (action percent 0.5).
enum class At { UpperGround, LowerGround, Npc, Enemy, Teleport, Avatar, MoveOnly };

// What one stroke is expected to cause. joystick holds the show and hide events in order: {true,
// false} is raised and put away, {false} is a hide alone, and empty means the event was not heard.
// Fields a row leaves out expect nothing.
struct TouchCase {
  const char* name;
  std::function<void(TanSuo3DSceneInputTest&)> setup;
  std::vector<At> stroke;  // one point: a tap; more: a drag through them
  std::vector<bool> joystick;
  std::vector<std::string> itemClicks;
  int mapClicks = 0;
  int breakWraps = 0;
  bool cameraMoves = false;
};

// The rows follow where the press begins. In the upper half it can drag the camera or tap. In the
// lower half, open ground raises the joystick at once, while a press on a cell waits: released it
// takes the cell, dragged it raises the joystick. A tap that is taken breaks a running teleport,
// save on the move-only patch while clicks are blocked, where the walk is recorded and breakWraps
// stays 0.
const TouchCase kTouchCases[] = {
    {"UpperHalfDragMovesTheCameraNeverTheJoystick",
     nullptr,
     {At::UpperGround, At::LowerGround, At::Npc},
     {},
     {},
     0,
     0,
     true},
    {"UpperHalfTapOnTheGroundWalksAndCancelsATeleport", nullptr, {At::UpperGround}, {}, {}, 1, 1},
    {"LowerHalfOnTheGroundRaisesTheJoystickItsTapIgnored", nullptr, {At::LowerGround}, {true, false}},
    {"LowerHalfOnACellShowsNothingTheTapTakesTheCell", nullptr, {At::Npc}, {}, {"npc"}, 0, 1},
    {"LowerHalfOnACellThenADragRaisesTheJoystick", nullptr, {At::Npc, At::Enemy, At::Enemy}, {true, false}},
    {"ATapOnTheAvatarIsAGroundTap", nullptr, {At::Avatar}, {}, {}, 1, 1},
    {"ATapWhileTheJoystickIsShownIsIgnored",
     [](TanSuo3DSceneInputTest& t) { t.scene->joystickShowed = true; },
     {At::Npc},
     {false}},
    {"BlockedATapOnAnotherCellIsIgnored",
     [](TanSuo3DSceneInputTest& t) {
       // With blockClick set, the one cell that may be tapped is blockExpectCell. The enemy is
       // expected and the npc is tapped, so nothing is recorded, not even a ground tap under the
       // cell.
       t.scene->blockClick = true;
       t.scene->blockExpectCell = Engine::Ref<TanSuo3DBaseCell>(t.enemy.Get());
     },
     {At::Npc}},
    {"BlockedTheGroundIsIgnored", [](TanSuo3DSceneInputTest& t) { t.scene->blockClick = true; }, {At::UpperGround}},
    {"BlockedTheExpectedCellPasses",
     [](TanSuo3DSceneInputTest& t) {
       t.scene->blockClick = true;
       t.scene->blockExpectCell = Engine::Ref<TanSuo3DBaseCell>(t.enemy.Get());
     },
     {At::Enemy},
     {},
     {"enemy"},
     0,
     1},
    {"BlockedMoveOnlyGroundPassesAsAWalkOnly",
     [](TanSuo3DSceneInputTest& t) { t.scene->blockClick = true; },
     {At::MoveOnly},
     {},
     {},
     1,
     0},
    {"AnUnusableTeleportIsIgnored", nullptr, {At::Teleport}},
    {"AUsableTeleportIsTaken",
     [](TanSuo3DSceneInputTest& t) { t.teleport->usable = true; },
     {At::Teleport},
     {},
     {"teleport"},
     0,
     1},
};

class TouchTable : public TanSuo3DSceneInputTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TouchTable, ScriptedTouchesThroughTheClickListener) {
  const TouchCase& c = GetParam();
  BuildWorld();
  ASSERT_TRUE(scene);
  // The fixed points below are pixels and are meant as world units too, which holds only at a
  // scale of 1.
  ASSERT_FLOAT_EQ(scene->uiScreenScale, 1);
  if (c.setup) c.setup(*this);
  auto point = [&](At at) -> Vector3 {
    switch (at) {
      case At::UpperGround: return {360, 1000, 0};
      case At::LowerGround: return {200, 300, 0};
      case At::Npc: return ScreenOf(npc->gameObject());
      case At::Enemy: return ScreenOf(enemy->gameObject());
      case At::Teleport: return ScreenOf(teleport->gameObject());
      case At::Avatar: return ScreenOf(avatar->gameObject());
      case At::MoveOnly: return ScreenOf(Vector3{480, 0, 700});
    }
    return {};
  };
  std::vector<Vector3> points;
  // All points are worked out before the stroke starts. Asked for during a drag, a cell's screen
  // point would shift with the camera.
  for (At at : c.stroke) points.push_back(point(at));
  const Vector3 cameraBefore = Camera()->localPosition();
  Stroke(points);
  EXPECT_EQ(joystick, c.joystick);
  EXPECT_EQ(itemClicks, c.itemClicks);
  EXPECT_EQ(static_cast<int>(mapClicks.size()), c.mapClicks);
  EXPECT_EQ(breakWraps, c.breakWraps);
  EXPECT_EQ(Camera()->localPosition() != cameraBefore, c.cameraMoves);
  // Checked for every row, also the one that starts with the joystick shown: the release has to
  // put the flag back.
  EXPECT_FALSE(scene->joystickShowed);
}

INSTANTIATE_TEST_SUITE_P(Touches, TouchTable, ::testing::ValuesIn(kTouchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TanSuo3DSceneInputTest, AGroundTapWalksToThePointTheRayHit) {
  BuildWorld();
  Stroke({{360, 1000, 0}});
  ASSERT_EQ(mapClicks.size(), 1u);
  // The screen's point (360, 1000) with the camera over (720, 1000): the middle, 360 up.
  ExpectNear(mapClicks[0], {720, -9.5f, 1360});
}

// ---- Camera.

struct AngleCase {
  float cameraScale;
  int screenWidth, screenHeight;
  // uiScreenScale is screen pixels per world unit, the screen height over twice the orthographic
  // size: 640 / 1280 = 0.5 in the third row, 1440 / 1440 = 1 in the last.
  float orthographicSize, uiScreenScale;
  // x and y are the lower bounds of the camera's x and z; z and w are the upper ones.
  Engine::Vector4 field;
};

// Half width = scale × 720 / 2; half depth = active height / 0.76604444 × scale / 2; the far
// bounds are 1440 − w and 2560 × 1.3054 − h. A 720 by 1440 screen is 1440 virtual pixels high.
const AngleCase kAngleCases[] = {
    {1, 720, 1280, 640, 1, {360, 835.4597f, 1080, 2506.3643f}},
    {2, 720, 1280, 1280, 0.5f, {720, 1670.9194f, 720, 1670.9046f}},
    {1, 360, 640, 640, 0.5f, {360, 835.4597f, 1080, 2506.3643f}},
    {1, 720, 1440, 720, 1, {360, 939.8922f, 1080, 2401.9318f}},
};

class AngleTable : public TanSuo3DSceneInputTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(AngleTable, SetAngleScaleGivesTheLensTheScaleAndTheBounds) {
  const AngleCase& c = GetParam();
  BuildWorld();
  // BuildWorld has already set the angle for 720 by 1280 at scale 1, so the values below come from
  // the second call, which has to replace all of the first one's.
  Engine::Screen::SetResolution(c.screenWidth, c.screenHeight, false);
  scene->cameraScale = c.cameraScale;
  scene->SetAngleScale();
  EXPECT_FLOAT_EQ(scene->virtualCamera->orthographicSize, c.orthographicSize);
  EXPECT_FLOAT_EQ(scene->uiScreenScale, c.uiScreenScale);
  EXPECT_NEAR(scene->cameraField.x, c.field.x, 1e-2);
  EXPECT_NEAR(scene->cameraField.y, c.field.y, 1e-2);
  EXPECT_NEAR(scene->cameraField.z, c.field.z, 1e-2);
  // The tolerance is tight enough to tell 1.3054, used for the map's depth, from the fog's
  // 1.3054073: over 2560 the two differ by about 0.019.
  EXPECT_NEAR(scene->cameraField.w, c.field.w, 1e-2);
  ExpectNear(scene->fog->transform()->localScale(), {1, 1, 1.3054073f}, 1e-7f);
  // The overlay camera takes the lens at the next late frame.
  RunFrames(1);
  EXPECT_FLOAT_EQ(scene->overlayCamera->orthographicSize, c.orthographicSize);
}

INSTANTIATE_TEST_SUITE_P(Scales, AngleTable, ::testing::ValuesIn(kAngleCases));

TEST_F(TanSuo3DSceneInputTest, ADragPastTheEdgeStopsAtTheBoundAndANarrowMapSitsAtTheUpperBound) {
  BuildWorld();
  // Far to the right and up: the ground follows the finger, so the camera goes left and down.
  Stroke({{100, 1200, 0}, {400, 1200, 0}, {700, 1250, 0}, {700, 1250, 0}});
  // The first leg takes x from 720 to 420, and the second would take it to 120, so it stops at
  // 360. The 50 pixels upward lower z by 50, still inside its bounds. The repeated last point
  // keeps a fling from adding to this.
  ExpectNear(Camera()->localPosition(), {360, kCameraHeight, 1000 - 50});
  // 570 pixels upward would take z from 950 to 380, so it stops at the lower bound.
  Stroke({{300, 700, 0}, {300, 1270, 0}, {300, 1270, 0}});
  EXPECT_NEAR(Camera()->localPosition().z, 835.4597f, 1e-2);
  // Dragging the other way far enough reaches the far bounds.
  Stroke({{700, 1270, 0}, {100, 700, 0}, {100, 700, 0}});
  // Each of these strokes asks for 600 more in x and 570 more in z. From 835.46 the depth goes to
  // 1405.46 and 1975.46 and meets the bound 2506.36 on the third; the fourth shows that it holds
  // there.
  Stroke({{700, 1270, 0}, {100, 700, 0}, {100, 700, 0}});
  Stroke({{700, 1270, 0}, {100, 700, 0}, {100, 700, 0}});
  Stroke({{700, 1270, 0}, {100, 700, 0}, {100, 700, 0}});
  ExpectNear(Camera()->localPosition(), {1080, kCameraHeight, 2506.3643f}, 1e-2f);

  // 500 wide: the bounds cross (360 … 140) and the upper one wins wherever the camera is asked to go.
  scene->realSize = {500, 2560};
  // The bounds are worked out in this call and kept, so a change of realSize has no effect on the
  // camera until it is made.
  scene->SetAngleScale();
  for (float x : {0.0f, 250.0f, 1000.0f}) EXPECT_FLOAT_EQ(scene->GetOffsetResult({x, 7, 1000}).x, 140);
  // Only x and z are held inside the bounds; the height goes through as it was given.
  EXPECT_FLOAT_EQ(scene->GetOffsetResult({0, 7, 1000}).y, 7);
  scene->SetCameraPos({900, kCameraHeight, 1200});
  ExpectNear(Camera()->localPosition(), {140, kCameraHeight, 1200});
}

TEST_F(TanSuo3DSceneInputTest, AFlingDividesItsSpeedBy213EachFrameAndStopsAfterTheFrameAtOneHundredth) {
  BuildWorld();
  // Drag 100 pixels left, then release 50 further left: the fling starts at |v| × 3.2 = 160.
  Engine::Input::SetTouches({Finger({400, 1000, 0}, Engine::TouchPhase::Began)});
  RunFrames(1);
  Engine::Input::SetTouches({Finger({300, 1000, 0}, Engine::TouchPhase::Moved)});
  RunFrames(1);
  ASSERT_FLOAT_EQ(Camera()->localPosition().x, 820);
  std::vector<float> steps;
  float last = Camera()->localPosition().x;
  for (int frame = 0; frame < 30; ++frame) {
    // The release comes in the loop's first frame and the later frames have no finger. Its 50
    // pixels do not drag the camera, they only give the fling its speed, 50 × 3.2 = 160: the first
    // step seen is 75.1174 and not 50.
    Engine::Input::SetTouches(frame == 0 ? std::vector{Finger({250, 1000, 0}, Engine::TouchPhase::Ended)}
                                         : std::vector<Engine::Touch>{});
    RunFrames(1);
    const float x = Camera()->localPosition().x;
    // Frames in which the camera stands still are left out, so the number of steps is the length
    // of the fling, whichever frame it starts in.
    if (x != last) steps.push_back(x - last);
    last = x;
  }
  // 160 / 2.13 = 75.1174 first; 160 / 2.13^13 = 0.00861 is the last step (at most 0.01, it
  // still moves, then the hook is off).
  ASSERT_EQ(steps.size(), 13u);
  EXPECT_NEAR(steps.front(), 75.1174f, 1e-3);
  EXPECT_NEAR(steps.back(), 0.00861f, 1e-4);
  // The last pair is left out. Near x = 961 neighbouring floats are about 0.00006 apart, which is
  // close to one percent of a 0.0086 step and too coarse for this tolerance.
  for (size_t i = 1; i + 1 < steps.size(); ++i) EXPECT_NEAR(steps[i - 1] / steps[i], 2.13f, 1e-2);
  // 100 of drag and 160 / 1.13 × (1 − 2.13^-13) = 141.585 of fling.
  EXPECT_NEAR(Camera()->localPosition().x, 720 + 100 + 141.585f, 1e-2);
  EXPECT_FALSE(Hooked(FrameCenterManager::instance, &TanSuo3DScene::OnDragSpring));
}

TEST_F(TanSuo3DSceneInputTest, ATouchStopsAFlingAndAFollow) {
  BuildWorld();
  // The finger is still moving when it lifts: the last leg is 100 pixels, a starting speed of 320,
  // so the fling is far from its end when the hook is looked up.
  Stroke({{400, 1000, 0}, {300, 1000, 0}, {200, 1000, 0}});
  ASSERT_TRUE(Hooked(FrameCenterManager::instance, &TanSuo3DScene::OnDragSpring));
  scene->StartFocus(npc.Get());
  // The fling runs on the normal frames and the follow on the late ones, so a touch has to take a
  // hook off two managers.
  ASSERT_TRUE(Hooked(FrameCenterManager::lateInstance, &TanSuo3DScene::OnFrameFollowCharactor));
  Engine::Input::SetTouches({Finger({300, 1100, 0}, Engine::TouchPhase::Began)});
  RunFrames(1);
  EXPECT_FALSE(Hooked(FrameCenterManager::instance, &TanSuo3DScene::OnDragSpring));
  EXPECT_FALSE(Hooked(FrameCenterManager::lateInstance, &TanSuo3DScene::OnFrameFollowCharactor));
  const Vector3 held = Camera()->localPosition();
  // The finger stays down without moving, so any change in these frames would come from a fling or
  // a follow still running.
  RunFrames(3);
  EXPECT_EQ(Camera()->localPosition(), held);
}

TEST_F(TanSuo3DSceneInputTest, AFollowGlidesOverItsTimeThenSitsOnTheClampedCell) {
  BuildWorld();
  scene->SetCameraPos({720, kCameraHeight, 1000});
  npc->transform()->SetLocalPosition({900, 0, 1400});
  scene->StartFocus(npc.Get());
  // 24 late frames of 1/60 s are half of 0.8 s: half way.
  RunFrames(24);
  // Half of the way from 720 to 900 is 810 and from 1000 to 1400 is 1200. The camera keeps its own
  // height; the cell's is not followed.
  ExpectNear(Camera()->localPosition(), {810, kCameraHeight, 1200}, 1e-2f);
  // 48 frames make the full 0.8 s, and the camera has arrived.
  RunFrames(24);
  ExpectNear(Camera()->localPosition(), {900, kCameraHeight, 1400}, 1e-2f);
  // Afterwards it stays on the cell, inside the bounds.
  npc->transform()->SetLocalPosition({50, 0, 3000});
  RunFrames(1);
  ExpectNear(Camera()->localPosition(), {360, kCameraHeight, 2506.3643f}, 1e-2f);
  // A cell that is gone ends the follow.
  Engine::Object::Destroy(npc->gameObject());
  // The destroy is deferred, so the first frame may still see the cell; by the second the follow
  // has to have taken itself off.
  RunFrames(2);
  EXPECT_FALSE(Hooked(FrameCenterManager::lateInstance, &TanSuo3DScene::OnFrameFollowCharactor));
}

TEST_F(TanSuo3DSceneInputTest, TheViewMovesOnlyWhenTheCameraMovedOrChangedSizeOnceTheMapHasLoaded) {
  BuildWorld();
  auto* model = ModelOf(&ModelSet::tanSuoModel);
  ASSERT_NE(model, nullptr);
  model->loadFinish = false;
  // Placed near 1 on purpose. Floats there are about 0.0000001 apart, while at the rig's 720 they
  // are 0.00006 apart and the tiny moves below would be lost in rounding. Writing the transform
  // directly also goes round the bounds.
  Camera()->SetLocalPosition({1, kCameraHeight, 1});
  RunFrames(2);
  EXPECT_EQ(viewMoves, 0);
  // The camera has not moved since, yet one view move is heard: the move made during the load is
  // not lost, it waits for the load to finish.
  model->loadFinish = true;
  RunFrames(2);
  EXPECT_EQ(viewMoves, 1);
  // Culling goes with the view move, so the number of checks on a cell has to stand still and rise
  // together with viewMoves.
  const int culled = npc->checks;
  RunFrames(3);
  EXPECT_EQ(viewMoves, 1);
  EXPECT_EQ(npc->checks, culled);
  // 2e-6 is 4e-12 squared: not a move. 2e-5 is 4e-10: a move.
  Camera()->SetLocalPosition({1 + 2e-6f, kCameraHeight, 1});
  RunFrames(2);
  EXPECT_EQ(viewMoves, 1);
  Camera()->SetLocalPosition({1 + 2e-5f, kCameraHeight, 1});
  RunFrames(2);
  EXPECT_EQ(viewMoves, 2);
  EXPECT_EQ(npc->checks, culled + 1);
  // The position stays the same here; the new lens size alone is enough to raise the event.
  scene->virtualCamera->orthographicSize = 700;
  RunFrames(2);
  EXPECT_EQ(viewMoves, 3);
}

TEST_F(TanSuo3DSceneInputTest, CullingShowsWhatIsOnScreenAndHidesTheRestButNeverTheAvatar) {
  BuildWorld();
  npc->inside = true;
  enemy->inside = false;
  teleport->inside = false;
  resource->inside = true;
  // Counted from here: enabling the scene culled once already.
  const int fogBefore = fog->checks, npcShows = npc->shows, enemyHides = enemy->hides, teleportHides = teleport->hides,
            resourceShows = resource->shows, tile0 = tiles[0]->shows, tile1 = tiles[1]->hides;
  // Called directly, so each count rises by exactly one and does not depend on what the frames do.
  scene->CheckInScreen();
  EXPECT_EQ(fog->checks, fogBefore + 1);
  EXPECT_EQ(tiles[0]->shows, tile0 + 1);
  EXPECT_EQ(tiles[1]->hides, tile1 + 1);
  EXPECT_EQ(npc->shows, npcShows + 1);
  EXPECT_EQ(enemy->hides, enemyHides + 1);
  EXPECT_EQ(teleport->hides, teleportHides + 1);
  EXPECT_EQ(resource->shows, resourceShows + 1);
  // Compared with 0 and not with an earlier count: the culling done while the world was built must
  // have left the avatar out too.
  EXPECT_EQ(avatar->checks, 0);
  // A cell that is gone is skipped.
  Engine::Object::DestroyImmediate(enemy->gameObject());
  // DestroyImmediate takes the enemy away at once, but its dead reference stays in enemyList, and
  // the walk over the lists has to get past it.
  scene->CheckInScreen();
  EXPECT_EQ(npc->shows, npcShows + 2);
}

TEST_F(TanSuo3DSceneInputTest, TheReflectionFollowsTheCameraEachFrameOnceHooked) {
  BuildWorld();
  // As the end of the first load does.
  FrameCenterManager::instance->AddListener(scene->gameObject(),
                                            FrameAction::Make(scene.Get(), &TanSuo3DScene::OnUpdatePos));
  Camera()->SetLocalPosition({500, kCameraHeight, 900});
  RunFrames(1);
  // The shader vector takes the camera's x and z as its first two parts and leaves the height out:
  // (500, 1000, 900) becomes (500, 900, 0, 0).
  EXPECT_EQ(Engine::Shader::GetGlobalVector("_TanSuoReflectScale"), Engine::Vector4(500, 900, 0, 0));
  scene->SetCameraPos({600, kCameraHeight, 1100});
  RunFrames(1);
  EXPECT_EQ(Engine::Shader::GetGlobalVector("_TanSuoReflectScale"), Engine::Vector4(600, 1100, 0, 0));
}

// ---- Joystick, input switch, selection, locked view.

TEST_F(TanSuo3DSceneInputTest, TheJoystickDrivesTheAvatarUnlessBlockedAndItsReleaseStopsIt) {
  BuildWorld();
  scene->nowClickedCell = Engine::Ref<TanSuo3DBaseCell>(npc.Get());
  // Raising the joystick breaks a running teleport and turns the camera to the avatar. The clicked
  // cell is dropped by the first move, not here.
  scene->OnJoyStickShow();
  EXPECT_EQ(breakWraps, 1);
  ASSERT_TRUE(Hooked(FrameCenterManager::lateInstance, &TanSuo3DScene::OnFrameFollowCharactor));
  EXPECT_EQ(scene->focusCell.Get(), avatar.Get());
  scene->OnJoyStickMove({0.6f, 0.8f, 0}, 0.5f);
  EXPECT_FALSE(scene->nowClickedCell);
  ASSERT_EQ(avatar->joyMoves.size(), 1u);
  // The stick's up is the ground's forward: (0.6, 0.8) on the screen becomes x 0.6 and z 0.8 with
  // no height. The strength of 0.5 reaches the avatar as a speed of 16.
  EXPECT_EQ(avatar->joyMoves[0].first, Vector3(0.6f, 0, 0.8f));
  EXPECT_FLOAT_EQ(avatar->joyMoves[0].second, 16);
  scene->blockClick = true;
  scene->OnJoyStickMove({1, 0, 0}, 1);
  EXPECT_EQ(avatar->joyMoves.size(), 1u);
  // Clicks are still blocked at this point. The release has to get through all the same, or an
  // avatar already walking would be left walking.
  scene->OnJoyStickHide();
  ASSERT_EQ(avatar->directionMoves.size(), 1u);
  EXPECT_EQ(avatar->directionMoves[0].first, Vector3::zero());
  EXPECT_FALSE(Hooked(FrameCenterManager::lateInstance, &TanSuo3DScene::OnFrameFollowCharactor));
}

TEST_F(TanSuo3DSceneInputTest, InputOffStopsTheAvatarHidesTheJoystickAndTheListenerHearsNothing) {
  BuildWorld();
  scene->joystickShowed = true;
  scene->SetClickable(false);
  EXPECT_FALSE(scene->clickable);
  // SetClickable only asks for the joystick to be hidden, through the event. The flag is left
  // alone, so a listener or the next release has to clear it.
  EXPECT_TRUE(scene->joystickShowed);
  EXPECT_EQ(joystick, std::vector<bool>{false});
  ASSERT_EQ(avatar->directionMoves.size(), 1u);
  EXPECT_FALSE(scene->_3DClickListener->enabled());
  // Cleared by hand, since a tap is ignored while the joystick counts as shown. Otherwise the
  // silence below could come from that and not from the listener being off.
  scene->joystickShowed = false;
  Stroke({ScreenOf(npc->gameObject())});
  EXPECT_TRUE(itemClicks.empty());
  scene->SetClickable(true);
  Stroke({ScreenOf(npc->gameObject())});
  EXPECT_EQ(itemClicks, std::vector<std::string>{"npc"});
}

TEST_F(TanSuo3DSceneInputTest, SelectionMarksNpcsEnemiesAndResourcesOnly) {
  BuildWorld();
  scene->SetChoose(enemy.Get());
  EXPECT_EQ(chosen, std::vector<std::string>{"enemy"});
  EXPECT_EQ(enemy->chosen, std::vector<bool>{true});
  // SetChoose goes through the npc, enemy and resource lists and tells each cell whether it is the
  // chosen one, so cells that were never marked hear false too. The teleport's list stays empty
  // because it is not asked.
  EXPECT_EQ(npc->chosen, std::vector<bool>{false});
  EXPECT_EQ(resource->chosen, std::vector<bool>{false});
  EXPECT_TRUE(teleport->chosen.empty());
  scene->SetChoose(nullptr);
  EXPECT_EQ(chosen, (std::vector<std::string>{"enemy", "-"}));
  EXPECT_EQ(enemy->chosen, (std::vector<bool>{true, false}));
}

TEST_F(TanSuo3DSceneInputTest, ALockedViewTakesInputAwayAndAnUnlockGivesItBack) {
  BuildWorld();
  // A follow is started first so that the lock has one to stop. The hide event comes even though
  // the joystick was not up.
  scene->StartFocus(npc.Get());
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoLockView, Payload(true));
  EXPECT_FALSE(scene->clickable);
  EXPECT_FALSE(scene->_3DClickListener->enabled());
  EXPECT_FALSE(Hooked(FrameCenterManager::lateInstance, &TanSuo3DScene::OnFrameFollowCharactor));
  EXPECT_EQ(joystick, std::vector<bool>{false});
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoLockView, Payload(false));
  EXPECT_TRUE(scene->clickable);
  EXPECT_TRUE(scene->_3DClickListener->enabled());
}

TEST_F(TanSuo3DSceneInputTest, ATapThroughATaskMarkerTakesTheCellUnlessAnotherIsExpected) {
  BuildWorld();
  // The marker sends its cell straight through the event, with no touch and no ray, so the block
  // has to be checked on this path as well.
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoTaskStateClick,
                                    Payload::Of(Engine::Ref<TanSuo3DBaseCell>(npc.Get())));
  EXPECT_EQ(itemClicks, std::vector<std::string>{"npc"});
  scene->blockClick = true;
  scene->blockExpectCell = Engine::Ref<TanSuo3DBaseCell>(enemy.Get());
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoTaskStateClick,
                                    Payload::Of(Engine::Ref<TanSuo3DBaseCell>(npc.Get())));
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoTaskStateClick,
                                    Payload::Of(Engine::Ref<TanSuo3DBaseCell>(enemy.Get())));
  EXPECT_EQ(itemClicks, (std::vector<std::string>{"npc", "enemy"}));
}

// ---- Stored cell event.

class StoredEventTest : public TanSuo3DSceneInputTest {
 public:
  // The main panel as the check reads it: the tab shown now.
  void MainPage(int32_t page) {
    // Built on first use, on an inactive holder so that the panel's own start does not run; the
    // check needs nothing but its page number. BuildWorld has to come first, since it makes the
    // manager that holds the panel.
    if (!mainPanel) {
      GameObject* holder = GameObject::Create("MainPanelHolder");
      holder->SetActive(false);
      mainPanel = holder->AddComponent<MainPanel>();
      auto* manager = dynamic_cast<MainSceneManager*>(ui);
      ASSERT_NE(manager, nullptr);
      manager->mainPanel = Engine::Ref<MainPanelBase>(mainPanel.Get());
    }
    mainPanel->nowPage = page;
  }
  void Close(int32_t id) {
    ui->DestroyInt(id);
    RunFrames(1);
  }
  // Whether the world's volume blurs now (the graphics setting allows it: see AllowBlur).
  bool Blurred() const {
    // A missing volume, profile or blur counts as not blurred and is no error, so the tests that
    // expect a blur are the ones that would notice.
    Engine::Volume* volume = scene->volumeConfigComponent->volume.Get();
    auto blur = volume && volume->profile ? volume->profile->Find<GuassianBlur>() : nullptr;
    return blur && blur->IsActive();
  }
  Engine::Ref<MainPanel> mainPanel;
};

TEST_F(StoredEventTest, TheNPCCardAndTheDialogBlurTheWorldWhileOpenByTheirClass) {
  QualityConfig::Instance().checkGuassianBlur = true;
  BuildWorld();
  struct Case {
    const char* label;
    std::function<BasePanel*(GameObject*)> panel;
    bool blurs;
  };
  const Case cases[] = {
      {"the NPC's task card", [](GameObject* go) -> BasePanel* { return go->AddComponent<TanSuoNPCEventPanel>(); }, true},
      {"the dialog", [](GameObject* go) -> BasePanel* { return go->AddComponent<TanSuoDialogPanel>(); }, true},
      {"the small map", [](GameObject* go) -> BasePanel* { return go->AddComponent<TanSuoSmallMapPanel2>(); }, false},
      {"another panel at the dialog's id",
       [](GameObject* go) -> BasePanel* {
         auto* other = go->AddComponent<WorldPanel>();
         // The dialog's id on a panel of another class: a check by id would blur the world here,
         // one by class does not.
         other->intPanelId = PANEL_ID::TanSuoDialogPanel;
         return other;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Never woken: only the panel's type is raised.
    GameObject* holder = GameObject::Create("Panel");
    holder->SetActive(false);
    // The event carries the reference as its base type, so the scene has to look at the object
    // behind it to find the panel's class.
    const Payload shown = Payload::Of(Engine::Ref<BasePanel>(c.panel(holder)));
    EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, shown);
    EXPECT_EQ(Blurred(), c.blurs);
    EventCenter::instance().CallEvent(GameEventTypeDefine::PnClose, shown);
    EXPECT_FALSE(Blurred());
  }
}

TEST_F(StoredEventTest, ACellReachedUnderTheEventPanelPlaysAfterTheLastPanelClosesWithTheWorldBlurredMeanwhile) {
  QualityConfig::Instance().checkGuassianBlur = true;
  BuildWorld();
  MainPage(2);
  Engine::GameObject* eventPanel = Open(PANEL_ID::TanSuoNPCEventPanel).get();
  ASSERT_TRUE(eventPanel);
  // The event panel raises PnOpen itself when it opens (its own start is left out here).
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen,
                                    Payload::Of(Engine::Ref<BasePanel>(eventPanel->GetComponent<BasePanel>())));
  ASSERT_TRUE(Open(PANEL_ID::ItemGetMethodPanel));
  // Stored while two panels are open, so closing the upper one is not enough: the event panel is
  // still there and the world stays blurred.
  scene->nowStoreClickedCell = Engine::Ref<TanSuo3DBaseCell>(npc.Get());
  Close(PANEL_ID::ItemGetMethodPanel);
  EXPECT_TRUE(Blurred());
  // Twelve frames are twice the 0.1 s delay, so an event set off by the first close would have
  // shown by now.
  RunFrames(12);
  EXPECT_EQ(npc->clickEvents, 0);
  EXPECT_TRUE(scene->nowStoreClickedCell);
  Close(PANEL_ID::TanSuoNPCEventPanel);
  EXPECT_FALSE(Blurred());
  // The store is emptied when the last panel closes, before the event plays. A second close during
  // the delay therefore finds nothing left to start.
  EXPECT_FALSE(scene->nowStoreClickedCell);
  // 0.1 s: five frames are not yet, seven are.
  RunFrames(4);
  EXPECT_EQ(npc->clickEvents, 0);
  RunFrames(3);
  EXPECT_EQ(npc->clickEvents, 1);
  EXPECT_EQ(npc->chosen, std::vector<bool>{false});
}

TEST_F(StoredEventTest, AStoredCellWaitsWhileTheMainPanelShowsAnotherPage) {
  BuildWorld();
  MainPage(3);
  ASSERT_TRUE(Open(PANEL_ID::TanSuoNPCEventPanel));
  scene->nowStoreClickedCell = Engine::Ref<TanSuo3DBaseCell>(npc.Get());
  // The last panel is gone, but page 3 is not the exploration page 2. The cell must be kept and
  // not thrown away, which the check on the store below shows.
  Close(PANEL_ID::TanSuoNPCEventPanel);
  RunFrames(12);
  EXPECT_EQ(npc->clickEvents, 0);
  EXPECT_TRUE(scene->nowStoreClickedCell);
  // Back on the exploration page, the enable check plays it.
  MainPage(2);
  scene->CheckItemClick();
  RunFrames(12);
  EXPECT_EQ(npc->clickEvents, 1);
}

TEST_F(StoredEventTest, AStoredCellGoneBeforeItsTurnPlaysNothing) {
  BuildWorld();
  MainPage(2);
  scene->nowStoreClickedCell = Engine::Ref<TanSuo3DBaseCell>(npc.Get());
  scene->CheckItemClick();
  // Destroyed between the check and the end of its delay, so the delayed step finds a dead
  // reference and has to end without using it.
  Engine::Object::Destroy(npc->gameObject());
  RunFrames(12);
  EXPECT_FALSE(npc);
}

TEST_F(StoredEventTest, TheSmallMapsCloseForgetsTheStoredCell) {
  BuildWorld();
  MainPage(2);
  // The open event panel keeps the stored cell waiting, so when it is gone from the store below it
  // was forgotten and not played.
  ASSERT_TRUE(Open(PANEL_ID::TanSuoNPCEventPanel));
  scene->nowStoreClickedCell = Engine::Ref<TanSuo3DBaseCell>(npc.Get());
  scene->nowClickedCell = Engine::Ref<TanSuo3DBaseCell>(enemy.Get());
  GameObject* holder = GameObject::Create("SmallMap");
  holder->SetActive(false);  // never woken: only its type is raised
  auto* smallMap = holder->AddComponent<TanSuoSmallMapPanel2>();
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnClose, Payload::Of(Engine::Ref<BasePanel>(smallMap)));
  EXPECT_FALSE(scene->nowStoreClickedCell);
  EXPECT_FALSE(scene->nowClickedCell);
  // Without the small map's close this would play the cell's event, as in the test with the two
  // panels; now it finds an empty store.
  Close(PANEL_ID::TanSuoNPCEventPanel);
  RunFrames(12);
  EXPECT_EQ(npc->clickEvents, 0);
}

// ---- On the scene's own template, after a real map load.

class LoadedWorldInputTest : public TanSuoWorldTest {
 public:
  void SetUp() override {
    TanSuoWorldTest::SetUp();
    Engine::Screen::SetResolution(static_cast<int>(kWidth), static_cast<int>(kHeight), false);
    // The listener owns a share of the counter and does not point into the fixture, so a late
    // event cannot write to a counter that is gone.
    viewMoves = std::make_shared<int>(0);
    listener =
        CallBackFunctionWithObject::Named(nullptr, "test.viewMoves", [moves = viewMoves](const Payload&) { ++*moves; });
    EventCenter::instance().AddListener(GameEventTypeDefine::TanSuoMapViewMove, listener);
  }
  void TearDown() override {
    // Taking the listener off needs the same object that was added, which is why it is kept in a
    // field. It goes before the base class tears the world down.
    EventCenter::instance().RemoveListener(GameEventTypeDefine::TanSuoMapViewMove, listener);
    TanSuoWorldTest::TearDown();
  }
  Engine::Transform* Camera() const { return scene->virtualCamera->transform(); }
  Engine::Vector4 Reflection() const { return Engine::Shader::GetGlobalVector("_TanSuoReflectScale"); }
  CallBackFunctionWithObject listener;
  std::shared_ptr<int> viewMoves;
};

TEST_F(LoadedWorldInputTest, AfterTheLoadTheCameraSitsInBoundsTheReflectionFollowsItAndAStillViewRaisesNothing) {
  StartWorld();
  OpenScene();
  ASSERT_TRUE(Loaded());
  RunFrames(2);
  // 2 × 2 tiles of 64 × 32: a map far narrower than the 720 by 1280 view, so the camera sits at
  // the upper bounds, 128 − 360 and 64 × 1.3054 − 835.4597.
  EXPECT_FLOAT_EQ(scene->virtualCamera->orthographicSize, 640);
  EXPECT_FLOAT_EQ(scene->overlayCamera->orthographicSize, 640);
  EXPECT_NEAR(Camera()->localPosition().x, -232, 1e-3);
  EXPECT_NEAR(Camera()->localPosition().z, -751.9141f, 1e-2);
  const Engine::Vector3 at = Camera()->localPosition();
  EXPECT_EQ(Reflection(), Engine::Vector4(at.x, at.z, 0, 0));
  // The load moves the camera and raises view moves of its own, so the test counts from here and
  // leaves their number open.
  const int moves = *viewMoves;
  RunFrames(5);
  EXPECT_EQ(*viewMoves, moves);
  // Asked elsewhere, the camera stays at the bound: still no view change.
  scene->SetCameraPos({0, 0, 0});
  RunFrames(2);
  EXPECT_EQ(*viewMoves, moves);
  // A larger map row: the camera can move, the view change is heard once and the reflection follows.
  scene->realSize = {2000, 3000};
  scene->SetAngleScale();
  // Well inside the new bounds, x 360 to 1640 and z 835.46 to 3080.74, so the camera goes exactly
  // where it is asked and the reflection can be compared without a tolerance.
  scene->SetCameraPos({1000, 0, 1500});
  RunFrames(1);
  EXPECT_EQ(Reflection(), Engine::Vector4(1000, 1500, 0, 0));
  RunFrames(2);
  EXPECT_EQ(*viewMoves, moves + 1);
  // A lens change is a view change too.
  scene->cameraScale = 2;
  // Scale 2 doubles the orthographic size from 640 to 1280. The test does not ask for another
  // position, and exactly one more view move is expected.
  scene->SetAngleScale();
  RunFrames(3);
  EXPECT_EQ(*viewMoves, moves + 2);
}

}  // namespace
}  // namespace Veyrun::Testing
