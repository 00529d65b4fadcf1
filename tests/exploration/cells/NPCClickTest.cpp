// A tap on an NPC over the exploration world: NPCs made from the scene's NPC template on a loaded
// map and given fixture rows (their map id is another map's, so the scene's own creation leaves
// them alone). What a tap does is read as one ordered trace: the model's task requests and the
// lines handed to the bubble operations through their hot-fix slots, the self-talk and bubble
// events off the bus, and the `Create` arguments of the panels the tap opens (recording screens
// registered with the panel manager). The event timeline's controller is the stand-in, its slots
// filled to record and end at once; requests reach the logic-server stand-in for real.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/NetWebSocket.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"
#include "exploration/TanSuoWorldFixture.h"
#include "exploration/TestListeners.h"
#include "exploration/ui/cards/TanSuoChuanSongWeiJieTipPanel.h"
#include "exploration/ui/dialog/TanSuoDialogPanel.h"
#include "exploration/ui/fight/TanSuoEnemyEventPanel.h"
#include "exploration/ui/dialog/TanSuoFullStoryPanel.h"
#include "exploration/ui/dialog/TanSuoNPCEventPanel.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/events/NPCEvent3DAnim.h"
#include "framework/assets/PackageDownloader.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/PrefabSpecs.h"
#include "framework/ui/PanelId.h"
#include "framework/widgets/TalkBubble.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "models/exploration/WuJinModel.h"
#include "models/hero/HeroModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Journal.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/JsonInstances.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "ui/common/widgets/TalkBubbleComponent.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;
using Trace = std::vector<std::string>;

constexpr int32_t kElsewhere = 99;  // the NPC rows' map: the scene creates none of them
constexpr int32_t kNpc = 10;
constexpr int32_t kTask = 100;
constexpr int32_t kSecondTask = 101;
constexpr int32_t kInfoTask = 105;
constexpr int32_t kEvent = 40;
constexpr int32_t kManHuang = 11000013;
// The prefab path is "PlayableAssets/TanSuo2/" followed by an event row's animPath, so the row
// with "npc/talk" in SetUp leads to this prefab. Changing one without the other makes the event
// fail to load.
constexpr const char* kTimeline = "PlayableAssets/TanSuo2/npc/talk";

// Puts "#" between entries only, so an empty entry still shows: the voices "v1" and "" read back
// as "v1#", the same text the row held before it was split. An empty list gives an empty string.
std::string Joined(const std::vector<std::string>& list) {
  std::string out;
  for (size_t i = 0; i < list.size(); ++i) out += (i ? "#" : "") + list[i];
  return out;
}

// Takes any pointer to something with an id. Null becomes "none", which lets a trace tell a story
// opened with a task record from one opened without: "25 10 100 100" against "25 10 none none".
std::string Id(const auto& ptr) { return ptr ? std::to_string(ptr->id) : "none"; }

struct Request {
  int32_t operate = 0;
  int32_t id = 0;
  friend bool operator==(const Request&, const Request&) = default;
};
// Lets gtest print the operation and id of each request when two lists differ, instead of raw
// bytes.
std::ostream& operator<<(std::ostream& os, const Request& r) { return os << "{op " << r.operate << ", id " << r.id << "}"; }

// The exploration requests among sent texts, in order.
std::vector<Request> WorldRequests(const std::vector<std::string>& texts) {
  // Parsing runs with exceptions off: text that is not JSON comes back as a discarded value, fails
  // is_object() and is passed over. A missing operate or id reads as -1, so it shows up in a
  // comparison rather than being dropped.
  std::vector<Request> out;
  for (const std::string& text : texts) {
    Json j = Json::parse(text, nullptr, false);
    if (j.is_object() && j.value("pktId", -1) == Opcodes::REQUEST_WORLD)
      out.push_back({j.value("operate", -1), j.value("id", -1)});
  }
  return out;
}

// Shared ground for the tap tests. A test calls Open, fills the task pool, calls Activate for
// tasks the player already holds, then Make, then Tap. The order matters because a cell is bound
// to its task row by the time Make returns, so rows and records must be there before it. The slots
// and listeners append to the one `trace`, which Tap clears first and returns at the end.
class NPCClickTest : public TanSuoWorldTest {
 public:
  void SetUp() override {
    TanSuoWorldTest::SetUp();
    npcs = std::make_shared<StaticTanSuoNPCPool>();
    // Cells hold their rows inside the pools: they never grow past this in a test.
    npcs->datapool.reserve(16);
    tasks = std::make_shared<StaticTanSuoTaskPool>();
    tasks->datapool.reserve(16);
    // No room is reserved here, so a test that adds event rows does so before it makes its cells.
    events = std::make_shared<StaticTanSuoMapEventPool>();
    StaticTanSuoMapEventVo event;
    event.id = kEvent;
    event.animPath = "npc/talk";
    // The first name is the one the event test later expects as the NPC row's trackName.
    event.trackNames = {"NpcTrack", "Main"};
    events->datapool = {event};
    tables->staticTanSuoNPCPool = npcs;
    tables->staticTanSuoTaskPool = tasks;
    tables->staticTanSuoMapEventPool = events;
    tables->staticTanSuoArtResourcePool = std::make_shared<StaticTanSuoArtResourcePool>();
    using namespace Prefab;
    AddPrefab("Effects/3DEft/TanSuoScene/Fx_miaosha", Node("Fx_miaosha"));
    AddPrefab(kTimeline, Node("talk").Add(Script<NPCEvent3DAnim>()));
    // Loads like the timeline above but carries no NPCEvent3DAnim, for the case where the prefab
    // is found and still cannot be played.
    AddPrefab("PlayableAssets/TanSuo2/npc/bare", Node("bare"));
    Screen<TanSuoNPCEventPanel>(PANEL_ID::TanSuoNPCEventPanel, "TanSuoNPCEventPanel");
    Screen<TanSuoDialogPanel>(PANEL_ID::TanSuoDialogPanel, "TanSuoDialogPanel");
    Screen<TanSuoEnemyEventPanel>(PANEL_ID::TanSuoEnemyEventPanel, "TanSuoEnemyEventPanel");
    Screen<TanSuoFullStoryPanel>(PANEL_ID::TanSuoFullStoryPanel, "TanSuoFullStoryPanel");
    // A plain BasePanel has no Create of its own to record, so Tap asks the panel manager about
    // this screen instead.
    Screen<BasePanel>(PANEL_ID::TanSuoMapListPanel, "TanSuoMapListPanel");
    Screen<TanSuoChuanSongWeiJieTipPanel>(PANEL_ID::TanSuoChuanSongWeiJieTipPanel, "TanSuoChuanSongWeiJieTipPanel");
    // Every test starts with these slots filled. A test that needs the real method empties its
    // slot again with Fill(nullptr).
    RecordTrace();
  }

