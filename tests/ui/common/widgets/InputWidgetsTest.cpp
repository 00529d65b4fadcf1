// The joystick with its action button and saved switch, the slider, the page switcher and the
// check box, each built as a small widget tree and driven by injected touches, presses and clicks.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/StaticServerListVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/prefab/Prefab.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/Widget.h"
#include "support/EntryFixture.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "ui/common/widgets/MapCells.h"
#include "ui/common/widgets/SelfCheckBox.h"
#include "ui/common/widgets/SelfJoyStick.h"
#include "ui/common/widgets/SelfSlideBar.h"
#include "ui/common/widgets/SwitchGroup.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Map doubles: a scene that records the cells it is asked to act on, and cells of each kind the
// joystick asks about, with switches.
class FakeWorld : public TanSuoMapScene {
 public:
  // Holds just the clicks that came with checkFog set, so a test that finds a cell here has also
  // shown that the caller asked for the fog check.
  std::vector<TanSuoMapCell*> clicked;
  Engine::Ref<TanSuoMapCell> mainCharactor;
  TanSuoMapCell* MainCharactorCell() const override { return mainCharactor.Get(); }
  void OnTanSuoItemClick(TanSuoMapCell* cell, Vector3, bool checkFog) override {
    if (checkFog) clicked.push_back(cell);
  }
};
class FakeResource : public NormalMapCell {
 public:
  bool IsResourceCell() const override { return true; }
};
class FakeMap : public NormalMapScene {
 public:
  std::vector<NormalMapCell*> clicked;
  void OnTanSuoItemClick(NormalMapCell* cell, Vector3) override { clicked.push_back(cell); }
};
class FakeNPC : public TanSuoMapCell {
 public:
  // Owns the row that MiaoShaTaskRow hands out as a raw pointer. Left empty, the method returns
  // null, which stands for an NPC without a task row.
  std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo;
  bool IsNPCCell() const override { return true; }
  const StaticTanSuoTaskVo* MiaoShaTaskRow() const override { return staticTanSuoTaskVo.get(); }
};
class FakeEnemy : public TanSuoMapCell {
 public:
  std::shared_ptr<const StaticTanSuoEnemyVo> staticTanSuoEnemyVo;
  bool IsEnemyCell() const override { return true; }
  const StaticTanSuoEnemyVo* MiaoShaEnemyRow() const override { return staticTanSuoEnemyVo.get(); }
};
class FakeBox : public TanSuoMapCell {
 public:
  // The defaults describe a box that can be opened by hand; a test switches off one condition at a
  // time.
  bool enabled = true;
  bool autoCollect = false;
  bool IsResourceCell() const override { return true; }
  bool GetBoxEnabled() override { return enabled; }
  bool IsAutoCollect() const override { return autoCollect; }
};
class FakeTeleport : public TanSuoMapCell {
 public:
  bool usable = true;
  bool IsChuanSongCell() const override { return true; }
  bool CheckChuanSong() override { return usable; }
};

// Common ground for the widgets: a booted game with models, a UI root and callbacks that record
// into members. The derived fixtures add the map, the slider and the page switcher.
class InputWidgetsTest : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    // The scope is kept in a member, so the installed models last as long as the fixture. It is
    // taken before Boot, and the login name and server id below are set before a stick is built,
    // because the key of the saved switch is made from them.
    modelLayer = Models::Install();
    Boot();
    main->dataPool->Init();
    main->testTouch = true;
    main->loginName = "player01";
    auto server = std::make_shared<StaticServerListVo>();
    server->serverId = 7;
    main->serverVo = server;
    // Puts the screen centre at (360, 640), the point from which the touch and pointer positions
    // in the tests are counted.
    Engine::Screen::SetResolution(720, 1280, false);
    root = GameObject::Create("UIRoot");
    root->AddComponent<Ui::Root>();
  }
  // Each frame lasts exactly one fixed delta, so n frames give n fixed steps and a test can count
  // the joystick's outputs one by one.
  static void FixedSteps(int n) { Engine::Player::RunFrames(n, Engine::Time::fixedDeltaTime()); }
  // Replaces the whole touch list with finger 0 alone; calling it again moves that finger and does
  // not add a second one.
  static void Touch(float x, float y, Engine::TouchPhase phase = Engine::TouchPhase::Moved) {
    Engine::Touch t;
    t.fingerId = 0;
    t.position = {x, y};
    t.phase = phase;
    Engine::Input::SetTouches({t});
  }

  // Builds a stick of radius 100 and wires its four callbacks to the fixture's recorders. The
  // saved switch is read on the way, so a test that wants a stored value must write it before this
  // call.
  SelfJoyStick* MakeStick() {
    using namespace Prefab;
    Node tree = Node("JoyStick")
                    .Add(Widget().Size(200, 200), &SelfJoyStick::widget)
                    .Add(Script<SelfJoyStick>([](SelfJoyStick& s) { s.radius = 100; }))
                    .Children({
                        Node("pad").Bind(&SelfJoyStick::objPad),
                        Node("arrow").Bind(&SelfJoyStick::objArrow),
                        Node("btnShow").At(0, -400).Add(Widget()).Bind(&SelfJoyStick::btnShow),
                        Node("imgShow").Bind(&SelfJoyStick::imgShow),
                        Node("objMiaoSha").Bind(&SelfJoyStick::objMiaoSha),
                        Node("btnAction").Add(Sprite(), &SelfJoyStick::imgAction).Bind(&SelfJoyStick::btnAction),
                        Node("btnState").Bind(&SelfJoyStick::btnState),
                        Node("objStateOn").Bind(&SelfJoyStick::objStateOn),
                        Node("objStateOff").Bind(&SelfJoyStick::objStateOff),
                    });
    GameObject* go = Prefab::Build::Tree("JoyStick", tree, root->transform());
    auto* stick = go->GetComponent<SelfJoyStick>();
    stick->Create([this](bool open) { states.push_back(open); },
                  [this](Vector3 d, float l) {
                    directions.push_back(d);
                    lengths.push_back(l);
                  },
                  [this] { ++shows; }, [this] { ++hides; });
    // Lets the component go through its start step before a test touches it.
    Engine::Player::Step(1.0 / 60.0);  // its first frame
    return stick;
  }
  // Rotation about z in degrees: 0 points up, and turning to the left is positive.
  float Arrow(SelfJoyStick* s) { return s->objArrow->localRotation().eulerAngles().z; }

  GameObject* root = nullptr;
  std::vector<bool> states;
  std::vector<Vector3> directions;
  std::vector<float> lengths;
  int shows = 0;
  int hides = 0;
  InstallScope modelLayer;
};

