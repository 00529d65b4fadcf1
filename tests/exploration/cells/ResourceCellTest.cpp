// The resource and box cell over the exploration world: cells made from the scene's resource
// template on a loaded map with fixture rows of another map (so the scene's own creation leaves
// them alone). The opening and collection timelines are fixture templates carrying recording
// stand-ins of their controllers; requests are read from the offline queue or the logic-server
// stand-in, the fly panel (3014) through the panel manager.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/NetWebSocket.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "exploration/TanSuoWorldFixture.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "exploration/world/events/BoxOpen3DAnim.h"
#include "exploration/world/events/ItemCollect3DAnim.h"
#include "framework/prefab/PrefabSpecs.h"
#include "framework/ui/PanelId.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "platform/engine/Application.h"
#include "platform/engine/Journal.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/JsonInstances.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/rewards/DropItemFlyPanel.h"
#include "ui/common/rewards/TweenFollow.h"
#include "ui/common/widgets/SelfJoyStick.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;
using R = TanSuo3DResourceCell;

constexpr int32_t kElsewhere = 99;  // the rows' map: the scene creates none of them
// Joins the item rows to the one art row, which names the model box_a, so boxes and resources
// alike load the same fixture model.
constexpr int32_t kArt = 1;
constexpr int32_t kBoxId = 41;
constexpr int32_t kPickId = 42;
constexpr int32_t kOpenEvent = 500;
constexpr int32_t kPickEvent = 501;
constexpr int32_t kBrokenEvent = 502;  // names a timeline the package lacks
constexpr int32_t kBareEvent = 503;    // a timeline without a controller
// Has no row in the event pool, unlike kBrokenEvent, whose row exists but whose path has no
// prefab. The number also appears written out in expected log texts, so change both together.
constexpr int32_t kMissingEvent = 599;
constexpr int32_t kEnemy = 7001;
constexpr int32_t kTask = 300;
// The digit in the name is the sub-type SetUp gives the item's row. kItemMissing gets no row, so a
// lookup of it finds nothing.
constexpr int32_t kItemSub1 = 101;
constexpr int32_t kItemSub3 = 103;
constexpr int32_t kItemSub4 = 401;
constexpr int32_t kItemSub5 = 501;
constexpr int32_t kItemMissing = 999;

// The box opening's controller as its own code will call it.
class RecordingBoxAnim : public BoxOpen3DAnim {
 public:
  // Keeps what the cell hands over and plays nothing. The finish callback is stored and not
  // called, so an opening ends only when a test calls onFinish itself.
  void Create(TanSuo3DResourceCell* cell, std::shared_ptr<const StaticTanSuoMapEventVo> vo, TanSuo3DScene* scene,
              std::function<void()> finish) override {
    resourceCell = cell;
    event = std::move(vo);
    tansuoMap = scene;
    onFinish = std::move(finish);
    // Taken during the call, so a test can tell that the timeline already stood at the box when
    // Create ran, not that it was moved there later.
    placedAt = transform()->position();
  }
  void PlayAnim() override { ++plays; }
  void SetToEnd() override { ++toEnd; }

  Engine::Ref<TanSuo3DResourceCell> resourceCell;
  std::shared_ptr<const StaticTanSuoMapEventVo> event;
  Engine::Ref<TanSuo3DScene> tansuoMap;
  std::function<void()> onFinish;
  Engine::Vector3 placedAt;
  int plays = 0;
  int toEnd = 0;
};

// The collection counterpart of RecordingBoxAnim. Its Create takes no finish callback, so nothing
// here can report the end of a collection back to the cell.
class RecordingCollectAnim : public ItemCollect3DAnim {
 public:
  void Create(TanSuo3DResourceCell* cell, std::shared_ptr<const StaticTanSuoMapEventVo> vo,
              TanSuo3DScene* scene) override {
    resourceCell = cell;
    event = std::move(vo);
    tansuoMap = scene;
    placedAt = transform()->position();
  }
  void PlayAnim() override { ++plays; }

  Engine::Ref<TanSuo3DResourceCell> resourceCell;
  std::shared_ptr<const StaticTanSuoMapEventVo> event;
  Engine::Ref<TanSuo3DScene> tansuoMap;
  Engine::Vector3 placedAt;
  int plays = 0;
};

// One recorded DropItemFlyPanel::Create call. The fields stand in the order of that method's
// parameters because the hook in SetUp fills the struct by position.
struct FlyPanelCall {
  DropVo drop;
  Engine::Vector3 start;
  Engine::Vector3 offset;
  bool showIcon;
  int32_t iconType;
  Engine::Transform* parent;
  bool blUp;
  float disappearTime;
};

// The default drop is a single non-bag drop, which makes a plain resource row collectable on
// approach. Tests that need a tap instead pass two drops or a guard. The row has no event until
// the caller sets eventId.
StaticTanSuoResourceVo Item(int32_t id, int32_t type, std::vector<DropVo> drops = {DropVo(1, 0, 100)}) {
  StaticTanSuoResourceVo row;
  row.id = id;
  row.mapId = kElsewhere;
  row.type = type;
  row.resourceId = kArt;
  row.drops = std::move(drops);
  row.forceShow = true;
  row.SetPosition(48, 50);
  return row;
}

using Guard = StaticTanSuoResourceVo::EnemyInfo;

// A box that opens with the fixture's opening timeline, guarded by `guards`.
StaticTanSuoResourceVo Box(std::vector<Guard> guards = {}) {
  StaticTanSuoResourceVo row = Item(kBoxId, TanSuo3DResourceCell::kBox);
  row.eventId = kOpenEvent;
  row.enemies = std::move(guards);
  return row;
}

// In these tests a condition of type 1 whose id equals the itemId of a bag drop links the cell to
// the task.
StaticTanSuoTaskCondition Condition(int32_t type, int32_t id) {
  StaticTanSuoTaskCondition c;
  c.type = type;
  c.id = id;
  c.num = 1;
  return c;
}