  void TearDown() override {
    // The listeners hold lambdas that write to this fixture's trace, so they go before the base
    // class takes the world down and can raise events of its own.
    listeners.Clear();
    EventCenter::instance().Clear();
    TanSuoWorldTest::TearDown();
  }

  template <class P>
  void Screen(int32_t id, const char* name) {
    AddScreen(id, ScreenBuilder<P>({.name = name, .intPanelId = id, .useDestroyTween = false}));
  }

  // Everything a tap can do, in one trace.
  void RecordTrace() {
    // A filled slot runs in place of the method, so no request leaves here; the trace keeps the
    // task id and ignores the other arguments.
    HotFix::MethodSlot<&TanSuoModel::FinishTask>{}.Fill(
        [this](TanSuoModel*, int32_t id, int32_t, const std::vector<int32_t>*, const std::vector<int32_t>*, int32_t) {
          trace.push_back("finish " + std::to_string(id));
        });
    HotFix::MethodSlot<&TanSuoModel::StartNPCTask>{}.Fill(
        [this](TanSuoModel*, const StaticTanSuoNPCVo& npc) { trace.push_back("start " + std::to_string(npc.id)); });
    // Reads the cell's own lists at the moment of the call. The trace therefore shows both that
    // the bubble was asked for and that the right lines were already pending by then.
    HotFix::MethodSlot<&TanSuo3DNPCCell::PlayTaskBubble>{}.Fill([this](TanSuo3DNPCCell* cell) {
      trace.push_back("task lines " + Joined(cell->defaultTalks) + " / " + Joined(cell->defaultTalkAudios));
    });
    HotFix::MethodSlot<&TanSuo3DNPCCell::PlayDefaultTalk>{}.Fill([this](TanSuo3DNPCCell* cell) {
      trace.push_back("lines " + Joined(cell->defaultTalks) + " / " + Joined(cell->defaultTalkAudios));
    });
    // The argument order in the text is NPC, record, row. The story panel below uses the same
    // order, while the fight panel's entry puts the row before the NPC.
    HotFix::MethodSlot<&TanSuoNPCEventPanel::Create>{}.Fill(
        [this](TanSuoNPCEventPanel*, std::shared_ptr<const StaticTanSuoNPCVo> npc, std::shared_ptr<TanSuoTaskVo> record,
               std::shared_ptr<const StaticTanSuoTaskVo> row) {
          trace.push_back("1019 " + Id(npc) + " " + Id(record) + " " + Id(row));
        });
    HotFix::MethodSlot<&TanSuoFullStoryPanel::Create>{}.Fill(
        [this](TanSuoFullStoryPanel*, std::shared_ptr<const StaticTanSuoNPCVo> npc, std::shared_ptr<TanSuoTaskVo> record,
               std::shared_ptr<const StaticTanSuoTaskVo> row) {
          trace.push_back("25 " + Id(npc) + " " + Id(record) + " " + Id(row));
        });
    // The suffix appears only when a callback is passed, so a plain "1020 ..." entry also proves
    // that the dialog was opened without one.
    HotFix::MethodSlot<&TanSuoDialogPanel::Create>{}.Fill(
        [this](TanSuoDialogPanel*, std::string talks, std::function<void()> cb) {
          trace.push_back("1020 " + talks + (cb ? " with callback" : ""));
        });
    using TaskCard = void (TanSuoEnemyEventPanel::*)(std::shared_ptr<const StaticTanSuoTaskVo>,
                                                     std::shared_ptr<const StaticTanSuoNPCVo>);
    // Create is overloaded on this panel, and the cast picks the overload that takes a task row
    // and an NPC. Without it the member's address would be ambiguous.
    HotFix::MethodSlot<static_cast<TaskCard>(&TanSuoEnemyEventPanel::Create)>{}.Fill(
        [this](TanSuoEnemyEventPanel*, std::shared_ptr<const StaticTanSuoTaskVo> row,
               std::shared_ptr<const StaticTanSuoNPCVo> npc) { trace.push_back("20 " + Id(row) + " " + Id(npc)); });
    HotFix::MethodSlot<&TanSuoChuanSongWeiJieTipPanel::Create>{}.Fill(
        [this](TanSuoChuanSongWeiJieTipPanel*, std::shared_ptr<const StaticTanSuoTaskVo> row,
               std::vector<StaticTanSuoTaskCondition> conditions) {
          std::string types;
          // The types are run together in list order with no separator: conditions 1, 3 and 4 read
          // "134", and the same conditions in another order read differently.
          for (const StaticTanSuoTaskCondition& c : conditions) types += std::to_string(c.type);
          trace.push_back("421 " + Id(row) + " types " + types);
        });
    // The answer comes from the `downloaded` field when the check is made, so a test may change it
    // at any time before the tap.
    HotFix::MethodSlot<&PackageDownloader::CheckManHuangGuide>{}.Fill([this](PackageDownloader*) {
      trace.push_back("download check");
      return downloaded;
    });
    // Events go into the same list as the slot calls, which is what lets a test check that "cut"
    // and "bubble start" come before the lines are played.
    listeners.Listen(GameEventTypeDefine::TanSuoSelfTalkCutDown, [this](const Payload&) { trace.push_back("cut"); });
    listeners.Listen(GameEventTypeDefine::TanSuoTaskBubbleStart,
                     [this](const Payload&) { trace.push_back("bubble start"); });
    // A payload without a number is recorded as -1, so it cannot pass for a real map id.
    listeners.Listen(GameEventTypeDefine::StartChangeMap,
                     [this](const Payload& p) { trace.push_back("change map " + std::to_string(p.AsInt(-1))); });
  }

