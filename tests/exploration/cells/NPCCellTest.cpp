// The NPC cell's data and tasks over the exploration world: NPCs made from the scene's NPC
// template on a loaded map and given fixture rows (their map id is another map's, so the scene's
// own creation leaves them alone). The marker states, subscriptions, finishes, rewards, portal
// lock and removal are read off the cell, the event bus and the hot-fix slots of the model's
// finish request and the reward window.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "exploration/TanSuoWorldFixture.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/cells/TanSuoModelInfo.h"
#include "exploration/world/cells/TanSuoTaskColliderCell.h"
#include "exploration/world/events/TanSuoDiYuBossDefeatEft.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/prefab/PrefabSpecs.h"
#include "framework/ui/PanelId.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "platform/engine/Journal.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/rewards/GetRewardPanel.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;

constexpr int32_t kElsewhere = 99;  // the NPC rows' map: the scene creates none of them
constexpr int32_t kArt = 1;
constexpr int32_t kNpc = 10;
constexpr int32_t kTask = 100;
constexpr int32_t kItemSub5 = 501;
constexpr int32_t kItemSub4 = 401;
constexpr int32_t kItemSub1 = 101;
constexpr int32_t kItemMissing = 999;

// The row's second list names only this NPC, and the icon and info lists run parallel to that
// list, one entry for each NPC. The -1 in both means no fixed icon and no info task, so the marker
// has to come from the type, step and conditions.
StaticTanSuoTaskVo Task(int32_t id, int32_t npcId, int32_t type = 1, int32_t taskState = 1) {
  StaticTanSuoTaskVo task;
  task.id = id;
  task.npcId = npcId;
  task.npcId2 = {npcId};
  task.stateIcon = {-1};
  task.infoTaskId = {-1};
  task.type = type;
  task.taskState = taskState;
  return task;
}

// Tests vary only the type. Whether a condition counts as met comes from the finish flag of the
// active record, so the id and number are just fillers.
StaticTanSuoTaskCondition Condition(int32_t type) {
  StaticTanSuoTaskCondition c;
  c.type = type;
  c.id = 1;
  c.num = 1;
  return c;
}

// Fixture that swaps the outgoing calls of an NPC cell for recorders, so a test fills the task
// rows, makes a cell and then reads what the cell asked for.
class NPCCellTest : public TanSuoWorldTest {
 public:
  // The base fixture goes first because the lines below write into its tables.
  void SetUp() override {
    TanSuoWorldTest::SetUp();
    // The fixture and the tables share these pools, so rows a test adds later are still found by
    // the cells it makes afterwards.
    npcs = std::make_shared<StaticTanSuoNPCPool>();
    tasks = std::make_shared<StaticTanSuoTaskPool>();
    items = std::make_shared<StaticItemPool>();
    auto art = std::make_shared<StaticTanSuoArtResourcePool>();
    art->datapool.push_back({.id = kArt, .mapResource = "npc_a"});
    // The fourth item id, kItemMissing, gets no row on purpose: a drop of it tests the lookup that
    // fails.
    for (auto [id, sub] : {std::pair{kItemSub5, 5}, std::pair{kItemSub4, 4}, std::pair{kItemSub1, 1}}) {
      StaticItemVo item;
      item.recordId = id;
      item.subType = sub;
      items->datapool.push_back(item);
    }
    // Filled before a test calls Open, so the scene and its cells meet these rows from the start.
    tables->staticTanSuoNPCPool = npcs;
    tables->staticTanSuoTaskPool = tasks;
    tables->staticTanSuoArtResourcePool = art;
    tables->staticItemPool = items;
    using namespace Prefab;
    // The path ends in the art row's mapResource. The collider sits on a child tagged as a
    // blocker, not on the root, so the cell has to look below the model's root to find it.
    AddPrefab("Model/TanSuo2/npc_a",
              Node("npc_a").Children({Node("body").Tag("blocker").Add(Prefab::BoxCollider({40, 40, 40}))}));
    // The node is named after the last path segment, so the glow effect becomes a node called
    // "glow", which a later test looks for under the cell.
    for (const char* path : {"Effects/3DEft/TanSuoScene/Fx_chuansongFenyin", "Effects/3DEft/TanSuoScene/glow"})
      AddPrefab(path, Node(std::string(path).substr(std::string(path).rfind('/') + 1)));
    UsePrefab(TanSuoDiYuBossDefeatEft::kPrefabPath);
    AddScreen(PANEL_ID::GetRewardPanel,
              ScreenBuilder<GetRewardPanel>(
                  {.name = "GetRewardPanel", .intPanelId = PANEL_ID::GetRewardPanel, .useDestroyTween = false}));
    // Keeps only the task id of each finish request, in call order, so a repeated finish shows up
    // as a second entry.
    HotFix::MethodSlot<&TanSuoModel::FinishTask>{}.Fill(
        [this](TanSuoModel*, int32_t id, int32_t, const std::vector<int32_t>*, const std::vector<int32_t>*, int32_t) {
          finished.push_back(id);
        });
    HotFix::MethodSlot<&GetRewardPanel::Create>{}.Fill(
        [this](GetRewardPanel*, const std::vector<DropVo>& list, bool combine) {
          rewardPanels.push_back(list);
          combined = combine;
        });
    // What the NPC asks of the base's marker.
    HotFix::MethodSlot<&TanSuo3DBaseCell::ChangeTaskState>{}.Fill(
        [this](TanSuo3DBaseCell* cell, int32_t state, int32_t subtype, int32_t level, int32_t miaoshaZhanLi) {
          markerRequests.push_back({cell, state, subtype, level, miaoshaZhanLi});
        });
    // The listener captures the fixture, while the event bus is a singleton that outlives it, so
    // TearDown has to clear the bus.
    EventCenter::instance().AddListener(
        GameEventTypeDefine::TanSuoCollectFly,
        CallBackFunctionWithObject::Named(nullptr, "NPCCellTest.fly", [this](const Payload& p) { flies.push_back(p); }));
  }

  // Clears the bus before the base teardown, so no listener is left that points at this fixture or
  // at a cell of its world.
  void TearDown() override {
    EventCenter::instance().Clear();
    TanSuoWorldTest::TearDown();
  }

