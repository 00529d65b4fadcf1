// The NPC task card (1019): the talk through its two speech boxes and the dialog scene (their
// slots record the calls; the boxes' bodies and the scene come with their own work), the card's
// conditions and rewards, the requests it sends to the logic-server stand-in, the follow-ups
// after the finish reply in their order, the chain to the next task, and the card held open only
// while the reply can still come.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/Json.h"
#include "base/Settings.h"
#include "core/GameMain.h"
#include "core/NetWebSocket.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "exploration/TanSuoWorldFixture.h"
#include "exploration/TestListeners.h"
#include "exploration/ui/fight/TanSuoEnemyEventPanel.h"
#include "exploration/ui/dialog/TanSuoDialogSettings.h"
#include "exploration/ui/dialog/TanSuoNPCDialogComponent.h"
#include "exploration/ui/dialog/TanSuoNPCEventPanel.h"
#include "exploration/world/TanSuoDialogScene.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "models/exploration/WuJinModel.h"
#include "models/role/PackageModel.h"
#include "models/role/RoleVo.h"
#include "models/services/IHeroGetScreens.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/main/prompts/CreateRolePanel.h"

namespace Veyrun::Testing {
namespace {

// Plays the task card in a running world, with recording slots in place of the speech boxes, the
// scene's places and the follow-up panels. A test builds a task row, Show opens the card and hands
// it the row, and the talk moves on when the test calls next, the callback kept from the latest
// box. Requests reads back what the card sent, and Respond plays the server's finish reply, which
// sets off the follow-ups. The recording vectors keep call order. Task and NPC rows are held by
// address, so their pools must not reallocate during a test.
class FixtureRankUpPanel : public BasePanel {};
class FixtureStartBanner : public BasePanel {};
class FixtureFinishBanner : public BasePanel {};

// One call of a box's Create as the slot saw it; art is -1 when the row was null.
struct BoxLine {
  bool left;
  int32_t art;
  std::string text;
  int32_t index;
  bool playWord;
};

struct ConditionCase {
  std::vector<StaticTanSuoTaskCondition> conditions;
  std::vector<std::string> lines;  // the shown labels, in order
};

StaticTanSuoTaskCondition Condition(int32_t type, int32_t id, int64_t num, std::string desc) {
  StaticTanSuoTaskCondition c;
  c.type = type;
  c.id = id;
  c.num = num;
  c.desc = std::move(desc);
  return c;
}

class NPCEventPanelTest : public TanSuoWorldTest {
 protected:
  static constexpr int32_t kNpc = 501;
  static constexpr int32_t kFarNpc = 502;
  // One cell apart in x from the far NPC, on the same row, so that the chain test meets both sides
  // of the distance limit.
  static constexpr int32_t kNearNpc = 503;
  static constexpr int32_t kNpcArt = 61;
  static constexpr int32_t kHeroArt = 62;
  static constexpr int32_t kTask = 9001;
  static constexpr int32_t kNextTask = 9002;
  static constexpr int32_t kHiddenItem = 7001;
  static constexpr int32_t kShownItem = 7002;

