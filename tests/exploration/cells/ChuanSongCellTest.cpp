// The teleport cell on the walk map: opening by nearness (squared whole-unit distance, the fog's
// say, operate 8 connected and dropped offline), the tapped opening with a recording event
// controller in both load modes, the teleport question, the arrival effect, the template's own
// model, and the forced guide's blocks and marker.

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/FrameCenterManager.h"
#include "core/NetWebSocket.h"
#include "core/defines/Opcodes.h"
#include "exploration/SceneMoveFixture.h"
#include "support/JsonInstances.h"
#include "exploration/ui/markers/TanSuoGuideCell.h"
#include "exploration/ui/markers/TanSuoGuideComponent.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/cells/TanSuoModelInfo.h"
#include "exploration/world/events/NPCEvent3DAnim.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/math/Physics.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Tween.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun::Testing {
namespace {

using C = TanSuo3DChuanSongCell;
using Engine::Vector3;

// The row id MakeGate falls back on. Tests that make several gates pass ids of their own, because
// an opened id stays in nowMap->openChuanSongId and a second gate with it would start open.
constexpr int32_t kGate = 66;
// A map of no loaded row: the scene makes no teleports of its own from the fixture rows.
constexpr int32_t kRowMap = 99;
// Used twice in SetUp: as the animPath of the event row and, behind C::kTimelinePrefix, as the
// path of the timeline prefab. The two must agree, or a tapped opening finds no timeline to play.
constexpr const char* kOpenTimeline = "open/gate";

// The event controller of the tests: keeps what it was given; the test ends the timeline.
class RecordingEventAnim : public NPCEvent3DAnim {
 public:
  Engine::Ref<TanSuo3DBaseCell> cell;
  std::shared_ptr<const StaticTanSuoMapEventVo> eventVo;
  Engine::Ref<TanSuo3DScene> scene;
  // Stored instead of run, so a test can look at the locked scene while the timeline is still
  // going and then end it by calling this.
  std::function<void()> onEnd;
  int plays = 0;
  void Create(TanSuo3DBaseCell* c, std::shared_ptr<const StaticTanSuoMapEventVo> e, TanSuo3DScene* s,
              std::function<void()> end) override {
    cell = c;
    eventVo = std::move(e);
    scene = s;
    onEnd = std::move(end);
  }
  // Raises no end, so the scene stays locked after it until the test calls onEnd.
  void PlayAnim() override { ++plays; }
};

// Builds teleports by hand on a loaded walk map. A test loads the world first, since MakeGate
// needs the scene and its path map, then makes gates and drives them with StepTo, a tap or a
// direct call. The tables, prefabs and the fog's answer are prepared in SetUp, before that load.
class ChuanSongCellTest : public SceneMoveTest {
 public:
  void SetUp() override {
    SceneMoveTest::SetUp();
    gates = std::make_shared<StaticTanSuoChuanSongPool>();
    // A gate is given a pointer to its row inside this vector, so the row must not move while the
    // gate lives. Four rows fit without a move; a test that adds more removes each gate before it
    // makes the next.
    gates->datapool.reserve(4);
    // The tables share this pool object, so rows that MakeGate adds later are seen through them
    // too.
    tables->staticTanSuoChuanSongPool = gates;
    mapEvents = std::make_shared<StaticTanSuoMapEventPool>();
    StaticTanSuoMapEventVo open;
    open.id = C::kOpenEventId;
    open.mapId = kRowMap;
    open.animPath = kOpenTimeline;
    // Two names, so that the trackName check in the opening test shows that the first one is
    // taken.
    open.trackNames = {"GateTrack", "Other"};
    mapEvents->datapool = {open};
    tables->staticTanSuoMapEventPool = mapEvents;
    // The root gets the last segment of its path as its name, because the tests find effects by
    // object name. For a path without a slash, rfind gives npos and npos + 1 wraps to 0, which
    // keeps the whole text.
    for (const char* path : {C::kOpenEffect, C::kArriveEffect})
      AddPrefab(path, Prefab::Node(std::string(path).substr(std::string(path).rfind('/') + 1)));
    // The tween starts disabled, so finding it enabled later proves that the cell set it going.
    AddPrefab(C::kFlyEffect, [](Engine::Transform* parent) {
      Engine::GameObject* go = Engine::GameObject::Create("Fx_chuansong_xi", parent);
      go->AddComponent<Ui::TweenPosition>()->SetEnabled(false);
      return go;
    });
    AddPrefab(std::string(C::kTimelinePrefix) + kOpenTimeline, [](Engine::Transform* parent) {
      Engine::GameObject* go = Engine::GameObject::Create("gate", parent);
      go->AddComponent<RecordingEventAnim>();
      return go;
    });
    // The answer is read from canOpen at the moment of the question, so a test can flip the flag
    // between two node changes.
    VEYRUN_HOTFIX_FILL(&TanSuo3DFogController::GetNodeCanOpen,
                       [this](TanSuo3DFogController*, AStarSpace::Node) { return canOpen; });
    // A gate whose id is in this list counts as open from the start; an empty list makes new gates
    // closed.
    model->nowMap->openChuanSongId.clear();
  }
  void TearDown() override {
    // The flag is static and would outlive the test. A guide test that stops at a failed ASSERT
    // would otherwise leave clicks blocked for the tests after it.
    Ui::EventListener::blockClick = false;
    SceneMoveTest::TearDown();
  }