  // The world with its map loaded.
  void Open() {
    StartWorld();
    OpenScene();
    ASSERT_TRUE(Loaded());
  }

  // A blocking NPC row at node (1, 1) of the map.
  static StaticTanSuoNPCVo NPC(int32_t id) {
    StaticTanSuoNPCVo row;
    row.id = id;
    row.mapId = kElsewhere;
    row.resourceId = kArt;
    row.SetPosition(48, 50);
    return row;
  }

  // An NPC made as the scene makes one: from its template, then Create and Init.
  TanSuo3DNPCCell* Make(const StaticTanSuoNPCVo& row, std::shared_ptr<const StaticTanSuoMapVo> map = nullptr) {
    // The row is copied into shared storage because callers pass a local one and reuse or drop it,
    // while the cell keeps reading its row on later events.
    auto held = std::make_shared<const StaticTanSuoNPCVo>(row);
    GameObject* go = Engine::Instantiate(scene->npcTemplate.Get(), scene->cellTrans.Get(), Engine::Vector3::zero());
    auto* cell = go ? go->GetComponent<TanSuo3DNPCCell>() : nullptr;
    // An EXPECT with a plain return is used because ASSERT macros only work in functions that
    // return void. Callers check for null themselves.
    EXPECT_NE(cell, nullptr);
    if (!cell) return nullptr;
    // A test may pass its own map row, as the hell boss test does; otherwise the cell gets the
    // scene's. Create has to come before Init, which takes the same row pointer.
    cell->Create(scene->astar, map ? map : scene->staticTanSuoMapVo, held, scene.Get());
    cell->Init(held);
    return cell;
  }

  // Sends an empty payload. Listeners run within the call, so tests read the result on the next
  // line without running a frame.
  void Raise(int32_t id) { EventCenter::instance().CallEvent(id, {}); }

  // A force-shown NPC giving an active task of `finishType`, once its model has loaded; null if it never does.
  TanSuo3DNPCCell* ShownGiver(int32_t finishType) {
    // The task row and its active record must exist before the cell is made, because the cell
    // binds its task while it is being initialised. A forced show makes the model load wherever
    // the camera is.
    StaticTanSuoTaskVo task = Task(kTask, kNpc);
    task.finishType = finishType;
    tasks->datapool = {task};
    Activate(kTask);
    StaticTanSuoNPCVo row = NPC(kNpc);
    row.forceShow = true;
    TanSuo3DNPCCell* cell = Make(row);
    // The model arrives some frames after Init, so this waits for it; colliders and triggers can
    // be checked only from then on.
    if (!cell || !RunUntil([&] { return cell->GetCharactorObj() != nullptr; })) return nullptr;
    return cell;
  }

  // The fields keep the order of the slot's arguments, because the recorder fills them by
  // position.
  struct MarkerRequest {
    TanSuo3DBaseCell* cell;
    int32_t state;
    int32_t subtype;
    int32_t level;
    int32_t miaoshaZhanLi;
  };

  // Searches the whole log for a fragment, so callers pass text specific enough to tell their own
  // line from others.
  bool Logged(const std::string& part) const {
    for (const Engine::LogLine& line : log->Lines())
      if (line.text.find(part) != std::string::npos) return true;
    return false;
  }

  std::shared_ptr<StaticTanSuoNPCPool> npcs;
  std::shared_ptr<StaticTanSuoTaskPool> tasks;
  std::shared_ptr<StaticItemPool> items;
  // Task ids in the order of the finish requests.
  std::vector<int32_t> finished;
  // One drop list for each opening of the reward window.
  std::vector<std::vector<DropVo>> rewardPanels;
  // The combine flag of the latest reward window call.
  bool combined = false;
  std::vector<MarkerRequest> markerRequests;
  std::vector<Payload> flies;
};

// ---- Marker states.

struct MarkerCase {
  // One row of the marker table: a task, how the NPC is tied to it, and the marker request
  // expected from that.
  const char* name;
  StaticTanSuoTaskVo task;
  // Offered puts the task id in the NPC row's own list with no active record. OfferedFinished also
  // lists it among the model's finished tasks. Active gives the model a record, and ActiveFinished
  // gives one whose finish flag is set.
  enum Binding { Offered, OfferedFinished, Active, ActiveFinished } binding;
  int32_t state;
  int32_t subtype;
  int64_t level;  // of the marker request; -1 unless a fight task's extra gives one
};

// Takes the task by value and returns the changed copy, so one base row can feed many cases
// without them affecting each other.
StaticTanSuoTaskVo With(StaticTanSuoTaskVo task, auto&& change) {
  change(task);
  return task;
}


// The table shows which rule wins. An icon in the row beats everything, then the binding, the
// step, the conditions and the type decide. For a middle step without conditions, type 1 gives
// state 9 and type 3 gives state 8.
std::vector<MarkerCase> MarkerCases() {
  const StaticTanSuoTaskVo base = Task(kTask, kNpc);
  // A fight is a type 2 task at step 0 whose extra text carries level and kind. In "12#x#1|2#1"
  // the first field gives level 12 and the number after the last # gives kind 1. Kinds 1, 2 and 3
  // map to subtypes 3, 4 and 5; a missing or unknown kind gives subtype 0 but keeps the level.
  const auto fight = [&](std::string extra) {
    return With(Task(kTask, kNpc, 2, 0), [extra](StaticTanSuoTaskVo& t) { t.extra = extra; });
  };
  return {
      {"the row's icon for the NPC", With(base, [](auto& t) { t.stateIcon = {6}; }), MarkerCase::Active, 6, 0, -1},
      {"offered and unknown", base, MarkerCase::Offered, 1, 0, -1},
      {"offered but finished", base, MarkerCase::OfferedFinished, 0, 0, -1},
      {"first step of a story task", Task(kTask, kNpc, 1, 0), MarkerCase::Active, 1, 0, -1},
      {"first step of another task", Task(kTask, kNpc, 3, 0), MarkerCase::Active, 8, 0, -1},
      {"conditions met", With(base, [](auto& t) { t.condition = {Condition(1)}; }), MarkerCase::ActiveFinished, 3, 0,
       -1},
      {"conditions pending", With(base, [](auto& t) { t.condition = {Condition(1)}; }), MarkerCase::Active, 2, 0, -1},
      {"last step without conditions", Task(kTask, kNpc, 1, 2), MarkerCase::Active, 3, 0, -1},
      {"story step without conditions", Task(kTask, kNpc, 1, 1), MarkerCase::Active, 9, 0, -1},
      {"other step without conditions", Task(kTask, kNpc, 3, 1), MarkerCase::Active, 8, 0, -1},
      {"fight of a normal enemy", fight("12#x#1|2#1"), MarkerCase::Active, 8, 3, 12},
      {"fight of an elite", fight("4#x#1|2#2"), MarkerCase::Active, 8, 4, 4},
      {"fight of a lord", fight("5#x#1|2#3"), MarkerCase::Active, 8, 5, 5},
      {"fight without a kind", fight("7#x#1|2"), MarkerCase::Active, 8, 0, 7},
      {"fight of an unknown kind", fight("7#x#1|2#9"), MarkerCase::Active, 8, 0, 7},
  };
}

