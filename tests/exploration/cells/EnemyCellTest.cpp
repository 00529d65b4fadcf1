// The enemy cell over the exploration world: enemies made from the scene's enemy template on a
// loaded map and given fixture rows of the enemy table (on another map, so the scene's own
// creation leaves them alone). The enemy panel (20) and the dialog panel (1020) are recording
// screens, the timelines fixture templates whose controller records what it is given; requests are
// read from the offline queue or the logic-server stand-in, the defeat counter from an SQLite
// store that is reopened as after a restart.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/NetWebSocket.h"
#include "core/StaticServerListVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "exploration/TanSuoWorldFixture.h"
#include "exploration/ui/dialog/TanSuoDialogPanel.h"
#include "exploration/ui/fight/TanSuoEnemyEventPanel.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/events/TanSuo3DCellAnim.h"
#include "framework/prefab/PrefabSpecs.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "models/hero/HeroModel.h"
#include <nlohmann/json.hpp>

#include "platform/engine/Journal.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsStore.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/battle/result/BattleWinPanel.h"
#include "ui/common/rewards/GetRewardPanel.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;

constexpr int32_t kElsewhere = 99;  // the enemy rows' map: the scene creates none of them
constexpr int32_t kArt = 1;
constexpr int32_t kEnemy = 1201;
// Kill tasks and the collect-fly event name an enemy by this kind, whereas kill requests and the
// defeat counter use the row id. The two numbers differ, so a mix-up shows.
constexpr int32_t kEnemyKind = 77;
constexpr int32_t kTask = 300;
constexpr int32_t kWinEvent = 40;
// In order of loss: the first lost fight plays entry 0, the second entry 1.
constexpr int32_t kFailEvents[] = {41, 42};
constexpr int32_t kItemSub4 = 401;
constexpr int32_t kItemSub1 = 101;
// Ends in "enemy/", which the event rows carry in their animPath as well: the row with "enemy/win"
// belongs to the template "PlayableAssets/TanSuo2/enemy/win".
constexpr const char* kTimelineRoot = "PlayableAssets/TanSuo2/enemy/";

// The enemy panel of the tests: the rows it was asked to show.
class RecordingEnemyPanel : public TanSuoEnemyEventPanel {
 public:
  // Raw pointers, so a test can check that the panel got the cell's own row and not an equal copy.
  std::vector<const StaticTanSuoEnemyVo*> rows;
  void Create(std::shared_ptr<const StaticTanSuoEnemyVo> row) override { rows.push_back(row.get()); }
};

// The dialog panel of the tests: its script, and its callback run when it closes.
class RecordingDialogPanel : public TanSuoDialogPanel {
 public:
  std::vector<std::string> talks;
  std::function<void()> cb;
  void Create(std::string t, std::function<void()> c) override {
    talks.push_back(std::move(t));
    cb = std::move(c);
  }
  // Closing the panel is what continues the tap: the callback runs first, then the panel itself is
  // removed.
  void RemovePanel() override {
    // exchange empties cb before the call, so a callback that closes the panel again cannot run a
    // second time.
    if (cb) std::exchange(cb, nullptr)();
    BasePanel::RemovePanel();
  }
};

// A timeline's controller: the cells and event it was given; End() plays its end.
class RecordingCellAnim : public TanSuo3DCellAnim {
 public:
  std::vector<TanSuo3DBaseCell*> cells;
  int32_t eventId = -1;
  TanSuo3DScene* scene = nullptr;
  std::function<void()> endCallback;
  // The order of AddCell and Create, as "a" and "c".
  std::string calls;
  void Create(std::shared_ptr<const StaticTanSuoMapEventVo> vo, TanSuo3DScene* map, std::function<void()> end) override {
    // A missing row is noted as -1 and so stays apart from the real event ids.
    eventId = vo ? vo->id : -1;
    scene = map;
    endCallback = std::move(end);
    calls += "c";
  }
  void AddCell(TanSuo3DBaseCell* cell) override {
    cells.push_back(cell);
    calls += "a";
  }
  void End() {
    // The callback is kept after the call, so each End() runs it again; without one nothing
    // happens.
    if (endCallback) endCallback();
  }
};

struct Request {
  int32_t operate = 0;
  int32_t id = 0;
  int32_t bzId = -1;
  friend bool operator==(const Request&, const Request&) = default;
};
// Lets a failed comparison print the request in a readable form.
std::ostream& operator<<(std::ostream& os, const Request& r) {
  return os << "{op " << r.operate << ", id " << r.id << ", bzId " << r.bzId << "}";
}