  // A closed teleport at node (x, y) with its two looks, a turning part and the row `id`.
  C* MakeGate(int32_t x = 5, int32_t y = 2, int32_t openDistance = 100, int32_t id = kGate) {
    // openDistance is compared with a squared distance, so the default 100 means a radius of 10
    // units. wrapPos is the target that the teleport question must hand to Wrap as x 3, y 4.
    StaticTanSuoChuanSongVo row;
    row.id = id;
    row.mapId = kRowMap;
    row.x = x;
    row.y = y;
    row.openDistance = openDistance;
    row.wrapPos = {3, 4};
    gates->datapool.push_back(row);
    C* gate = AddCell<C>(x, y, &TanSuo3DScene::chuansongList);
    for (auto [field, name] : {std::pair{&C::objActive, "active"}, std::pair{&C::objInactive, "inactive"}})
      gate->*field = Engine::GameObject::Create(name, gate->transform());
    gate->rotationTransform = Engine::GameObject::Create("rotation", gate->transform())->transform();
    // A quarter turn rather than none, so the tests can see it copied to the opening timeline and
    // replaced by Show.
    gate->rotationTransform->SetLocalRotation(Engine::Quaternion::Euler(0, 90, 0));
    // The links to the scene and the path map are in place before Init, as this gate is put
    // together here and not by the scene.
    gate->tansuoMap = scene.Get();
    gate->aStarPath = scene->astar;
    gate->Init(gates->Hold(&gates->datapool.back()));
    return gate;
  }
  // Asks for both looks at once. False therefore means "not fully open", which also covers a gate
  // showing both looks or neither.
  static bool LooksOpen(const C* gate) { return gate->objActive->activeSelf() && !gate->objInactive->activeSelf(); }

  // The avatar `offset` away from the gate (scene-local), then its node change as the walk raises it.
  void StepTo(const C* gate, Vector3 offset) {
    // The position comes first, because the gate measures the avatar's distance during the node
    // change below.
    Avatar()->transform()->SetLocalPosition(gate->transform()->localPosition() + offset);
    // The throttled move report stays out of the way.
    scene->lastUpdateTime = 1e30f;
    // The gate reacts inside this call, so tests check its look right afterwards without running
    // frames.
    scene->UpdateNowNode(Avatar()->GetNowNode());
  }

  // The ids of the operate-8 requests among sent texts.
  static std::vector<int32_t> Opened(const std::vector<std::string>& texts) {
    std::vector<int32_t> ids;
    for (const std::string& text : texts) {
      // With exceptions off, unreadable text gives a discarded value that is no object, and the
      // next condition skips it.
      Json j = Json::parse(text, nullptr, false);
      // is_object has to be asked first: value() throws on anything but an object. A missing key
      // reads as -1 and matches nothing here.
      if (j.is_object() && j.value("pktId", -1) == Opcodes::REQUEST_WORLD && j.value("operate", -1) == 8)
        ids.push_back(j.value("id", -1));
    }
    return ids;
  }