TEST_F(NPCCellTest, TheMarkerStateFollowsTheBoundTask) {
  Open();
  int32_t npcId = kNpc;
  for (const MarkerCase& c : MarkerCases()) {
    SCOPED_TRACE(c.name);
    // Each case gets fresh ids, since earlier cells and rows stay in the world. The first case
    // uses NPC 11, task 111 and miaoshaZhanLi 3011, so no case can bind another's task.
    ++npcId;
    StaticTanSuoTaskVo task = c.task;
    task.miaoshaZhanLi = 3000 + npcId;
    task.id = kTask + npcId;
    task.npcId = npcId;
    task.npcId2 = {npcId};
    tasks->datapool.push_back(task);
    // Both model lists are emptied so that a case sees only the binding it sets up itself.
    model->tasks.clear();
    model->finishedTaskIds.clear();
    StaticTanSuoNPCVo row = NPC(npcId);
    if (c.binding == MarkerCase::Offered || c.binding == MarkerCase::OfferedFinished) row.taskId = {task.id};
    if (c.binding == MarkerCase::OfferedFinished) model->finishedTaskIds = {task.id};
    if (c.binding == MarkerCase::Active || c.binding == MarkerCase::ActiveFinished)
      Activate(task.id, c.binding == MarkerCase::ActiveFinished);
    // Cleared after the task is activated and just before the cell is made, so the count below
    // covers Create and Init alone.
    markerRequests.clear();
    TanSuo3DNPCCell* cell = Make(row);
    ASSERT_NE(cell, nullptr);
    // Exactly one request is allowed: making an NPC must not set its marker twice.
    ASSERT_EQ(markerRequests.size(), 1u);
    const MarkerRequest& asked = markerRequests.back();
    EXPECT_EQ(asked.cell, cell);
    EXPECT_EQ(asked.state, c.state);
    EXPECT_EQ(asked.subtype, c.subtype);
    EXPECT_EQ(asked.level, c.level);
    // miaoshaZhanLi travels only with state 8; other states send -1.
    EXPECT_EQ(asked.miaoshaZhanLi, c.state == 8 ? task.miaoshaZhanLi : -1);
    ASSERT_NE(cell->staticTanSuoTaskVo, nullptr);
    EXPECT_EQ(cell->staticTanSuoTaskVo->id, task.id);
    // An offered task binds only its static row. The live record is bound only when the task is in
    // the model's active list.
    EXPECT_EQ(cell->tanSuoTaskVo != nullptr, c.binding == MarkerCase::Active || c.binding == MarkerCase::ActiveFinished);
  }
}

TEST_F(NPCCellTest, ANonBlockingNPCShowsNoMarkerWhateverItsTask) {
  Open();
  tasks->datapool.push_back(With(Task(kTask, kNpc), [](auto& t) { t.stateIcon = {6}; }));
  Activate(kTask);
  StaticTanSuoNPCVo row = NPC(kNpc);
  // The row's icon 6 would otherwise be the state, so the expected 0 can only come from the
  // blocking flag.
  row.block = false;
  TanSuo3DNPCCell* cell = Make(row);
  ASSERT_NE(cell, nullptr);
  ASSERT_EQ(markerRequests.size(), 1u);
  EXPECT_EQ(markerRequests.back().state, 0);
  // Only the marker is held back; the task itself is still bound.
  ASSERT_NE(cell->staticTanSuoTaskVo, nullptr);
}

TEST_F(NPCCellTest, AnNPCOfTheSecondListShowsItsInfoTask) {
  Open();
  StaticTanSuoTaskVo main = Task(kTask, kNpc);
  // NPC 20 is at index 1 of this list, so it reads index 1 of the parallel lists: icon -1, meaning
  // none, and info task 101.
  main.npcId2 = {kNpc, 20};
  main.stateIcon = {6, -1};
  main.infoTaskId = {-1, kTask + 1};
  StaticTanSuoTaskVo info = Task(kTask + 1, 20);
  // With no icon of its own in the main task, the NPC shows the info task's icon, so state 4 is
  // expected rather than 6.
  info.stateIcon = {4};
  tasks->datapool = {main, info};
  auto record = Activate(kTask);
  TanSuo3DNPCCell* cell = Make(NPC(20));
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(cell->staticTanSuoTaskVo, nullptr);
  EXPECT_EQ(cell->staticTanSuoTaskVo->id, kTask);
  ASSERT_NE(cell->infoTanSuoTaskVo, nullptr);
  EXPECT_EQ(cell->infoTanSuoTaskVo->id, kTask + 1);
  // The live record stays that of the main task; the info task was never activated and supplies
  // only the display.
  EXPECT_EQ(cell->tanSuoTaskVo, record);
  ASSERT_FALSE(markerRequests.empty());
  EXPECT_EQ(markerRequests.back().state, 4);
}