  // The event controller's slots: record, then end at once unless `holdEvents`.
  void RecordEvents() {
    // Checks the arguments by what they add to the text: a null cell loses " on the NPC", and any
    // map other than the open scene loses " in the scene". The end callback is kept for PlayAnim,
    // or for the test itself, to call.
    HotFix::MethodSlot<&NPCEvent3DAnim::Create>{}.Fill(
        [this](NPCEvent3DAnim* anim, TanSuo3DBaseCell* cell, std::shared_ptr<const StaticTanSuoMapEventVo> eventVo,
               TanSuo3DScene* map, std::function<void()> onEnd) {
          trace.push_back("event " + Id(eventVo) + (cell ? " on the NPC" : "") + (map == scene.Get() ? " in the scene" : ""));
          eventAnim = anim;
          eventEnd = std::move(onEnd);
        });
    HotFix::MethodSlot<&NPCEvent3DAnim::PlayAnim>{}.Fill([this](NPCEvent3DAnim*) {
      trace.push_back("play");
      // When held, the callback stays in `eventEnd` and the event counts as still playing until
      // the test calls it.
      if (holdEvents || !eventEnd) return;
      // Moved to a local first, so the function being run stays alive even if ending this event
      // leads to another Create that overwrites `eventEnd`.
      std::function<void()> end = std::move(eventEnd);
      end();
    });
  }

  void Open() {
    StartWorld();
    OpenScene();
    ASSERT_TRUE(Loaded());
    ModelSet* models = ModelSet::Current();
    // Zero power keeps fights with a threshold from being killed at once. A test that wants power
    // sets it after Open, since a value set earlier is overwritten here.
    models->heroModel->totalZhanLi = 0;
  }

  static StaticTanSuoNPCVo NPC(int32_t id = kNpc) {
    // The row has no event and no tasks until a test adds them. Its default talk is a dialog, so
    // an NPC left as it is opens 1020.
    StaticTanSuoNPCVo row;
    row.id = id;
    row.mapId = kElsewhere;
    row.defaultTalk = "3|0|你好";
    row.SetPosition(48, 50);
    return row;
  }

  static StaticTanSuoTaskVo Task(int32_t id, int32_t finishType, int32_t talksType = 0, int32_t type = 2) {
    StaticTanSuoTaskVo task;
    task.id = id;
    task.npcId = kNpc;
    task.npcId2 = {kNpc};
    // In this builder -1 means "none": no info task, and for miaoshaZhanLi no instant kill. A
    // fight with -1 still opens its panel at zero power instead of being treated as beaten.
    task.stateIcon = {-1};
    task.infoTaskId = {-1};
    task.type = type;
    task.finishType = finishType;
    task.talksType = talksType;
    // "#" separates two lines, and talks2 holds their voices in the same positions. In "v1#" the
    // first line has the voice v1 and the second has none.
    task.talks = "a|0|一#b|1|二";
    task.talks2 = "v1#";
    task.miaoshaZhanLi = -1;
    return task;
  }

  static StaticTanSuoTaskCondition Condition(int32_t type, int64_t num) {
    // The id is 1 for every condition, because the tests tell conditions apart by type and number
    // only. Types 3 and 4 are the level conditions of the portal tests; type 1 is not one of them.
    StaticTanSuoTaskCondition c;
    c.type = type;
    c.id = 1;
    c.num = num;
    return c;
  }

  // An NPC made as the scene makes one: its row into the pool, a copy of the template, Create and Init.
  TanSuo3DNPCCell* Make(const StaticTanSuoNPCVo& row) {
    npcs->datapool.push_back(row);
    // Holds the element inside the pool and not the caller's `row`, so the cell works on the same
    // row that a later lookup by id finds. This is also why the pool must not move its elements
    // while cells exist.
    std::shared_ptr<const StaticTanSuoNPCVo> held = npcs->Hold(&npcs->datapool.back());
    GameObject* go = Engine::Instantiate(scene->npcTemplate.Get(), scene->cellTrans.Get(), Engine::Vector3::zero());
    auto* cell = go ? go->GetComponent<TanSuo3DNPCCell>() : nullptr;
    EXPECT_NE(cell, nullptr);
    if (!cell) return nullptr;
    // Create hands over the path finder, the map and the scene, and Init then sets the cell up
    // from its row. The task binding that the tests assert exists once both have run.
    cell->Create(scene->astar, scene->staticTanSuoMapVo, held, scene.Get());
    cell->Init(held);
    return cell;
  }

  // Taps the NPC and gives the panels time to open; the trace of what it did.
  Trace Tap(TanSuo3DNPCCell* cell, int frames = 10) {
    // Drops whatever was recorded while the world was opened or the cell was made, so the result
    // holds this tap only.
    trace.clear();
    cell->ShowClickEvent();
    // Panels run their Create some frames after they are asked for. That is why finish type 8
    // traces "finish 100" ahead of "421 100 types 134", and why too few frames would lose the
    // panel's entry altogether.
    RunFrames(frames);
    // This looks at the panel's state after the frames have run, so "26" always stands last in the
    // trace, whenever the map list really opened.
    if (ui->HadOpenPanel(PANEL_ID::TanSuoMapListPanel)) trace.push_back("26");
    return trace;
  }

  std::string TipShown() const {
    // Inactive tips are searched too, and the first one with a text wins. The result is empty when
    // no tip has one.
    for (auto* tip : ui->tipsTrans->gameObject()->GetComponentsInChildren<TestTipsPanel>(true))
      if (!tip->desc.empty()) return tip->desc;
    return "";
  }

  std::shared_ptr<StaticTanSuoNPCPool> npcs;
  std::shared_ptr<StaticTanSuoTaskPool> tasks;
  std::shared_ptr<StaticTanSuoMapEventPool> events;
  TestListeners listeners;
  Trace trace;
  bool downloaded = true;
  bool holdEvents = false;
  // Kept so that a test can look at where the event was placed after the tap, and tested before
  // use in case the object is gone.
  Engine::Ref<NPCEvent3DAnim> eventAnim;
  // Empty until an event is created, and emptied again when PlayAnim ends the event. With
  // `holdEvents` on, a test calls it by hand to end the event.
  std::function<void()> eventEnd;
};

// ---- The table of taps: finish type × talk type × default talk type.