// Replaces the static tables with small pools, records what leaves the cell (panel calls, finished
// tasks, guard taps, fly events) and builds cells one at a time. A test calls Open first, then
// adds tasks, guards and scene state, then makes the cell, since some of that state is read while
// the cell is set up.
class ResourceCellTest : public TanSuoWorldTest {
 public:
  // The base SetUp has to run first because the pools are put into its tables. The world itself
  // starts only in Open, so it already sees these pools and prefabs.
  void SetUp() override {
    TanSuoWorldTest::SetUp();
    resources = std::make_shared<StaticTanSuoResourcePool>();
    tasks = std::make_shared<StaticTanSuoTaskPool>();
    items = std::make_shared<StaticItemPool>();
    events = std::make_shared<StaticTanSuoMapEventPool>();
    // The cells hold rows of the pools themselves: no growth may move them.
    resources->datapool.reserve(64);
    tasks->datapool.reserve(64);
    auto art = std::make_shared<StaticTanSuoArtResourcePool>();
    art->datapool.push_back({.id = kArt, .mapResource = "box_a"});
    // Four items, one for each sub-type the cell is tested with: 101 gets 1, 103 gets 3, 401 gets
    // 4 and 501 gets 5.
    for (auto [id, sub] : {std::pair{kItemSub1, 1}, std::pair{kItemSub3, 3}, std::pair{kItemSub4, 4},
                           std::pair{kItemSub5, 5}}) {
      StaticItemVo item;
      item.recordId = id;
      item.subType = sub;
      items->datapool.push_back(item);
    }
    // The path names the prefab under PlayableAssets/TanSuo2 and also forms the first track name:
    // "open" gives "Trackopen", which the tests later read back from the resource row. "nowhere"
    // gets no prefab below, so its load fails.
    for (auto [id, path] : {std::pair{kOpenEvent, "open"}, std::pair{kPickEvent, "pick"},
                            std::pair{kBrokenEvent, "nowhere"}, std::pair{kBareEvent, "bare"}}) {
      StaticTanSuoMapEventVo event;
      event.id = id;
      event.animPath = path;
      event.trackNames = {std::string("Track") + path, "Other"};
      events->datapool.push_back(event);
    }
    tables->staticTanSuoResourcePool = resources;
    tables->staticTanSuoTaskPool = tasks;
    tables->staticTanSuoArtResourcePool = art;
    tables->staticItemPool = items;
    tables->staticTanSuoMapEventPool = events;
    using namespace Prefab;
    // The collider sits on a child, not on the model's root. The cell has no collider from the
    // model until this prefab has loaded, which is why CollidersOn is asked only of shown cells.
    AddPrefab("Model/TanSuo2/box_a", Node("box_a").Children({Node("body").Add(Prefab::BoxCollider({40, 40, 40}))}));
    AddPrefab("PlayableAssets/TanSuo2/open", Node("open").Add(Script<RecordingBoxAnim>()));
    AddPrefab("PlayableAssets/TanSuo2/pick", Node("pick").Add(Script<RecordingCollectAnim>()));
    AddPrefab("PlayableAssets/TanSuo2/bare", Node("bare"));
    AddScreen(PANEL_ID::DropItemFlyPanel,
              ScreenBuilder<DropItemFlyPanel>(
                  {.name = "DropItemFlyPanel", .intPanelId = PANEL_ID::DropItemFlyPanel, .useDestroyTween = false}));
    // The hook takes the place of the panel's own Create, so opening the panel leaves a record and
    // no flying icon. The drop arrives by reference and is copied, so the record outlives the cell
    // that sent it.
    HotFix::MethodSlot<&DropItemFlyPanel::Create>{}.Fill(
        [this](DropItemFlyPanel*, const DropVo& drop, Engine::Vector3 start, Engine::Vector3 offset, bool showIcon,
               int32_t iconType, Engine::Transform* parent, bool blUp, float disappearTime) {
          flyPanels.push_back({drop, start, offset, showIcon, iconType, parent, blUp, disappearTime});
        });
    // Only the task id is kept. With the method replaced, finishing a task neither sends a request
    // nor changes the model's task lists.
    HotFix::MethodSlot<&TanSuoModel::FinishTask>{}.Fill(
        [this](TanSuoModel*, int32_t id, int32_t, const std::vector<int32_t>*, const std::vector<int32_t>*, int32_t) {
          finished.push_back(id);
        });
    // The guards' own taps come with their kinds; here they are recorded.
    auto tapped = [this](TanSuo3DBaseCell* cell) { guardTaps.push_back(cell); };
    // One lambda serves both kinds because it takes the base cell. The tests then compare pointers
    // to see which guard received the tap.
    HotFix::MethodSlot<&TanSuo3DEnemyCell::ShowClickEvent>{}.Fill(tapped);
    HotFix::MethodSlot<&TanSuo3DNPCCell::ShowClickEvent>{}.Fill(tapped);
    EventCenter::instance().AddListener(GameEventTypeDefine::TanSuoCollectFly,
                                        CallBackFunctionWithObject::Named(nullptr, "ResourceCellTest.fly",
                                                                          [this](const Payload& p) { flies.push_back(p); }));
  }

  void TearDown() override {
    // The event center is a singleton that outlives the test, and its fly listener captures this
    // fixture. Clearing it first keeps a later event from reaching a destroyed object.
    EventCenter::instance().Clear();
    TanSuoWorldTest::TearDown();
  }

  // An ASSERT in a helper leaves only the helper, so a test goes on after a failed Open. With
  // asyncLoads true, a cell's model and timeline arrive some frames after the cell is made; with
  // false they need no such wait.
  void Open(bool asyncLoads = true) {
    StartWorld(asyncLoads);
    OpenScene();
    ASSERT_TRUE(Loaded());
  }

  // A cell made as the scene makes one, over the pool's own row: Create, then Init.
  R* Make(const StaticTanSuoResourceVo& row) {
    // The row is copied into the pool and the cell holds that copy. Changes to the caller's row
    // afterwards have no effect, and what the cell writes, such as trackName, is read from
    // datapool.back().
    resources->datapool.push_back(row);
    const auto held = resources->Hold(&resources->datapool.back());
    GameObject* go = Engine::Instantiate(scene->resourceTemplate.Get(), scene->itemTrans.Get(), Engine::Vector3::zero());
    auto* cell = go ? go->GetComponent<R>() : nullptr;
    EXPECT_NE(cell, nullptr);
    if (!cell) return nullptr;
    cell->Create(scene->astar, scene->staticTanSuoMapVo, held, scene.Get());
    cell->Init(held);
    // Entered by hand, as this cell did not come from the scene's own creation. The scene's node
    // check and its lookup by id work on cells it knows.
    scene->resourceList.emplace_back(cell);
    return cell;
  }