TEST_F(NPCCellTest, EveryTaskAnswerBindsTheNPCAgain) {
  Open();
  tasks->datapool = {With(Task(kTask, kNpc, 3, 1), [](auto& t) { t.condition = {Condition(1)}; })};
  Activate(kTask);
  StaticTanSuoNPCVo row = NPC(kNpc);
  // The NPC also offers the task in its own row, so it can still bind the static row after the
  // active record is gone.
  row.taskId = {kTask};
  TanSuo3DNPCCell* cell = Make(row);
  ASSERT_NE(cell, nullptr);
  ASSERT_FALSE(markerRequests.empty());
  EXPECT_EQ(markerRequests.back().state, 2);
  EXPECT_NE(cell->tanSuoTaskVo, nullptr);
  // The bag's answer re-binds once the task counts bag items.
  model->tasks.front()->finish = true;
  // Setting the finish flag alone changes nothing on screen. The answer makes the NPC bind again,
  // and the marker goes from 2 (pending) to 3 (met).
  Raise(Opcodes::RESPONSE_PACKAGE);
  EXPECT_EQ(markerRequests.back().state, 3);
  // Finished and gone from the active list: the NPC still offers it, as done.
  model->tasks.clear();
  model->finishedTaskIds = {kTask};
  // The record is gone but the task is listed as finished, so the NPC drops its live record, keeps
  // the static row and asks for state 0.
  Raise(Opcodes::RESPONSE_MAINTASK);
  EXPECT_EQ(markerRequests.back().state, 0);
  EXPECT_EQ(cell->tanSuoTaskVo, nullptr);
  ASSERT_NE(cell->staticTanSuoTaskVo, nullptr);
  EXPECT_EQ(cell->staticTanSuoTaskVo->id, kTask);
}

TEST_F(NPCCellTest, ABagConditionSubscribesToTheBagOnlyAndOnce) {
  Open();
  // The first task lists type 4 before type 1, to show that the bag subscription wins whatever the
  // order. The second has type 4 alone and should listen to the other answer.
  tasks->datapool = {With(Task(kTask, kNpc), [](auto& t) { t.condition = {Condition(4), Condition(1)}; }),
                     With(Task(kTask + 1, kNpc + 1), [](auto& t) { t.condition = {Condition(4)}; })};
  Activate(kTask);
  Activate(kTask + 1);
  EventCenter& bus = EventCenter::instance();
  // Counts are taken before the NPCs exist and compared by difference, since other parts of the
  // world may listen to the same events.
  const size_t bag = bus.ListenerCount(Opcodes::RESPONSE_PACKAGE);
  const size_t tower = bus.ListenerCount(Opcodes::RESPONSE_WUJING);
  TanSuo3DNPCCell* both = Make(NPC(kNpc));
  ASSERT_NE(both, nullptr);
  EXPECT_EQ(bus.ListenerCount(Opcodes::RESPONSE_PACKAGE), bag + 1);
  EXPECT_EQ(bus.ListenerCount(Opcodes::RESPONSE_WUJING), tower);
  // Both answers bind the NPC again, and neither round may add a second bag listener.
  Raise(Opcodes::RESPONSE_MAINTASK);
  Raise(Opcodes::RESPONSE_PACKAGE);
  EXPECT_EQ(bus.ListenerCount(Opcodes::RESPONSE_PACKAGE), bag + 1);
  TanSuo3DNPCCell* towerOnly = Make(NPC(kNpc + 1));
  ASSERT_NE(towerOnly, nullptr);
  EXPECT_EQ(bus.ListenerCount(Opcodes::RESPONSE_WUJING), tower + 1);
  EXPECT_EQ(bus.ListenerCount(Opcodes::RESPONSE_PACKAGE), bag + 1);
  // Destroyed, they listen to nothing.
  both->Remove();
  towerOnly->Remove();
  // Removal destroys the object over the following frames, so the listener counts are read only
  // after those have run.
  RunFrames(2);
  EXPECT_EQ(bus.ListenerCount(Opcodes::RESPONSE_PACKAGE), bag);
  EXPECT_EQ(bus.ListenerCount(Opcodes::RESPONSE_WUJING), tower);
}

// ---- Finishing.

class NPCDistanceFinishTest : public NPCCellTest {
 public:
  // The avatar's node as the NPCs read it: `dx`, `dy` from the NPC's own node.
  void AvatarAt(const TanSuo3DNPCCell* npc, int32_t dx, int32_t dy) {
    // Offsets are measured in nodes from the NPC's current node, so a test can state the distance
    // directly.
    avatarNode = {npc->nowNode.X + dx, npc->nowNode.Y + dy};
    TanSuo3DMainCharactorCell* avatar = scene->mainCharactor.Get();
    ASSERT_NE(avatar, nullptr);
    // Only the avatar's node is faked; other cells still report their own. The distance check then
    // sees the chosen node without the avatar having to walk there.
    HotFix::MethodSlot<&TanSuo3DBaseCell::GetNowNode>{}.Fill([this, avatar](TanSuo3DBaseCell* cell) {
      return cell == avatar ? avatarNode : cell->nowNode;
    });
  }
  // NPC `npc` (the task giver unless a second NPC is named) with an active distance task of `param`, the
  // avatar on its node.
  TanSuo3DNPCCell* Giver(const std::string& param, bool finish, int32_t npc = kNpc) {
    // The task belongs to kNpc, but its second list also names NPC 20. Both can bind it, which
    // lets one test ask whether the second one may finish it too.
    StaticTanSuoTaskVo task = Task(kTask, kNpc);
    task.finishType = 4;
    task.finishParam = param;
    task.npcId2 = {kNpc, 20};
    task.stateIcon = {-1, -1};
    task.infoTaskId = {-1, -1};
    tasks->datapool = {task};
    record = Activate(kTask, finish);
    TanSuo3DNPCCell* cell = Make(NPC(npc));
    // The avatar starts at distance 0, within any limit used here, so a missing finish must have
    // another cause.
    if (cell) AvatarAt(cell, 0, 0);
    return cell;
  }
  AStarSpace::Node avatarNode;
  // Kept so a test can set the finish flag while the NPC is already watching the distance.
  std::shared_ptr<TanSuoTaskVo> record;
};