struct TapCase {
  // The cases fill these fields with designated initializers, which C++ accepts only in
  // declaration order. Moving a field here breaks every case that names it together with one it
  // has passed.
  const char* name;
  // The bound task; none when finishType is -1.
  int32_t finishType = -1;
  // In the cases for finish types 0, 1 and 6, 0 opens a card, 1 a story and 2 plays bubble lines;
  // 3 does nothing.
  int32_t talksType = 0;
  // Decides which card talk type 0 opens: 1 leads to panel 1019, 2 to the fight panel 20.
  int32_t taskType = 2;
  // None leaves the task without a record, so a tap starts it; Open gives it a record that is not
  // finished; Finished gives one that can be handed in.
  enum Record { None, Open, Finished } record = None;
  int32_t taskId = kTask;
  // Compared with `power`, and equality is enough: 500 against 500 kills at once, 499 against 500
  // opens the fight panel. -1 turns the kill off.
  int32_t miaoshaZhanLi = -1;
  int64_t power = 0;
  bool downloaded = true;
  // The NPC row.
  int32_t defaultTalkType = 0;
  std::string defaultTalk = "3|0|你好";
  std::vector<int32_t> npcTasks = {kTask, kSecondTask};
  bool linesPending = false;
  // What the tap did.
  Trace trace;
  // Whether the NPC takes taps once the frames of the tap have run. It is false where the tap
  // leaves something running: lines still playing, or a kill still waiting for its delay.
  bool clickableAfter = true;
};

std::ostream& operator<<(std::ostream& os, const TapCase& c) { return os << c.name; }

const std::vector<TapCase>& TapCases() {
  // Built on the first call, so the suite registration below can use it whatever the order in
  // which globals are set up.
  static const std::vector<TapCase> cases = {
      // Finish types 3 and 7: finish, or start.
      {.name = "3 held and finished finishes", .finishType = 3, .record = TapCase::Finished, .trace = {"finish 100"}},
      {.name = "3 held but open does nothing", .finishType = 3, .record = TapCase::Open, .trace = {}},
      {.name = "3 not held starts the NPC's task", .finishType = 3, .trace = {"start 10"}},
      {.name = "7 not held starts and finishes every task of the NPC in order",
       .finishType = 7,
       .trace = {"start 10", "finish 100", "finish 101"}},
      {.name = "7 held and finished finishes the bound task",
       .finishType = 7,
       .record = TapCase::Finished,
       .trace = {"finish 100"}},
      {.name = "11000013 without the extra download does nothing",
       .finishType = 3,
       .record = TapCase::Finished,
       .taskId = kManHuang,
       .downloaded = false,
       .trace = {"download check"}},
      {.name = "11000013 with the download finishes",
       .finishType = 3,
       .record = TapCase::Finished,
       .taskId = kManHuang,
       .trace = {"download check", "finish 11000013"}},
      // Finish type 8: the portal tip with every condition, then the finish.
      {.name = "8 opens the portal tip and finishes",
       .finishType = 8,
       .record = TapCase::Open,
       .trace = {"download check", "finish 100", "421 100 types 134"}},
      {.name = "8 without the download does nothing",
       .finishType = 8,
       .record = TapCase::Open,
       .downloaded = false,
       .trace = {"download check"}},
      // Finish types 0, 1 and 6 by talk type.
      {.name = "bubble lines stop the others' bubbles first, then play and hold taps",
       .finishType = 1,
       .talksType = 2,
       .record = TapCase::Open,
       .trace = {"cut", "bubble start", "task lines a|0|一#b|1|二 / v1#"},
       .clickableAfter = false},
      {.name = "bubble lines while lines are pending do nothing",
       .finishType = 1,
       .talksType = 2,
       .record = TapCase::Open,
       .linesPending = true,
       .trace = {}},
      {.name = "a story opens 25 with the NPC, record and row",
       .finishType = 6,
       .talksType = 1,
       .record = TapCase::Open,
       .trace = {"cut", "25 10 100 100"}},
      {.name = "a card of an NPC task opens 1019",
       .finishType = 0,
       .talksType = 0,
       .taskType = 1,
       .record = TapCase::Open,
       .trace = {"cut", "1019 10 100 100"}},
      {.name = "a card of a fight opens 20 with the row and the NPC",
       .finishType = 0,
       .talksType = 0,
       .record = TapCase::Open,
       .trace = {"cut", "20 100 10"}},
      {.name = "a fight below the player's power is killed at once",
       .finishType = 0,
       .talksType = 0,
       .record = TapCase::Open,
       .miaoshaZhanLi = 500,
       .power = 500,
       .trace = {"cut"},
       .clickableAfter = false},
      {.name = "a fight above the player's power opens 20",
       .finishType = 0,
       .talksType = 0,
       .record = TapCase::Open,
       .miaoshaZhanLi = 500,
       .power = 499,
       .trace = {"cut", "20 100 10"}},
      {.name = "another talk type does nothing", .finishType = 0, .talksType = 3, .record = TapCase::Open, .trace = {}},
      {.name = "2 finishes by animation", .finishType = 2, .talksType = 2, .record = TapCase::Finished, .trace = {}},
      {.name = "4 finishes by distance", .finishType = 4, .talksType = 1, .record = TapCase::Finished, .trace = {}},
      {.name = "5 finishes by contact", .finishType = 5, .talksType = 0, .record = TapCase::Finished, .trace = {}},
      {.name = "9 does nothing", .finishType = 9, .talksType = 1, .record = TapCase::Finished, .trace = {}},
      // No task: the row's default talk.
      {.name = "a dialog opens 1020 without a callback", .npcTasks = {}, .trace = {"cut", "1020 3|0|你好"}},
      {.name = "a story opens 25 with the NPC only", .defaultTalkType = 1, .npcTasks = {}, .trace = {"cut", "25 10 none none"}},
      {.name = "bubble lines play with their voices",
       .defaultTalkType = 2,
       .defaultTalk = "早#晚",
       .npcTasks = {},
       .trace = {"lines 早#晚 / v#"}},
      {.name = "bubble lines while lines are pending do nothing",
       .defaultTalkType = 2,
       .npcTasks = {},
       .linesPending = true,
       .trace = {}},
      {.name = "a portal without a task opens the map list", .defaultTalkType = 3, .npcTasks = {}, .trace = {"26"}},
      {.name = "an empty default talk does nothing", .defaultTalk = "", .npcTasks = {}, .trace = {}},
      {.name = "another default talk type does nothing", .defaultTalkType = 5, .npcTasks = {}, .trace = {}},
  };
  return cases;
}