  // A made cell whose model (and, for a box with an event, its opening) has loaded.
  R* Shown(const StaticTanSuoResourceVo& row) {
    R* cell = Make(row);
    if (!cell) return nullptr;
    // Only kOpenEvent yields a box animation. Waiting for one with any other event would run until
    // the time limit and return null, so those boxes count as shown once their model is there.
    const bool waitsForAnim = row.type == R::kBox && row.eventId == kOpenEvent;
    if (!RunUntil([&] { return cell->charactorObj && (!waitsForAnim || cell->boxOpenAnim); })) return nullptr;
    return cell;
  }

  // A shown resource with the fixture's collection timeline, tapped.
  R* TappedPick() {
    // Two drops keep the row from being collected on approach, so the collection can start only
    // from the tap. The result is null when the model did not load, and callers assert on it.
    StaticTanSuoResourceVo row = Item(kPickId, R::kResource, {DropVo(1, 0, 10), DropVo(2, 0, 10)});
    row.eventId = kPickEvent;
    R* cell = Shown(row);
    if (cell) cell->ShowClickEvent();
    return cell;
  }

  // Gives null while no opening is attached, so a test that reads plays or toEnd must first have
  // the cell through Shown.
  RecordingBoxAnim* BoxAnim(R* cell) { return dynamic_cast<RecordingBoxAnim*>(cell->boxOpenAnim.Get()); }

  // A bare enemy with just a row id, put in the scene's enemy list. That is enough for a guard
  // entry of type 1 with the same id to find it.
  TanSuo3DEnemyCell* Enemy(int32_t id) {
    auto* enemy = GameObject::Create("enemy")->AddComponent<TanSuo3DEnemyCell>();
    auto row = std::make_shared<StaticTanSuoEnemyVo>();
    row->id = id;
    enemy->staticTanSuoEnemyVo = row;
    scene->enemyList.emplace_back(enemy);
    return enemy;
  }

  // The task's row must already be in the pool, so AddTask comes before this call. The NPC is tied
  // to the task by that row alone.
  TanSuo3DNPCCell* NpcGiving(int32_t taskId) {
    auto* npc = GameObject::Create("npc")->AddComponent<TanSuo3DNPCCell>();
    npc->staticTanSuoTaskVo = tasks->Hold(tasks->GetStaticDataVo(taskId));
    scene->npcList.emplace_back(npc);
    return npc;
  }

  // Returns the row inside the pool so that a caller can go on filling it, as in
  // AddTask(kTask).finishType = 9. The reference holds across further calls only because SetUp
  // reserved 64 rows.
  StaticTanSuoTaskVo& AddTask(int32_t id, int32_t type = 2) {
    StaticTanSuoTaskVo task;
    task.id = id;
    task.type = type;
    tasks->datapool.push_back(task);
    return tasks->datapool.back();
  }

  bool CollidersOn(R* cell) const {
    // A cell without colliders counts as off, or the loop would pass on an empty list. True needs
    // all of them enabled, while false already follows from a single disabled one.
    if (cell->colliders.empty()) return false;
    for (const auto& c : cell->colliders)
      if (!c || !c->enabled) return false;
    return true;
  }

  // The ids of the collect requests (operate 5) among request texts, in order.
  static std::vector<int32_t> Collects(const std::vector<std::string>& texts) {
    std::vector<int32_t> ids;
    for (const std::string& text : texts) {
      // Parsing with exceptions turned off gives a discarded value for text that is not JSON. That
      // value is not an object, so such texts are skipped, and absent fields read as -1 and match
      // nothing.
      Json j = Json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", -1) == Opcodes::REQUEST_WORLD && j.value("operate", -1) == 5)
        ids.push_back(j.value("id", -1));
    }
    return ids;
  }
  // Requests made while there is no connection wait in this queue, so tests that do not call
  // Connect read them here. Nothing takes them out between steps, so ids from earlier cells stay
  // in front.
  std::vector<int32_t> Queued() const { return Collects(main->net->offlinePackets); }

  // Matches part of a line anywhere in the log, whichever cell wrote it. An expected text should
  // therefore carry an id or a path when it has to belong to one cell.
  bool Logged(const std::string& part) const {
    for (const Engine::LogLine& line : log->Lines())
      if (line.text.find(part) != std::string::npos) return true;
    return false;
  }

  static constexpr int kSecond = 60;  // frames of 1/60 s

  std::shared_ptr<StaticTanSuoResourcePool> resources;
  std::shared_ptr<StaticTanSuoTaskPool> tasks;
  std::shared_ptr<StaticItemPool> items;
  std::shared_ptr<StaticTanSuoMapEventPool> events;
  std::vector<FlyPanelCall> flyPanels;
  std::vector<int32_t> finished;
  std::vector<TanSuo3DBaseCell*> guardTaps;
  std::vector<Payload> flies;
};

// ---- Auto-collect and the joystick's queries.

struct AutoCase {
  const char* name;
  int32_t type;
  std::vector<DropVo> drops;
  bool autoCollect;
};