// The exploration requests among sent texts, in order.
void ExpectAt(Engine::Vector3 actual, Engine::Vector3 expected) {
  // Compared axis by axis with a small tolerance, since positions are floats that have passed
  // through transforms.
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// Texts that cannot be parsed and packets of other kinds are skipped. A field missing from a world
// request reads as -1, so it cannot be taken for a real 0.
std::vector<Request> WorldRequests(const std::vector<std::string>& texts) {
  std::vector<Request> out;
  for (const std::string& text : texts) {
    Json j = Json::parse(text, nullptr, false);
    if (!j.is_object() || j.value("pktId", -1) != Opcodes::REQUEST_WORLD) continue;
    out.push_back({j.value("operate", -1), j.value("id", -1), j.value("bzId", -1)});
  }
  return out;
}

// Puts single enemies on a loaded map and records what they cause. The usual order is: add tasks
// and stored counters, Open, Make, then a tap, Lost or Remove. A counter has to be stored before
// Make, because the cell reads it while it is being made. What the cell does then shows in the
// recording panels, Timelines(), Queued() and the marker list.
class EnemyCellTest : public TanSuoWorldTest {
 public:
  void SetUp() override {
    TanSuoWorldTest::SetUp();
    // A real file in the test's temporary folder, so that the restart test can close it and open
    // it again.
    Store::PlayerPrefs::Use(Store::PrefsStore::Open(PrefsPath()));
    main->loginName = "abc";
    auto server = std::make_shared<StaticServerListVo>();
    server->serverId = 3;
    main->serverVo = server;

    enemies = std::make_shared<StaticTanSuoEnemyPool>();
    // Cells hold their rows inside the pool: it never grows past this in a test.
    enemies->datapool.reserve(32);
    events = std::make_shared<StaticTanSuoMapEventPool>();
    tasks = std::make_shared<StaticTanSuoTaskPool>();
    auto items = std::make_shared<StaticItemPool>();
    auto art = std::make_shared<StaticTanSuoArtResourcePool>();
    art->datapool.push_back({.id = kArt, .mapResource = "enemy_a"});
    // Sub-type 4 is the one the reward panel leaves out, sub-type 1 one that it shows.
    for (auto [id, sub] : {std::pair{kItemSub4, 4}, std::pair{kItemSub1, 1}}) {
      StaticItemVo item;
      item.recordId = id;
      item.subType = sub;
      items->datapool.push_back(item);
    }
    // Event 43 has a template without a controller and 44 a row without a template. With 45, which
    // has no row, they give three ways for a timeline to fail.
    for (auto [id, path] : {std::pair{kWinEvent, "win"}, std::pair{kFailEvents[0], "fail0"},
                            std::pair{kFailEvents[1], "fail1"}, std::pair{43, "bare"}, std::pair{44, "missing"}}) {
      StaticTanSuoMapEventVo event;
      event.id = id;
      event.animPath = std::string("enemy/") + path;
      // The first name is the one that must end up in the enemy row's trackName.
      event.trackNames = {std::string("track_") + path, "Main"};
      events->datapool.push_back(event);
    }
    tables->staticTanSuoEnemyPool = enemies;
    tables->staticTanSuoMapEventPool = events;
    tables->staticTanSuoTaskPool = tasks;
    tables->staticTanSuoArtResourcePool = art;
    tables->staticItemPool = items;

    using namespace Prefab;
    // The collider sits on a child of the model, and Shown waits until the cell has collected it.
    AddPrefab("Model/TanSuo2/enemy_a", Node("enemy_a").Children({Node("body").Add(Prefab::BoxCollider({40, 40, 40}))}));
    AddPrefab(TanSuo3DEnemyCell::kMiaoShaEffect, Node("Fx_miaosha"));
    for (const char* name : {"win", "fail0", "fail1"})
      AddPrefab(std::string(kTimelineRoot) + name, Node(name).Add(Script<RecordingCellAnim>()));
    AddPrefab(std::string(kTimelineRoot) + "bare", Node("bare"));
    AddScreen(PANEL_ID::TanSuoEnemyEventPanel,
              ScreenBuilder<RecordingEnemyPanel>({.name = "TanSuoEnemyEventPanel",
                                                  .intPanelId = PANEL_ID::TanSuoEnemyEventPanel,
                                                  .useDestroyTween = false}));
    AddScreen(PANEL_ID::TanSuoDialogPanel,
              ScreenBuilder<RecordingDialogPanel>(
                  {.name = "TanSuoDialogPanel", .intPanelId = PANEL_ID::TanSuoDialogPanel, .useDestroyTween = false}));
    AddScreen(PANEL_ID::GetRewardPanel,
              ScreenBuilder<GetRewardPanel>(
                  {.name = "GetRewardPanel", .intPanelId = PANEL_ID::GetRewardPanel, .useDestroyTween = false}));
    // Takes the place of the panel's Create, so nothing is drawn and the list it would have shown
    // can be compared.
    HotFix::MethodSlot<&GetRewardPanel::Create>{}.Fill(
        [this](GetRewardPanel*, const std::vector<DropVo>& list, bool combine) {
          rewardPanels.push_back(list);
          combined = combine;
        });
    // Records the marker calls of every cell, so tests clear the list before the step they check.
    HotFix::MethodSlot<&TanSuo3DBaseCell::ChangeTaskState>{}.Fill(
        [this](TanSuo3DBaseCell*, int32_t state, int32_t subtype, int32_t level, int32_t miaoshaZhanLi) {
          markers.push_back({state, subtype, level, miaoshaZhanLi});
        });
    Listen(GameEventTypeDefine::TanSuoSelfTalkCutDown, [this](const Payload&) { ++selfTalkCuts; });
    Listen(GameEventTypeDefine::TanSuoCollectFly, [this](const Payload& p) { flies.push_back(p); });
  }

  void TearDown() override {
    // The listeners hold a pointer to this fixture, so they go before anything else is torn down.
    EventCenter::instance().Clear();
    TanSuoWorldTest::TearDown();
    Store::PlayerPrefs::Use(nullptr);
  }

  std::string PrefsPath() const { return (temp / "prefs.db").string(); }

  void Listen(int32_t id, std::function<void(const Payload&)> fn) {
    EventCenter::instance().AddListener(
        id, CallBackFunctionWithObject::Named(nullptr, "EnemyCellTest" + std::to_string(id), std::move(fn)));
  }

  void Open(bool asyncLoads = true) {
    StartWorld(asyncLoads);
    OpenScene();
    ASSERT_TRUE(Loaded());
    // Set after the load, so a test starts from a known power. At 0, a threshold of 0 already
    // kills at once, while the default of -1 never does.
    Power(0);
  }

  static void Power(int64_t power) { DataPool::instance->models->heroModel->totalZhanLi = power; }

  static StaticTanSuoEnemyVo Enemy(int32_t id = kEnemy) {
    StaticTanSuoEnemyVo row;
    row.id = id;
    row.mapId = kElsewhere;
    row.resourceId = kArt;
    row.enemyId = kEnemyKind;
    // The first number is the level on the marker, here 12. The last is the kind: 1 normal, 2
    // elite, 3 lord.
    row.extra = "12#x#1|2#1";
    row.miaoshaZhanLi = -1;
    row.disappear = 2;
    row.SetPosition(48, 50);
    return row;
  }

  // An enemy made as the scene makes one: its row into the pool, a copy of the template, Create and
  // Init; its first frame has run.
  TanSuo3DEnemyCell* Make(const StaticTanSuoEnemyVo& row) {
    // The cell works on the pool's copy of the row. What it writes, such as trackName, is found
    // there and not in the caller's row.
    enemies->datapool.push_back(row);
    std::shared_ptr<const StaticTanSuoEnemyVo> held = enemies->Hold(&enemies->datapool.back());
    GameObject* go = Engine::Instantiate(scene->enemyTemplate.Get(), scene->cellTrans.Get(), Engine::Vector3::zero());
    auto* cell = go ? go->GetComponent<TanSuo3DEnemyCell>() : nullptr;
    EXPECT_NE(cell, nullptr);
    // EXPECT lets the helper run on, so it has to leave by itself; callers check the result for
    // null.
    if (!cell) return nullptr;
    // Create hands over the scene and the path map before Init is called with the row.
    cell->Create(scene->astar, scene->staticTanSuoMapVo, held, scene.Get());
    cell->Init(held);
    RunFrames(1);
    return cell;
  }

  // An enemy allowed `maxFailNum` losses with the two after-fail events.
  TanSuo3DEnemyCell* Fighter(int32_t maxFailNum) {
    StaticTanSuoEnemyVo row = Enemy();
    row.maxFailNum = maxFailNum;
    row.eventIdAfterFailBattle = {kFailEvents[0], kFailEvents[1]};
    return Make(row);
  }

  // A task whose conditions name the enemy kind: `types` gives each condition's type (2 kills).
  void KillTask(std::vector<int32_t> types = {2}) {
    // Adds only the table row. The enemy is linked once Activate has also put a record with the
    // same id into the model.
    StaticTanSuoTaskVo task;
    task.id = kTask;
    for (int32_t type : types) {
      StaticTanSuoTaskCondition condition;
      condition.type = type;
      condition.id = kEnemyKind;
      task.condition.push_back(condition);
    }
    tasks->datapool.push_back(task);
  }
  // Returns the shared record, so a test can check that the cell holds this very object.
  std::shared_ptr<TanSuoTaskVo> Activate() {
    auto record = std::make_shared<TanSuoTaskVo>();
    record->id = kTask;
    model->tasks.push_back(record);
    return record;
  }

  // A force-shown enemy whose model (with one collider) has loaded.
  TanSuo3DEnemyCell* Shown(StaticTanSuoEnemyVo row) {
    row.forceShow = true;
    TanSuo3DEnemyCell* cell = Make(row);
    if (cell) cell->Show(true);
    // The model may take frames to load. Null comes back if it never does, and callers must check
    // for that.
    if (!cell || !RunUntil([&] { return cell->charactorObj && !cell->colliders.empty(); })) return nullptr;
    return cell;
  }

  template <class P>
  P* Panel(int32_t id) const {
    // Null while the panel is not open, which several tests use as the sign that no fight was
    // offered.
    GameObject* go = ui->GetPanelById(id);
    return go ? go->GetComponent<P>() : nullptr;
  }
  RecordingEnemyPanel* EnemyPanel() const { return Panel<RecordingEnemyPanel>(PANEL_ID::TanSuoEnemyEventPanel); }
  RecordingDialogPanel* DialogPanel() const { return Panel<RecordingDialogPanel>(PANEL_ID::TanSuoDialogPanel); }

  // The timeline controllers placed under the scene's animation parent, in order.
  std::vector<RecordingCellAnim*> Timelines() const {
    return scene->animTrans->gameObject()->GetComponentsInChildren<RecordingCellAnim>(true);
  }

  // The queued kill requests (operate 6).
  std::vector<Request> Queued() const {
    // Reads the offline queue, so it suits tests without a connection; with one, the requests are
    // read from the server.
    std::vector<Request> kills;
    for (const Request& r : WorldRequests(main->net->offlinePackets))
      if (r.operate == 6) kills.push_back(r);
    return kills;
  }

  // The player lost a fight against the row (what the enemy panel raises when it closes).
  static void Lost(const TanSuo3DEnemyCell* cell) {
    // The payload is the cell's own shared row. An equal copy would not do, as the enemy compares
    // the record itself.
    EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoPlayDefeatAnim, Payload::Of(cell->staticTanSuoEnemyVo));
  }

  static void Closed(BasePanel* panel) {
    // Announces the closing without removing the panel, so the same panel can be announced twice.
    EventCenter::instance().CallEvent(GameEventTypeDefine::PnClose, Payload::Of(Engine::Ref<BasePanel>(panel)));
  }
  // Built bare and not opened through the UI manager: what matters to the enemy is the type of the
  // panel that closed.
  BattleWinPanel* WinPanel() { return GameObject::Create("BattleWinPanel")->AddComponent<BattleWinPanel>(); }

  std::string TipShown() const {
    // Gives the first tip with a text; empty means that none is showing.
    for (auto* tip : ui->tipsTrans->gameObject()->GetComponentsInChildren<TestTipsPanel>(true))
      if (!tip->desc.empty()) return tip->desc;
    return "";
  }

  struct Marker {
    int32_t state, subtype, level, miaoshaZhanLi;
    friend bool operator==(const Marker&, const Marker&) = default;
  };

  std::shared_ptr<StaticTanSuoEnemyPool> enemies;
  std::shared_ptr<StaticTanSuoMapEventPool> events;
  std::shared_ptr<StaticTanSuoTaskPool> tasks;
  std::vector<std::vector<DropVo>> rewardPanels;
  bool combined = false;
  std::vector<Marker> markers;
  std::vector<Payload> flies;
  int selfTalkCuts = 0;
};