class NPCTapTableTest : public NPCClickTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(NPCTapTableTest, ATapDoesWhatItsTaskOrRowSays) {
  const TapCase& c = GetParam();
  Open();
  // Comes after Open, which resets the power to zero.
  ModelSet::Current()->heroModel->totalZhanLi = c.power;
  downloaded = c.downloaded;
  if (c.finishType >= 0) {
    StaticTanSuoTaskVo task = Task(c.taskId, c.finishType, c.talksType, c.taskType);
    task.miaoshaZhanLi = c.miaoshaZhanLi;
    // One condition of each of three types, so that finish type 8 must pass on the whole list: a
    // tip that dropped the non-level condition would read "34" and not "134".
    task.condition = {Condition(1, 3), Condition(3, 1), Condition(4, 1)};
    // The second task gives the NPC's list another entry with a row, which finish type 7 walks
    // through: "finish 100", then "finish 101".
    tasks->datapool = {task, Task(kSecondTask, 3)};
    // The record must exist before Make binds the cell to its task.
    if (c.record != TapCase::None) Activate(c.taskId, c.record == TapCase::Finished);
  }
  StaticTanSuoNPCVo row = NPC();
  row.defaultTalkType = c.defaultTalkType;
  row.defaultTalk = c.defaultTalk;
  row.defaultTalk2 = "v#";
  row.taskId = c.npcTasks;
  // With no record, the row's first task is made the task under test. The list must not be empty
  // here, which the default of two tasks ensures.
  if (c.finishType >= 0 && c.record == TapCase::None) row.taskId.front() = c.taskId;
  TanSuo3DNPCCell* cell = Make(row);
  ASSERT_NE(cell, nullptr);
  // Checks the binding before the tap. Otherwise a cell that missed its task could pass the cases
  // that expect an empty trace.
  ASSERT_EQ(cell->staticTanSuoTaskVo != nullptr, c.finishType >= 0);
  // Set after Make, so that nothing done while the cell is set up can replace the pending line.
  if (c.linesPending) cell->defaultTalks = {"还在说"};
  EXPECT_EQ(Tap(cell), c.trace);
  EXPECT_EQ(cell->clickable, c.clickableAfter);
}