  void SetUp() override {
    TanSuoWorldTest::SetUp();
    UsePrefab(PathOf(PANEL_ID::TanSuoNPCEventPanel));
    art = std::make_shared<StaticTanSuoArtResourcePool>();
    art->datapool = {{.id = kNpcArt, .uiResource = "npc", .name = "老者"},
                     {.id = kHeroArt, .uiResource = "hero", .name = "主角"}};
    tables->staticTanSuoArtResourcePool = art;
    npcs = std::make_shared<StaticTanSuoNPCPool>();
    npcs->datapool = {Npc(kNpc, 10, 10), Npc(kFarNpc, 25, 15), Npc(kNearNpc, 24, 15)};
    tables->staticTanSuoNPCPool = npcs;
    tasks = std::make_shared<StaticTanSuoTaskPool>();
    // Rows are held by address: the pools never grow past what is reserved.
    tasks->datapool.reserve(64);
    // Done before any row is handed out, since growing the vector moves the three NPC rows already
    // in it.
    npcs->datapool.reserve(16);
    tables->staticTanSuoTaskPool = tasks;
    auto items = std::make_shared<StaticItemPool>();
    StaticItemVo hidden;
    hidden.recordId = kHiddenItem;
    // Sub-type 4 is what keeps this item out of the card's rewards; the one below with sub-type 1
    // is listed.
    hidden.subType = 4;
    StaticItemVo shown;
    shown.recordId = kShownItem;
    shown.subType = 1;
    items->datapool = {hidden, shown};
    tables->staticItemPool = items;
    M().roleVo->roleId = "10001";
    // A name different from roleId counts as named; the naming test sets the two equal to get an
    // unnamed role.
    M().roleVo->roleName = "阿青";
    M().roleVo->level = 5;

    AddScreen(PANEL_ID::MainWeiJieUpResultPanel,
              ScreenBuilder<FixtureRankUpPanel>({.name = "MainWeiJieUpResultPanel",
                                                 .intPanelId = PANEL_ID::MainWeiJieUpResultPanel,
                                                 .useDestroyTween = false}));
    AddScreen(
        PANEL_ID::TanSuoTaskStartPanel,
        ScreenBuilder<FixtureStartBanner>(
            {.name = "TanSuoTaskStartPanel", .intPanelId = PANEL_ID::TanSuoTaskStartPanel, .useDestroyTween = false}));
    AddScreen(PANEL_ID::TanSuoTaskFinishPanel,
              ScreenBuilder<FixtureFinishBanner>({.name = "TanSuoTaskFinishPanel",
                                                  .intPanelId = PANEL_ID::TanSuoTaskFinishPanel,
                                                  .useDestroyTween = false}));
    AddScreen(PANEL_ID::CreateRolePanel,
              ScreenBuilder<CreateRolePanel>(
                  {.name = "CreateRolePanel", .intPanelId = PANEL_ID::CreateRolePanel, .useDestroyTween = false}));
    AddScreen(PANEL_ID::TanSuoEnemyEventPanel,
              ScreenBuilder<TanSuoEnemyEventPanel>({.name = "TanSuoEnemyEventPanel",
                                                    .intPanelId = PANEL_ID::TanSuoEnemyEventPanel,
                                                    .useDestroyTween = false}));
    // A small scene in place of the registered template, so the tests wait for no speaker models.
    AddPrefab(SceneIds::GetSceneString(Scenes::TanSuoDialogScene), DialogSceneDescription());

    // The callback is stored, not run, so the talk stands still at each line until the test calls
    // next.
    HotFix::MethodSlot<&TanSuoNPCDialogComponent::Create>{}.Fill(
        [this](TanSuoNPCDialogComponent* box, const StaticTanSuoArtResourceVo* row, const std::string& talk,
               std::function<void()> onFinish, int32_t index, bool playWord) {
          // Left or right is told by comparing with the card's own box, so card has to be set
          // before the panel's Create runs; OpenCard does that.
          lines.push_back({box == card->dialogComponentLeft.Get(), row ? row->id : -1, talk, index, playWord});
          next = std::move(onFinish);
        });
    HotFix::MethodSlot<&TanSuoNPCDialogComponent::StopAuto>{}.Fill([this](TanSuoNPCDialogComponent*) { ++stops; });
    HotFix::MethodSlot<&TanSuoDialogCell::Create>{}.Fill([this](TanSuoDialogCell* cell,
                                                                const StaticTanSuoArtResourceVo* row) {
      // The slot replaces the body that would show the place, so it does that part itself.
      cell->gameObject()->SetActive(true);
      // Entries read L61 or R62: the side from the object's name, then the art id.
      speakers.push_back((cell->gameObject()->name() == "cellLeft" ? "L" : "R") + std::to_string(row ? row->id : -1));
    });
    HotFix::MethodSlot<&TanSuoNPCEventPanel::CreateTaskStartPanel>{}.Fill(
        [this](TanSuoNPCEventPanel*, Engine::GameObject* go, std::shared_ptr<const StaticTanSuoTaskVo> row) {
          // A null object adds the word missing, so a banner that failed to open cannot match the
          // expected entry.
          opened.push_back("77:" + std::to_string(row ? row->id : -1) + (go ? "" : " missing"));
        });
    HotFix::MethodSlot<&CreateRolePanel::Create>{}.Fill([this](CreateRolePanel*, std::function<void()> cb) {
      opened.push_back("3002");
      // Kept so the test can decide when the naming is over; the card waits for this callback
      // before it plays on.
      naming = std::move(cb);
    });
    using TaskCard = void (TanSuoEnemyEventPanel::*)(std::shared_ptr<const StaticTanSuoTaskVo>,
                                                     std::shared_ptr<const StaticTanSuoNPCVo>);
    // Create is overloaded, so the cast picks the form that takes a task and an NPC.
    HotFix::MethodSlot<static_cast<TaskCard>(&TanSuoEnemyEventPanel::Create)>{}.Fill(
        [this](TanSuoEnemyEventPanel*, std::shared_ptr<const StaticTanSuoTaskVo> task,
               std::shared_ptr<const StaticTanSuoNPCVo> npc) {
          opened.push_back("20:" + std::to_string(task ? task->id : -1) + "/" + std::to_string(npc ? npc->id : -1));
        });
    heroScreens = std::make_unique<ModelServices::HeroGetScreensStandIn>();
    // The seam gets a bare pointer, so TearDown sets it back to null before heroScreens is
    // destroyed with the fixture.
    ModelServices::HeroGetScreensSeam::Set(heroScreens.get());
    listeners.Listen(GameEventTypeDefine::PnClose, [this](const Payload& obj) {
      if (auto* ref = obj.As<Engine::Ref<BasePanel>>(); ref && ref->Get()) closed.push_back(ref->Get()->intPanelId);
    });
    // A payload that is no boolean is recorded as false, the same as a request to hide.
    listeners.Listen(GameEventTypeDefine::HideTanSuoModels,
                     [this](const Payload& obj) { worldShown.push_back(obj.IsBool() && obj.AsBool()); });
  }

  void TearDown() override {
    // Listeners go first because they write to members of this fixture, and taking the world down
    // may still raise events.
    listeners.Clear();
    ModelServices::HeroGetScreensSeam::Set(nullptr);
    // The wait time one test changes must not carry over to the next.
    Settings::Current().Reset();
    TanSuoWorldTest::TearDown();
  }