// The same over the asset manager's synchronous and asynchronous loads.
class EnemyCellLoadModeTest : public EnemyCellTest, public ::testing::WithParamInterface<bool> {};

std::ostream& operator<<(std::ostream& os, const EnemyCellTest::Marker& m) {
  return os << "{" << m.state << ", " << m.subtype << ", " << m.level << ", " << m.miaoshaZhanLi << "}";
}

// ---- Taps.

struct TapCase {
  const char* name;
  int32_t miaoshaZhanLi;
  int64_t power;
  int32_t maxFailNum;
  int32_t stored;  // the defeat counter on the device; -1 for none
  enum Outcome { Fight, Kill, FailTimeline } outcome;
  int32_t timelineEvent = 0;  // the after-fail event played
};

// The last case fixes the order of the questions. Threshold 0 at power 0 would kill at once, but 5
// losses are past the limit of 2, so the defeat timeline plays instead. Its index 5 - 1 = 4 is
// beyond the two entries, and the last one, 1, is taken.
TEST_F(EnemyCellTest, ATapFightsKillsOrPlaysTheLastDefeatByPowerAndCounter) {
  Open();
  const std::vector<TapCase> cases = {
      {"never killed at once, whatever the power", -1, 1'000'000'000'000, 0, -1, TapCase::Fight},
      {"threshold 0 kills at power 0", 0, 0, 0, -1, TapCase::Kill},
      {"power equal to the threshold kills", 5000, 5000, 0, -1, TapCase::Kill},
      {"power one below fights", 5000, 4999, 0, -1, TapCase::Fight},
      {"a 64-bit power above a 32-bit threshold kills", 2'000'000'000, 3'000'000'000, 0, -1, TapCase::Kill},
      {"one loss of two allowed still fights", -1, 0, 2, 1, TapCase::Fight},
      {"two losses of two play the second timeline", -1, 0, 2, 2, TapCase::FailTimeline, kFailEvents[1]},
      {"more losses than allowed play it too", 0, 0, 2, 5, TapCase::FailTimeline, kFailEvents[1]},
  };
  int32_t id = kEnemy;
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new id for each case also gives it a counter key of its own.
    ++id;
    StaticTanSuoEnemyVo row = Enemy(id);
    row.miaoshaZhanLi = c.miaoshaZhanLi;
    row.maxFailNum = c.maxFailNum;
    row.eventIdAfterFailBattle = {kFailEvents[0], kFailEvents[1]};
    Power(c.power);
    // Written before Make, because the cell reads its counter when it is made.
    if (c.stored >= 0) Store::PlayerPrefs::SetInt(GameMain::AccountServerKey() + "_TanSuoEvemyDefeatEvent_" + std::to_string(id), c.stored);
    TanSuo3DEnemyCell* cell = Make(row);
    ASSERT_NE(cell, nullptr);
    // The panel does not exist before the first fight and then keeps its rows from case to case,
    // so the test counts what a tap adds.
    const size_t shownBefore = EnemyPanel() ? EnemyPanel()->rows.size() : 0;
    const size_t timelinesBefore = Timelines().size();
    const int cutsBefore = selfTalkCuts;
    cell->ShowClickEvent();
    RunFrames(5);
    const size_t shown = (EnemyPanel() ? EnemyPanel()->rows.size() : 0) - shownBefore;
    EXPECT_EQ(shown, c.outcome == TapCase::Fight ? 1u : 0u);
    if (c.outcome == TapCase::Fight) {
      // Compares addresses: the panel must get the row the cell holds.
      EXPECT_EQ(EnemyPanel()->rows.back(), cell->staticTanSuoEnemyVo.get());
      EXPECT_EQ(selfTalkCuts, cutsBefore + 1);
    }
    EXPECT_EQ(cell->clickable, c.outcome != TapCase::Kill);
    const std::vector<RecordingCellAnim*> played = Timelines();
    ASSERT_EQ(played.size(), timelinesBefore + (c.outcome == TapCase::FailTimeline ? 1 : 0));
    if (c.outcome == TapCase::FailTimeline) {
      EXPECT_EQ(played.back()->eventId, c.timelineEvent);
      EXPECT_TRUE(cell->playingEndEvent);
    }
    RunFrames(40);  // past any instant kill's delay
  }
}