// The rule under test: a resource, not a box, with exactly one drop, and if that drop is a bag
// item, one whose row exists and has sub-type 1 or 3. The question is put right after Make,
// without waiting for the model, so the answer must come from the rows.
TEST_F(ResourceCellTest, OnlyAResourceOfOneCollectableDropIsCollectedOnApproach) {
  Open();
  const int32_t common = ResourceType::DROP_COMMONITEM;
  const AutoCase cases[] = {
      {"a currency", R::kResource, {DropVo(1, 0, 10)}, true},
      {"a bag item of sub-type 1", R::kResource, {DropVo(common, kItemSub1, 1)}, true},
      {"a bag item of sub-type 3", R::kResource, {DropVo(common, kItemSub3, 1)}, true},
      {"a bag item of sub-type 4", R::kResource, {DropVo(common, kItemSub4, 1)}, false},
      {"a bag item of sub-type 5", R::kResource, {DropVo(common, kItemSub5, 1)}, false},
      {"a bag item without a row", R::kResource, {DropVo(common, kItemMissing, 1)}, false},
      {"two drops", R::kResource, {DropVo(1, 0, 10), DropVo(2, 0, 10)}, false},
      {"no drop", R::kResource, {}, false},
      {"a box", R::kBox, {DropVo(1, 0, 10)}, false},
  };
  // Raised before use, so the nine cases get ids 101 to 109 and no two rows share one.
  int32_t id = 100;
  for (const AutoCase& c : cases) {
    SCOPED_TRACE(c.name);
    R* cell = Make(Item(++id, c.type, c.drops));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->IsAutoCollect(), c.autoCollect);
    EXPECT_TRUE(cell->IsResourceCell());
  }
}

struct EnabledCase {
  const char* name;
  int32_t taskType;
  enum { Unknown, Finished, Active } state;
  bool enabled;
};

// For a task guard, a finished task opens the box and a task that is neither active nor finished
// keeps it shut. An active task opens it too, unless the task is of type 1.
TEST_F(ResourceCellTest, TaskGuardsDecideWhetherTheBoxMayBeOpened) {
  Open();
  const EnabledCase cases[] = {
      {"an unfinished task not taken", 2, EnabledCase::Unknown, false},
      {"a finished task", 2, EnabledCase::Finished, true},
      {"an active task of another type", 2, EnabledCase::Active, true},
      {"an active task of type 1", 1, EnabledCase::Active, false},
  };
  for (const EnabledCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All three places are emptied so that a case starts with its own task as the only one known.
    // An active or finished entry left from the case before would decide the result.
    tasks->datapool.clear();
    model->tasks.clear();
    model->finishedTaskIds.clear();
    AddTask(kTask, c.taskType);
    if (c.state == EnabledCase::Finished) model->finishedTaskIds = {kTask};
    if (c.state == EnabledCase::Active) Activate(kTask);
    StaticTanSuoResourceVo row = Item(kBoxId, R::kBox);
    // An enemy guard never counts here, killed or not.
    row.enemies = {Guard{1, kEnemy}, Guard{2, kTask}};
    R* cell = Shown(row);
    ASSERT_NE(cell, nullptr);
    // The answer and the colliders are checked together: once the model is in, the colliders have
    // to agree with GetBoxEnabled, or a shut box could still be tapped.
    EXPECT_EQ(cell->GetBoxEnabled(), c.enabled);
    EXPECT_EQ(CollidersOn(cell), c.enabled);
    resources->datapool.clear();
  }
}

TEST_F(ResourceCellTest, AnActiveStoryTaskGuardTurnsTheCollidersAndTheActionButtonOff) {
  Open();
  // Type 1 is needed here, since an active task of another type would leave the box open. The task
  // starts as finished so that the box is open first and the change can be seen.
  AddTask(kTask, 1);
  model->finishedTaskIds = {kTask};
  StaticTanSuoResourceVo row = Item(kBoxId, R::kBox);
  row.enemies = {Guard{2, kTask}};
  R* cell = Shown(row);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(CollidersOn(cell));
  // Only the action button is set on this joystick, because the check for the nearest cell is the
  // one thing the test uses.
  auto* stick = GameObject::Create("stick")->AddComponent<SelfJoyStick>();
  stick->btnAction = GameObject::Create("btnAction");
  stick->OnCheckNeareatTanSuoCell(cell);
  EXPECT_TRUE(stick->btnAction->activeSelf());
  // The story task is taken: the task answer shuts the box.
  Activate(kTask);
  // The cell refreshes its colliders on this answer. The joystick, in contrast, changes its button
  // only when it is asked about the cell again, hence the second check below.
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_MAINTASK, {});
  EXPECT_FALSE(cell->GetBoxEnabled());
  EXPECT_FALSE(CollidersOn(cell));
  stick->OnCheckNeareatTanSuoCell(cell);
  EXPECT_FALSE(stick->btnAction->activeSelf());
}

// Approach and tap read the same guards differently. The finished task is one met guard and is
// enough for the approach, while the tap goes to the enemy, the first guard and still alive.
TEST_F(ResourceCellTest, AResourceWithOneMetGuardIsCollectedButATapGoesToTheFirstGuard) {
  Open();
  AddTask(kTask);
  model->finishedTaskIds = {kTask};
  StaticTanSuoResourceVo row = Item(kPickId, R::kResource);
  row.enemies = {Guard{1, kEnemy}, Guard{2, kTask}};
  TanSuo3DEnemyCell* enemy = Enemy(kEnemy);
  R* tapped = Make(row);
  ASSERT_NE(tapped, nullptr);
  tapped->ShowClickEvent();
  EXPECT_EQ(guardTaps, std::vector<TanSuo3DBaseCell*>{enemy});
  EXPECT_FALSE(tapped->opened);

  // A second cell with its own id and the same guards, so the tap on the first cell cannot
  // influence the approach.
  StaticTanSuoResourceVo near = Item(kPickId + 1, R::kResource);
  near.enemies = row.enemies;
  R* cell = Make(near);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(cell->IsAutoCollect());
  cell->AutoCollect();
  // The cell is marked opened as soon as the flight begins, before any request. That mark also
  // ends IsAutoCollect, so a later node check does not start the same flight again.
  EXPECT_TRUE(cell->opened);
  EXPECT_FALSE(cell->IsAutoCollect());
  TweenFollow* follow = cell->gameObject()->GetComponent<TweenFollow>();
  ASSERT_NE(follow, nullptr);
  EXPECT_TRUE(follow->ifPlay);
  EXPECT_EQ(follow->followedTransform.Get(), scene->mainCharactor->transform());
  EXPECT_FLOAT_EQ(follow->speed, 15);
  EXPECT_FLOAT_EQ(follow->addSpeed, 0.5f);
}