  static ModelSet& M() { return *DataPool::instance->models; }

  static StaticTanSuoNPCVo Npc(int32_t id, int32_t x, int32_t y) {
    StaticTanSuoNPCVo row;
    row.id = id;
    row.x = x;
    row.y = y;
    row.resourceId = kNpcArt;
    return row;
  }

  // Both places start inactive, as in the real template, and are bound to the scene's fields the
  // card reaches them through.
  static Prefab::Node DialogSceneDescription() {
    using namespace Prefab;
    return Node("TanSuoDialogScene")
        .Add(Script<TanSuoDialogScene>([](TanSuoDialogScene& scene) {
          scene.sceneIdString = "TanSuoDialogScene";
          scene.intSceneId = Scenes::TanSuoDialogScene;
        }))
        .Children({
            Node("cellLeft").Add(Script<TanSuoDialogCell>(), &TanSuoDialogScene::cellLeft).Inactive(),
            Node("cellRight").Add(Script<TanSuoDialogCell>(), &TanSuoDialogScene::cellRight).Inactive(),
        });
  }

  // A task row of the card kind given by NPC kNpc, held by the pool.
  std::shared_ptr<const StaticTanSuoTaskVo> Task(StaticTanSuoTaskVo row) {
    // Fields left at 0 or empty get the usual task, NPC and texts, so a test names just what it is
    // about.
    if (row.id == 0) row.id = kTask;
    if (row.npcId == 0) row.npcId = kNpc;
    if (row.desc.empty()) row.desc = {"寻找草药", "去山谷寻找三株草药"};
    tasks->datapool.push_back(std::move(row));
    // The held pointer leads into the vector itself, which is why SetUp reserves 64 rows up front.
    return tasks->Hold(&tasks->datapool.back());
  }
  std::shared_ptr<const StaticTanSuoNPCVo> NpcRow(int32_t id) { return npcs->Hold(npcs->GetStaticDataVo(id)); }

  // The world up and the card open; `Create` not yet called.
  TanSuoNPCEventPanel* OpenCard() {
    // The world has to run before the card opens; a view that failed to open leaves card null and
    // fails the expectation.
    StartWorld();
    view = Open(PANEL_ID::TanSuoNPCEventPanel);
    card = view ? view.get()->GetComponent<TanSuoNPCEventPanel>() : nullptr;
    EXPECT_NE(card.Get(), nullptr);
    return card.Get();
  }
  // Opens the card and shows the task: live task record `live` (may be null).
  TanSuoNPCEventPanel* Show(std::shared_ptr<const StaticTanSuoTaskVo> row, std::shared_ptr<TanSuoTaskVo> live = nullptr,
                            int32_t npc = kNpc) {
    TanSuoNPCEventPanel* panel = OpenCard();
    if (panel) panel->Create(NpcRow(npc), std::move(live), std::move(row));
    RunFrames(2);
    // Read again through card, because a task that finishes by itself may have closed the panel
    // during the two frames.
    return card.Get();
  }
  // progress feeds the first condition of a row and progress2 the later ones, as the condition
  // test shows.
  std::shared_ptr<TanSuoTaskVo> Live(int32_t id, bool finish, int32_t progress = 0, int32_t progress2 = 0) {
    auto vo = std::make_shared<TanSuoTaskVo>();
    vo->id = id;
    vo->finish = finish;
    vo->progress = progress;
    vo->progress2 = progress2;
    return vo;
  }
  bool CardOpen() const { return ui && ui->HadOpenPanel(PANEL_ID::TanSuoNPCEventPanel); }

  // The exploration requests (operate, id) the stand-in received, in order.
  std::vector<std::pair<int32_t, int32_t>> Requests() const {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const std::string& text : server->Received()) {
      // Parsing without exceptions: text that is no JSON gives a value that is no object and is
      // passed over. A missing key reads as -1.
      Json j = Json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", -1) == Opcodes::REQUEST_WORLD)
        out.emplace_back(j.value("operate", -1), j.value("id", -1));
    }
    return out;
  }
  // At least count, not exactly, so a test that cares about extra requests compares the whole list
  // afterwards.
  bool AwaitRequests(size_t count) {
    return server->WaitFor([&] { return Requests().size() >= count; });
  }