TEST_P(EnemyCellLoadModeTest, AnInstantKillIgnoresTapsAndReportsItselfAfterItsDelayOffline) {
  RecordSounds();
  Open(GetParam());
  StaticTanSuoEnemyVo row = Enemy();
  // Threshold and power are equal, the lowest power that still kills.
  row.miaoshaZhanLi = 100;
  Power(100);
  TanSuo3DEnemyCell* cell = Make(row);
  ASSERT_NE(cell, nullptr);
  // A place other than the origin, so that an effect left at zero would be noticed.
  cell->transform()->SetLocalPosition({200, 0, 300});
  cell->ShowClickEvent();
  EXPECT_FALSE(cell->clickable);
  EXPECT_EQ(played, std::vector<std::string>{TanSuo3DEnemyCell::kMiaoShaSound});
  // A second tap while the kill runs changes nothing.
  cell->ShowClickEvent();
  EXPECT_EQ(played.size(), 1u);

  // 0.5 s of 1/60 s frames: not yet.
  RunFrames(30);
  // 30 frames make 0.5 s, short of the 0.6 s delay: the effect already stands there, but nothing
  // is reported.
  EXPECT_TRUE(Queued().empty());
  EXPECT_FALSE(cell->blMiaoSha);
  GameObject* effect = nullptr;
  // The effect is looked for among the cell's siblings, since it hangs under the same parent and
  // not under the cell.
  Engine::Transform* beside = cell->transform()->parent();
  for (int i = 0; i < beside->childCount(); ++i)
    if (beside->GetChild(i)->gameObject()->name() == "Fx_miaosha") effect = beside->GetChild(i)->gameObject();
  ASSERT_NE(effect, nullptr) << "the effect stands beside the cell";
  ExpectAt(effect->transform()->localPosition(), {200, 0, 300});

  RunFrames(10);  // past 0.6 s
  // 40 frames in all, about 0.67 s. Without a connection the kill waits in the queue, with the row
  // id and bzId 0.
  EXPECT_EQ(Queued(), (std::vector<Request>{{6, row.id, 0}}));
  EXPECT_TRUE(cell->blMiaoSha);
  EXPECT_EQ(TipShown(), "已斩杀战力低于你的敌人");
  EXPECT_EQ(EnemyPanel(), nullptr);
  // A tap after the report, followed by more than a full delay, must not start a second kill.
  cell->ShowClickEvent();
  RunFrames(40);
  EXPECT_EQ(Queued().size(), 1u) << "the kill is reported once";
}

TEST_F(EnemyCellTest, AnInstantKillReachesTheConnectedServer) {
  Open();
  Connect();
  StaticTanSuoEnemyVo row = Enemy();
  // Open has set the power to 0, which is enough for a threshold of 0.
  row.miaoshaZhanLi = 0;
  TanSuo3DEnemyCell* cell = Make(row);
  ASSERT_NE(cell, nullptr);
  cell->ShowClickEvent();
  const auto kills = [&] {
    std::vector<Request> out;
    for (const Request& r : WorldRequests(server->Received()))
      if (r.operate == 6) out.push_back(r);
    return out;
  };
  ASSERT_TRUE(EntryTest::RunUntil([&] { return !kills().empty(); }));
  EXPECT_EQ(kills(), (std::vector<Request>{{6, row.id, 0}}));
}