// Here the enemy lives and the task is not finished, so no guard is met. AutoCollect must leave no
// trace, and IsAutoCollect stays true so that the resource can still be taken once a guard is met.
TEST_F(ResourceCellTest, AResourceWhoseGuardsAreAllUnmetStaysOnTheGround) {
  Open();
  AddTask(kTask);
  StaticTanSuoResourceVo row = Item(kPickId, R::kResource);
  row.enemies = {Guard{1, kEnemy}, Guard{2, kTask}};
  R* cell = Make(row);
  ASSERT_NE(cell, nullptr);
  cell->AutoCollect();
  EXPECT_FALSE(cell->opened);
  EXPECT_TRUE(cell->IsAutoCollect());
  EXPECT_EQ(cell->gameObject()->GetComponent<TweenFollow>(), nullptr);
}

TEST_F(ResourceCellTest, TheScenesNodeCheckCollectsAResourceInReach) {
  Open();
  R* cell = Make(Item(kPickId, R::kResource));
  ASSERT_NE(cell, nullptr);
  const AStarSpace::Node at = scene->mainCharactor->nowNode;
  const AStarSpace::Node own = cell->GetNowNode();
  // The reach is compared with the squared distance in nodes: two columns and one row away count
  // as 4 + 1 = 5. Asserting it first separates a badly placed fixture from a scene that fails to
  // collect.
  ASSERT_LT((at.X - own.X) * (at.X - own.X) + (at.Y - own.Y) * (at.Y - own.Y), scene->autoCollectDis)
      << "the fixture stands the resource next to the avatar";
  scene->CheckAutoCollect();
  EXPECT_TRUE(cell->opened);
  EXPECT_NE(cell->gameObject()->GetComponent<TweenFollow>(), nullptr);
}

TEST_F(ResourceCellTest, TheFlyIntoTheAvatarSendsTheRequestWhenItArrives) {
  Open();
  R* cell = Make(Item(kPickId, R::kResource));
  ASSERT_NE(cell, nullptr);
  Engine::Ref<R> ref(cell);
  // Clicks are turned off beforehand so that the final check shows the arrival turning them on
  // again, not a value that was true all along.
  scene->SetClickable(false);
  cell->OpenResource();
  cell->OpenResource();  // a second start does nothing
  // Nothing in the test moves the cell: the follow tween does it frame by frame, and its arrival
  // sends the request. The single id in the queue also shows that the second OpenResource added
  // none.
  ASSERT_TRUE(RunUntil([&] { return !Queued().empty(); }, 10 * kSecond));
  EXPECT_EQ(Queued(), std::vector<int32_t>{kPickId});
  EXPECT_TRUE(scene->clickable);
  EXPECT_TRUE(ref->ifOpening);
}

// ---- Taps on a box.

TEST_F(ResourceCellTest, AnEnemyGuardTakesTheTapUntilItIsKilled) {
  Open();
  StaticTanSuoResourceVo row = Box({Guard{1, kEnemy}});
  TanSuo3DEnemyCell* enemy = Enemy(kEnemy);
  R* cell = Shown(row);
  ASSERT_NE(cell, nullptr);
  cell->ShowClickEvent();
  EXPECT_EQ(guardTaps, std::vector<TanSuo3DBaseCell*>{enemy});
  EXPECT_EQ(BoxAnim(cell)->plays, 0);
  // The guard is met through the map's list of killed enemies. The enemy cell itself stays in the
  // scene, so the next tap has to consult that list and not the cell's presence.
  scene->nowMapVo->killEnemys.push_back(kEnemy);
  cell->ShowClickEvent();
  EXPECT_EQ(guardTaps.size(), 1u);
  EXPECT_EQ(BoxAnim(cell)->plays, 1);
}

// The task is active but not finished, so the guard is unmet. With no NPC in the scene holding
// that task there is nobody to pass the tap to, and the box opens instead of swallowing it.
TEST_F(ResourceCellTest, ATaskGuardWhoseNPCIsAbsentLetsTheBoxOpen) {
  Open();
  AddTask(kTask);
  Activate(kTask);
  StaticTanSuoResourceVo row = Box({Guard{2, kTask}});
  R* cell = Shown(row);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(cell->GetBoxEnabled());
  cell->ShowClickEvent();
  EXPECT_TRUE(guardTaps.empty());
  EXPECT_EQ(BoxAnim(cell)->plays, 1);
}

TEST_F(ResourceCellTest, ATaskGuardWithItsNPCOnTheMapTakesTheTap) {
  Open();
  AddTask(kTask);
  Activate(kTask);
  TanSuo3DNPCCell* npc = NpcGiving(kTask);
  StaticTanSuoResourceVo row = Box({Guard{2, kTask}});
  R* cell = Shown(row);
  ASSERT_NE(cell, nullptr);
  cell->ShowClickEvent();
  EXPECT_EQ(guardTaps, std::vector<TanSuo3DBaseCell*>{npc});
  // Finishing the task is enough to change the target of the tap, although the NPC is still on the
  // map.
  model->finishedTaskIds = {kTask};
  cell->ShowClickEvent();
  EXPECT_EQ(guardTaps.size(), 1u);
  EXPECT_EQ(BoxAnim(cell)->plays, 1);
}