  std::vector<Engine::GameObject*> ChildrenNamed(Engine::Transform* under, const std::string& name) const {
    std::vector<Engine::GameObject*> out;
    // Looks at direct children only, and leaves out objects already marked for destruction that
    // still hang under the parent.
    for (int i = 0; i < under->childCount(); ++i)
      if (Engine::GameObject* go = under->GetChild(i)->gameObject(); go->name() == name && !go->IsDestroyPending())
        out.push_back(go);
    return out;
  }

  bool canOpen = true;
  std::shared_ptr<StaticTanSuoChuanSongPool> gates;
  std::shared_ptr<StaticTanSuoMapEventPool> mapEvents;
};

// ---- Opening by nearness.

struct NearCase {
  const char* name;
  Vector3 offset;
  bool opens;
};

// The gap between the edge cases is one unit: {10, 0, 1} gives 100 + 1 = 101, which is above 100
// and stays closed. The negative case tells cutting from rounding down: -10.9 becomes -10 and
// opens, whereas -11 would give 121. An offset too large for an integer must count as far and not
// wrap into range.
TEST_F(ChuanSongCellTest, NearnessComparesTheSquaredWholeUnitDistanceWithOpenDistance) {
  // openDistance 100: 10² + 0² is not above it; fractions are cut toward zero first.
  const NearCase cases[] = {
      {"exactly at the edge", {10, 0, 0}, true},  {"fractions cut", {10.9f, 0, 0.9f}, true},
      {"negative cut toward zero", {-10.9f, 0, -0.9f}, true}, {"one past", {10, 0, 1}, false},
      {"along z", {0, 0, 10.99f}, true},          {"far", {300, 0, 300}, false},
      {"beyond every integer", {1e30f, 0, 0}, false},
  };
  LoadAt();
  // A failed ASSERT inside a helper leaves only that helper; this check ends the test itself.
  ASSERT_FALSE(HasFatalFailure());
  RecordTips();
  // Counted up for each gate, so the ids opened by earlier cases do not make a later gate start
  // open.
  int32_t id = 200;
  for (const NearCase& c : cases) {
    SCOPED_TRACE(c.name);
    C* gate = MakeGate(5, 2, 100, ++id);
    EXPECT_FALSE(LooksOpen(gate));
    tips.clear();
    StepTo(gate, c.offset);
    EXPECT_EQ(LooksOpen(gate), c.opens);
    EXPECT_EQ(gate->IsOpen(), c.opens);
    EXPECT_EQ(tips, c.opens ? std::vector<std::string>{C::kNearOpenTip} : std::vector<std::string>{});
    // The old gate goes before the next is made at the same node, and the frame lets its removal
    // finish, so one step never opens two gates.
    gate->Remove();
    RunFrames(1);
  }
}

TEST_F(ChuanSongCellTest, NearOpeningPlaysTheEffectsAndFliesTheLightFromTheAvatarIntoThePoint) {
  LoadAt();
  ASSERT_FALSE(HasFatalFailure());
  RecordSounds();
  C* gate = MakeGate();
  // 36 + 9 = 45, well within 100, yet far enough from the gate for the start and end of the flight
  // to differ.
  StepTo(gate, {6, 0, 3});
  // The effects come from loads that may need frames, whereas the opening itself is done within
  // StepTo.
  ASSERT_TRUE(RunUntil([&] { return !ChildrenNamed(scene->itemTrans.Get(), "Fx_chuansong_xi").empty(); }));
  EXPECT_EQ(played, std::vector<std::string>{C::kOpenSound});
  ASSERT_EQ(ChildrenNamed(gate->transform(), "ChuanSongOpen").size(), 1u);
  ExpectNear(ChildrenNamed(gate->transform(), "ChuanSongOpen")[0]->transform()->localPosition(), Vector3::zero());
  Engine::GameObject* light = ChildrenNamed(scene->itemTrans.Get(), "Fx_chuansong_xi")[0];
  const auto* tween = light->GetComponent<Ui::TweenPosition>();
  const Vector3 avatarAt = gate->transform()->localPosition() + Vector3{6, 0, 3};
  ExpectNear(tween->from, avatarAt);
  ExpectNear(tween->to, gate->transform()->localPosition());
  EXPECT_TRUE(tween->enabled());
  // Both effects hold their handles on the cell.
  EXPECT_EQ(gate->assetHandles.size(), 2u);
}

TEST_F(ChuanSongCellTest, APointWhoseFogCannotOpenStaysClosedHoweverClose) {
  LoadAt();
  ASSERT_FALSE(HasFatalFailure());
  RecordTips();
  canOpen = false;
  C* gate = MakeGate();
  // Distance 0, so the fog alone can be what keeps the gate closed.
  StepTo(gate, Vector3::zero());
  EXPECT_FALSE(LooksOpen(gate));
  EXPECT_FALSE(gate->IsOpen());
  EXPECT_TRUE(tips.empty());
  EXPECT_TRUE(Opened(main->net->offlinePackets).empty());
  // Once the fog allows it, the next node change opens it.
  canOpen = true;
  // The avatar has not moved: the fog is asked anew at each node change, and an earlier refusal is
  // not remembered.
  StepTo(gate, Vector3::zero());
  EXPECT_TRUE(LooksOpen(gate));
}

TEST_F(ChuanSongCellTest, NearOpeningSendsOperate8ConnectedAndDropsItOffline) {
  LoadAt();
  ASSERT_FALSE(HasFatalFailure());
  // Offline: opened on the client, nothing queued.
  C* offline = MakeGate(5, 2, 100, 71);
  StepTo(offline, Vector3::zero());
  EXPECT_TRUE(offline->IsOpen());
  EXPECT_TRUE(Opened(main->net->offlinePackets).empty());
  Connect();
  ASSERT_FALSE(HasFatalFailure());
  // A second gate with its own id, so a request for 71 arriving after the connection would show up
  // in the exact comparison below.
  C* online = MakeGate(6, 2, 100, 72);
  StepTo(online, Vector3::zero());
  // The request crosses a real connection, so the test waits for the server to have it instead of
  // checking at once.
  ASSERT_TRUE(server->WaitFor([&] { return !Opened(server->Received()).empty(); }));
  EXPECT_EQ(Opened(server->Received()), std::vector<int32_t>{72});
  // Both ids are listed in order of opening: the client's own list does not depend on whether a
  // request was sent.
  EXPECT_EQ(model->nowMap->openChuanSongId, (std::vector<int32_t>{71, 72}));
}

TEST_F(ChuanSongCellTest, ListeningStopsAtTheNodeChangeAfterOpeningNotAtTheOpening) {
  LoadAt();
  ASSERT_FALSE(HasFatalFailure());
  // Other listeners may already be there, so the test compares with this count and not with zero.
  const size_t before = EventCenter::instance().ListenerCount(GameEventTypeDefine::TanSuoUpdateNowNode);
  C* gate = MakeGate();
  EXPECT_EQ(EventCenter::instance().ListenerCount(GameEventTypeDefine::TanSuoUpdateNowNode), before + 1);
  StepTo(gate, Vector3::zero());
  ASSERT_TRUE(LooksOpen(gate));
  EXPECT_EQ(EventCenter::instance().ListenerCount(GameEventTypeDefine::TanSuoUpdateNowNode), before + 1);
  // One unit away is still within reach. This second change finds the gate open, and that is when
  // it stops listening.
  StepTo(gate, {1, 0, 0});
  EXPECT_EQ(EventCenter::instance().ListenerCount(GameEventTypeDefine::TanSuoUpdateNowNode), before);
  // An already open point never listens.
  C* open = MakeGate(6, 2, 100, 73);
  (void)open;
  // Despite the variable's name, gate 73 is closed and adds one listener. Gate 74 below is listed
  // as open before it is made, so the count must stay the same.
  EXPECT_EQ(EventCenter::instance().ListenerCount(GameEventTypeDefine::TanSuoUpdateNowNode), before + 1);
  model->nowMap->openChuanSongId.push_back(74);
  MakeGate(7, 2, 100, 74);
  EXPECT_EQ(EventCenter::instance().ListenerCount(GameEventTypeDefine::TanSuoUpdateNowNode), before + 1);
}

// ---- The tapped opening, in both load modes.

struct EndCase {
  const char* name;
  // The id is listed after the gate is made but before the tap, so the gate learns of it at the
  // timeline's end.
  bool openBefore;
  bool fogOpen;
  bool reports;
};

// The parameter: asynchronous loads (true) or loads that complete within the call.
class ChuanSongOpeningTest : public ChuanSongCellTest, public ::testing::WithParamInterface<bool> {
 public:
  void LoadIn() {
    StartWorld(GetParam());
    OpenScene();
    ASSERT_TRUE(Loaded()) << "the walk map never loaded";
  }
};

TEST_P(ChuanSongOpeningTest, TheOpeningTimelineEndsWithTheReportOnlyWhenStillClosedAndFogOpen) {
  const EndCase cases[] = {
      {"closed, fog open", false, true, true},
      {"already open", true, true, false},
      {"fog still closed", false, false, false},
  };
  LoadIn();
  ASSERT_FALSE(HasFatalFailure());
  // From here the scene's fog is a MoveTestFog whose open flag is set for each case. canOpen stays
  // true, so the first and third cases differ by fog->open alone.
  Engine::GameObject* go = Engine::GameObject::Create("TestFog", scene->gameObject()->transform());
  scene->fog = fog = go->AddComponent<MoveTestFog>();
  RecordTips();
  RecordSounds();
  int checks = 0;
  VEYRUN_HOTFIX_FILL(&TanSuoModel::CheckTaskFinish, [&](TanSuoModel*) { ++checks; });
  std::vector<int32_t> raised;
  std::vector<Payload> flies;
  // An empty payload is noted as 1202 and any other as -1, so one comparison checks both how often
  // the event came and that it carried nothing.
  events.Listen(Opcodes::RESPONSE_MAINTASK, [&](const Payload& p) { raised.push_back(p.IsNone() ? 1202 : -1); });
  events.Listen(GameEventTypeDefine::TanSuoCollectFly, [&](const Payload& p) { flies.push_back(p); });
  int32_t id = 300;
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    tips.clear();
    played.clear();
    raised.clear();
    flies.clear();
    checks = 0;
    C* gate = MakeGate(5, 2, 100, ++id);
    if (c.openBefore) model->nowMap->openChuanSongId.push_back(id);
    fog->open = c.fogOpen;
    gate->ShowClickEvent();
    // The lock is set within the tap, before the timeline has loaded.
    EXPECT_FALSE(scene->clickable);
    EXPECT_EQ(played, std::vector<std::string>{C::kOpenSound});
    RecordingEventAnim* anim = nullptr;
    ASSERT_TRUE(RunUntil([&] {
      // Timelines of earlier cases may still stand under the same parent, so the right one is
      // found by the gate it was given.
      for (Engine::GameObject* each : ChildrenNamed(scene->animTrans.Get(), "gate"))
        if (auto* a = each->GetComponent<RecordingEventAnim>(); a && a->cell.Get() == gate) anim = a;
      return anim && anim->plays > 0;
    }));
    EXPECT_EQ(anim->cell.Get(), gate);
    EXPECT_EQ(anim->scene.Get(), scene.Get());
    ASSERT_NE(anim->eventVo, nullptr);
    EXPECT_EQ(anim->eventVo->id, C::kOpenEventId);
    EXPECT_EQ(anim->plays, 1);
    ExpectNear(anim->transform()->position(), gate->transform()->position());
    // The quarter turn that MakeGate gave to rotationTransform.
    EXPECT_NEAR(anim->transform()->rotation().eulerAngles().y, 90, 1e-3);
    EXPECT_EQ(gate->staticTanSuoChuanSongVo->trackName, "GateTrack");
    // The open look comes with the timeline, whatever the fog says; only the report at the end
    // depends on the case.
    EXPECT_TRUE(LooksOpen(gate));
    EXPECT_FALSE(scene->clickable) << "the lock lasts until the timeline ends";
    ASSERT_TRUE(anim->onEnd);
    anim->onEnd();
    EXPECT_TRUE(scene->clickable);
    EXPECT_EQ(tips, c.reports ? std::vector<std::string>{C::kActivatedTip} : std::vector<std::string>{});
    EXPECT_EQ(checks, c.reports ? 1 : 0);
    EXPECT_EQ(raised, c.reports ? std::vector<int32_t>{1202} : std::vector<int32_t>{});
    // An ASSERT, because flies[0] is read next.
    ASSERT_EQ(flies.size(), c.reports ? 1u : 0u);
    if (c.reports) {
      const auto* list = flies[0].As<std::vector<Payload>>();
      ASSERT_TRUE(list && list->size() == 4);
      EXPECT_EQ((*list)[0].AsInt(-1), C::kCollectFlyChuanSong);
      EXPECT_EQ((*list)[1].AsInt(-1), id);
      ASSERT_NE((*list)[2].As<Vector3>(), nullptr);
      ExpectNear(*(*list)[2].As<Vector3>(), Vector3::zero());
      EXPECT_TRUE((*list)[3].IsBool() && (*list)[3].AsBool());
    }
    // Counted rather than searched, so an id that was open before and got listed a second time
    // would fail.
    const size_t listed = static_cast<size_t>(std::count(model->nowMap->openChuanSongId.begin(),
                                                         model->nowMap->openChuanSongId.end(), id));
    EXPECT_EQ(listed, c.openBefore || c.reports ? 1u : 0u);
    EXPECT_EQ(Opened(main->net->offlinePackets).size(), 0u) << "operate 8 is never queued";
  }
}