TEST_F(EnemyCellTest, TalkBeforeBattleOpensTheDialogAndTheFightWhenItCloses) {
  Open();
  StaticTanSuoEnemyVo row = Enemy();
  row.talksBeforeBattle = "3|0|站住#4|1|你是谁";
  TanSuo3DEnemyCell* cell = Make(row);
  ASSERT_NE(cell, nullptr);
  cell->ShowClickEvent();
  ASSERT_TRUE(RunUntil([&] { return DialogPanel() && !DialogPanel()->talks.empty(); }));
  EXPECT_EQ(DialogPanel()->talks, std::vector<std::string>{row.talksBeforeBattle});
  // The self talk is cut once for the dialog and once more for the fight, hence 2 at the end.
  EXPECT_EQ(selfTalkCuts, 1);
  RunFrames(10);
  EXPECT_EQ(EnemyPanel(), nullptr) << "no fight while the dialog is open";

  // Runs the callback that the cell gave to the dialog, which is what opens the fight.
  DialogPanel()->RemovePanel();
  ASSERT_TRUE(RunUntil([&] { return EnemyPanel() && !EnemyPanel()->rows.empty(); }));
  EXPECT_EQ(EnemyPanel()->rows, std::vector<const StaticTanSuoEnemyVo*>{cell->staticTanSuoEnemyVo.get()});
  EXPECT_EQ(selfTalkCuts, 2);
}

// ---- Defeats.

TEST_F(EnemyCellTest, TwoLossesOfTwoAreCountedOnTheDeviceAndSurviveARestart) {
  Open();
  TanSuo3DEnemyCell* cell = Fighter(2);
  ASSERT_NE(cell, nullptr);
  // Copied by value, because the cell is destroyed below and its row is needed to make the enemy
  // again.
  const StaticTanSuoEnemyVo row = *cell->staticTanSuoEnemyVo;
  // Written out in full, so a change to the key's form, which would lose the counters already
  // stored on devices, fails here.
  const std::string key = "abc_3_TanSuoEvemyDefeatEvent_1201";
  EXPECT_EQ(cell->DefeatKey(), key);

  for (int loss = 0; loss < 2; ++loss) {
    Lost(cell);
    ASSERT_TRUE(RunUntil([&] { return Timelines().size() == static_cast<size_t>(loss + 1); }));
    // Loss 0 plays event 41 and leaves the counter at 1; loss 1 plays 42 and leaves it at 2. The
    // index is read before the counter grows.
    EXPECT_EQ(Timelines().back()->eventId, kFailEvents[loss]);
    EXPECT_EQ(Timelines().back()->cells, std::vector<TanSuo3DBaseCell*>{cell});
    // The cell is added before Create is called on the controller.
    EXPECT_EQ(Timelines().back()->calls, "ac");
    EXPECT_EQ(Timelines().back()->scene, scene.Get());
    EXPECT_EQ(cell->nowDefeatIndex, loss + 1);
    EXPECT_EQ(Store::PlayerPrefs::GetInt(key), loss + 1);
    EXPECT_TRUE(cell->playingEndEvent);
    Timelines().back()->End();
    EXPECT_FALSE(cell->playingEndEvent);
  }
  // The name is written into the row in the pool, and it is that of the timeline played last.
  EXPECT_EQ(enemies->datapool.back().trackName, "track_fail1");

  // A restart: the store is closed (saving), reopened from its file and the enemy made again.
  Store::PlayerPrefs::Use(nullptr);
  Store::PlayerPrefs::Use(Store::PrefsStore::Open(PrefsPath()));
  EXPECT_EQ(Store::PlayerPrefs::GetInt(key), 2);
  // The first cell must be gone before the second is made, or two enemies with the same id and
  // counter would stand on the map.
  Engine::Object::Destroy(cell->gameObject());
  RunFrames(1);
  TanSuo3DEnemyCell* again = Make(row);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->nowDefeatIndex, 2);
  const size_t before = Timelines().size();
  again->ShowClickEvent();
  ASSERT_TRUE(RunUntil([&] { return Timelines().size() == before + 1; }));
  // The stored 2 has reached the limit of 2, so the tap plays entry 2 - 1 = 1.
  EXPECT_EQ(Timelines().back()->eventId, kFailEvents[1]);
  // While it plays a tap does nothing; afterwards it plays again, and the fight is never offered.
  again->ShowClickEvent();
  RunFrames(10);
  EXPECT_EQ(Timelines().size(), before + 1);
  Timelines().back()->End();
  again->ShowClickEvent();
  ASSERT_TRUE(RunUntil([&] { return Timelines().size() == before + 2; }));
  EXPECT_EQ(EnemyPanel(), nullptr);
  EXPECT_EQ(Store::PlayerPrefs::GetInt(key), 2) << "taps do not count";
}

TEST_F(EnemyCellTest, WithoutALimitEveryLossPlaysTheStoredIndexAndTheCounterNeverGrows) {
  Open();
  // A limit of 0 means that losses are not counted, so each of them plays entry 0.
  TanSuo3DEnemyCell* cell = Fighter(0);
  ASSERT_NE(cell, nullptr);
  for (size_t loss = 1; loss <= 3; ++loss) {
    Lost(cell);
    ASSERT_TRUE(RunUntil([&] { return Timelines().size() == loss; }));
    EXPECT_EQ(Timelines().back()->eventId, kFailEvents[0]);
    Timelines().back()->End();
  }
  EXPECT_EQ(cell->nowDefeatIndex, 0);
  // Not even a 0 is written, so the store holds no entry for an enemy without a limit.
  EXPECT_FALSE(Store::PlayerPrefs::HasKey(cell->DefeatKey()));
  // The fight is still offered.
  cell->ShowClickEvent();
  ASSERT_TRUE(RunUntil([&] { return EnemyPanel() != nullptr; }));
}