// One finger offset from the starting touch, with the knob position, direction and arrow angle
// expected for it.
struct DragCase {
  float dx, dy;
  Vector3 knob;
  Vector3 direction;
  float arrow;
};

// The knob is held within the radius but the direction is not scaled by distance: an offset of 300
// puts the knob at 100 and still gives (1, 0). For (-60, 80) the length is exactly 100, so the
// knob stays there, the direction is (-0.6, 0.8) and the arrow turns atan(60/80) = 36.87 degrees.
TEST_F(InputWidgetsTest, TheKnobFollowsTheFingerToTheRimAndTheDirectionIsAlwaysAUnitVector) {
  const std::vector<DragCase> cases = {
      {50, 0, {50, 0, 0}, {1, 0, 0}, -90},
      {300, 0, {100, 0, 0}, {1, 0, 0}, -90},
      {0, 0, {0, 0, 0}, {0, 0, 0}, 0},
      {0, -30, {0, -30, 0}, {0, -1, 0}, 180},
      {-60, 80, {-60, 80, 0}, {-0.6f, 0.8f, 0}, 36.8699f},
  };
  SelfJoyStick* stick = MakeStick();
  // The finger has to be down before Show, which takes its starting point from it. The screen
  // centre maps to the origin of the UI root, hence startPos of zero.
  Touch(360, 640, Engine::TouchPhase::Began);
  stick->Show(false);
  EXPECT_EQ(stick->startPos, (Vector3{0, 0, 0}));
  for (const auto& c : cases) {
    Touch(360 + c.dx, 640 + c.dy);
    // Emptied for each case, so the size check proves that one fixed step makes exactly one call,
    // including when the finger is back at the start.
    directions.clear();
    FixedSteps(1);
    ASSERT_EQ(directions.size(), 1u) << c.dx << "," << c.dy;
    const Vector3 knob = stick->objPad->localPosition();
    EXPECT_NEAR(knob.x, c.knob.x, 1e-3);
    EXPECT_NEAR(knob.y, c.knob.y, 1e-3);
    EXPECT_NEAR(directions[0].x, c.direction.x, 1e-5);
    EXPECT_NEAR(directions[0].y, c.direction.y, 1e-5);
    // The reported length is 1 even for the zero offset, where the direction is the zero vector. A
    // receiver can't use it to tell a resting stick from a pushed one.
    EXPECT_EQ(lengths.back(), 1);
    const float a = Arrow(stick);
    // Straight down may come back as 180 or -180, so the sign is dropped for that case alone; -90
    // must keep its sign to prove the arrow points right.
    EXPECT_NEAR(c.arrow == 180 ? std::abs(a) : a, c.arrow, 1e-3) << c.dx << "," << c.dy;
  }
}

// Covers a finger that has ended and an empty touch list. No fixed step runs between Show and the
// Ended touch, so an entry in directions could come just from those two situations.
TEST_F(InputWidgetsTest, NoOutputWithoutAMovingOrRestingFingerZero) {
  SelfJoyStick* stick = MakeStick();
  Touch(360, 640);
  stick->Show(false);
  Touch(400, 640, Engine::TouchPhase::Ended);
  FixedSteps(2);
  Engine::Input::SetTouches({});
  FixedSteps(2);
  EXPECT_TRUE(directions.empty());
  EXPECT_EQ(stick->objPad->localPosition(), (Vector3{0, 0, 0}));
}