TEST_P(ChuanSongOpeningTest, AnOpeningWithoutItsEventRowOrTimelineGivesTheSceneBack) {
  LoadIn();
  ASSERT_FALSE(HasFatalFailure());
  C* gate = MakeGate();
  // A timeline key that is not in the package.
  mapEvents->datapool[0].animPath = "open/missing";
  // The row exists but its prefab does not, so the failure comes with the answer of the load. In
  // the asynchronous mode the scene is still locked right after this call.
  gate->ShowClickEvent();
  // A load that completes within the call gives it back at once.
  EXPECT_EQ(scene->clickable, !GetParam());
  ASSERT_TRUE(RunUntil([&] { return scene->clickable; }));
  EXPECT_FALSE(LooksOpen(gate));
  // No row at all: given back at once, logged.
  mapEvents->datapool.clear();
  gate->ShowClickEvent();
  EXPECT_TRUE(scene->clickable);
  EXPECT_TRUE(log->Contains("map event 10006 has no row"));
}

INSTANTIATE_TEST_SUITE_P(LoadModes, ChuanSongOpeningTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? std::string("Async") : std::string("Sync"); });

// ---- A tap on the point.

TEST_F(ChuanSongCellTest, ATapOnAClosedPointOrDuringAnEventIsANormalTap) {
  LoadAt();
  ASSERT_FALSE(HasFatalFailure());
  C* gate = MakeGate();
  // True means the tap goes on as an ordinary one; false, as in the next test, means the teleport
  // question has taken it.
  EXPECT_TRUE(gate->CheckChuanSong()) << "closed";
  // The gate is now open, so the avatar's event is the only thing left that can turn the tap into
  // an ordinary one.
  model->nowMap->openChuanSongId.push_back(kGate);
  Avatar()->playingEvent = true;
  EXPECT_TRUE(gate->CheckChuanSong()) << "the avatar plays an event";
  RunFrames(3);
  EXPECT_FALSE(ui->HasConfirmPanel());
}