// The parameter is handed to Open as asyncLoads, so the whole opening has to run the same whether
// loads land at once or frames later.
class ResourceCellLoadModes : public ResourceCellTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ResourceCellLoadModes, ABoxOpensAndKeepsItselfWhileItShowsItsOpening) {
  Open(GetParam());
  StaticTanSuoResourceVo row = Box();
  R* cell = Shown(row);
  ASSERT_NE(cell, nullptr);
  // The reference turns false when the box is destroyed, which lets the checks near the end ask
  // about it without touching a dead pointer.
  Engine::Ref<R> box(cell);
  RecordingBoxAnim* anim = BoxAnim(cell);
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->resourceCell.Get(), cell);
  ASSERT_NE(anim->event, nullptr);
  EXPECT_EQ(anim->event->id, kOpenEvent);
  EXPECT_EQ(anim->tansuoMap.Get(), scene.Get());
  EXPECT_EQ(anim->transform()->parent(), scene->animTrans.Get());
  const Engine::Vector3 at = cell->transform()->position();
  EXPECT_NEAR(anim->placedAt.x, at.x, 1e-3);
  EXPECT_NEAR(anim->placedAt.z, at.z, 1e-3);
  // The cell writes the event's first track name into its own row in the pool: "Track" + "open".
  EXPECT_EQ(resources->datapool.back().trackName, "Trackopen");
  EXPECT_EQ(anim->toEnd, 0);

  cell->ShowClickEvent();
  EXPECT_EQ(anim->plays, 1);
  EXPECT_FALSE(scene->clickable);
  EXPECT_FALSE(CollidersOn(cell));
  cell->ShowClickEvent();  // during the opening: nothing more
  EXPECT_EQ(anim->plays, 1);
  // 54 frames pass without a request and 12 more are allowed, so it must come between frames 54
  // and 66, around one second after the tap. The margin absorbs a few frames of rounding.
  RunFrames(kSecond - 6);
  EXPECT_TRUE(Queued().empty()) << "the request waits for the opening";
  ASSERT_TRUE(RunUntil([&] { return !Queued().empty(); }, 12));
  EXPECT_EQ(Queued(), std::vector<int32_t>{kBoxId});
  EXPECT_TRUE(scene->clickable);
  EXPECT_TRUE(box->opened);
  EXPECT_TRUE(box->ifOpening);

  // The server lists it opened while it still shows its opening: it stays.
  scene->RemoveResource(cell);
  RunFrames(1);
  ASSERT_TRUE(box);
  // 1.5 s after the request the opening is over and the refused removal is carried out.
  RunFrames(kSecond + kSecond / 2 - 8);
  // 82 frames and the one before make 83 since the request, and the wait below allows 12 more, up
  // to 95. The removal thus has to fall around frame 90, which is 1.5 s.
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->ifOpening);
  EXPECT_TRUE(RunUntil([&] { return !box; }, 12));
  EXPECT_EQ(Queued(), std::vector<int32_t>{kBoxId});
  EXPECT_TRUE(flyPanels.empty()) << "a box has no drop feedback of its own";
}

INSTANTIATE_TEST_SUITE_P(BothLoadModes, ResourceCellLoadModes, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Async" : "Sync"; });

TEST_F(ResourceCellTest, TheOpeningsEndRemovesTheBoxThroughTheScene) {
  Open();
  StaticTanSuoResourceVo row = Box();
  R* cell = Shown(row);
  ASSERT_NE(cell, nullptr);
  Engine::Ref<R> box(cell);
  cell->ShowClickEvent();
  // The scene was not asked to remove this box, so it outlives its opening time: ifOpening falls
  // back to false and the cell is still there. Its removal then comes from the callback alone.
  ASSERT_TRUE(RunUntil([&] { return !box->ifOpening && box->opened; }, 4 * kSecond));
  BoxAnim(cell)->onFinish();
  RunFrames(1);
  EXPECT_FALSE(box);
  EXPECT_TRUE(scene->GetResourceByID(kBoxId).empty());
}

TEST_F(ResourceCellTest, ABoxOpenedBeforeShowsItsOpeningsEndAndNoMarker) {
  Open();
  // Set before the cell is made, because the cell finds out during its setup that the box was
  // opened earlier.
  scene->nowMapVo->openBoxes.push_back(kBoxId);
  // The active task asks for item 7, which is also the box's drop, so a closed box would have
  // reason to show a marker. State 0 is then due to the box being opened.
  AddTask(kTask).condition = {Condition(1, 7)};
  Activate(kTask);
  StaticTanSuoResourceVo row = Box();
  row.drops = {DropVo(ResourceType::DROP_COMMONITEM, 7, 1)};
  R* cell = Shown(row);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->opened);
  EXPECT_EQ(BoxAnim(cell)->toEnd, 1);
  EXPECT_EQ(cell->nowTaskState, 0);
  cell->ShowClickEvent();
  EXPECT_EQ(BoxAnim(cell)->plays, 0);
}

TEST_F(ResourceCellTest, TheApproachPointLiesBeforeABoxAndOnTheGridForAResource) {
  Open();
  // The point lies 64 units out along the box's facing, (64 sin r, 64 cos r): rotation 0 gives (0,
  // 64) and rotation 90 gives (64, 0).
  for (auto [rotation, dx, dz] : {std::tuple{0, 0.0f, 64.0f}, std::tuple{90, 64.0f, 0.0f}}) {
    SCOPED_TRACE(rotation);
    StaticTanSuoResourceVo row = Item(kBoxId + rotation, R::kBox);
    row.rotation = rotation;
    R* cell = Shown(row);
    ASSERT_NE(cell, nullptr);
    const Engine::Vector3 at = cell->transform()->localPosition();
    const Engine::Vector3 target = cell->GetTargetPos();
    EXPECT_NEAR(target.x, at.x + dx, 1e-3);
    EXPECT_NEAR(target.z, at.z + dz, 1e-3);
  }
  R* pick = Shown(Item(kPickId, R::kResource));
  ASSERT_NE(pick, nullptr);
  // The qualified call goes to the base class's version directly, past the override, so the
  // comparison shows that a resource adds no offset of its own.
  EXPECT_EQ(pick->GetTargetPos(), pick->TanSuo3DBaseCell::GetTargetPos());
}

// ---- Boxes whose opening cannot play.

struct NoOpeningCase {
  const char* name;
  int32_t eventId;
  const char* logged;
};