  std::shared_ptr<StaticTanSuoArtResourcePool> art;
  std::shared_ptr<StaticTanSuoNPCPool> npcs;
  std::shared_ptr<StaticTanSuoTaskPool> tasks;
  std::unique_ptr<ModelServices::HeroGetScreensStandIn> heroScreens;
  UiObject view;
  Engine::Ref<TanSuoNPCEventPanel> card;
  std::vector<BoxLine> lines;
  // The finish callback of the latest box call, empty until a first line was played.
  std::function<void()> next;
  std::function<void()> naming;
  std::vector<std::string> speakers;
  std::vector<std::string> opened;
  std::vector<int32_t> closed;
  std::vector<bool> worldShown;
  int stops = 0;
  TestListeners listeners;
};

TEST_F(NPCEventPanelTest, TalkPlaysLineByLineOverTheSceneThenShowsTheCard) {
  StaticTanSuoTaskVo row;
  row.type = 1;
  row.taskState = 2;
  // The middle part has no separators and so no side or text.
  row.talks = "61|0|你来了#oops#62|1|我来了，&";
  TanSuoNPCEventPanel* panel = Show(Task(row), Live(kTask, true));
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(RunUntil([&] { return speakers.size() == 1; }));
  // The malformed middle line is skipped: the right speaker gets index 1 of the playable list.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].left);
  EXPECT_EQ(lines[0].art, kNpcArt);
  EXPECT_EQ(lines[0].index, 0);
  EXPECT_TRUE(lines[0].playWord);
  EXPECT_FALSE(view.Find("groupTask").Active());
  // Runs within the call: the next line is recorded on return, with no frame between.
  next();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_FALSE(lines[1].left);
  EXPECT_EQ(lines[1].art, kHeroArt);
  EXPECT_EQ(lines[1].text, "我来了，&");
  EXPECT_FALSE(view.Find("dialogComponentLeft").Active());
  EXPECT_TRUE(view.Find("dialogComponentRight").Active());
  next();
  // The card: the NPC on the left box without text, its buttons, auto and speed hidden.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[2].left);
  EXPECT_EQ(lines[2].art, kNpcArt);
  EXPECT_EQ(lines[2].text, "");
  // Numbering goes on after the two lines played, so the card's own call gets index 2.
  EXPECT_EQ(lines[2].index, 2);
  EXPECT_FALSE(lines[2].playWord);
  EXPECT_EQ(speakers, (std::vector<std::string>{"L61", "R62", "L61"}));
  EXPECT_EQ(stops, 2);
  EXPECT_TRUE(view.Find("groupTask").Active());
  EXPECT_TRUE(view.Find("groupTask/btnFinishTask").Active());
  EXPECT_FALSE(view.Find("groupTask/btnStartTask").Active());
  EXPECT_FALSE(view.Find("btnAuto").Active());
  EXPECT_FALSE(view.Find("btnSkip").Active());
  // The first desc item is the target, the second the long description.
  EXPECT_EQ(view.Find("groupTask/txtTarget").Text(), "寻找草药");
  EXPECT_EQ(view.Find("groupTask/fitWidget/widgetDesc/txtDesc").Text(), "去山谷寻找三株草药");
}

TEST_F(NPCEventPanelTest, TheSpeechBoxShowsTheSpeakerAndTheLineAndItsNextButtonGoesOn) {
  // The real box, not the recorder above: the player reads the line and taps its next button.
  HotFix::MethodSlot<&TanSuoNPCDialogComponent::Create>{}.Clear();
  StaticTanSuoTaskVo row;
  row.type = 1;
  row.taskState = 2;
  row.talks = "61|0|你来了#61|0|山谷在北边";
  ASSERT_NE(Show(Task(row), Live(kTask, true)), nullptr);
  // Looks the button up anew at each use; the local name hides the fixture's next, which stays
  // empty with the real box.
  const auto next = [&] { return view.Find("dialogComponentLeft/btnSkip"); };
  ASSERT_TRUE(RunUntil([&] { return next().Active(); }));
  EXPECT_EQ(view.Find("dialogComponentLeft/txtName").Text(), "老者");
  // The first tap completes the line being typed, the second goes on to the next line.
  EXPECT_TRUE(next().Click());
  EXPECT_NE(view.Find("dialogComponentLeft/txtDesc").Text().find("你来了"), std::string::npos);
  EXPECT_TRUE(next().Click());
  ASSERT_TRUE(RunUntil([&] { return view.Find("dialogComponentLeft/txtDesc").Text().find("山谷在北边") != std::string::npos; }));
  EXPECT_FALSE(view.Find("groupTask").Active());
  // The last line takes two taps as well: one to complete it, one to leave it.
  EXPECT_TRUE(next().Click());
  EXPECT_TRUE(next().Click());
  EXPECT_TRUE(RunUntil([&] { return view.Find("groupTask").Active(); })) << "after the last line, the card";
}

TEST_F(NPCEventPanelTest, StoryOrEmptyTalkGoesStraightToTheCardOrTheEnemyCard) {
  StaticTanSuoTaskVo story;
  story.type = 1;
  // With talksType 1 the talk is in the row but is not played; the single recorded call is the
  // card's own, without text to type.
  story.talksType = 1;
  story.talks = "61|0|这段由全屏剧情讲过";
  TanSuoNPCEventPanel* panel = Show(Task(story), Live(kTask, true));
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_FALSE(lines[0].playWord);
  EXPECT_TRUE(view.Find("groupTask").Active());

  // A fight task with no talk: the card closes and hands over to the enemy card.
  StaticTanSuoTaskVo fight;
  fight.id = kNextTask;
  fight.type = 2;
  fight.npcId = kFarNpc;
  // The same open card is given another task. It passes NPC 501 while the row names 502, and the
  // entry 20:9002/502 shows that the task's own NPC goes to the enemy card.
  panel->Create(NpcRow(kNpc), Live(kNextTask, true), Task(fight));
  ASSERT_TRUE(RunUntil([&] { return !opened.empty(); }));
  EXPECT_EQ(opened, (std::vector<std::string>{"20:9002/502"}));
  EXPECT_TRUE(RunUntil([&] { return !CardOpen(); }));
}

TEST_F(NPCEventPanelTest, ConditionLinesAsTheCardShowsThem) {
  M().roleVo->level = 5;
  // One above the floors cleared, so the tower line reads 12/20.
  M().wujinModel->nowLevel = 13;
  model->nowMap->openChuanSongId = {44};
  // Three of item 7002 in the bag, which gives 3/5; item 9999 is not there and gives 0/5.
  auto bag = Json::parse(R"({"a":[{"a":1,"b":7002,"c":3}]})");
  ASSERT_TRUE(M().packageModel->Update(bag));
  // Progress goes by place in the list, not by count of progress conditions: with 2 and 3 in the
  // live record the first place reads 2, later ones 3. In the last case the unknown type holds the
  // first place, so a and b both read 3/1.
  const std::vector<ConditionCase> cases = {
      {{Condition(3, 0, 10, "等级达到10")}, {"等级达到10 (未达成)"}},
      {{Condition(3, 0, 5, "等级达到5")}, {"等级达到5 (已达成)"}},
      {{Condition(3, 0, 5, "")}, {"当前进度 (已达成)"}},
      {{Condition(2, 0, 6, "击败狼"), Condition(2, 0, 4, "击败熊")}, {"击败狼 (2/6)", "击败熊 (3/4)"}},
      {{Condition(1, kShownItem, 5, "草药")}, {"草药 (3/5)"}},
      {{Condition(1, 9999, 5, "")}, {"当前进度 (0/5)"}},
      {{Condition(4, 0, 20, "爬塔")}, {"爬塔 (12/20)"}},
      {{Condition(5, 44, 1, "传送A"), Condition(5, 45, 1, "传送B")}, {"传送A (1/1)", "传送B (0/1)"}},
      // An unknown type gives no line; a fourth condition finds no label.
      {{Condition(9, 0, 1, "x"), Condition(2, 0, 1, "a"), Condition(2, 0, 1, "b"), Condition(2, 0, 1, "c")},
       {"a (3/1)", "b (3/1)"}},
  };
  TanSuoNPCEventPanel* panel = OpenCard();
  ASSERT_NE(panel, nullptr);
  for (size_t i = 0; i < cases.size(); ++i) {
    StaticTanSuoTaskVo row;
    // A new id for each case, 9101 onwards, so no two rows in the pool share one.
    row.id = kTask + 100 + static_cast<int32_t>(i);
    row.type = 1;
    row.condition = cases[i].conditions;
    // One card is filled again and again, so a label left over from a longer case would show up in
    // the list.
    panel->Create(NpcRow(kNpc), Live(row.id, false, 2, 3), Task(row));
    std::vector<std::string> shown;
    for (const Engine::Ref<Ui::Label>& label : panel->txtCondition)
      if (label && label->gameObject()->activeSelf()) shown.push_back(label->text);
    EXPECT_EQ(shown, cases[i].lines) << "case " << i;
  }
  // Without a live task a progress condition counts 0.
  StaticTanSuoTaskVo row;
  row.id = kTask + 99;
  row.type = 1;
  row.condition = {Condition(2, 0, 6, "击败狼")};
  panel->Create(NpcRow(kNpc), nullptr, Task(row));
  EXPECT_EQ(panel->txtCondition[0]->text, "击败狼 (0/6)");
}

TEST_F(NPCEventPanelTest, CardLayoutAndRewardsWithoutHiddenItems) {
  StaticTanSuoTaskVo row;
  row.type = 1;
  row.taskState = 0;
  row.condition = {Condition(3, 0, 3, "等级达到3"), Condition(2, 0, 5, "")};
  row.drops = {DropVo(5, kHiddenItem, 1), DropVo(5, kShownItem, 2), DropVo(1, 0, 500)};
  TanSuoNPCEventPanel* panel = Show(Task(row), Live(kTask, false, 1));
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(RunUntil([&] { return !speakers.empty(); }));
  std::vector<int32_t> rewards;
  for (const Engine::Ref<DropItem>& slot : panel->dropItems)
    if (slot->gameObject()->activeSelf() && slot->dropVo) rewards.push_back(slot->dropVo->itemId);
  // The hidden item is dropped without leaving a gap in the order; the last entry is 0 because
  // that drop has no item id.
  EXPECT_EQ(rewards, (std::vector<int32_t>{kShownItem, 0}));
  // A live task under way: close button 1, no finish button; the third condition part left out.
  EXPECT_TRUE(view.Find("BtnClose1").Active());
  EXPECT_FALSE(view.Find("groupTask/btnFinishTask").Active());
  EXPECT_TRUE(view.Find("groupTask/btnStartTask").Active());
  EXPECT_FALSE(view.Find("groupTask/fitWidget/widgetCondition3").Active());
  // Stacked top-down with no spacing: 90 + 36 + 36 + 120.
  EXPECT_EQ(panel->fitWidget->height, 282);
  // Recorded from the card's own output: it detects change; the values above are worked by hand.
  ExpectDump(view, "exploration/npc_event_card.txt");
}

TEST_F(NPCEventPanelTest, FinishByTalkSendsTheFinishAndCloses) {
  // Needed before the card acts: offline, its requests would be queued and not reach the server.
  Connect();
  StaticTanSuoTaskVo row;
  row.type = 1;
  row.finishType = 1;
  Show(Task(row), Live(kTask, true));
  ASSERT_TRUE(AwaitRequests(1));
  EXPECT_EQ(Requests(), (std::vector<std::pair<int32_t, int32_t>>{{4, kTask}}));
  // No talk was played: the object goes at once as well.
  EXPECT_TRUE(RunUntil([&] { return !view; }));

  // With a talk the finish follows its last line.
  StaticTanSuoTaskVo talked;
  talked.id = kNextTask;
  talked.type = 1;
  talked.finishType = 1;
  talked.talks = "61|0|说完就好";
  TanSuoNPCEventPanel* second = Show(Task(talked), Live(kNextTask, true));
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(lines.size(), 1u);
  // Still the first task's request: the second waits for its talk to end.
  EXPECT_EQ(Requests().size(), 1u);
  next();
  ASSERT_TRUE(AwaitRequests(2));
  EXPECT_EQ(Requests().back(), (std::pair<int32_t, int32_t>{4, kNextTask}));
  EXPECT_TRUE(RunUntil([&] { return !CardOpen(); }));
}

TEST_F(NPCEventPanelTest, StartTaskAndFinishTypeSixFinishesEveryStartTaskInOrder) {
  Connect();
  StaticTanSuoNPCVo giver = Npc(kNpc + 10, 10, 10);
  giver.taskId = {kTask, kNextTask};
  // Added within the 16 reserved rows, so the rows before it stay where they are.
  npcs->datapool.push_back(giver);
  StaticTanSuoTaskVo row;
  row.type = 1;
  row.finishType = 6;
  // Without a live record the card still offers the start button, which is what this test clicks.
  TanSuoNPCEventPanel* panel = Show(Task(row), nullptr, giver.id);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(view.Find("groupTask/btnStartTask").Active());
  EXPECT_TRUE(view.Find("groupTask/btnStartTask").Click());
  ASSERT_TRUE(AwaitRequests(3));
  // The start names the NPC, the finishes name the tasks, in the order of the giver's taskId and
  // not just the task shown.
  EXPECT_EQ(Requests(), (std::vector<std::pair<int32_t, int32_t>>{{10, giver.id}, {4, kTask}, {4, kNextTask}}));
  // No reply has been sent, so the card is still held.
  EXPECT_FALSE(panel->closeable);
}

TEST_F(NPCEventPanelTest, RoleNamingAtLineSevenOfTheNamingTaskOnlyWhileUnnamed) {
  StaticTanSuoTaskVo row;
  row.id = TanSuoNPCEventPanel::kRoleNamingTask;
  row.type = 1;
  // Nine lines, texts numbered 0 to 8 so that text and index can be compared.
  for (int i = 0; i < 9; ++i) row.talks += (i ? "#" : "") + std::string("61|0|第") + std::to_string(i) + "句";
  M().roleVo->roleName = M().roleVo->roleId;
  TanSuoNPCEventPanel* panel = Show(Task(row), Live(row.id, true));
  ASSERT_NE(panel, nullptr);
  for (int i = 0; i < 7; ++i) next();
  ASSERT_TRUE(RunUntil([&] { return !opened.empty(); }));
  EXPECT_EQ(opened, (std::vector<std::string>{"3002"}));
  EXPECT_EQ(lines.size(), 7u);
  // Named before the callback runs, so the card finds a real name when it goes on.
  M().roleVo->roleName = "阿青";
  ASSERT_TRUE(naming);
  naming();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines.back().index, 7);
  EXPECT_EQ(lines.back().text, "第7句");
  next();
  next();
  // Named now: the card follows without another naming panel.
  RunFrames(3);
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_TRUE(view.Find("groupTask").Active());
}