TEST_F(ChuanSongCellTest, TheTeleportQuestionWrapsOnConfirmAndLeavesTheAvatarOnCancel) {
  LoadAt();
  ASSERT_FALSE(HasFatalFailure());
  RecordSounds();
  struct WrapCall {
    int32_t id, x, y;
    std::function<void()> onArrive;
  };
  std::vector<WrapCall> wraps;
  // Records the call instead of moving the avatar, and keeps onArrive so that the test decides
  // when the arrival happens.
  VEYRUN_HOTFIX_FILL(&C::Wrap, [&](C*, int32_t id, int32_t x, int32_t y, std::function<void()> onArrive) {
    wraps.push_back({id, x, y, std::move(onArrive)});
  });
  int stops = 0;
  VEYRUN_HOTFIX_FILL(&TanSuo3DMainCharactorCell::StopNow, [&](TanSuo3DMainCharactorCell*) { ++stops; });
  C* gate = MakeGate();
  model->nowMap->openChuanSongId.push_back(kGate);
  // Cancel goes first: wraps and stops are never cleared, so they must still be empty when the
  // confirm round begins.
  for (bool confirm : {false, true}) {
    SCOPED_TRACE(confirm ? "确认" : "取消");
    // Set by hand, to see that the question clears it.
    scene->nowClickedCell = gate;
    const Vector3 standing = Avatar()->transform()->localPosition();
    EXPECT_FALSE(gate->CheckChuanSong());
    EXPECT_EQ(scene->nowClickedCell.Get(), nullptr);
    Shown(kConfirmPanelId);
    auto* dialog = dynamic_cast<TestConfirmPanel*>(ui->nowConfirmPanel.Get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->request.desc, C::kWrapQuestion);
    EXPECT_EQ(dialog->request.strTitle, "提示");
    EXPECT_EQ(dialog->request.strOK, "确认");
    EXPECT_EQ(dialog->request.strCancel, "取消");
    EXPECT_TRUE(dialog->request.exceptGuide);
    if (confirm)
      ui->PressConfirmOK();
    else
      ui->PressConfirmCancel();
    RunFrames(2);
    if (!confirm) {
      EXPECT_TRUE(wraps.empty());
      EXPECT_EQ(stops, 0);
      ExpectNear(Avatar()->transform()->localPosition(), standing);
      continue;
    }
    EXPECT_EQ(stops, 1);
    ASSERT_EQ(wraps.size(), 1u);
    EXPECT_EQ(wraps[0].id, kGate);
    EXPECT_EQ(wraps[0].x, 3);
    EXPECT_EQ(wraps[0].y, 4);
    ASSERT_TRUE(wraps[0].onArrive);
    // The sound and the effect belong to the arrival, not to the confirmation, so they appear only
    // after this call.
    wraps[0].onArrive();
    EXPECT_EQ(played, std::vector<std::string>{C::kArriveSound});
    EXPECT_TRUE(RunUntil([&] { return ChildrenNamed(gate->transform(), "Fx_chuansong").size() == 1; }));
  }
}