// Four ways to end up without an animation, all with the same result: the tap sends the request
// within the call, clicks stay on, and the box can be removed at once instead of after an opening.
TEST_F(ResourceCellTest, ABoxWithoutAnOpeningSendsItsRequestAtOnce) {
  Open();
  const NoOpeningCase cases[] = {
      {"no event", 0, "has no opening to play"},
      {"an event without a row", kMissingEvent, "names map event 599, which has no row"},
      {"a timeline that failed to load", kBrokenEvent, "PlayableAssets/TanSuo2/nowhere could not be loaded"},
      {"a timeline without a controller", kBareEvent, "carries no box animation"},
  };
  int32_t id = kBoxId;
  for (const NoOpeningCase& c : cases) {
    SCOPED_TRACE(c.name);
    StaticTanSuoResourceVo row = Item(++id, R::kBox);
    row.eventId = c.eventId;
    R* cell = Shown(row);
    ASSERT_NE(cell, nullptr);
    RunFrames(3);  // whatever was loading has answered
    Engine::Ref<R> box(cell);
    cell->ShowClickEvent();
    ASSERT_FALSE(Queued().empty());
    // The ids of the earlier cases are still queued, so only the last entry belongs to this box.
    EXPECT_EQ(Queued().back(), id);
    EXPECT_TRUE(scene->clickable);
    EXPECT_TRUE(box->opened);
    EXPECT_FALSE(box->ifOpening) << "nothing shows, so the server's answer may remove it";
    EXPECT_TRUE(Logged(c.logged));
    // The tap reports the absent opening in all four cases, in addition to the cause that was
    // logged for the event or its timeline.
    EXPECT_TRUE(Logged("has no opening to play"));
    scene->RemoveResource(cell);
    RunFrames(1);
    EXPECT_FALSE(box);
  }
}

TEST_F(ResourceCellTest, ATapWhileTheOpeningStillLoadsIsIgnored) {
  Open();
  StaticTanSuoResourceVo row = Box();
  R* cell = Make(row);
  ASSERT_NE(cell, nullptr);
  // The model and the opening load together; a tap comes before either has landed.
  ASSERT_EQ(cell->boxOpenAnim.Get(), nullptr);
  // This state exists only with asynchronous loads. Were the tap accepted now, the box would be
  // sent off without its opening; were it to turn clicks off, no animation would be there to turn
  // them on again.
  cell->ShowClickEvent();
  EXPECT_TRUE(scene->clickable);
  EXPECT_TRUE(Queued().empty());
  EXPECT_FALSE(cell->opened);
  ASSERT_TRUE(RunUntil([&] { return cell->boxOpenAnim && cell->charactorObj; }));
  EXPECT_TRUE(CollidersOn(cell));
  EXPECT_TRUE(scene->clickable);
  // The ignored tap must leave nothing behind: after loading, the next tap opens the box as if it
  // were the first.
  cell->ShowClickEvent();
  EXPECT_EQ(BoxAnim(cell)->plays, 1);
}

// ---- Collection of a resource and its feedback.

TEST_F(ResourceCellTest, ATappedResourcePlaysItsCollectionAndSendsAfterASecond) {
  Open();
  R* cell = TappedPick();
  ASSERT_NE(cell, nullptr);
  EXPECT_FALSE(scene->clickable);
  EXPECT_FALSE(CollidersOn(cell));
  RecordingCollectAnim* anim = nullptr;
  // The collection is loaded after the tap, so it is looked for among the children of animTrans
  // frame by frame. Waiting for plays as well makes sure that Create has already run when the
  // fields are read below.
  ASSERT_TRUE(RunUntil([&] {
    for (Engine::Transform* t : {scene->animTrans.Get()})
      for (int i = 0; t && i < t->childCount(); ++i)
        if (auto* a = t->GetChild(i)->gameObject()->GetComponent<RecordingCollectAnim>()) anim = a;
    return anim && anim->plays > 0;
  }));
  EXPECT_EQ(anim->resourceCell.Get(), cell);
  ASSERT_NE(anim->event, nullptr);
  EXPECT_EQ(anim->event->id, kPickEvent);
  EXPECT_EQ(resources->datapool.back().trackName, "Trackpick");
  EXPECT_TRUE(Queued().empty());
  // The second counts from the start of the collection, not from the tap, so the limit of 66
  // frames leaves only six to spare.
  ASSERT_TRUE(RunUntil([&] { return !Queued().empty(); }, kSecond + 6));
  EXPECT_EQ(Queued(), std::vector<int32_t>{kPickId});
  EXPECT_TRUE(scene->clickable);
}

TEST_F(ResourceCellTest, AResourceWithoutACollectionSendsAtOnce) {
  Open();
  StaticTanSuoResourceVo row = Item(kPickId, R::kResource, {DropVo(1, 0, 10), DropVo(2, 0, 10)});
  row.eventId = kMissingEvent;
  R* cell = Shown(row);
  ASSERT_NE(cell, nullptr);
  cell->ShowClickEvent();
  // Read directly after the tap with no frame in between: without a collection to show, the
  // request must go out within the call.
  EXPECT_EQ(Queued(), std::vector<int32_t>{kPickId});
  EXPECT_TRUE(scene->clickable);
  EXPECT_TRUE(Logged("resource 42 of map 99 names map event 599, which has no row"));
}

TEST_F(ResourceCellTest, ACollectRequestIsSentWhenConnectedAndFinishesACollectTask) {
  Open();
  Connect();
  // Connect may fail on an assertion that returns only from the helper, so the test stops here
  // itself and does not wait on a server that was not reached.
  ASSERT_FALSE(HasFatalFailure());
  AddTask(kTask).finishType = 9;
  AddTask(kTask + 1).finishType = 3;
  for (int32_t task : {kTask, kTask + 1}) {
    // The difference task - kTask is both the row's index and the item's offset: task 300 asks for
    // item 101 and task 301 for item 102. Each cell below drops one of them and so links to its
    // own task.
    tasks->datapool[static_cast<size_t>(task - kTask)].condition = {Condition(1, kItemSub1 + task - kTask)};
    Activate(task);
  }
  R* nine = Make(Item(kPickId, R::kResource, {DropVo(ResourceType::DROP_COMMONITEM, kItemSub1, 1)}));
  R* three = Make(Item(kPickId + 1, R::kResource, {DropVo(ResourceType::DROP_COMMONITEM, kItemSub1 + 1, 1)}));
  ASSERT_NE(nine, nullptr);
  ASSERT_NE(three, nullptr);
  ASSERT_NE(nine->staticTanSuoTaskVo, nullptr);
  EXPECT_EQ(nine->staticTanSuoTaskVo->id, kTask);
  EXPECT_EQ(three->staticTanSuoTaskVo->id, kTask + 1);
  nine->SendPacket();
  three->SendPacket();
  // Both cells send a collect request, but only the one whose task has finishType 9 also finishes
  // its task.
  EXPECT_EQ(finished, std::vector<int32_t>{kTask});
  ASSERT_TRUE(server->WaitFor([&] { return Collects(server->Received()).size() >= 2; }));
  EXPECT_EQ(Collects(server->Received()), (std::vector<int32_t>{kPickId, kPickId + 1}));
  EXPECT_TRUE(Queued().empty());
}