TEST_F(NPCDistanceFinishTest, FinishesAtTheSquaredNodeDistanceOnceTheRecordIsFinished) {
  Open();
  // The parameter is compared with the squared distance, not the distance itself: 5 admits an
  // offset of (2, -1) but not (-3, 0).
  TanSuo3DNPCCell* cell = Giver("5", false);
  ASSERT_NE(cell, nullptr);
  EXPECT_FLOAT_EQ(cell->taskFinishDistance, 5);
  RunFrames(3);
  EXPECT_TRUE(finished.empty()) << "the record is not finished yet";
  record->finish = true;
  AvatarAt(cell, -3, 0);  // 9 > 5
  RunFrames(3);
  EXPECT_TRUE(finished.empty());
  AvatarAt(cell, 2, -1);  // 4 + 1 = 5
  RunFrames(3);
  EXPECT_EQ(finished, std::vector<int32_t>{kTask});
  // The avatar is still in range, so a check that went on each frame would add a second entry
  // here.
  RunFrames(3);
  EXPECT_EQ(finished, std::vector<int32_t>{kTask}) << "the hook ends with the finish";
}

TEST_F(NPCDistanceFinishTest, ADistanceThatIsNoNumberGivesNoDistanceFinish) {
  Open();
  // The record is finished and the avatar stands on the NPC, so only the unreadable parameter can
  // stop the finish.
  ASSERT_NE(Giver("near", true), nullptr);
  RunFrames(3);
  EXPECT_TRUE(finished.empty());
  EXPECT_TRUE(Logged("task " + std::to_string(kTask)));
}

TEST_F(NPCDistanceFinishTest, OnlyTheTaskGiverFinishesByDistance) {
  Open();
  // NPC 20 is bound through the second list, with the record finished and the distance 0. It still
  // must not finish, because the task's npcId is another NPC.
  ASSERT_NE(Giver("5", true, 20), nullptr);
  RunFrames(3);
  EXPECT_TRUE(finished.empty());
}

TEST_F(NPCCellTest, ATriggerTaskPutsItsTriggerOnEveryColliderOfTheModel) {
  Open();
  TanSuo3DNPCCell* cell = ShownGiver(5);
  ASSERT_NE(cell, nullptr);
  // Without this check an empty list would let the loop pass with nothing tested.
  ASSERT_FALSE(cell->colliders.empty());
  for (const auto& collider : cell->colliders) {
    ASSERT_TRUE(collider);
    // The trigger must sit on the object that holds the collider, which is a child of the model
    // and not the cell's root.
    auto* trigger = collider->gameObject()->GetComponent<TanSuoTaskColliderCell>();
    ASSERT_NE(trigger, nullptr);
    ASSERT_NE(trigger->staticTanSuoTaskVo, nullptr);
    EXPECT_EQ(trigger->staticTanSuoTaskVo->id, kTask);
  }
}

TEST_F(NPCCellTest, RewardsOfSubTypesFourAndFiveFlyAndOnlyFiveReachesTheInstantKillPanel) {
  Open();
  StaticTanSuoTaskVo task = Task(kTask, kNpc, 2, 0);
  task.extra = "1#x#1|1#1";
  // The drops cover subtypes 5, 4 and 1, an item without a row, and a drop of another resource
  // type with item id 0.
  task.drops = {DropVo(ResourceType::DROP_COMMONITEM, kItemSub5, 1), DropVo(ResourceType::DROP_COMMONITEM, kItemSub4, 2),
                DropVo(ResourceType::DROP_COMMONITEM, kItemSub1, 3),
                DropVo(ResourceType::DROP_COMMONITEM, kItemMissing, 4), DropVo(1, 0, 500)};
  tasks->datapool = {task};
  Activate(kTask);
  TanSuo3DNPCCell* cell = Make(NPC(kNpc));
  ASSERT_NE(cell, nullptr);
  // Sends the finish request and raises the fly events within the call, so both are checked
  // without running frames.
  cell->FinishTask();
  EXPECT_EQ(finished, std::vector<int32_t>{kTask});
  std::vector<int32_t> flown;
  for (const Payload& fly : flies) {
    const auto* list = fly.As<std::vector<Payload>>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 4u);
    EXPECT_EQ((*list)[0].AsInt(), 3);
    ASSERT_NE((*list)[1].As<DropVo>(), nullptr);
    flown.push_back((*list)[1].As<DropVo>()->itemId);
    EXPECT_NE((*list)[2].As<Engine::Vector3>(), nullptr);
    EXPECT_TRUE((*list)[3].IsBool());
    EXPECT_FALSE((*list)[3].AsBool(true));
  }
  // Only subtypes 5 and 4 fly, in the order of the drops. The subtype 1 item, the item without a
  // row and the non-item drop raise no event.
  EXPECT_EQ(flown, (std::vector<int32_t>{kItemSub5, kItemSub4}));

  // The flag must be set before Remove, which is where the reward window is decided on. The window
  // then opens some frames later.
  cell->blMiaoSha = true;
  cell->Remove();
  ASSERT_TRUE(RunUntil([&] { return !rewardPanels.empty(); }));
  std::vector<int32_t> shown;
  for (const DropVo& drop : rewardPanels.front()) shown.push_back(drop.itemId);
  // Subtype 4 and the item without a row are left out, while subtypes 5 and 1 and the non-item
  // drop, seen here as id 0, go through.
  EXPECT_EQ(shown, (std::vector<int32_t>{kItemSub5, kItemSub1, 0}));
  EXPECT_TRUE(combined);
}

TEST_F(NPCCellTest, WithoutAnInstantKillTheRemovalOpensNoRewards) {
  Open();
  StaticTanSuoTaskVo task = Task(kTask, kNpc);
  task.drops = {DropVo(ResourceType::DROP_COMMONITEM, kItemSub5, 1)};
  tasks->datapool = {task};
  Activate(kTask);
  TanSuo3DNPCCell* cell = Make(NPC(kNpc));
  ASSERT_NE(cell, nullptr);
  cell->Remove();
  // The window opens late when it does open, so several frames pass before its absence counts.
  RunFrames(10);
  EXPECT_TRUE(rewardPanels.empty());
}

// ---- Portals.

struct PortalCase {
  const char* name;
  std::string target;
  // Whether task 50, which guards the other map, is in the model's finished list.
  bool taskFinished;
  bool locked;
};