// ---- The template's model and the forced guide.

TEST_F(ChuanSongCellTest, ShowTakesTheTemplatesModelWithItsExtentsButNotItsRadius) {
  LoadAt();
  ASSERT_FALSE(HasFatalFailure());
  C* gate = MakeGate();
  gate->charactorTrans = Engine::GameObject::Create("charactor", gate->transform())->transform();
  Engine::GameObject* body = Engine::GameObject::Create("body", gate->charactorTrans.Get());
  auto* info = body->AddComponent<TanSuoModelInfo>();
  // Four different sizes, so that two swapped sides would be noticed.
  info->left = -40;
  info->right = 41;
  info->up = 42;
  info->down = -43;
  info->actionRadius = 77;
  body->AddComponent<Engine::BoxCollider>();
  // Inactive at first, so the activeSelf check proves that Show switched it on.
  body->SetActive(false);
  gate->Show(true);
  EXPECT_EQ(gate->charactorObj.Get(), body);
  EXPECT_TRUE(body->activeSelf());
  EXPECT_TRUE(gate->showed);
  EXPECT_EQ((std::vector<float>{gate->leftX, gate->rightX, gate->upY, gate->downY}),
            (std::vector<float>{-40, 41, 42, -43}));
  // The 77 of the model info is not taken over; the cell keeps its own 18.
  EXPECT_EQ(gate->actionRadius, 18);
  EXPECT_EQ(gate->colliders.size(), 1u);
  // The turn goes from 90 to 180 degrees. The absolute value accepts -180, which is the same
  // direction.
  EXPECT_NEAR(std::abs(gate->rotationTransform->localRotation().eulerAngles().y), 180, 1e-3);
}