TEST_F(NPCEventPanelTest, FollowUpsRunInOrderEachAfterThePreviousCloses) {
  StaticTanSuoTaskVo row;
  row.type = 1;
  row.taskState = 0;
  // Two heroes with another kind of drop between them, to see that the heroes are gathered in
  // order and the rest is left out.
  row.drops = {DropVo(8, 301, 1), DropVo(1, 0, 100), DropVo(8, 302, 1)};
  row.finishedTalks = "61|0|谢谢你";
  TanSuoNPCEventPanel* panel = Show(Task(row), Live(kTask, true));
  ASSERT_NE(panel, nullptr);
  // The card was opened at level 5; the rise to 6 is what makes the rank-up panel the first
  // follow-up.
  M().roleVo->level = 6;
  // In the reply b lists the finished task ids; a would carry new task records.
  Respond(R"({"pd":1202,"a":[],"b":[)" + std::to_string(kTask) + "]}");
  ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::MainWeiJieUpResultPanel); }));
  // A few frames in which the hero screen must not come while the rank-up panel is still open.
  RunFrames(3);
  EXPECT_TRUE(heroScreens->items.empty());
  ui->Destroy(PANEL_ID::MainWeiJieUpResultPanel);
  ASSERT_TRUE(RunUntil([&] { return !heroScreens->items.empty(); }));
  ASSERT_EQ(heroScreens->items[0].dropHeros.size(), 2u);
  EXPECT_EQ(heroScreens->items[0].dropHeros[0].itemId, 301);
  EXPECT_EQ(heroScreens->items[0].dropHeros[1].itemId, 302);
  RunFrames(3);
  EXPECT_TRUE(opened.empty());
  const size_t before = lines.size();
  EXPECT_TRUE(heroScreens->ClosePanel());
  ASSERT_TRUE(RunUntil([&] { return !opened.empty(); }));
  EXPECT_EQ(opened, (std::vector<std::string>{"77:9001"}));
  ASSERT_EQ(lines.size(), before + 1);
  EXPECT_EQ(lines.back().text, "谢谢你");
  EXPECT_TRUE(panel->finishedTalk);
  // A second reply that still lists the task replays nothing.
  Respond(R"({"pd":1202,"a":[],"b":[)" + std::to_string(kTask) + "]}");
  RunFrames(5);
  EXPECT_EQ(opened.size(), 1u);
  // The talk's last line: no next task, the card closes.
  next();
  EXPECT_TRUE(RunUntil([&] { return !CardOpen(); }));
}