TEST_F(EnemyCellTest, ALossOfAnotherEnemyOrAZeroEntryPlaysNothing) {
  Open();
  StaticTanSuoEnemyVo row = Enemy();
  row.maxFailNum = 3;
  // The first entry is 0, which stands for no event, although a playable one follows it.
  row.eventIdAfterFailBattle = {0, kFailEvents[1]};
  TanSuo3DEnemyCell* cell = Make(row);
  // Has an empty event list, so if its loss played anything, that would come from the first enemy
  // answering for it.
  TanSuo3DEnemyCell* other = Make(Enemy(kEnemy + 1));
  ASSERT_TRUE(cell && other);
  // A copy of the row is another record.
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoPlayDefeatAnim,
                                    Payload::Of(std::make_shared<const StaticTanSuoEnemyVo>(row)));
  Lost(other);
  Lost(cell);  // entry 0 of the list is 0
  RunFrames(10);
  EXPECT_TRUE(Timelines().empty());
  // A loss that plays nothing is not counted either, although the limit of 3 leaves room for it.
  EXPECT_EQ(cell->nowDefeatIndex, 0);
}

TEST_F(EnemyCellTest, ACounterPastTheListPlaysItsLastEntryAndAnEmptyListNothing) {
  Open();
  StaticTanSuoEnemyVo shortList = Enemy();
  shortList.maxFailNum = 3;
  shortList.eventIdAfterFailBattle = {kFailEvents[0]};
  // Stored before Make, at the limit of 3 but past the end of a list with a single entry.
  Store::PlayerPrefs::SetInt("abc_3_TanSuoEvemyDefeatEvent_1201", 3);
  StaticTanSuoEnemyVo empty = Enemy(kEnemy + 1);
  empty.maxFailNum = 1;
  Store::PlayerPrefs::SetInt("abc_3_TanSuoEvemyDefeatEvent_1202", 1);
  TanSuo3DEnemyCell* clamped = Make(shortList);
  TanSuo3DEnemyCell* none = Make(empty);
  ASSERT_TRUE(clamped && none);

  clamped->ShowClickEvent();
  ASSERT_TRUE(RunUntil([&] { return Timelines().size() == 1; }));
  EXPECT_EQ(Timelines().back()->eventId, kFailEvents[0]);
  // A counter of 3 asks for entry 3 - 1 = 2. The list has one entry, so the index falls back to 0.
  EXPECT_TRUE(log->Contains("enemy 1201 has no after-fail event 2 (1 listed); it plays entry 0"));
  // A loss at a counter past the list also plays the last entry.
  Timelines().back()->End();
  // The loss would ask for entry 3, again past the end, and falls back in the same way.
  Lost(clamped);
  ASSERT_TRUE(RunUntil([&] { return Timelines().size() == 2; }));

  // The limit is reached, so no fight is offered, and the list is empty, so no timeline plays:
  // this tap has no effect at all.
  none->ShowClickEvent();
  Lost(none);
  RunFrames(10);
  EXPECT_EQ(Timelines().size(), 2u);
  EXPECT_EQ(EnemyPanel(), nullptr);
}

struct StoredCase {
  const char* name;
  // Puts the stored state under the key it is given; the first case leaves the key absent.
  std::function<void(const std::string&)> store;
  int32_t read;
  const char* logged;  // nullptr: nothing logged
};

TEST_F(EnemyCellTest, AStoredCounterThatIsNoCountReadsAsZeroAndIsLogged) {
  Open();
  const std::vector<StoredCase> cases = {
      {"absent", [](const std::string&) {}, 0, nullptr},
      {"an integer", [](const std::string& k) { Store::PlayerPrefs::SetInt(k, 4); }, 4, nullptr},
      {"text", [](const std::string& k) { Store::PlayerPrefs::SetString(k, "2"); }, 0, "is no integer; read as 0"},
      {"a float", [](const std::string& k) { Store::PlayerPrefs::SetFloat(k, 1.5f); }, 0, "is no integer; read as 0"},
      {"negative", [](const std::string& k) { Store::PlayerPrefs::SetInt(k, -3); }, 0, "is -3; read as 0"},
  };
  int32_t id = kEnemy;
  for (const StoredCase& c : cases) {
    SCOPED_TRACE(c.name);
    ++id;
    const std::string key = "abc_3_TanSuoEvemyDefeatEvent_" + std::to_string(id);
    // Has to run before Make, as the counter is read while the cell is made.
    c.store(key);
    // Cleared just before the cell is made, so the log checks see messages from this case alone.
    // The text "2" is refused although it looks like a number: what counts is the stored type.
    log->Clear();
    TanSuo3DEnemyCell* cell = Make(Enemy(id));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->nowDefeatIndex, c.read);
    if (c.logged) {
      EXPECT_TRUE(log->Contains("the defeat counter under \"" + key + "\" " + c.logged));
    } else {
      EXPECT_FALSE(log->Contains("defeat counter"));
    }
  }
}

// ---- Removal and the after-win event.

TEST_F(EnemyCellTest, AfterAWonFightTheEnemyGoesWhenTheWinPanelClosesNotAnother) {
  Open();
  StaticTanSuoEnemyVo row = Enemy();
  // No event after the win, so the enemy can go as soon as the win panel closes.
  row.eventIdAfterWinBattle = 0;
  // With the table row and an active record the enemy belongs to a task, and its going then sends
  // the collect-fly event.
  KillTask();
  Activate();
  TanSuo3DEnemyCell* cell = Make(row);
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(cell->staticTanSuoTaskVo, nullptr);
  // Turns empty when the cell is destroyed, so it can be asked safely afterwards, unlike the raw
  // pointer.
  Engine::Ref<TanSuo3DEnemyCell> held(cell);

  // Remove alone does not take the enemy away. It was not killed at once, so it stays until a
  // BattleWinPanel closes.
  cell->Remove();  // the server listed it as killed
  RunFrames(2);
  ASSERT_TRUE(held) << "it waits for the win panel";
  // The enemy panel closing (or any other panel) starts nothing.
  cell->ShowClickEvent();
  ASSERT_TRUE(RunUntil([&] { return EnemyPanel() != nullptr; }));
  Closed(EnemyPanel());
  RunFrames(2);
  ASSERT_TRUE(held);
  EXPECT_TRUE(flies.empty());

  BattleWinPanel* win = WinPanel();
  Closed(win);
  Closed(win);  // a second close finds it going
  RunFrames(2);
  EXPECT_FALSE(held);
  // One fly for two closings: the second finds the removal already under way.
  ASSERT_EQ(flies.size(), 1u);
  const auto* fly = flies.front().As<std::vector<Payload>>();
  ASSERT_TRUE(fly && fly->size() == 4);
  EXPECT_EQ((*fly)[0].AsInt(), 2);
  // The kind, 77, and not the row id 1201.
  EXPECT_EQ((*fly)[1].AsInt(), kEnemyKind);
  ASSERT_NE((*fly)[2].As<Engine::Vector3>(), nullptr);
  ExpectAt(*(*fly)[2].As<Engine::Vector3>(), Engine::Vector3::zero());
  EXPECT_TRUE((*fly)[3].AsBool(false));
}