TEST_F(NPCCellTest, APortalShowsItsLockUnlessItsMapIsOpen) {
  // Set before the world opens, so the target map is closed until task 50 is finished.
  maps->datapool[1].taskId = 50;  // kOtherMap
  Open();
  const PortalCase cases[] = {
      {"a missing map", "77", false, true},
      {"a map whose task is open", std::to_string(kOtherMap), false, true},
      {"a map whose task is done", std::to_string(kOtherMap), true, false},
      {"a target that is no number", "east", false, true},
  };
  int32_t id = kNpc;
  for (const PortalCase& c : cases) {
    SCOPED_TRACE(c.name);
    model->finishedTaskIds = c.taskFinished ? std::vector<int32_t>{50} : std::vector<int32_t>{};
    StaticTanSuoNPCVo row = NPC(++id);
    // With talk type 3 the default talk text is read as the id of the target map, so "77" names a
    // map without a row and "east" cannot be read at all.
    row.defaultTalkType = 3;
    row.defaultTalk = c.target;
    row.forceShow = true;
    TanSuo3DNPCCell* cell = Make(row);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(RunUntil([&] { return cell->GetCharactorObj() != nullptr; }));
    if (c.locked) {
      ASSERT_TRUE(RunUntil([&] { return cell->objChuanSongLock != nullptr; }));
      EXPECT_EQ(cell->objChuanSongLock->transform()->parent(), cell->GetCharactorObj()->transform());
    } else {
      // A lock would load some frames after the model, so the open portal is given time to show
      // one wrongly.
      RunFrames(10);
      EXPECT_FALSE(cell->objChuanSongLock);
    }
  }
  EXPECT_TRUE(Logged("east"));
}

// ---- Removal.

TEST_F(NPCCellTest, RemovingAHellBossPlaysItsSoundAndDefeatEffect) {
  Open();
  RecordSounds();
  StaticTanSuoTaskVo boss = Task(kTask, kNpc, 2, 0);
  // The last number is the kind: 3 is a lord, 2 an elite. The effect needs both a lord and a hell
  // map, and the first two removals each lack one of them.
  boss.extra = "3#x#1|1#3";
  StaticTanSuoTaskVo elite = Task(kTask + 1, kNpc + 1, 2, 0);
  elite.extra = "3#x#1|1#2";
  tasks->datapool = {boss, elite};
  Activate(kTask);
  Activate(kTask + 1);
  // A copy, so that setting nandu to 1 makes a hell map for chosen NPCs and leaves the scene's own
  // map row alone.
  auto hell = std::make_shared<StaticTanSuoMapVo>(*scene->staticTanSuoMapVo);
  hell->nandu = 1;
  // Counts the effects directly under the cell parent, where the boss's effect is expected to
  // appear.
  auto count = [&] {
    int n = 0;
    for (int i = 0; i < scene->cellTrans->childCount(); ++i)
      n += scene->cellTrans->GetChild(i)->gameObject()->name() == "TanSuoDiYuBossDefeatEft";
    return n;
  };
  // An elite on a hell map and a lord on a plain map play nothing.
  Make(NPC(kNpc + 1), hell)->Remove();
  StaticTanSuoNPCVo plainRow = NPC(kNpc);
  Make(plainRow)->Remove();
  RunFrames(10);
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(count(), 0);

  StaticTanSuoNPCVo row = NPC(kNpc);
  // A position other than the usual one, so an effect left at a default place would fail the
  // comparison.
  row.SetPosition(112, 92);
  TanSuo3DNPCCell* cell = Make(row, hell);
  ASSERT_NE(cell, nullptr);
  // Read before the removal, because the cell is destroyed soon after.
  const Engine::Vector3 at = cell->transform()->localPosition();
  const size_t sceneHandles = scene->assetHandles.size();
  cell->Remove();
  // The sound is requested within Remove, while the effect has to wait for its prefab to load.
  EXPECT_EQ(played, std::vector<std::string>{"jinengyinxiao/104-zjjn-dtgj"});
  ASSERT_TRUE(RunUntil([&] { return count() == 1; }));
  for (int i = 0; i < scene->cellTrans->childCount(); ++i) {
    Engine::Transform* child = scene->cellTrans->GetChild(i);
    if (child->gameObject()->name() == "TanSuoDiYuBossDefeatEft") {
      EXPECT_EQ(child->localPosition(), at);
      // The effect holds the boss's task and its own template's handle, not the scene.
      auto* effect = child->gameObject()->GetComponent<TanSuoDiYuBossDefeatEft>();
      ASSERT_NE(effect, nullptr);
      ASSERT_NE(effect->staticTanSuoTaskVo, nullptr);
      EXPECT_EQ(effect->staticTanSuoTaskVo->id, kTask);
      EXPECT_EQ(effect->tanSuoMap.Get(), scene.Get());
      EXPECT_EQ(effect->assetHandles.size(), 1u);
    }
  }
  // The scene's handle count is unchanged: the template's handle belongs to the effect, so it
  // lives and goes with the effect.
  EXPECT_EQ(scene->assetHandles.size(), sceneHandles);
}

// ---- Creation and display.