// Test names may hold only letters, digits and underscores, so every other character becomes "_".
// The index in front keeps names unique: two cases share the text about pending bubble lines. The
// first case becomes "0_3_held_and_finished_finishes".
INSTANTIATE_TEST_SUITE_P(Taps, NPCTapTableTest, ::testing::ValuesIn(TapCases()), [](const auto& info) {
  std::string name;
  // The cast is needed because isalnum is undefined for negative values, which a plain char can
  // have.
  for (char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return std::to_string(info.index) + "_" + name;
});

// ---- Rules beside the table.

TEST_F(NPCClickTest, AnNPCOfTheSecondListTapsItsInfoTaskWithoutARecord) {
  Open();
  StaticTanSuoTaskVo main = Task(kTask, 3);
  // npcId2 and infoTaskId are matched by position: NPC 10 has no info task (-1), and NPC 20,
  // second in the list, gets task 105.
  main.npcId2 = {kNpc, 20};
  main.infoTaskId = {-1, kInfoTask};
  StaticTanSuoTaskVo info = Task(kInfoTask, 6, 1);
  info.npcId = 20;
  tasks->datapool = {main, info};
  // Only the main task gets a record. The info task has none, which is why the expected story
  // carries "none" in the record's place.
  Activate(kTask, true);
  TanSuo3DNPCCell* cell = Make(NPC(20));
  ASSERT_NE(cell, nullptr);
  // The bound task is finished and of finish type 3, yet the info row's story shows, without the record.
  EXPECT_EQ(Tap(cell), (Trace{"cut", "25 20 none 105"}));
}

TEST_F(NPCClickTest, TaskLinesSurviveTheStopOfTheNPCsOwnShownBubble) {
  Open();
  // The bubble stop as every NPC makes it: a shown bubble drops the pending lines.
  HotFix::MethodSlot<&TanSuo3DNPCCell::OnTanSuoTaskBubbleStart>{}.Fill([](TanSuo3DNPCCell* cell, const Payload&) {
    // Only a cell with a shown bubble loses its lines, as here. If the tap loaded the task's lines
    // before sending the stop, this would clear them and the trace would end in an empty "task
    // lines  / ".
    if (!cell->talkBubble) return;
    cell->defaultTalks.clear();
    cell->defaultTalkAudios.clear();
    cell->talkBubble.Reset();
  });
  tasks->datapool = {Task(kTask, 1, 2)};
  Activate(kTask);
  TanSuo3DNPCCell* cell = Make(NPC());
  ASSERT_NE(cell, nullptr);
  // Its last opening line is still shown: nothing pending, a bubble up.
  cell->talkBubble = GameObject::Create("bubble", cell->transform())->AddComponent<TalkBubble>();
  // The full lines after "bubble start" show that they were loaded once the stop had passed.
  EXPECT_EQ(Tap(cell), (Trace{"cut", "bubble start", "task lines a|0|一#b|1|二 / v1#"}));
  EXPECT_FALSE(cell->talkBubble) << "the shown bubble was stopped";
}

TEST_F(NPCClickTest, TappedTaskLinesStopOtherBubblesPlayToTheEndThenFinishAndTakeTapsAgain) {
  Open();
  // The bubble operations as they are; every bubble request answered, every line recorded.
  HotFix::MethodSlot<&TanSuo3DNPCCell::PlayTaskBubble>{}.Fill(nullptr);
  HotFix::MethodSlot<&TanSuo3DNPCCell::PlayDefaultTalk>{}.Fill(nullptr);
  // Answers each request for a bubble at once with a new one, so the real bubble methods can go on
  // to Play without any bubble screen.
  listeners.Listen(GameEventTypeDefine::AddTalkBubble, [](const Payload& p) {
    const auto* args = p.As<AddTalkBubbleArgs>();
    if (args && args->onGetTalkBubble)
      args->onGetTalkBubble(GameObject::Create("bubble")->AddComponent<TalkBubble>());
  });
  std::vector<Engine::Ref<TalkBubble>> shown;
  HotFix::MethodSlot<&TalkBubble::Play>{}.Fill([&](TalkBubble* bubble, const std::string& text, bool,
                                                   std::function<void()> onClosed, const std::string& voice) {
    // The closing callback is what carries the talk on to its next line. It is stored on the
    // bubble so that AutoStop in endLine can reach it.
    bubble->callback = std::move(onClosed);
    shown.emplace_back(bubble);
    // The voice is added only when there is one, so with "v1#" the two lines read "say 甲 @v1" and
    // "say 乙".
    trace.push_back("say " + text + (voice.empty() ? "" : " @" + voice));
  });
  // Ends the line shown last and gives the talk two frames to bring up the next line or to finish.
  const auto endLine = [&] {
    ASSERT_FALSE(shown.empty());
    ASSERT_TRUE(shown.back());
    shown.back()->AutoStop({});
    RunFrames(2);
  };
  StaticTanSuoTaskVo task = Task(kTask, 1, 2);
  task.talks = "甲#乙";
  tasks->datapool = {task};
  Activate(kTask);
  TanSuo3DNPCCell* giver = Make(NPC());
  TanSuo3DNPCCell* other = Make(NPC(kNpc + 1));
  ASSERT_NE(giver, nullptr);
  ASSERT_NE(other, nullptr);
  // Two lines are needed: the first goes into a bubble and the second stays pending, which is the
  // one the giver's tap must drop.
  other->defaultTalks = {"闲话", "再说"};
  other->PlayDefaultTalk();
  RunFrames(2);
  ASSERT_EQ(trace, Trace{"say 闲话"});

  // Two frames are enough for the first line, and no later line can follow by itself, since a line
  // ends only through endLine.
  EXPECT_EQ(Tap(giver, 2), (Trace{"cut", "bubble start", "say 甲 @v1"}));
  EXPECT_TRUE(other->defaultTalks.empty()) << "the other NPC's pending line is dropped";
  EXPECT_FALSE(giver->clickable);
  EXPECT_EQ(Tap(giver, 2), Trace{}) << "a tap while the lines play";
  trace.clear();
  endLine();
  EXPECT_EQ(trace, Trace{"say 乙"});
  EXPECT_FALSE(giver->clickable);
  trace.clear();
  endLine();
  // The task is finished only when the last line has closed, and the NPC takes taps again from the
  // same moment.
  EXPECT_EQ(trace, Trace{"finish 100"});
  EXPECT_TRUE(giver->clickable);
}

TEST_F(NPCClickTest, ATapWhileNotClickableDoesNothing) {
  Open();
  // An open fight that would give {"cut", "20 100 10"} if the tap were taken, so the empty trace
  // can only come from the flag.
  tasks->datapool = {Task(kTask, 0, 0)};
  Activate(kTask);
  TanSuo3DNPCCell* cell = Make(NPC());
  ASSERT_NE(cell, nullptr);
  cell->clickable = false;
  EXPECT_EQ(Tap(cell), Trace{});
}

TEST_F(NPCClickTest, AnInstantKillFinishesAfterItsDelayWithItsTipAndHoldsTaps) {
  Open();
  StaticTanSuoTaskVo task = Task(kTask, 0, 0);
  task.miaoshaZhanLi = 100;
  tasks->datapool = {task};
  Activate(kTask);
  ModelSet::Current()->heroModel->totalZhanLi = 100;
  TanSuo3DNPCCell* cell = Make(NPC());
  ASSERT_NE(cell, nullptr);
  cell->transform()->SetLocalPosition({200, 0, 300});
  // ShowClickEvent is called directly because Tap would clear the trace and run ten frames, and
  // this test counts its frames itself.
  trace.clear();
  cell->ShowClickEvent();
  EXPECT_FALSE(cell->clickable);
  // 0.5 s of 1/60 s frames: not yet; a second tap meanwhile does nothing.
  RunFrames(15);
  cell->ShowClickEvent();
  RunFrames(15);
  // After 30 frames only the first tap's "cut" is there. A second "cut" would mean the tap in the
  // middle was taken.
  EXPECT_EQ(trace, Trace{"cut"});
  EXPECT_FALSE(cell->blMiaoSha);
  GameObject* effect = nullptr;
  // The effect is looked for among the NPC's siblings, and the local positions below can be
  // compared because both objects share this parent.
  Engine::Transform* beside = cell->transform()->parent();
  for (int i = 0; i < beside->childCount(); ++i)
    if (beside->GetChild(i)->gameObject()->name() == "Fx_miaosha") effect = beside->GetChild(i)->gameObject();
  ASSERT_NE(effect, nullptr) << "the effect stands beside the NPC";
  EXPECT_NEAR(effect->transform()->localPosition().x, 200, 1e-3f);
  EXPECT_NEAR(effect->transform()->localPosition().z, 300, 1e-3f);

  // 40 frames in all, about 0.67 s.
  RunFrames(10);  // past 0.6 s
  EXPECT_EQ(trace, (Trace{"cut", "finish 100"}));
  EXPECT_TRUE(cell->blMiaoSha);
  EXPECT_EQ(TipShown(), "已斩杀战力低于你的敌人");
  EXPECT_FALSE(cell->clickable) << "the NPC waits for its removal";
}

// ---- The NPC's own event.

struct EventCase {
  const char* name;
  int32_t finishType;  // -1: no task, the default dialog
  int32_t talksType;
  // The entries expected after the event's own two, "event 40 ..." and "play".
  Trace after;
  bool clickableAfter;
};

TEST_F(NPCClickTest, TheEventPlaysFirstAndTheNPCTakesTapsAgainUnlessItsActionHoldsThem) {
  Open();
  RecordEvents();
  const std::vector<EventCase> cases = {
      {"ending in a dialog", -1, 0, {"cut", "1020 3|0|你好"}, true},
      {"ending in a story", 6, 1, {"cut", "25 12 100 100"}, true},
      {"ending in task lines", 1, 2, {"cut", "bubble start", "task lines a|0|一#b|1|二 / v1#"}, false},
  };
  int32_t npcId = kNpc;
  for (const EventCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh id for each case, since earlier NPCs stay on the map and in the pool. The ids run
    // 11, 12, 13, so the story case expects "25 12 100 100".
    ++npcId;
    // Removes the record of the case before, so that each case begins without a held task.
    model->tasks.clear();
    if (c.finishType >= 0) {
      StaticTanSuoTaskVo task = Task(kTask, c.finishType, c.talksType);
      task.npcId = npcId;
      task.npcId2 = {npcId};
      tasks->datapool = {task};
      Activate(kTask);
    } else {
      tasks->datapool.clear();
    }
    StaticTanSuoNPCVo row = NPC(npcId);
    row.eventId = kEvent;
    TanSuo3DNPCCell* cell = Make(row);
    ASSERT_NE(cell, nullptr);
    // Moves the NPC away from where Make put it, so the position check below fails if the event is
    // simply left at the origin.
    cell->transform()->SetLocalPosition({64, 0, 40});
    Trace expected = {"event 40 on the NPC in the scene", "play"};
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(Tap(cell), expected);
    EXPECT_EQ(cell->clickable, c.clickableAfter);
    EXPECT_TRUE(scene->clickable) << "the scene takes taps again";
    // Read from the pool by id, which shows that the event's first track name reached the NPC's
    // own row.
    EXPECT_EQ(npcs->GetStaticDataVo(npcId)->trackName, "NpcTrack");
    ASSERT_TRUE(eventAnim);
    const Engine::Vector3 at = eventAnim->transform()->position();
    const Engine::Vector3 npcAt = cell->transform()->position();
    EXPECT_NEAR(at.x, npcAt.x, 1e-3f);
    EXPECT_NEAR(at.z, npcAt.z, 1e-3f);
    EXPECT_EQ(eventAnim->transform()->parent(), scene->animTrans.Get());
  }
}

TEST_F(NPCClickTest, WhileTheEventPlaysTapsAndTheSceneWait) {
  Open();
  RecordEvents();
  // Set before the tap, because PlayAnim looks at it as soon as the event starts.
  holdEvents = true;
  StaticTanSuoNPCVo row = NPC();
  row.eventId = kEvent;
  TanSuo3DNPCCell* cell = Make(row);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(Tap(cell), (Trace{"event 40 on the NPC in the scene", "play"}));
  EXPECT_FALSE(cell->clickable);
  EXPECT_FALSE(scene->clickable);
  EXPECT_EQ(Tap(cell), Trace{}) << "a tap while the event plays";
  ASSERT_TRUE(eventEnd);
  trace.clear();
  eventEnd();
  // The action after the event starts inside the callback itself, while the dialog's entry needs
  // the frames that follow.
  EXPECT_EQ(trace, Trace{"cut"});
  RunFrames(10);
  EXPECT_EQ(trace, (Trace{"cut", "1020 3|0|你好"}));
  EXPECT_TRUE(cell->clickable);
  EXPECT_TRUE(scene->clickable);
}

TEST_F(NPCClickTest, AnEventThatCannotPlayIsLoggedAndItsActionRunsAtOnce) {
  Open();
  RecordEvents();
  StaticTanSuoMapEventVo bare;
  bare.id = kEvent + 1;
  bare.animPath = "npc/bare";
  events->datapool.push_back(bare);
  StaticTanSuoMapEventVo missing;
  missing.id = kEvent + 3;
  missing.animPath = "npc/missing";
  events->datapool.push_back(missing);
  // Three ways to fail: event 41 loads a prefab without a controller, event 42 has no row at all,
  // and event 43 names a prefab that does not exist.
  const std::vector<std::pair<int32_t, const char*>> cases = {
      {kEvent + 1, "has no event controller"},
      {kEvent + 2, "map event 42 of NPC 14 has no row"},
      {kEvent + 3, "PlayableAssets/TanSuo2/npc/missing could not be loaded"}};
  // The start value matters: the ids become 13, 14 and 15, and the second expected log line names
  // NPC 14.
  int32_t npcId = kNpc + 2;
  for (const auto& [eventId, logged] : cases) {
    SCOPED_TRACE(logged);
    StaticTanSuoNPCVo row = NPC(++npcId);
    row.eventId = eventId;
    TanSuo3DNPCCell* cell = Make(row);
    ASSERT_NE(cell, nullptr);
    // No "event" or "play" entry may appear, although the slots are recording.
    EXPECT_EQ(Tap(cell), (Trace{"cut", "1020 3|0|你好"}));
    EXPECT_TRUE(cell->clickable);
    EXPECT_TRUE(scene->clickable);
    EXPECT_TRUE(log->Contains(logged));
    // Closes the dialog so that the next case opens it anew and records a Create of its own.
    ui->Destroy(PANEL_ID::TanSuoDialogPanel);
    RunFrames(3);
  }
}

// ---- The portal.

struct PortalCase {
  const char* name;
  std::vector<StaticTanSuoTaskCondition> conditions;
  int32_t roleLevel;
  int32_t towerLevel;  // the tower's current floor; cleared floors are one less
  bool confirm;
  // Holds both level conditions in the row's order, including one that is met, and leaves out the
  // item condition. Role level 9 against 10 gives "34" although the tower condition holds.
  std::string tip;  // the condition types the tip shows
};

TEST_F(NPCClickTest, ThePortalAsksOnlyWhenEveryLevelConditionHolds) {
  Open();
  using C = StaticTanSuoTaskCondition;
  const auto level = [](int64_t n) { return NPCClickTest::Condition(3, n); };
  const auto tower = [](int64_t n) { return NPCClickTest::Condition(4, n); };
  const C item = Condition(1, 5);
  // The tower compares cleared floors: at floor 6 five are cleared and a condition of 5 holds, at
  // floor 5 only four are and it fails.
  const std::vector<PortalCase> cases = {
      {"no level conditions: asked at once", {item}, 1, 0, true, ""},
      {"both hold exactly", {item, level(10), tower(5)}, 10, 6, true, ""},
      {"the role is one level short", {level(10), item, tower(5)}, 9, 6, false, "34"},
      {"the tower is one floor short", {tower(5), level(10)}, 10, 5, false, "43"},
  };
  ModelSet* models = ModelSet::Current();
  int32_t npcId = kNpc;
  for (const PortalCase& c : cases) {
    SCOPED_TRACE(c.name);
    ++npcId;
    models->roleVo->level = c.roleLevel;
    models->wujinModel->nowLevel = c.towerLevel;
    StaticTanSuoTaskVo task = Task(kTask + npcId, 3);
    task.npcId = npcId;
    task.npcId2 = {npcId};
    task.condition = c.conditions;
    // Added to the pool rather than replacing it, since the cells of earlier cases are still bound
    // to their rows. The id, 100 plus the NPC's, keeps the rows apart.
    tasks->datapool.push_back(task);
    StaticTanSuoNPCVo row = NPC(npcId);
    row.defaultTalkType = 3;
    row.defaultTalk = std::to_string(kOtherMap);
    row.eventId = kEvent;
    row.taskId = {task.id};
    TanSuo3DNPCCell* cell = Make(row);
    ASSERT_NE(cell, nullptr);
    const Trace tapped = Tap(cell);
    if (c.confirm) {
      EXPECT_EQ(tapped, Trace{}) << "a portal plays no event before it asks";
      ASSERT_TRUE(ui->HasConfirmPanel());
      auto* dialog = dynamic_cast<TestConfirmPanel*>(ui->nowConfirmPanel.Get());
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->request.desc, "您已足够强大，是否开启传送门？");
      EXPECT_EQ(dialog->request.strTitle, "开启传送门");
      EXPECT_EQ(dialog->request.strOK, "开启");
      EXPECT_EQ(dialog->request.strCancel, "取消");
      EXPECT_TRUE(dialog->request.exceptGuide);
      // Cancels the question so that the later cases can check that no confirm panel is up.
      ui->PressConfirmCancel();
      RunFrames(3);
    } else {
      EXPECT_FALSE(ui->HasConfirmPanel());
      EXPECT_EQ(tapped, Trace{"421 " + std::to_string(task.id) + " types " + c.tip});
    }
  }
}