TEST_F(ResourceCellTest, TheMarkerFollowsTheTaskAskingForADrop) {
  Open();
  // The scene's tracking evaluates the tracked task again on every task answer; here the test
  // sets the task's result itself.
  VEYRUN_HOTFIX_FILL(&TanSuoTaskVo::CheckFinish, [](TanSuoTaskVo*) {});
  // The cell's first drop is asked for by nobody and the second, item 7, is. The marker therefore
  // appears only if the cell looks beyond its first drop.
  AddTask(kTask).condition = {Condition(2, 7), Condition(1, 7)};
  R* cell = Make(Item(kPickId, R::kResource, {DropVo(1, 5, 1), DropVo(ResourceType::DROP_COMMONITEM, 7, 1)}));
  ASSERT_NE(cell, nullptr);
  RunFrames(1);  // the cell listens from its first frame
  EXPECT_EQ(cell->nowTaskState, 0);
  EXPECT_EQ(cell->staticTanSuoTaskVo, nullptr);
  auto record = Activate(kTask);
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_MAINTASK, {});
  EXPECT_EQ(cell->nowTaskState, 7);
  EXPECT_EQ(cell->tanSuoTaskVo, record);
  // The link to the task stays while its result changes, so on the next answer the cell has to
  // read finish again. A finished task takes the marker away.
  record->finish = true;
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_MAINTASK, {});
  EXPECT_EQ(cell->nowTaskState, 0);
  // The task leaves the list: the link stays.
  model->tasks.clear();
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_MAINTASK, {});
  EXPECT_EQ(cell->tanSuoTaskVo, record);
}

TEST_F(ResourceCellTest, ARemovedResourceFliesItsFirstDropByItsKind) {
  Open();
  const int32_t common = ResourceType::DROP_COMMONITEM;
  // To the task list, no panel.
  R* toList = Make(Item(kPickId, R::kResource, {DropVo(common, kItemSub5, 2), DropVo(1, 0, 5)}));
  ASSERT_NE(toList, nullptr);
  const Engine::Camera* camera = scene->overlayCamera.Get();
  ASSERT_NE(camera, nullptr);
  // Measured before the removal, since the cell and its transform are gone afterwards. The fly has
  // to start where the resource was last seen.
  const Engine::Vector3 screen = camera->WorldToScreenPoint(toList->transform()->position());
  scene->RemoveResource(toList);
  RunFrames(3);
  // The resource had two drops and one event came, carrying the first drop.
  ASSERT_EQ(flies.size(), 1u);
  const auto* list = flies[0].As<std::vector<Payload>>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 4u);
  EXPECT_EQ((*list)[0].AsInt(), 1);
  ASSERT_NE((*list)[1].As<DropVo>(), nullptr);
  EXPECT_EQ((*list)[1].As<DropVo>()->itemId, kItemSub5);
  const auto* start = (*list)[2].As<Engine::Vector3>();
  ASSERT_NE(start, nullptr);
  // A scale of zero or less counts as 1, which keeps the division below defined.
  const float scale = ui->uiScreenScale > 0 ? ui->uiScreenScale : 1;
  // Screen pixels count from a corner, the UI from the centre and in its own units. On a screen
  // 1280 wide with scale 2, a point at pixel 800 gives (800 - 640) / 2 = 80.
  EXPECT_NEAR(start->x, (screen.x - Engine::Screen::width() / 2.0f) / scale, 1e-3);
  EXPECT_NEAR(start->y, (screen.y - Engine::Screen::height() / 2.0f) / scale, 1e-3);
  EXPECT_EQ(start->z, 0);
  EXPECT_TRUE((*list)[3].AsBool(false));
  EXPECT_TRUE(flyPanels.empty());

  // Anything else to the fly panel.
  R* toPanel = Make(Item(kPickId + 1, R::kResource, {DropVo(common, kItemSub4, 3)}));
  ASSERT_NE(toPanel, nullptr);
  scene->RemoveResource(toPanel);
  // The panel opens through the panel manager and may need frames to load, so the call is waited
  // for. The other route above needed no panel.
  ASSERT_TRUE(RunUntil([&] { return !flyPanels.empty(); }));
  const FlyPanelCall& call = flyPanels.front();
  EXPECT_EQ(call.drop.itemId, kItemSub4);
  EXPECT_EQ(call.drop.itemNum, 3);
  EXPECT_EQ(call.offset, Engine::Vector3::zero());
  EXPECT_TRUE(call.showIcon);
  EXPECT_EQ(call.iconType, 2);
  EXPECT_EQ(call.parent, nullptr);
  EXPECT_FALSE(call.blUp);
  EXPECT_FLOAT_EQ(call.disappearTime, 1);
  EXPECT_EQ(call.start.z, 0);
  // Still the one event from the first resource: a drop goes either to the task list or to the
  // panel, not to both.
  EXPECT_EQ(flies.size(), 1u);
}

TEST_F(ResourceCellTest, ACellGoneMidCollectionLeavesTheSceneClickable) {
  Open();
  R* cell = TappedPick();
  ASSERT_NE(cell, nullptr);
  ASSERT_FALSE(scene->clickable);
  // The tap has turned clicks off and the request that would turn them on again is still pending.
  // When the cell goes, the scene must get its clicks back without it.
  Engine::Object::Destroy(cell->gameObject());
  // 120 frames reach well past the second after which a living cell would have sent, so an empty
  // queue means the request was dropped and not just late.
  RunFrames(2 * kSecond);
  EXPECT_TRUE(scene->clickable);
  EXPECT_TRUE(Queued().empty());
}

}  // namespace
}  // namespace Veyrun::Testing