TEST_P(EnemyCellLoadModeTest, AnAfterWinTimelineTakesTheEnemyAndRemovesItAtItsEnd) {
  Open(GetParam());
  StaticTanSuoEnemyVo row = Enemy();
  row.eventIdAfterWinBattle = kWinEvent;
  // The model has to be loaded, because the test looks at one of its colliders.
  TanSuo3DEnemyCell* cell = Shown(row);
  ASSERT_NE(cell, nullptr);
  Engine::Ref<TanSuo3DEnemyCell> held(cell);
  cell->Remove();
  Closed(WinPanel());
  // Set within the event, before the timeline has loaded, so taps are shut out during the load
  // too.
  EXPECT_TRUE(cell->playingEvent);
  EXPECT_FALSE(cell->colliders.front()->enabled);
  ASSERT_TRUE(RunUntil([&] { return !Timelines().empty(); }));
  RecordingCellAnim* timeline = Timelines().front();
  EXPECT_EQ(timeline->transform()->parent(), scene->animTrans.Get());
  ExpectAt(timeline->transform()->localPosition(), Engine::Vector3::zero());
  EXPECT_EQ(timeline->eventId, kWinEvent);
  EXPECT_EQ(timeline->cells, std::vector<TanSuo3DBaseCell*>{cell});
  EXPECT_EQ(timeline->calls, "ac");
  EXPECT_EQ(cell->staticTanSuoEnemyVo->trackName, "track_win");
  // Another win panel meanwhile starts nothing more.
  Closed(WinPanel());
  // Gives a second timeline time to load, had the other closing started one.
  RunFrames(5);
  EXPECT_EQ(Timelines().size(), 1u);
  ASSERT_TRUE(held);

  // The end of the timeline, not the win panel, is what removes the enemy here.
  timeline->End();
  RunFrames(1);
  EXPECT_FALSE(held);
}