TEST_F(NPCClickTest, OpeningThePortalPlaysItsEventThenChangesTheMap) {
  Open();
  RecordEvents();
  Engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  bool changeWithMap = false;
  HotFix::MethodSlot<&AudioManager::SetChangeWithMap>{}.Fill([&](AudioManager*, bool bl) { changeWithMap = bl; });
  // Sending is replaced as well, so nothing goes out. Packets of other kinds are ignored, and an
  // exploration packet is recorded as its operation and id.
  HotFix::MethodSlot<&GameMain::Send>{}.Fill([&](GameMain*, BasePacket& pkt) {
    if (auto* world = dynamic_cast<TanSuoPacket*>(&pkt)) trace.push_back("op " + std::to_string(world->operate) + " " + std::to_string(world->id));
  });
  tasks->datapool = {Task(kTask, 7)};
  StaticTanSuoNPCVo row = NPC();
  row.defaultTalkType = 3;
  row.defaultTalk = std::to_string(kOtherMap);
  row.eventId = kEvent;
  row.taskId = {kTask};
  TanSuo3DNPCCell* cell = Make(row);
  ASSERT_NE(cell, nullptr);
  auto* lock = Engine::GameObject::Create("lock", cell->transform());
  // A lock that is still visible at this point, so the check after OK shows that it is hidden as
  // the portal opens, before the event has ended.
  cell->objChuanSongLock = lock;
  holdEvents = true;
  // The tap only asks. Finishing the task, the event and the map change all wait for the answer.
  EXPECT_EQ(Tap(cell), Trace{});
  ASSERT_TRUE(ui->HasConfirmPanel());
  ui->PressConfirmOK();
  RunFrames(5);
  EXPECT_EQ(trace, (Trace{"event 40 on the NPC in the scene", "play"}));
  EXPECT_FALSE(lock->activeSelf());
  EXPECT_FALSE(scene->clickable);
  trace.clear();
  eventEnd();
  // All three happen within the end callback, with no frame in between: the task is finished, the
  // change is announced, then the request for map 8 goes out. The task is finished without a
  // "start" first.
  EXPECT_EQ(trace, (Trace{"finish 100", "change map 8", "op 7 8"}));
  EXPECT_TRUE(model->chuansong);
  EXPECT_TRUE(model->showChuanSongEft);
  EXPECT_TRUE(changeWithMap);
  EXPECT_TRUE(scene->clickable);
}