TEST_F(InputWidgetsTest, ShowFadesInOneFixedStepAtATimeAndTheShowButtonOpensAndClosesAtOnce) {
  SelfJoyStick* stick = MakeStick();
  EXPECT_EQ(stick->widget->alpha(), 0);
  // Share of the fade done by one fixed step. Three steps give 3 * step, and the longer run
  // afterwards must stop at exactly 1.
  const float step = Engine::Time::fixedDeltaTime() / stick->showTime;
  stick->Show(false);
  // The open state is reported by Show itself, before any fade step has run.
  EXPECT_EQ(states, (std::vector<bool>{true}));
  EXPECT_EQ(shows, 1);
  FixedSteps(3);
  EXPECT_NEAR(stick->widget->alpha(), 3 * step, 1e-5);
  FixedSteps(30);
  EXPECT_EQ(stick->widget->alpha(), 1);
  stick->Hide();
  FixedSteps(30);
  EXPECT_EQ(stick->widget->alpha(), 0);

  // Taken before the press, because the button is a child of the stick and the press moves the
  // stick to this place.
  const Vector3 pressArea = stick->btnShow->transform()->position();
  ASSERT_TRUE(Ui::Events::Press(stick->btnShow.Get(), true));
  // No step runs between the press and this check, so the button skips the fade that Show(false)
  // goes through. The release closes just as directly.
  EXPECT_EQ(stick->widget->alpha(), 1);
  EXPECT_EQ(stick->transform()->position(), pressArea);
  ASSERT_TRUE(Ui::Events::Press(stick->btnShow.Get(), false));
  EXPECT_EQ(stick->widget->alpha(), 0);
  // In order: Show, Hide, press, release. The two closings also account for the two hide
  // callbacks.
  EXPECT_EQ(states, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(hides, 2);
}

// The component is added to a bare object, so besides three missing callbacks it has no bound
// children. Opening, stepping and closing must still get through.
TEST_F(InputWidgetsTest, CreateLogsEachMissingCallbackAndOpensWithoutThem) {
  // Has to exist before Create, which is where the missing callbacks are logged.
  Engine::LogRecorder log;
  GameObject* go = GameObject::Create("JoyStick", root->transform());
  auto* stick = go->AddComponent<SelfJoyStick>();
  stick->Create(
      nullptr, nullptr, [] {}, nullptr);
  EXPECT_TRUE(log.Contains("no onChangeState"));
  EXPECT_TRUE(log.Contains("no callBack"));
  EXPECT_FALSE(log.Contains("no OnShowJoystick"));
  EXPECT_TRUE(log.Contains("no OnHideJoystick"));
  Touch(360, 640);
  stick->Show(false);
  FixedSteps(2);
  stick->Hide();
  FixedSteps(2);
}

// A stored value of nullopt means the key is not written at all, which is a different case from a
// stored 0.
struct SavedCase {
  const char* name;
  std::optional<int32_t> stored;
  bool on;
};

class JoyStickSaved : public InputWidgetsTest, public ::testing::WithParamInterface<SavedCase> {};

TEST_P(JoyStickSaved, TheSavedValueOneOrNoneMeansOn) {
  const std::string key = "player01_7_JoystickState";
  EXPECT_EQ(SelfJoyStick::StateKey(), key);
  // Written before the stick is built, since the stick reads the switch while it is being set up.
  if (GetParam().stored) Store::PlayerPrefs::SetInt(key, *GetParam().stored);
  SelfJoyStick* stick = MakeStick();
  EXPECT_EQ(stick->showState, GetParam().on);
  EXPECT_EQ(stick->btnShow->activeSelf(), GetParam().on);
  EXPECT_EQ(stick->objStateOn->activeSelf(), GetParam().on);
  EXPECT_EQ(stick->objStateOff->activeSelf(), !GetParam().on);
  // Reading does not rewrite it.
  EXPECT_EQ(Store::PlayerPrefs::HasKey(key), GetParam().stored.has_value());
}

// The value 5 shows that the test is for equality with 1 and not for non-zero. The name of each
// case becomes the suffix of its test, so names must be unique and made of characters allowed in a
// test name.
INSTANTIATE_TEST_SUITE_P(Values, JoyStickSaved,
                         ::testing::Values(SavedCase{"Absent", std::nullopt, true}, SavedCase{"One", 1, true},
                                           SavedCase{"Zero", 0, false}, SavedCase{"Other", 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputWidgetsTest, TheStateButtonFlipsAndSavesOnlyWhileTheStickIsClosed) {
  const std::string key = SelfJoyStick::StateKey();
  SelfJoyStick* stick = MakeStick();
  stick->Show(false);
  FixedSteps(1);
  // The button starts hidden; the screen that shows it routes its clicks here.
  stick->BtnClick(stick->btnState.Get());
  EXPECT_TRUE(stick->showState);
  EXPECT_FALSE(Store::PlayerPrefs::HasKey(key));
  stick->Hide();
  // Gives the fade time to finish, so the stick is fully closed when the button is clicked again.
  FixedSteps(30);
  stick->BtnClick(stick->btnState.Get());
  EXPECT_FALSE(stick->showState);
  EXPECT_FALSE(stick->btnShow->activeSelf());
  // The fallback of -1 separates a saved 0 from a key that was never written.
  EXPECT_EQ(Store::PlayerPrefs::GetInt(key, -1), 0);
  // The settings screen flips it back and tells every stick.
  Store::PlayerPrefs::SetInt(key, 1);
  // Writing the preference alone does not change the stick; the event makes it read the saved
  // value again and update its button.
  EventCenter::instance().CallEvent(GameEventTypeDefine::CheckJoyStickState);
  EXPECT_TRUE(stick->showState);
  EXPECT_TRUE(stick->btnShow->activeSelf());
}

// Just state 8 varies with the subtype in this table: -1 to 5 give the pictures 8 to 14, that is
// subtype + 9, and 7 or -2 fall back to picture 15. States 2 and 5 share a picture, and states
// outside 1 to 9 also get 15.
TEST(JoyStickPictures, EveryStateAndSubTypeOfTheTable) {
  struct Case {
    int32_t state, subType;
    const char* sprite;
  };
  const std::vector<Case> cases = {
      {1, 9, "action_tansuo_1"},  {2, 0, "action_tansuo_5"},  {5, 3, "action_tansuo_5"},   {3, 0, "action_tansuo_2"},
      {4, 0, "action_tansuo_3"},  {6, 1, "action_tansuo_4"},  {7, 0, "action_tansuo_7"},   {8, -1, "action_tansuo_8"},
      {8, 0, "action_tansuo_9"},  {8, 1, "action_tansuo_10"}, {8, 2, "action_tansuo_11"},  {8, 3, "action_tansuo_12"},
      {8, 4, "action_tansuo_13"}, {8, 5, "action_tansuo_14"}, {8, 7, "action_tansuo_15"},  {8, -2, "action_tansuo_15"},
      {9, 4, "action_tansuo_6"},  {0, 0, "action_tansuo_15"}, {10, 0, "action_tansuo_15"}, {-1, 0, "action_tansuo_15"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SelfJoyStick::GetTaskStateImg(c.state, c.subType), c.sprite) << c.state << "," << c.subType;
}

// The action button on the exploration map.

class JoyStickActionTest : public InputWidgetsTest {
 protected:
  // Makes a cell of the given kind with the state pair the joystick reads. The collider is put in
  // the cell's own list by hand, so colliderEnabled decides whether the cell counts as usable.
  template <class C>
  C* Cell(int32_t state = 0, int32_t subType = 0, bool colliderEnabled = true) {
    GameObject* go = GameObject::Create("cell");
    go->transform()->SetLocalPosition({3, 0, 4});
    auto* cell = go->AddComponent<C>();
    auto* collider = go->AddComponent<Engine::BoxCollider>();
    collider->enabled = colliderEnabled;
    cell->colliders.emplace_back(collider);
    cell->nowTaskState = state;
    cell->nowTaskStateSubtype = subType;
    return cell;
  }
  void Power(int64_t total) { main->dataPool->models->heroModel->totalZhanLi = total; }
  // The world gets its main character before InitAction ties the stick to it. Each call makes a
  // new stick and world, and the member points to the latest; earlier ones stay in the scene until
  // the test ends.
  SelfJoyStick* Bound() {
    SelfJoyStick* stick = MakeStick();
    world = GameObject::Create("World")->AddComponent<FakeWorld>();
    world->mainCharactor = Cell<TanSuoMapCell>();
    stick->InitAction(world);
    return stick;
  }
  // An unset or destroyed reference counts as hidden, so the tests need no null check of their
  // own.
  bool Shown(const Engine::Ref<GameObject>& go) { return go && go->activeSelf(); }
  FakeWorld* world = nullptr;
};

TEST_F(JoyStickActionTest, TheSceneReportsTheNearestCellAndTheButtonShowsItsPicture) {
  SelfJoyStick* stick = Bound();
  auto* npc = Cell<FakeNPC>(5, 3);
  // Goes through the scene and not straight to the stick, which proves that InitAction has
  // connected the two.
  world->OnCheckNeareatCell(npc);
  EXPECT_TRUE(Shown(stick->btnAction));
  EXPECT_EQ(stick->imgAction->spriteName, "action_tansuo_5");
  EXPECT_FALSE(Shown(stick->objMiaoSha));  // no task row
  // No nearest cell acts like state 0: the button hides, the picture falls back to 15 and the
  // remembered state is cleared, so the next cell is seen as a change.
  world->OnCheckNeareatCell(nullptr);
  EXPECT_FALSE(Shown(stick->btnAction));
  EXPECT_EQ(stick->imgAction->spriteName, "action_tansuo_15");
  EXPECT_EQ(stick->lastTaskState, 0);
}

TEST_F(JoyStickActionTest, TheSamePairTwiceLeavesThePictureAlone) {
  SelfJoyStick* stick = Bound();
  auto* npc = Cell<FakeNPC>(3, 0);
  stick->OnCheckNeareatTanSuoCell(npc);
  // A marker no table entry produces. If the second report of the pair (3, 0) set the picture
  // again, this text would be overwritten.
  stick->imgAction->spriteName = "left alone";
  stick->OnCheckNeareatTanSuoCell(npc);
  EXPECT_EQ(stick->imgAction->spriteName, "left alone");
}

// A box that can be opened by hand shows picture 7 in place of the one for its state. In the other
// two cases the button is hidden and the picture stays at 5, the entry for state 2.
TEST_F(JoyStickActionTest, ABoxShowsTheButtonOnlyWhenItCanBeOpenedByHand) {
  struct Case {
    bool enabled, autoCollect, shown;
  };
  for (const Case c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
    SelfJoyStick* stick = Bound();
    auto* box = Cell<FakeBox>(2, 1);
    box->enabled = c.enabled;
    box->autoCollect = c.autoCollect;
    stick->OnCheckNeareatTanSuoCell(box);
    EXPECT_EQ(Shown(stick->btnAction), c.shown) << c.enabled << c.autoCollect;
    EXPECT_EQ(stick->imgAction->spriteName, c.shown ? "action_tansuo_7" : "action_tansuo_5");
  }
}

TEST_F(JoyStickActionTest, TheQuickWinMarkerComparesTheTotalPowerWithTheRow) {
  struct Case {
    int32_t miaosha;
    int64_t power;
    bool shown;
  };
  // The marker needs power >= the row's value, so 100 against 100 shows it. A value of -1 turns it
  // off: a plain comparison would show it for a power of 1000000.
  const std::vector<Case> cases = {{100, 150, true}, {100, 100, true}, {200, 150, false}, {-1, 1'000'000, false}};
  for (const auto& c : cases) {
    Power(c.power);
    SelfJoyStick* stick = Bound();
    auto* npc = Cell<FakeNPC>(1, 0);
    auto task = std::make_shared<StaticTanSuoTaskVo>();
    task->miaoshaZhanLi = c.miaosha;
    npc->staticTanSuoTaskVo = task;
    stick->OnCheckNeareatTanSuoCell(npc);
    EXPECT_EQ(Shown(stick->objMiaoSha), c.shown) << "npc " << c.miaosha << " " << c.power;
    auto* enemy = Cell<FakeEnemy>(4, 0);
    auto row = std::make_shared<StaticTanSuoEnemyVo>();
    row->miaoshaZhanLi = c.miaosha;
    enemy->staticTanSuoEnemyVo = row;
    stick->OnCheckNeareatTanSuoCell(enemy);
    EXPECT_EQ(Shown(stick->objMiaoSha), c.shown) << "enemy " << c.miaosha << " " << c.power;
    // The teleport has neither a task nor an enemy row, so a marker left on by the enemy before it
    // has to go out.
    stick->OnCheckNeareatTanSuoCell(Cell<FakeTeleport>(9, 0));
    EXPECT_FALSE(Shown(stick->objMiaoSha));
  }
}

// Clicks are recorded by the world, so its list tells whether the button acted. Neither a disabled
// collider nor an unusable teleport may add to it.
TEST_F(JoyStickActionTest, TheActionButtonActsOnTheNearestUsableCell) {
  SelfJoyStick* stick = Bound();
  auto* npc = Cell<FakeNPC>(1, 0);
  stick->OnCheckNeareatTanSuoCell(npc);
  ASSERT_TRUE(Ui::Events::Click(stick->btnAction.Get()));
  ASSERT_EQ(world->clicked, (std::vector<TanSuoMapCell*>{npc}));

  auto* closed = Cell<FakeNPC>(3, 0, /*colliderEnabled=*/false);
  stick->OnCheckNeareatTanSuoCell(closed);
  Ui::Events::Click(stick->btnAction.Get());
  auto* teleport = Cell<FakeTeleport>(6, 0);
  teleport->usable = false;
  stick->OnCheckNeareatTanSuoCell(teleport);
  Ui::Events::Click(stick->btnAction.Get());
  EXPECT_EQ(world->clicked.size(), 1u);
  // The teleport is not reported again before the next click, so that click must ask
  // CheckChuanSong at that moment and not rely on an earlier answer.
  teleport->usable = true;
  Ui::Events::Click(stick->btnAction.Get());
  EXPECT_EQ(world->clicked.size(), 2u);
  // Not while the avatar plays an event.
  world->mainCharactor->playingEvent = true;
  Ui::Events::Click(stick->btnAction.Get());
  EXPECT_EQ(world->clicked.size(), 2u);
}

// The walkable map uses its own scene and cell types but the same button. A resource cell in state
// 0 would get picture 15 from the table; with an enabled collider it gets the box picture 7, while
// lastTaskState stays 0.
TEST_F(JoyStickActionTest, OnAWalkableMapAnUntaskedResourceCellShowsTheBoxPicture) {
  SelfJoyStick* stick = MakeStick();
  auto* map = GameObject::Create("Map")->AddComponent<FakeMap>();
  map->mainCharactor = Cell<NormalMapCell>();
  stick->InitAction(map);
  auto* plain = Cell<NormalMapCell>(4, 0);
  map->OnCheckNeareatCell(plain);
  EXPECT_TRUE(Shown(stick->btnAction));
  EXPECT_EQ(stick->imgAction->spriteName, "action_tansuo_3");
  auto* resource = Cell<FakeResource>(0, 0);
  map->OnCheckNeareatCell(resource);
  EXPECT_EQ(stick->imgAction->spriteName, "action_tansuo_7");
  EXPECT_EQ(stick->lastTaskState, 0);
  ASSERT_TRUE(Ui::Events::Click(stick->btnAction.Get()));
  EXPECT_EQ(map->clicked, (std::vector<NormalMapCell*>{resource}));
  // A box without an enabled collider keeps the state's own picture.
  map->OnCheckNeareatCell(plain);
  // The plain cell reported just before puts the state back to 4. Without it this cell would
  // repeat the pair (0, 0), and an unchanged pair leaves the picture alone.
  map->OnCheckNeareatCell(Cell<FakeResource>(0, 0, /*colliderEnabled=*/false));
  EXPECT_EQ(stick->imgAction->spriteName, "action_tansuo_15");
}

// The slider.

class SlideBarTest : public InputWidgetsTest {
 protected:
  // `beforeFirstFrame` runs on the new slider before its first frame, as a screen's start step does.
  SelfSlideBar* MakeBar(int trackWidth, const std::function<void(SelfSlideBar*)>& beforeFirstFrame = {}) {
    // An orthographic UI camera one unit per pixel, looking at the slider's plane.
    GameObject* cam = GameObject::Create("Camera", root->transform());
    cam->transform()->SetLocalPosition({0, 0, -100});
    camera = cam->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    // Half the visible height: 2 * 640 units over 1280 pixels makes one unit per pixel, so pointer
    // distances can be compared with knob positions directly.
    camera->orthographicSize = 640;
    cam->AddComponent<Ui::UICamera>();
    using namespace Prefab;
    Node tree = Node("Slider")
                    .Add(Script<SelfSlideBar>())
                    .Children({
                        Node("track").Add(Widget().Size(trackWidth, 20), &SelfSlideBar::uiWidget),
                        Node("fill").Add(Sprite(), &SelfSlideBar::imgDi),
                        Node("knob").Add(Widget().Size(30, 30)).Bind(&SelfSlideBar::btn),
                    });
    // The camera already exists at this point, so the slider can find it when it starts.
    GameObject* go = Prefab::Build::Tree("Slider", tree, root->transform());
    auto* bar = go->GetComponent<SelfSlideBar>();
    bar->OnChanging = [this](SelfSlideBar*) { ++changing; };
    bar->OnChanged = [this](SelfSlideBar* b) { changed.push_back(b->nowValue); };
    // Runs after the callbacks are connected and before the slider's start step, the window in
    // which a value set early could get lost.
    if (beforeFirstFrame) beforeFirstFrame(bar);
    Engine::Player::Step(1.0 / 60.0);
    return bar;
  }
  // Measured from the slider's own origin, which is the left end of the track: 0 is empty and the
  // track width is full.
  float KnobX(SelfSlideBar* bar) { return bar->btn->transform()->localPosition().x; }
  // The slider sits at the screen centre, so x = 360 + n is a pointer n units along the track.
  static void Pointer(float x) { Engine::Input::SetMousePosition({x, 640, 0}); }
  int changing = 0;
  std::vector<float> changed;
  Engine::Camera* camera = nullptr;
};

TEST_F(SlideBarTest, ItDragsInTheFirstUiCameraThatDrawsItsLayer) {
  GameObject* other = GameObject::Create("OtherCamera", root->transform());
  // Draws layer 5 alone, while the slider is on layer 0. This camera is created first, so taking
  // the first UI camera without looking at its mask would pick the wrong one.
  other->AddComponent<Engine::Camera>()->cullingMask = 1 << 5;
  other->AddComponent<Ui::UICamera>();
  SelfSlideBar* bar = MakeBar(100);
  ASSERT_EQ(bar->gameObject()->layer(), 0);
  EXPECT_EQ(bar->uiCamera.Get(), camera);
}

TEST_F(SlideBarTest, SettingTheValuePlacesTheKnobInWholeUnitsWithoutCallbacks) {
  SelfSlideBar* bar = MakeBar(301);
  bar->SetNowValue(0.5f);
  // 301 * 0.5 = 150.5, cut to 150. The fill keeps the exact 0.5 and is not recomputed from the
  // shortened knob position.
  EXPECT_EQ(KnobX(bar), 150);
  EXPECT_EQ(bar->imgDi->fillAmount, 0.5f);
  // A value above 1 is not held at the end of the track: it resets the slider to 0, as a negative
  // one does.
  bar->SetNowValue(1.5f);
  EXPECT_EQ(KnobX(bar), 0);
  EXPECT_EQ(bar->NowValue(), 0);
  bar->SetNowValue(-0.1f);
  EXPECT_EQ(KnobX(bar), 0);
  EXPECT_EQ(changing, 0);
  EXPECT_TRUE(changed.empty());
}

TEST_F(SlideBarTest, AValueSetBeforeTheFirstFrameStaysWithItsKnob) {
  // 200 * 0.4 = 80. The start step must keep this value and not put the slider back to its
  // default.
  SelfSlideBar* bar = MakeBar(200, [](SelfSlideBar* b) { b->SetNowValue(0.4f); });
  EXPECT_FLOAT_EQ(bar->NowValue(), 0.4f);
  EXPECT_EQ(KnobX(bar), 80);
  EXPECT_FLOAT_EQ(bar->imgDi->fillAmount, 0.4f);
}

TEST_F(SlideBarTest, DraggingMovesTheKnobWithinTheTrackAndReportsTheEndOnceAfterRelease) {
  SelfSlideBar* bar = MakeBar(200);
  ASSERT_NE(bar->uiCamera.Get(), nullptr);
  ASSERT_TRUE(Ui::Events::Press(bar->btn.Get(), true));
  // The pointer is cut to 50 units before the value is worked out, so the value is 50 / 200 = 0.25
  // and not 50.4 / 200.
  Pointer(360 + 50.4f);  // whole units: 50
  Engine::Player::Step(1.0 / 60.0);
  EXPECT_EQ(KnobX(bar), 50);
  EXPECT_FLOAT_EQ(bar->nowValue, 0.25f);
  EXPECT_FLOAT_EQ(bar->imgDi->fillAmount, 0.25f);
  // Unlike SetNowValue, a drag is held at the end of the track: 500 becomes 200 and the value 1.
  Pointer(360 + 500);  // past the end of the track
  Engine::Player::Step(1.0 / 60.0);
  EXPECT_EQ(KnobX(bar), 200);
  EXPECT_EQ(bar->nowValue, 1);
  Engine::Player::Step(1.0 / 60.0);  // held still
  // Two moves make two calls; the frame in which the pointer rests adds none. OnChanged must wait
  // for the release.
  EXPECT_EQ(changing, 2);
  EXPECT_TRUE(changed.empty());
  ASSERT_TRUE(Ui::Events::Press(bar->btn.Get(), false));
  // Several frames run, so an end reported again on a later frame would show up as a second entry.
  Engine::Player::RunFrames(3, 1.0 / 60.0);
  EXPECT_EQ(changed, (std::vector<float>{1}));
}

TEST_F(SlideBarTest, ATrackWithoutWidthGivesZeroAndIsLoggedOnce) {
  // Opened before the slider is built, so a message from its start step would be counted too.
  Engine::LogRecorder log;
  SelfSlideBar* bar = MakeBar(0);
  ASSERT_TRUE(Ui::Events::Press(bar->btn.Get(), true));
  Pointer(400);
  // The value is the position divided by the width, so a width of 0 needs its own path. Three
  // frames with the button held must still leave a single log entry.
  Engine::Player::RunFrames(3, 1.0 / 60.0);
  EXPECT_EQ(bar->nowValue, 0);
  EXPECT_EQ(log.Count("track without width"), 1u);
}

// The page switcher.

class SwitchGroupTest : public InputWidgetsTest {
 protected:
  // Five page buttons, with the third also bound as the centre one. They are bound in the order
  // they are built, and the tests rely on that: the button at place i stands for the current page
  // + i - 2.
  SwitchGroup* MakeGroup() {
    using namespace Prefab;
    std::vector<Node> children;
    for (int i = 0; i < 5; ++i) {
      Node b = Node("btn" + std::to_string(i)).Add(Widget());
      // The centre button is the third.
      if (i == 2)
        b.Add(Script<SwitchBtn>(), &SwitchGroup::switchBtns, &SwitchGroup::centerBtn);
      else
        b.Add(Script<SwitchBtn>(), &SwitchGroup::switchBtns);
      b.Children({
          Node("on").Bind(&SwitchBtn::groupEnable),
          Node("off").Bind(&SwitchBtn::groupDisable),
          Node("txt").Add(Label(), &SwitchBtn::txtIndex),
      });
      children.push_back(std::move(b));
    }
    children.push_back(Node("left").Add(Widget()).Bind(&SwitchGroup::btnLeft));
    children.push_back(Node("right").Add(Widget()).Bind(&SwitchGroup::btnRight));
    Node tree = Node("Pages").Add(Script<SwitchGroup>()).Children(std::move(children));
    GameObject* go = Prefab::Build::Tree("Pages", tree, root->transform());
    auto* group = go->GetComponent<SwitchGroup>();
    // One list for pages that were chosen and one for pages refused by the lock, so a test can
    // tell a refusal from no reaction at all.
    group->callBack = [this](int32_t i) { selected.push_back(i); };
    group->callBackDisable = [this](int32_t i) { refused.push_back(i); };
    Engine::Player::Step(1.0 / 60.0);
    return group;
  }
  std::vector<int32_t> selected;
  std::vector<int32_t> refused;
};

TEST_F(SwitchGroupTest, ButtonsShowThePagesAroundTheCurrentOneAndLockAboveTheLock) {
  SwitchGroup* group = MakeGroup();
  // Pages run from 1 to 10 and are open up to 6.
  group->Init(1, 10, 6);
  group->SetIndex(1);
  std::vector<std::string> shown;
  // A hidden button is written as a dash. Around page 1 the first two places would be pages -1 and
  // 0, which lie outside the range.
  for (const auto& b : group->switchBtns) shown.push_back(b->gameObject()->activeSelf() ? b->txtIndex->text : "-");
  EXPECT_EQ(shown, (std::vector<std::string>{"-", "-", "1", "2", "3"}));
  EXPECT_FALSE(group->btnLeft->activeSelf());
  EXPECT_TRUE(group->btnRight->activeSelf());

  // The buttons now stand for pages 4 to 8. The right arrow asks for 7, above the lock, so the
  // page is reported as refused and the index stays at 6.
  group->SetIndex(6);
  ASSERT_TRUE(Ui::Events::Click(group->btnRight.Get()));
  EXPECT_EQ(refused, (std::vector<int32_t>{7}));
  EXPECT_EQ(group->nowIndex, 6);
  // These places hold pages 7 and 8, which stay visible but show their locked look.
  for (int i : {3, 4}) {
    const SwitchBtn* b = group->switchBtns[i].Get();
    EXPECT_FALSE(b->Enable()) << b->Page();
    EXPECT_TRUE(b->groupDisable->activeSelf());
    EXPECT_FALSE(b->groupEnable->activeSelf());
  }
  ASSERT_TRUE(Ui::Events::Click(group->switchBtns[4]->gameObject()));
  EXPECT_EQ(refused, (std::vector<int32_t>{7, 8}));
  // Place 1 is page 5. Choosing it moves the index, so the left arrow after it leads to 4 and not
  // to 5.
  ASSERT_TRUE(Ui::Events::Click(group->switchBtns[1]->gameObject()));
  EXPECT_EQ(selected, (std::vector<int32_t>{5}));
  ASSERT_TRUE(Ui::Events::Click(group->btnLeft.Get()));
  EXPECT_EQ(selected, (std::vector<int32_t>{5, 4}));
}

TEST_F(SwitchGroupTest, TheArrowsStopAtTheEndsOfTheRange) {
  SwitchGroup* group = MakeGroup();
  group->Init(1, 3, 10);
  group->SetIndex(3);
  EXPECT_FALSE(group->btnRight->activeSelf());
  // Called directly because a hidden arrow can't be clicked. At either end of the range both lists
  // stay empty, unlike a locked page, which is reported through callBackDisable. SetIndex itself
  // also reports nothing.
  group->BtnClick(group->btnRight.Get());
  group->SetIndex(1);
  group->BtnClick(group->btnLeft.Get());
  EXPECT_TRUE(selected.empty());
  EXPECT_TRUE(refused.empty());
  EXPECT_EQ(group->nowIndex, 1);
}

// The check box.

TEST_F(InputWidgetsTest, ACheckBoxFlipsOnClickAndADisabledOneOnlyTellsItsDisableCallback) {
  using namespace Prefab;
  Node tree = Node("Check")
                  .Add(Widget())
                  .Add(Script<SelfCheckBox>())
                  .Children({
                      Node("select").Bind(&SelfCheckBox::select),
                      Node("noSelect").Bind(&SelfCheckBox::noSelect),
                      Node("disable").Bind(&SelfCheckBox::disable),
                  });
  auto* box = Prefab::Build::Tree("Check", tree, root->transform())->GetComponent<SelfCheckBox>();
  std::vector<bool> told;
  int refused = 0;
  // Reads the state from inside the callback, which proves that the box has flipped before it
  // tells anyone.
  box->callback = [&](SelfCheckBox* b) { told.push_back(b->Selected()); };
  box->disableCallback = [&] { ++refused; };
  EXPECT_FALSE(box->select->activeSelf());
  EXPECT_TRUE(box->noSelect->activeSelf());
  EXPECT_FALSE(box->disable->activeSelf());

  ASSERT_TRUE(Ui::Events::Click(box->gameObject()));
  EXPECT_TRUE(box->Selected());
  EXPECT_TRUE(box->select->activeSelf());
  EXPECT_FALSE(box->noSelect->activeSelf());
  box->SetSelected(false);  // from code: no callback
  EXPECT_EQ(told, (std::vector<bool>{true}));

  // Disabling hides both selection marks, so just the disable mark is left whatever the selection
  // is.
  box->SetEnable(false);
  EXPECT_TRUE(box->disable->activeSelf());
  EXPECT_FALSE(box->select->activeSelf());
  EXPECT_FALSE(box->noSelect->activeSelf());
  ASSERT_TRUE(Ui::Events::Click(box->gameObject()));
  EXPECT_FALSE(box->Selected());
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(told.size(), 1u);
  // A selection set while disabled is kept and becomes visible once the box is enabled again.
  box->SetSelected(true);
  box->SetEnable(true);
  EXPECT_TRUE(box->select->activeSelf());
  EXPECT_FALSE(box->disable->activeSelf());
}

}  // namespace
}  // namespace Veyrun::Testing