TEST_F(NPCEventPanelTest, HandInTaskFliesItsRewardsAndOpensTheFinishBanner) {
  StaticTanSuoTaskVo row;
  row.type = 1;
  // State 2 brings the finish banner, where state 0 in the test above brought the start one.
  row.taskState = 2;
  row.drops = {DropVo(1, 0, 100)};
  TanSuoNPCEventPanel* panel = Show(Task(row), Live(kTask, true));
  ASSERT_NE(panel, nullptr);
  Respond(R"({"pd":1202,"a":[],"b":[)" + std::to_string(kTask) + "]}");
  ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::TanSuoTaskFinishPanel); }));
  EXPECT_TRUE(RunUntil([&] { return !CardOpen(); }));
  // The level did not change, so the rank-up step is left out.
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::MainWeiJieUpResultPanel));
}

TEST_F(NPCEventPanelTest, NextTaskChainsWithinNineteenCellsAndClosesBeyond) {
  struct Case {
    int32_t nextNpc;
    bool chains;
  };
  for (const Case c : {Case{kNearNpc, true}, Case{kFarNpc, false}}) {
    SCOPED_TRACE(c.nextNpc);
    // clear keeps the reserved capacity, so rows added next do not move either.
    tasks->datapool.clear();
    StaticTanSuoTaskVo row;
    row.type = 1;
    row.nextTaskId = {kNextTask};
    StaticTanSuoTaskVo nextRow;
    nextRow.id = kNextTask;
    nextRow.type = 1;
    nextRow.npcId = c.nextNpc;
    nextRow.talks = "61|1|又见面了";
    Task(nextRow);
    TanSuoNPCEventPanel* panel = Show(Task(row), Live(kTask, true));
    ASSERT_NE(panel, nullptr);
    // The next task arrives in the same reply that finishes the first one.
    Respond(R"({"pd":1202,"a":[{"a":)" + std::to_string(kNextTask) + R"(}],"b":[)" + std::to_string(kTask) + "]}");
    if (c.chains) {
      ASSERT_TRUE(RunUntil([&] { return panel->staticTanSuoTaskVo && panel->staticTanSuoTaskVo->id == kNextTask; }));
      EXPECT_EQ(panel->staticTanSuoNPCVo->id, kNearNpc);
      EXPECT_EQ(lines.back().text, "又见面了");
      EXPECT_TRUE(CardOpen());
      // A chained card stays open, so it is closed by hand; the other closes itself, and the wait
      // below serves both.
      ui->Destroy(PANEL_ID::TanSuoNPCEventPanel);
    }
    EXPECT_TRUE(RunUntil([&] { return !view; }));
    lines.clear();
    opened.clear();
  }
}