TEST_F(NPCClickTest, APortalNamingNoMapAsksNothingAndIsLogged) {
  Open();
  int32_t npcId = kNpc;
  for (const char* target : {"北方", "999", ""}) {
    SCOPED_TRACE(target);
    ++npcId;
    StaticTanSuoTaskVo task = Task(kTask + npcId, 3);
    task.npcId = npcId;
    task.npcId2 = {npcId};
    tasks->datapool.push_back(task);
    StaticTanSuoNPCVo row = NPC(npcId);
    row.defaultTalkType = 3;
    row.defaultTalk = target;
    row.taskId = {task.id};
    TanSuo3DNPCCell* cell = Make(row);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Tap(cell), Trace{});
    EXPECT_FALSE(ui->HasConfirmPanel());
    // The NPC's id is part of the expected text, so a line logged for an earlier target cannot
    // satisfy a later one.
    EXPECT_TRUE(log->Contains("portal NPC " + std::to_string(npcId) + " names map \"" + target + "\""));
  }
}

// ---- The requests, on the logic-server stand-in.

TEST_F(NPCClickTest, TheTapsRequestsReachTheServerInOrder) {
  Open();
  Connect();
  // With both slots emptied the model's own methods run and send real requests, while the event
  // slots stay filled so that the portal's event ends at once.
  HotFix::MethodSlot<&TanSuoModel::FinishTask>{}.Fill(nullptr);
  HotFix::MethodSlot<&TanSuoModel::StartNPCTask>{}.Fill(nullptr);
  RecordEvents();
  // A finish-type-7 giver not yet held: activation, then each of its tasks.
  tasks->datapool = {Task(kTask, 7), Task(kSecondTask, 3)};
  StaticTanSuoNPCVo giver = NPC();
  // Both tasks must be in the NPC's list, as the tap finishes each of them after the activation,
  // even the second one with finish type 3.
  giver.taskId = {kTask, kSecondTask};
  TanSuo3DNPCCell* first = Make(giver);
  ASSERT_NE(first, nullptr);
  Tap(first);
  // A portal keeper to map 8.
  StaticTanSuoTaskVo portalTask = Task(kTask + 20, 3);
  portalTask.npcId = kNpc + 1;
  portalTask.npcId2 = {kNpc + 1};
  tasks->datapool.push_back(portalTask);
  StaticTanSuoNPCVo keeper = NPC(kNpc + 1);
  keeper.defaultTalkType = 3;
  keeper.defaultTalk = std::to_string(kOtherMap);
  keeper.eventId = kEvent;
  keeper.taskId = {portalTask.id};
  TanSuo3DNPCCell* second = Make(keeper);
  ASSERT_NE(second, nullptr);
  Tap(second);
  ASSERT_TRUE(ui->HasConfirmPanel());
  ui->PressConfirmOK();
  // Pairs of operation and id: 10 starts NPC 10's tasks, 4 finishes a task, 7 changes to a map.
  // The portal's finish of task 120 comes before its map change.
  const std::vector<Request> expected = {{10, kNpc}, {4, kTask}, {4, kSecondTask}, {4, kTask + 20}, {7, kOtherMap}};
  // Keeps only the operations a tap sends here, so other exploration requests on the same
  // connection do not disturb the comparison.
  const auto received = [&] {
    std::vector<Request> out;
    for (const Request& r : WorldRequests(server->Received()))
      if (r.operate == 4 || r.operate == 7 || r.operate == 10) out.push_back(r);
    return out;
  };
  // Requests arrive over the connection some time after the taps, so this waits for their number
  // first. The comparison that follows then checks the order and fails on any extra request
  // received by then.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return received().size() >= expected.size(); }));
  EXPECT_EQ(received(), expected);
}

}  // namespace
}  // namespace Veyrun::Testing