TEST_F(NPCCellTest, InitTakesTheRowsExtentsModelAndBlocking) {
  Open();
  int shows = 0;
  int unblocks = 0;
  // Show and RemoveMapData are replaced by counters and the screen check always answers no, so
  // only the row's own flags can cause a show here.
  HotFix::MethodSlot<&TanSuo3DBaseCell::Show>{}.Fill([&](TanSuo3DBaseCell*, bool force) {
    EXPECT_FALSE(force);
    ++shows;
  });
  HotFix::MethodSlot<&TanSuo3DBaseCell::RemoveMapData>{}.Fill([&](TanSuo3DBaseCell*) { ++unblocks; });
  HotFix::MethodSlot<&TanSuo3DBaseCell::CheckInScreen>{}.Fill([](TanSuo3DBaseCell*) { return false; });
  StaticTanSuoNPCVo row = NPC(kNpc);
  // The order is left, right, up, down.
  row.modelEdge = {-30, 40, 50, -60};
  TanSuo3DNPCCell* plain = Make(row);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->modelPath, "Model/TanSuo2/npc_a");
  EXPECT_EQ((std::array<float, 4>{plain->leftX, plain->rightX, plain->upY, plain->downY}),
            (std::array<float, 4>{-30, 40, 50, -60}));
  EXPECT_EQ(plain->nowSpeed, plain->runSpeed);
  // The last node starts at the row's origin node, so the cell has a valid previous node before it
  // first moves.
  ASSERT_TRUE(plain->lastNode.has_value());
  EXPECT_EQ(plain->lastNode->X, row.originX);
  EXPECT_EQ(plain->lastNode->Y, row.originY);
  EXPECT_EQ(shows, 0) << "off screen and not force-shown";
  EXPECT_EQ(unblocks, 0);

  StaticTanSuoNPCVo loose = NPC(kNpc + 1);
  loose.forceShow = true;
  loose.block = false;
  // An unknown art id leaves the model path empty and logs a line, but Init still goes through to
  // the show and the unblocking.
  loose.resourceId = 42;  // no such art row
  TanSuo3DNPCCell* open = Make(loose);
  ASSERT_NE(open, nullptr);
  EXPECT_EQ((std::array<float, 4>{open->leftX, open->rightX, open->upY, open->downY}),
            (std::array<float, 4>{-100, 100, 100, -100}))
      << "a zero model edge keeps the defaults";
  EXPECT_EQ(open->modelPath, "");
  EXPECT_TRUE(Logged("art resource 42"));
  EXPECT_EQ(shows, 1);
  // A row that does not block makes Init take the cell out of the map data; the blocking NPC above
  // left this count at 0.
  EXPECT_EQ(unblocks, 1);
}

TEST_F(NPCCellTest, TheLoadedModelTakesTheRowsYawBubbleLinesAndEffect) {
  tables->staticTanSuoArtResourcePool->datapool.push_back({.id = kArt + 1, .mapResource = "npc_b"});
  AddPrefab("Model/TanSuo2/npc_b", Prefab::Node("npc_b")
                                       .Add(Prefab::Script<TanSuoModelInfo>([](TanSuoModelInfo& info) {
                                         info.followIndex = 3;
                                         info.left = -7;
                                       }))
                                       .Children({Prefab::Node("rig").Add(Prefab::Script<HeroAnimator>())}));
  Open();
  StaticTanSuoNPCVo row = NPC(kNpc);
  row.resourceId = kArt + 1;
  row.rotation = 90;
  row.openingBubble = "hi#there@a1#a2";
  row.eft = "glow";
  row.forceShow = true;
  TanSuo3DNPCCell* cell = Make(row);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(RunUntil([&] { return cell->GetCharactorObj() != nullptr; }));
  const Engine::Quaternion yaw = cell->rotationTransform->localRotation();
  const Engine::Quaternion want = Engine::Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(yaw.x, want.x, 1e-6);
  EXPECT_NEAR(yaw.y, want.y, 1e-6);
  EXPECT_NEAR(yaw.z, want.z, 1e-6);
  EXPECT_NEAR(yaw.w, want.w, 1e-6);
  EXPECT_EQ(cell->followIndex, 3);
  // The model's own info component overrides the extents set at Init, here the left edge.
  EXPECT_EQ(cell->leftX, -7);
  // The animator is on the child "rig", so it must be searched for below the model's root.
  EXPECT_NE(cell->heroAnimator.Get(), nullptr);
  EXPECT_EQ(cell->defaultTalks, (std::vector<std::string>{"hi", "there"}));
  EXPECT_EQ(cell->defaultTalkAudios, (std::vector<std::string>{"a1", "a2"}));
  // The effect loads separately and arrives after the model.
  ASSERT_TRUE(RunUntil([&] { return cell->tsEft->childCount() == 1; }));
  EXPECT_EQ(cell->tsEft->GetChild(0)->gameObject()->name(), "glow");
  EXPECT_FALSE(cell->objChuanSongLock) << "not a portal";
}

TEST_F(NPCCellTest, AWalkingOrFollowingNPCIsNotHidden) {
  Open();
  int hides = 0;
  // Counts calls that reach the base's Hide. The NPC's own Hide passes the call on only while it
  // is neither moving nor following.
  HotFix::MethodSlot<&TanSuo3DBaseCell::Hide>{}.Fill([&](TanSuo3DBaseCell*) { ++hides; });
  TanSuo3DNPCCell* cell = Make(NPC(kNpc));
  ASSERT_NE(cell, nullptr);
  cell->moving = true;
  cell->Hide();
  cell->moving = false;
  cell->ifFollow = true;
  cell->Hide();
  EXPECT_EQ(hides, 0);
  cell->ifFollow = false;
  cell->Hide();
  EXPECT_EQ(hides, 1);
}

TEST_F(NPCCellTest, ASwitchedOffNPCLeavesCopiesOfItsBlockersUntilItIsBackOn) {
  Open();
  TanSuo3DNPCCell* cell = Make(NPC(kNpc));
  ASSERT_NE(cell, nullptr);
  // Adds colliders by hand and registers them with the cell, so the test controls their tags,
  // scale and box without waiting for a model.
  auto addCollider = [&](const char* name, const char* tag, Engine::Vector3 at) {
    GameObject* go = GameObject::Create(name, cell->transform());
    go->SetTag(tag);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale({2, 2, 2});
    auto* box = go->AddComponent<Engine::BoxCollider>();
    box->size = {10, 20, 30};
    box->center = {1, 2, 3};
    cell->colliders.emplace_back(box);
    return go;
  };
  GameObject* blocker = addCollider("wall", "blocker", {5, 0, 7});
  // This collider has another tag and must not be copied, which is why one copy is expected and
  // not two.
  addCollider("touch", "TanSuo", {0, 0, 0});
  const Engine::Vector3 world = blocker->transform()->position();
  // Switching the object off makes the copies at once, so they are checked without running a
  // frame.
  cell->gameObject()->SetActive(false);
  ASSERT_EQ(cell->tempCollider.size(), 1u);
  GameObject* copy = cell->tempCollider.front().Get();
  ASSERT_NE(copy, nullptr);
  // The copy must stay active to go on blocking, so it cannot hang below the NPC that was just
  // switched off.
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_TRUE(copy->CompareTag("blocker"));
  // World position and scale must match, because the copy has a different parent and equal local
  // values would put it elsewhere.
  EXPECT_EQ(copy->transform()->position(), world);
  EXPECT_EQ(copy->transform()->lossyScale(), blocker->transform()->lossyScale());
  auto* box = copy->GetComponent<Engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size, (Engine::Vector3{10, 20, 30}));
  EXPECT_EQ(box->center, (Engine::Vector3{1, 2, 3}));
  // The reference turns false once its object is destroyed, so it can be tested later, when a raw
  // pointer would dangle.
  Engine::Ref<GameObject> kept(copy);
  cell->gameObject()->SetActive(true);
  EXPECT_TRUE(cell->tempCollider.empty());
  // The list empties at once, but the copy itself is destroyed only as the frame runs.
  RunFrames(1);
  EXPECT_FALSE(kept);
}