TEST_F(NPCEventPanelTest, SkipJumpsToTheCardAndFromTheClosingTalkCloses) {
  StaticTanSuoTaskVo row;
  row.type = 1;
  row.taskState = 2;
  row.talks = "61|0|一#61|0|二";
  row.finishedTalks = "61|0|再见#61|0|走好";
  TanSuoNPCEventPanel* panel = Show(Task(row), Live(kTask, true));
  ASSERT_NE(panel, nullptr);
  // One click passes both lines; next is not called.
  EXPECT_TRUE(view.Find("btnSkip").Click());
  EXPECT_TRUE(view.Find("groupTask").Active());
  Respond(R"({"pd":1202,"a":[],"b":[)" + std::to_string(kTask) + "]}");
  ASSERT_TRUE(RunUntil([&] { return panel->finishedTalk; }));
  EXPECT_FALSE(view.Find("groupTask").Active());
  EXPECT_TRUE(view.Find("btnSkip").Click());
  EXPECT_TRUE(RunUntil([&] { return !CardOpen(); }));
}

TEST_F(NPCEventPanelTest, WorldHiddenAfterFourTenthsAndShownOnRemovalWithTheDialogSceneClosed) {
  int closes = 0;
  // The slot counts and does nothing else, so the scene's removal checked at the end does not hang
  // on the close's own body.
  HotFix::MethodSlot<&TanSuoDialogScene::CloseScene>{}.Fill([&](TanSuoDialogScene*) { ++closes; });
  StaticTanSuoTaskVo row;
  row.type = 1;
  TanSuoNPCEventPanel* panel = Show(Task(row), Live(kTask, false));
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(RunUntil([&] { return panel->tanSuoDialogScene.Get() != nullptr; }));
  // 0.4 s after the first frame, at 1/60 s a frame.
  EXPECT_TRUE(worldShown.empty());
  // 0.4 s are 24 frames, so 30 leave a small margin.
  ASSERT_TRUE(RunUntil([&] { return !worldShown.empty(); }, 30));
  EXPECT_EQ(worldShown, (std::vector<bool>{false}));
  ui->Destroy(PANEL_ID::TanSuoNPCEventPanel);
  ASSERT_TRUE(RunUntil([&] { return worldShown.size() == 2; }));
  EXPECT_TRUE(worldShown[1]);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(RunUntil([&] { return !view; }));
  EXPECT_TRUE(RunUntil([&] { return scenes->Get3DScene(Scenes::TanSuoDialogScene) == nullptr; }));
}