INSTANTIATE_TEST_SUITE_P(BothLoadModes, EnemyCellLoadModeTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Async" : "Sync"; });

TEST_F(EnemyCellTest, AnAfterWinTimelineThatCannotPlayRemovesTheEnemyAtOnceLogged) {
  Open();
  for (int32_t event : {43, 44, 45}) {  // no controller, no template, no row
    SCOPED_TRACE(event);
    StaticTanSuoEnemyVo row = Enemy(kEnemy + event);
    row.eventIdAfterWinBattle = event;
    TanSuo3DEnemyCell* cell = Make(row);
    ASSERT_NE(cell, nullptr);
    Engine::Ref<TanSuo3DEnemyCell> held(cell);
    // Cleared after Make, so the message found below comes from the removal.
    log->Clear();
    cell->Remove();
    Closed(WinPanel());
    // An event that cannot play must not leave a beaten enemy standing, so it goes as if there had
    // been none.
    ASSERT_TRUE(RunUntil([&] { return !held; }));
    EXPECT_TRUE(log->Contains("TanSuo3DEnemyCell:")) << "the reason is logged";
  }
}

TEST_F(EnemyCellTest, AnInstantKillOfHiddenRewardsOpensAnEmptyPanelAndGoesAtOnce) {
  Open();
  StaticTanSuoEnemyVo row = Enemy();
  row.miaoshaZhanLi = 0;
  // Both drops are of sub-type 4 and are left out, yet the panel still opens, with an empty list.
  row.drops = {DropVo(ResourceType::DROP_COMMONITEM, kItemSub4, 1), DropVo(ResourceType::DROP_COMMONITEM, kItemSub4, 5)};
  StaticTanSuoEnemyVo mixed = Enemy(kEnemy + 1);
  mixed.miaoshaZhanLi = 0;
  // Of the four drops, 401 is hidden by its sub-type and 999 has no item row. 101 stays, and so
  // does the last one, which is no common item and has itemId 0. The panel therefore shows {101,
  // 0}.
  mixed.drops = {DropVo(ResourceType::DROP_COMMONITEM, kItemSub4, 1), DropVo(ResourceType::DROP_COMMONITEM, kItemSub1, 2),
                 DropVo(ResourceType::DROP_COMMONITEM, 999, 3), DropVo(1, 0, 500)};
  for (const StaticTanSuoEnemyVo& r : {row, mixed}) {
    SCOPED_TRACE(r.id);
    rewardPanels.clear();
    TanSuo3DEnemyCell* cell = Make(r);
    ASSERT_NE(cell, nullptr);
    Engine::Ref<TanSuo3DEnemyCell> held(cell);
    cell->ShowClickEvent();
    // The kill has to be reported first, because blMiaoSha is what lets Remove go ahead without a
    // win panel.
    ASSERT_TRUE(RunUntil([&] { return cell->blMiaoSha; }));
    cell->Remove();
    ASSERT_TRUE(RunUntil([&] { return !rewardPanels.empty(); }));
    EXPECT_FALSE(held) << "disappear 2 after an instant kill: at once";
    EXPECT_TRUE(combined);
    std::vector<int32_t> shown;
    for (const DropVo& drop : rewardPanels.front()) shown.push_back(drop.itemId);
    EXPECT_EQ(shown, r.id == kEnemy ? std::vector<int32_t>{} : (std::vector<int32_t>{kItemSub1, 0}));
    // The panel is taken down so that the second round opens a new one.
    ui->DestroyInt(PANEL_ID::GetRewardPanel);
    RunFrames(2);
  }
}

TEST_F(EnemyCellTest, DisappearDecidesWhatRemovalDoes) {
  Open();
  struct Case {
    int32_t disappear;
    bool gone;
  };
  // 1 removes the enemy when the win panel closes; 0 and 3 leave its model standing. The value 2
  // is covered by the tests above.
  for (Case c : {Case{0, false}, Case{1, true}, Case{3, false}}) {
    SCOPED_TRACE(c.disappear);
    StaticTanSuoEnemyVo row = Enemy(kEnemy + c.disappear);
    row.disappear = c.disappear;
    TanSuo3DEnemyCell* cell = Shown(row);
    ASSERT_NE(cell, nullptr);
    // Follows the model itself, as that is what the player sees staying or going.
    Engine::Ref<GameObject> body = cell->charactorObj;
    cell->Remove();
    Closed(WinPanel());
    RunFrames(2);
    EXPECT_EQ(!body, c.gone);
    if (!c.gone) {
      EXPECT_TRUE(body->activeInHierarchy()) << "the model stays on the map";
    }
  }
}

// ---- Marker and task link.

struct MarkerCase {
  const char* name;
  const char* extra;
  bool linked;
  std::vector<EnemyCellTest::Marker> markers;
};

TEST_F(EnemyCellTest, TheMarkerComesFromExtraAndTheKillTask) {
  Open();
  // The first condition has the right id but the wrong type, so the search has to go on to the
  // second.
  KillTask({1, 2});  // a condition of another type on the same id comes first
  const std::vector<MarkerCase> cases = {
      {"a normal enemy", "12#x#1|2#1", false, {{8, 0, 12, 900}}},
      {"an elite", "4#x#1|2#2", false, {{8, 1, 4, 900}}},
      {"a lord", "5#x#1|2#3", false, {{8, 2, 5, 900}}},
      {"a normal enemy of a kill task", "12#x#1|2#1", true, {{8, 3, 12, 900}}},
      {"an elite of a kill task", "4#x#1|2#2", true, {{8, 4, 4, 900}}},
      {"a lord of a kill task", "5#x#1|2#3", true, {{8, 5, 5, 900}}},
      {"three parts", "5#x#1|2", false, {}},
      {"an unknown kind", "5#x#1|2#4", false, {}},
      {"a rank that is no number", "abc#x#1|2#2", false, {{8, 1, 0, 900}}},
  };
  int32_t id = kEnemy;
  for (const MarkerCase& c : cases) {
    SCOPED_TRACE(c.name);
    ++id;
    // The table row of the task stays for the whole test; whether an enemy is linked depends on
    // the active record alone.
    model->tasks.clear();
    if (c.linked) Activate();
    markers.clear();
    log->Clear();
    StaticTanSuoEnemyVo row = Enemy(id);
    row.extra = c.extra;
    row.miaoshaZhanLi = 900;
    TanSuo3DEnemyCell* cell = Make(row);
    ASSERT_NE(cell, nullptr);
    // The second number is the kind less one, plus 3 for a kill task: an elite is 1, and 4 when
    // linked. An extra with three parts or an unknown kind sets no marker, while an unreadable
    // rank still sets one with level 0.
    EXPECT_EQ(markers, c.markers);
    EXPECT_EQ(cell->staticTanSuoTaskVo != nullptr, c.linked);
    if (c.linked) {
      EXPECT_EQ(cell->tanSuoTaskVo, model->tasks.front());
    }
    // Made a string first, because comparing two const char pointers would compare addresses.
    if (std::string(c.name) == "a rank that is no number") {
      EXPECT_TRUE(log->Contains("enemy " + std::to_string(id) +
                                " has the rank \"abc\" in its extra, which is not a number; rank 0"));
    }
  }
}

TEST_F(EnemyCellTest, ATaskAnswerRelinksAndAnAnswerWithoutTheTaskKeepsTheLink) {
  Open();
  KillTask();
  TanSuo3DEnemyCell* cell = Make(Enemy());
  ASSERT_NE(cell, nullptr);
  // The enemy is made before the task becomes active, so a link found later can only come from the
  // answer.
  EXPECT_EQ(cell->staticTanSuoTaskVo, nullptr);
  const std::shared_ptr<TanSuoTaskVo> record = Activate();
  markers.clear();
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_MAINTASK, Payload());
  ASSERT_NE(cell->staticTanSuoTaskVo, nullptr);
  EXPECT_EQ(cell->staticTanSuoTaskVo->id, kTask);
  // Subtype 3 is a normal enemy of a kill task. The -1 is the default threshold of Enemy(), passed
  // on unchanged.
  EXPECT_EQ(markers, (std::vector<Marker>{{8, 3, 12, -1}}));
  model->tasks.clear();
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_MAINTASK, Payload());
  EXPECT_EQ(cell->tanSuoTaskVo, record) << "an answer without the task leaves the link";
}

// ---- Extents and colliders.

TEST_F(EnemyCellTest, ModelEdgeReplacesTheExtentsUnlessItIsZero) {
  Open();
  TanSuo3DEnemyCell* plain = Make(Enemy());
  StaticTanSuoEnemyVo edged = Enemy(kEnemy + 1);
  // In the order left, right, up, down.
  edged.modelEdge = {-30, 40, 50, -60};
  TanSuo3DEnemyCell* cell = Make(edged);
  ASSERT_TRUE(plain && cell);
  // All four numbers of this enemy's modelEdge are 0, so it keeps the 100 units to each side.
  EXPECT_EQ(std::vector<float>({plain->leftX, plain->rightX, plain->upY, plain->downY}),
            std::vector<float>({-100, 100, 100, -100}));
  EXPECT_EQ(std::vector<float>({cell->leftX, cell->rightX, cell->upY, cell->downY}),
            std::vector<float>({-30, 40, 50, -60}));
}

TEST_F(EnemyCellTest, AOneShotTimelineTakesTheTapsOffTheModelWhileItPlays) {
  Open();
  TanSuo3DEnemyCell* cell = Shown(Enemy());
  ASSERT_NE(cell, nullptr);
  // Taken before any timeline plays, so the same collider is followed through both rounds.
  Engine::Collider* collider = cell->colliders.front().Get();
  cell->StartPlayAnim(true);
  EXPECT_TRUE(collider->enabled) << "a looping timeline leaves them";
  cell->StopPlayAnim(true);
  // False stands for a timeline that plays once. For as long as it runs, the model's colliders are
  // off and playingEvent is set; the matching stop undoes both.
  cell->StartPlayAnim(false);
  EXPECT_FALSE(collider->enabled);
  EXPECT_TRUE(cell->playingEvent);
  cell->StopPlayAnim(false);
  EXPECT_TRUE(collider->enabled);
  EXPECT_FALSE(cell->playingEvent);
}

}  // namespace
}  // namespace Veyrun::Testing