TEST_F(ChuanSongCellTest, TheForcedGuideSetsItsBlocksAndMarkerAndClearsThem) {
  LoadAt();
  ASSERT_FALSE(HasFatalFailure());
  // The exploration main screen as the cell finds it: a guide component somewhere below.
  Engine::GameObject* mainScreen = Engine::GameObject::Create("TanSuoPanel2");
  Engine::GameObject::Create("guide", mainScreen->transform())->AddComponent<TanSuoGuideComponent>();
  Engine::Ref<Engine::GameObject> held(mainScreen);
  VEYRUN_HOTFIX_FILL(&UIManager::GetPanelByIntId, [held](const UIManager*, int32_t id) -> Engine::GameObject* {
    return id == PANEL_ID::TanSuoPanel2 ? held.Get() : nullptr;
  });
  int stops = 0;
  VEYRUN_HOTFIX_FILL(&TanSuo3DMainCharactorCell::StopNow, [&](TanSuo3DMainCharactorCell*) { ++stops; });
  C* gate = MakeGate();
  gate->tsTaskState = Engine::GameObject::Create("task", gate->transform())->transform();
  // Nothing to end before it started: a block set by someone else stays.
  Ui::EventListener::blockClick = true;
  // The guide has not started, so ending it must leave the static flag as it was.
  gate->EndForceGuide();
  EXPECT_TRUE(Ui::EventListener::blockClick);
  Ui::EventListener::blockClick = false;

  // The hook starts it only within the distance, and then goes.
  FrameCenterManager::instance->AddListener(gate, FrameAction::Make(gate, &C::CheckForceGuide));
  Avatar()->transform()->SetLocalPosition(gate->transform()->localPosition() + Vector3{380, 0, 0});
  RunFrames(2);
  EXPECT_FALSE(gate->startGuide);
  // The straight distance is the root of 90000 + 40000, about 360.6, which is inside the limit,
  // while the 380 tried above is outside.
  Avatar()->transform()->SetLocalPosition(gate->transform()->localPosition() + Vector3{300, 0, 200});
  RunFrames(2);
  ASSERT_TRUE(gate->startGuide);
  EXPECT_TRUE(Ui::EventListener::blockClick);
  EXPECT_TRUE(scene->blockClick);
  EXPECT_EQ(scene->blockExpectCell.Get(), gate);
  EXPECT_EQ(scene->focusCell.Get(), gate);
  EXPECT_EQ(stops, 1);
  ASSERT_NE(gate->guideCell.Get(), nullptr);
  EXPECT_EQ(gate->guideCell->staticTanSuoGuideVo.desc, C::kGuideText);
  EXPECT_EQ(gate->guideCell->followedTrans.Get(), gate->tsTaskState.Get());
  EXPECT_EQ(ChildrenNamed(mainScreen->GetComponentInChildren<TanSuoGuideComponent>()->transform(), "TanSuoGuideCell").size(), 1u);

  gate->EndForceGuide();
  // The marker is destroyed with the frame, so it is looked for only after one has run.
  RunFrames(1);
  EXPECT_FALSE(gate->startGuide);
  EXPECT_FALSE(Ui::EventListener::blockClick);
  EXPECT_FALSE(scene->blockClick);
  EXPECT_EQ(scene->blockExpectCell.Get(), nullptr);
  EXPECT_EQ(gate->guideCell.Get(), nullptr);
  EXPECT_TRUE(ChildrenNamed(mainScreen->GetComponentInChildren<TanSuoGuideComponent>()->transform(), "TanSuoGuideCell").empty());
  // The hook went with the start: closer still, it does not come back.
  RunFrames(2);
  // The avatar still stands where the guide started, so a hook left in place would have started it
  // again.
  EXPECT_FALSE(gate->startGuide);
  // The screen was created outside the scene, so the test removes it itself.
  Engine::Object::Destroy(mainScreen);
}

}  // namespace
}  // namespace Veyrun::Testing