TEST_F(NPCCellTest, AnEventTaskFinishesWhenItsOneShotAnimationEnds) {
  Open();
  TanSuo3DNPCCell* cell = ShownGiver(2);
  ASSERT_NE(cell, nullptr);
  ASSERT_FALSE(cell->colliders.empty());
  Engine::Collider* body = cell->colliders.front().Get();
  // The argument says whether the animation loops. A loop leaves the collider on and its end does
  // not finish the task.
  cell->StartPlayAnim(true);
  cell->StopPlayAnim(true);
  EXPECT_TRUE(finished.empty()) << "a looping animation finishes nothing";
  EXPECT_TRUE(body->enabled);
  cell->StartPlayAnim(false);
  // During a one-shot animation the collider is off; the stop turns it on again and sends the
  // finish request.
  EXPECT_FALSE(body->enabled);
  EXPECT_TRUE(finished.empty());
  cell->StopPlayAnim(false);
  EXPECT_EQ(finished, std::vector<int32_t>{kTask});
  EXPECT_TRUE(body->enabled);
}

TEST_F(NPCCellTest, ADestroyedNPCHearsNothing) {
  Open();
  EventCenter& bus = EventCenter::instance();
  const int32_t ids[] = {Opcodes::RESPONSE_MAINTASK, GameEventTypeDefine::TanSuoTaskBubbleStart,
                         GameEventTypeDefine::TanSuoClearDefaultTalk};
  std::vector<size_t> before;
  for (int32_t id : ids) before.push_back(bus.ListenerCount(id));
  TanSuo3DNPCCell* cell = Make(NPC(kNpc));
  ASSERT_NE(cell, nullptr);
  // Exactly one more listener for each event, so binding the task must not subscribe again.
  for (size_t i = 0; i < std::size(ids); ++i) EXPECT_EQ(bus.ListenerCount(ids[i]), before[i] + 1);
  cell->Remove();
  RunFrames(2);
  for (size_t i = 0; i < std::size(ids); ++i) EXPECT_EQ(bus.ListenerCount(ids[i]), before[i]);
}

// ---- Bad input.

TEST_F(NPCCellTest, ACellWithoutItsRowLogsItsNameAndKeepsItsBindings) {
  Open();
  tasks->datapool = {Task(kTask, kNpc)};
  Activate(kTask);
  TanSuo3DNPCCell* cell = Make(NPC(kNpc));
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(cell->staticTanSuoTaskVo, nullptr);
  // Copies of the shared pointers, so the check can tell that the very same objects stay bound.
  const auto bound = cell->staticTanSuoTaskVo;
  const auto record = cell->tanSuoTaskVo;
  // Taking the row away makes the next answer reach a cell that cannot bind again. It must log its
  // object name and leave the old task and record in place.
  cell->staticTanSuoNPCVo.reset();
  Raise(Opcodes::RESPONSE_MAINTASK);
  EXPECT_TRUE(Logged("NPC不存在：" + cell->gameObject()->name()));
  EXPECT_EQ(cell->staticTanSuoTaskVo, bound);
  EXPECT_EQ(cell->tanSuoTaskVo, record);
}

TEST_F(NPCCellTest, AFightLevelThatIsNoNumberIsLevelZeroLoggedWithTheTask) {
  Open();
  StaticTanSuoTaskVo task = Task(kTask, kNpc, 2, 0);
  // Only the level is unreadable. The kind 2 after it is still parsed and gives subtype 4, while
  // the level falls back to 0.
  task.extra = "high#x#1|1#2";
  tasks->datapool = {task};
  Activate(kTask);
  TanSuo3DNPCCell* cell = Make(NPC(kNpc));
  ASSERT_NE(cell, nullptr);
  ASSERT_FALSE(markerRequests.empty());
  EXPECT_EQ(markerRequests.back().state, 8);
  EXPECT_EQ(markerRequests.back().subtype, 4);
  EXPECT_EQ(markerRequests.back().level, 0);
  EXPECT_TRUE(Logged("task " + std::to_string(kTask)));
}

TEST_F(NPCCellTest, TheAvatarWalkingIntoATriggerTaskFinishesItOnce) {
  Open();
  TanSuo3DNPCCell* cell = ShownGiver(5);
  ASSERT_NE(cell, nullptr);
  TanSuo3DMainCharactorCell* avatar = scene->mainCharactor.Get();
  ASSERT_NE(avatar, nullptr);
  // The body is 40 × 100 = 4000 units wide, so its side lies 2000 from the centre. Moving the
  // avatar 3000 away leaves 1000 between that side and the avatar's position.
  const Engine::Vector3 at = cell->transform()->localPosition();
  // Well outside the giver's body (40 model units at the model's scale of 100).
  avatar->ResetPosition(at.x + 3000, at.z);
  RunFrames(3);
  // Drops a finish that may have come from the avatar's starting place, so only the contact made
  // below counts.
  finished.clear();
  avatar->ResetPosition(at.x, at.z);
  ASSERT_TRUE(RunUntil([&] { return !finished.empty(); })) << "the avatar's body never met the task trigger";
  // The avatar stays inside the trigger for these frames, so a finish repeated during the contact
  // would show as a second entry.
  RunFrames(5);
  EXPECT_EQ(finished, std::vector<int32_t>{kTask}) << "one finish per contact";
}

}  // namespace
}  // namespace Veyrun::Testing