TEST_F(NPCEventPanelTest, NamedRoleGetsNoNamingPanelAtLineSeven) {
  StaticTanSuoTaskVo row;
  row.id = TanSuoNPCEventPanel::kRoleNamingTask;
  row.type = 1;
  for (int i = 0; i < 9; ++i) row.talks += (i ? "#" : "") + std::string("61|0|第") + std::to_string(i) + "句";
  TanSuoNPCEventPanel* panel = Show(Task(row), Live(row.id, true));
  ASSERT_NE(panel, nullptr);
  for (int i = 0; i < 9; ++i) next();
  RunFrames(3);
  EXPECT_TRUE(opened.empty());
  // Nine lines and the card's own call without text.
  EXPECT_EQ(lines.size(), 10u);
  EXPECT_TRUE(view.Find("groupTask").Active());
}

TEST_F(NPCEventPanelTest, AutoAndSpeedTogglesAreStoredPerAccount) {
  // Create is not called: the toggles work on a card without a task.
  TanSuoNPCEventPanel* panel = OpenCard();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(view.Find("btnAuto/objInactive").Active());
  EXPECT_TRUE(view.Find("btnAuto").Click());
  EXPECT_TRUE(view.Find("btnAuto/objActive").Active());
  EXPECT_TRUE(TanSuoDialogSettings::Auto());
  EXPECT_TRUE(view.Find("btnSpeed").Click());
  EXPECT_TRUE(TanSuoDialogSettings::Speed());
  EXPECT_TRUE(view.Find("btnSpeed").Click());
  EXPECT_FALSE(TanSuoDialogSettings::Speed());
  // Another account on the device starts with auto-play off.
  const std::string account = main->loginName;
  main->loginName = account + "-other";
  // The stored choice goes by login name, and the card shows the new account's after reading it
  // again.
  panel->CheckAuto();
  EXPECT_TRUE(view.Find("btnAuto/objInactive").Active());
  main->loginName = account;
  // Auto was switched on under the first account, so it is switched off after that name is back.
  TanSuoDialogSettings::SetAuto(false);
}

// The finish reply may never come while offline: the card is held only while it still can.
TEST_F(NPCEventPanelTest, WaitingForTheFinishEndsOnTimeOutOrDropAndALaterReplyStillRuns) {
  Connect();
  // Two seconds are 120 frames: still held after 100, free within 40 more.
  ASSERT_TRUE(Settings::Current().Set(TanSuoNPCEventPanel::kWaitSetting, "2"));
  StaticTanSuoTaskVo row;
  row.type = 1;
  row.taskState = 2;
  TanSuoNPCEventPanel* panel = Show(Task(row), Live(kTask, true));
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(view.Find("groupTask/btnFinishTask").Click());
  EXPECT_FALSE(panel->closeable);
  RunFrames(100);
  EXPECT_FALSE(panel->closeable);
  ASSERT_TRUE(RunUntil([&] { return panel->closeable; }, 40));

  // The connection drops during a second wait: closeable at once, the request kept for later.
  Settings::Current().Set(TanSuoNPCEventPanel::kWaitSetting, "600");
  // With the wait now 600 s, the release below must come from the dropped connection and not from
  // the time-out.
  EXPECT_TRUE(view.Find("groupTask/btnFinishTask").Click());
  EXPECT_FALSE(panel->closeable);
  server->Close(0);
  // The drop comes in on the connection's thread: wait for it by the wall clock, not by frames.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return panel->closeable; }));
  // Clicked offline: nothing holds the card, the finish is queued for the reconnection.
  EXPECT_TRUE(view.Find("groupTask/btnFinishTask").Click());
  EXPECT_TRUE(panel->closeable);
  bool queued = false;
  // Looks through the queued packets for operate 4 with this task's id, the finish; others may
  // stand beside it.
  for (const std::string& text : main->net->offlinePackets) {
    Json j = Json::parse(text, nullptr, false);
    queued |= j.is_object() && j.value("operate", -1) == 4 && j.value("id", -1) == kTask;
  }
  EXPECT_TRUE(queued);
  // The reply after the reconnection still runs the follow-ups while the card is open.
  Respond(R"({"pd":1202,"a":[],"b":[)" + std::to_string(kTask) + "]}");
  EXPECT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::TanSuoTaskFinishPanel); }));
}

}  // namespace
}  // namespace Veyrun::Testing
