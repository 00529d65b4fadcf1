// The background continuous challenge over seeded model-less battles of the fixture tables and a
// logic-server stand-in on a real socket that answers the tower reports.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/EventCenter.h"
#include "base/Json.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleEndReport.h"
#include "battle/core/BattleModel.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/GameObject.h"
#include "support/ScriptedLogicServer.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/TowerTables.h"
#include "ui/battle/BattleScreenFixture.h"
#include "ui/battle/formation/WuJinJinJieSkipCheckComponent.h"
#include "ui/battle/result/BattleSimRewPanel.h"
#include "ui/battle/result/BattleSimplePanel.h"

#include <nlohmann/json.hpp>

namespace Veyrun::Testing {
namespace {

using T = BattleTypeDefine;
using Report = std::shared_ptr<const BattleEndReport>;

// Seven fixture heroes beat one wolf; one hero loses to ten.
constexpr int32_t kEasy = 401;
// The two ids join the tower rows to the enemy templates: UseTowerTables puts one wolf behind
// kEasy and ten behind kHard.
constexpr int32_t kHard = 402;
// Tower floors 1 to 4 and trial levels 1 to 4 are easy, floor and level 9 hard.
constexpr int32_t kHardFloor = 9;
// A win's rewards in every notice of the stand-in.
constexpr const char* kTowerRewards = "2|0|100#5|7|1";
// Entries are separated by # and hold type, id and count separated by |. "2|0|50" is 50 of type 2,
// and the tower's "5|7|1" is one of type 5 with id 7.
constexpr const char* kTrialRewards = "2|0|50";

// The strip's parts.
constexpr const char* kFloorLine = "groupAllLeftPoint/groupMove/groupInBattle/labelNowBatLv";
// The groups under groupMove follow the state of the strip: groupInBattle while it fights or is
// stopping, groupFailBat once the run has ended, groupHadStopBat after the harvest.
constexpr const char* kStop = "groupAllLeftPoint/groupMove/groupInBattle/btnTingZhi";
constexpr const char* kEndText = "groupAllLeftPoint/groupMove/groupFailBat/labelShowWin";
constexpr const char* kHarvest = "groupAllLeftPoint/groupMove/groupFailBat/btnChaKanShouhuo";
constexpr const char* kContinue = "groupAllLeftPoint/groupMove/groupHadStopBat/btnJiXuTiaoZhan";
constexpr const char* kEdgeText = "groupAllLeftPoint/labelWhenRightState";

// Field a is the floor that ends up in the model's nowLevel. The other fields are the same in
// every answer.
std::string WuJinAnswer(int32_t level) {
  return R"({"pd":1008,"a":)" + std::to_string(level) + R"(,"b":30,"c":[],"d":0,"e":0,"f":0,"g":0,"h":0,"i":0,"j":0})";
}
std::string WuJin2Answer(int32_t level) {
  return R"({"pd":1227,"a":)" + std::to_string(level) + R"(,"b":0,"c":[],"d":""})";
}
// Field d carries the packet id of the request being answered and c the reward string.
std::string Notice(int32_t request, int32_t param, const std::string& rewards) {
  return R"({"pd":1004,"a":1,"b":)" + std::to_string(param) + R"(,"c":")" + rewards + R"(","d":)" +
         std::to_string(request) + "}";
}

class BattleSimplePanelTest : public BattleScreenTest {
 protected:
  // Formation 160 must exist first, because the two trial formations are made as copies of it.
  // Tables, prefabs and formations are all ready before the screens start.
  void SetUp() override {
    BattleScreenTest::SetUp();
    AddPublicPanels();
    UsePrefab(PathOf(PANEL_ID::BattleSimplePanel));
    UsePrefab(PathOf(PANEL_ID::BattleSimRewPanel));
    UseFormation(7, 160);
    for (int32_t team : {WuJinJinJieSkipCheckComponent::kTeam1, WuJinJinJieSkipCheckComponent::kTeam2}) {
      // Each team gets an object of its own. Sharing the pointer would change the index of
      // formation 160 along with it.
      auto stored = std::make_shared<BuZhenVo>(*models->buZhenModel->nowTempBuZhenVo);
      stored->index = team;
      models->buZhenModel->buzhenVos.push_back(stored);
    }
    for (const auto& hero : models->heroModel->heros) hero->zhanli = 100;
    UseTowerTables();
    models->wujinModel->nowLevel = 1;
    models->wujinModel->jianBuff = 30;
    models->wujinModel2->nowLevel = 1;
    // The kept fight 1 is static and would otherwise pass from one test to the next.
    WuJinJinJieSkipCheckComponent::instance.reset();
    EventCenter::instance().AddListener(GameEventTypeDefine::BattleSimpleResult, ReportRecorder());
    // A fixed seed makes the fights come out the same on each run.
    SeedBattles(5);
    StartScreens();
  }
  // The recorder refers to this fixture, so it is removed first. The panel is destroyed and given
  // two frames to go while its server and tables are still there; these are released afterwards.
  void TearDown() override {
    EventCenter::instance().RemoveListener(GameEventTypeDefine::BattleSimpleResult, ReportRecorder());
    WuJinJinJieSkipCheckComponent::instance.reset();
    // ui can be null if the set-up did not get as far as the screens.
    if (ui) ui->Destroy(PANEL_ID::BattleSimplePanel);
    RunFrames(2);
    server.reset();
    StaticDataPool& store = *StaticDataPool::instance;
    store.staticWuJinPool.reset();
    store.staticWuJinPool2.reset();
    store.staticBattleWuJinPool.reset();
    store.staticBattleWuJin2Pool.reset();
    BattleScreenTest::TearDown();
  }

  static void UseTowerTables() {
    StaticDataPool& store = *StaticDataPool::instance;
    auto floors = std::make_shared<StaticWuJinPool>();
    auto levels = std::make_shared<StaticWuJinPool2>();
    // Levels 5, 6 and 7 have no row in either table; the test of a floor without a table row
    // relies on level 6 being absent. Adding them here would break it.
    for (int32_t level : {1, 2, 3, 4, kHardFloor}) {
      const int32_t battle = level == kHardFloor ? kHard : kEasy;
      StaticWuJinVo floor;
      floor.level = level, floor.battleId = battle;
      floors->datapool.push_back(floor);
      StaticWuJinVo2 stage;
      // At level 9 the first fight of the trial is the hard one and the second easy. Level 8 below
      // is the reverse, so a loss can be placed in either fight.
      stage.level = level, stage.battleId1 = battle, stage.battleId2 = kEasy;
      levels->datapool.push_back(stage);
    }
    // Level 8: fight 1 easy, fight 2 hard.
    StaticWuJinVo2 stage;
    stage.level = 8, stage.battleId1 = kEasy, stage.battleId2 = kHard;
    levels->datapool.push_back(stage);
    auto templates = std::make_shared<StaticBattleEnemyPool>();
    templates->datapool.push_back(*EnemyTemplate(1, kWolf, kEasy));
    templates->datapool.push_back(*EnemyTemplate(10, kWolf, kHard));
    store.staticWuJinPool = floors;
    store.staticWuJinPool2 = levels;
    store.staticBattleWuJinPool = templates;
    // The second trial table gets a copy of the pool, so both hold the same battles without
    // sharing one object.
    store.staticBattleWuJin2Pool = std::make_shared<StaticBattleEnemyPool>(*templates);
  }

  // The stand-in answers each won tower report with the rewards' notice and the next floor, and
  // each trial report with its notice and the next level; `answering` false leaves them unanswered.
  void Connect() {
    server = std::make_unique<ScriptedLogicServer>();
    server->SetScript([this](int, const std::string& text) {
      ScriptedLogicServer::Reply reply;
      // With these arguments parse returns a discarded value for bad text and does not throw;
      // is_object then turns it away.
      const Json j = Json::parse(text, nullptr, false);
      // An empty reply means no answer. Lost fights end here too, since a report with win false is
      // not answered.
      if (!answering || !j.is_object() || j.value("win", false) != true) return reply;
      const int32_t pkt = j.value("pktId", 0);
      // The notice is sent before the new floor, so a floor's rewards have arrived when its answer
      // starts the next fight or ends the run. The counter starts at 1 and is raised first: the
      // first win is answered with floor 2, whatever floor the model was on.
      if (pkt == Opcodes::REQUEST_WUJING)
        reply.texts = {Notice(pkt, 4, kTowerRewards), WuJinAnswer(++towerLevel)};
      else if (pkt == Opcodes::REQUEST_PATA2)
        reply.texts = {Notice(pkt, 0, kTrialRewards), WuJin2Answer(++trialLevel)};
      return reply;
    });
    DataPool::instance->logicIp = "127.0.0.1";
    DataPool::instance->logicPort = server->port();
    main->LinkServer(false);
    // Reports can be sent only over a standing connection, so no test goes on before it is up.
    ASSERT_TRUE(Await([&] { return main->GetNetConnecting(); }));
  }
  // Parses the texts received so far afresh at each call, in the order they came. Without a server
  // the list is empty.
  std::vector<Json> Requests(int32_t pktId) const {
    std::vector<Json> out;
    if (!server) return out;
    for (const std::string& text : server->Received()) {
      Json j = Json::parse(text, nullptr, false);
      // -100 is merely a default for texts without a packet id, so that they match none of the ids
      // asked for.
      if (j.is_object() && j.value("pktId", -100) == pktId) out.push_back(j);
    }
    return out;
  }
  // Counts all requests of this id since Connect, not since the last call. To wait for a second
  // report, ask for 2.
  bool RunUntilRequests(int32_t pktId, size_t count, int maxFrames = 3000) {
    return Await([&] { return Requests(pktId).size() >= count; }, maxFrames);
  }

  // Frames of 1/60 s until `done`, each followed by a real millisecond when it is not yet, so the
  // stand-in's answers (another thread) arrive long before 20 s of game time pass.
  bool Await(const std::function<bool()>& done, int maxFrames = 3000) {
    return RunUntil(
        [&] {
          if (done()) return true;
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return false;
        },
        maxFrames);
  }

  // Both members are set anew at each call, so a test can open the strip again after destroying
  // it.
  BattleSimplePanel* OpenStrip() {
    strip = Open(PANEL_ID::BattleSimplePanel);
    panel = strip ? strip.get()->GetComponent<BattleSimplePanel>() : nullptr;
    EXPECT_NE(panel.Get(), nullptr);
    return panel.Get();
  }
  // A tower run whose first won floor is reported to a stand-in that does not answer: whether
  // the strip waits for the answer.
  bool ReportUnanswered() {
    // Switched off before connecting, so not even the first report can be answered. Tests that use
    // this send the answer by hand, or none.
    answering = false;
    Connect();
    if (!OpenStrip()) return false;
    panel->CreateHouTaiLianXuWuJin(T::WUJIN);
    if (!RunUntilRequests(Opcodes::REQUEST_WUJING, 1)) return false;
    RunFrames(1);
    return panel->waitHouTaiZiDongYanSuan;
  }
  // The states the tests meet are 1 fighting, 2 stopping, 3 ended, 4 harvested and 5 with the
  // reward summary open. The panel is checked first because the reference becomes null when the
  // strip is destroyed.
  bool RunUntilState(int32_t state, int maxFrames = 3000) {
    return Await([&] { return panel && panel->simplePanelState == state; }, maxFrames);
  }
  // Two frames follow each click, so texts and groups can be checked right after the call.
  bool Click(const char* path) {
    const bool clicked = strip.Find(path).Click();
    RunFrames(2);
    return clicked;
  }
  // Needs a fight to exist, as battleControl is used unchecked. In conditions that wait,
  // Fighting() therefore stands first.
  int32_t FightFormation() const { return panel->battleControl->thisBattleBuZhenId; }
  bool Fighting() const { return panel && panel->battleControl && panel->battleControl->ifWorking; }
  std::string Text(const char* path) const { return strip.Find(path).Text(); }
  // The tips once they have had their frames.
  std::vector<std::string> Tips() {
    RunFrames(2);
    return ScreenTest::Tips();
  }
  // Builds a new callback at each call. Adding and removing the listener rely on the same name,
  // "simple-reports", to mean the same one. Reports are copied, so they outlast the event.
  CallBackFunctionWithObject ReportRecorder() {
    return CallBackFunctionWithObject::Named(nullptr, "simple-reports", [this](const Payload& p) {
      if (const Report* r = p.As<Report>(); r && *r) reports.push_back(**r);
    });
  }
  static std::vector<int32_t> Ints(const Json& list) {
    std::vector<int32_t> out;
    for (const Json& v : list) out.push_back(v.get<int32_t>());
    return out;
  }
  // A kept fight-1 result of the trial, as the formation screen keeps one.
  void KeepFight1(int32_t jieJuType, int64_t frames) {
    BattleEndReport first;
    first.jieJuType = jieJuType, first.battleFm = frames, first.buZhenId = WuJinJinJieSkipCheckComponent::kTeam1;
    first.wjBuff = 7;
    WuJinJinJieSkipCheckComponent::Create(first);
    // zhanliTeam1 above 0 is the sign in the model that fight 1 is kept; it returns to 0 once the
    // win is used.
    ASSERT_GT(models->wujinModel2->zhanliTeam1, 0);
  }

  std::unique_ptr<ScriptedLogicServer> server;
  std::atomic<bool> answering{true};
  std::atomic<int32_t> towerLevel{1};
  std::atomic<int32_t> trialLevel{1};
  UiObject strip;
  // Turns null when the component is destroyed, which the tests use to wait for the strip to be
  // gone.
  Engine::Ref<BattleSimplePanel> panel;
  std::vector<BattleEndReport> reports;
};

TEST_F(BattleSimplePanelTest, ATowerWinIsReportedWithItsReplayAndTheAnswerStartsTheNextFloor) {
  Connect();
  ASSERT_TRUE(OpenStrip());
  panel->CreateHouTaiLianXuWuJin(T::WUJIN);
  EXPECT_EQ(panel->simplePanelState, 1);
  EXPECT_EQ(panel->batStartRemberLv, 1);
  EXPECT_TRUE(Fighting());
  EXPECT_EQ(FightFormation(), 160);
  EXPECT_EQ(Text(kFloorLine), "正在挑战1层");
  EXPECT_EQ(Text(kEdgeText), "正在挑战");
  EXPECT_FALSE(strip.Find("groupAllLeftPoint/ptWhenCloseAndFail").Active());
  // Both models are marked although only the tower runs, and both marks are cleared when the run
  // ends.
  EXPECT_TRUE(models->wujinModel->battlehouTaiLianXu);
  EXPECT_TRUE(models->wujinModel2->battlehouTaiLianXu);

  ASSERT_TRUE(RunUntilRequests(Opcodes::REQUEST_WUJING, 1));
  ASSERT_EQ(reports.size(), 1u);
  // A reference into the list the recorder appends to. It is last used while the second fight is
  // running, before another report can move the elements.
  const BattleEndReport& won = reports[0];
  ASSERT_EQ(won.jieJuType, 1);
  const Json sent = Requests(Opcodes::REQUEST_WUJING)[0];
  EXPECT_EQ(sent["operate"], 4);
  EXPECT_EQ(sent["win"], true);
  EXPECT_EQ(sent["time"], won.battleFm);
  EXPECT_EQ(sent["bzId"], 160);
  EXPECT_EQ(sent["buff"], 30);  // the tower buff of the model, item 11
  EXPECT_EQ(sent["seed"], won.seed);
  EXPECT_NE(won.seed, 0);
  // Frames and skills are two parallel lists that form the replay, so both must arrive unchanged
  // and in order.
  EXPECT_EQ(Ints(sent["fList"]), *won.remUseSkiFrames);
  EXPECT_EQ(Ints(sent["sList"]), *won.remUseSkis);
  // Kept until the server acknowledges it, so it carries a number; the indicator never waits for it.
  ASSERT_TRUE(sent.contains("pIn"));
  EXPECT_NE(DataPool::instance->waitPktIndex, sent["pIn"].get<int32_t>()) << "sent without the waiting indicator";

  // The answer: floor 2 on the same formation, and the line shows the model's new floor.
  ASSERT_TRUE(Await([&] { return models->wujinModel->nowLevel == 2 && Fighting(); }));
  EXPECT_EQ(panel->simplePanelState, 1);
  EXPECT_FALSE(panel->waitHouTaiZiDongYanSuan);
  EXPECT_EQ(FightFormation(), 160);
  // A different battle index proves that a new battle was built and the finished one is not still
  // being read.
  EXPECT_NE(panel->battleControl->battleModel->batOnlyIndex, won.batOnlyIndex);
  EXPECT_EQ(Text(kFloorLine), "正在挑战2层");

  // Two floors' notices: one entry per item type and id, counts summed.
  ASSERT_TRUE(RunUntilRequests(Opcodes::REQUEST_WUJING, 2));
  // The second notice travels ahead of floor 3, so once the model shows 3 both notices are
  // counted: 2 * 100 of type 2 and 2 * 1 of type 5.
  ASSERT_TRUE(Await([&] { return models->wujinModel->nowLevel == 3; }));
  ASSERT_EQ(panel->remAllDropVos.size(), 2u);
  EXPECT_EQ(panel->remAllDropVos[0].itemType, 2);
  EXPECT_EQ(panel->remAllDropVos[0].itemNum, 200);
  EXPECT_EQ(panel->remAllDropVos[1].itemType, 5);
  EXPECT_EQ(panel->remAllDropVos[1].itemId, 7);
  EXPECT_EQ(panel->remAllDropVos[1].itemNum, 2);
}

TEST_F(BattleSimplePanelTest, AStopDuringAFightStillReportsTheWinAndTheAnswerEndsTheRunStopped) {
  Connect();
  ASSERT_TRUE(OpenStrip());
  panel->CreateHouTaiLianXuWuJin(T::WUJIN);
  // A few frames put the stop in the middle of the fight and not at its start.
  RunFrames(5);
  ASSERT_TRUE(Fighting());
  ASSERT_TRUE(Click(kStop));
  EXPECT_EQ(panel->simplePanelState, 2);
  EXPECT_EQ(Text(kFloorLine), "正在停止中");
  EXPECT_EQ(Text(kEdgeText), "正在停止");
  EXPECT_TRUE(Fighting()) << "the fight in progress plays out";

  ASSERT_TRUE(RunUntilState(3));
  const std::vector<Json> sent = Requests(Opcodes::REQUEST_WUJING);
  // One request in total: the fight that was running is reported and no other follows.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["win"], true);
  // The won floor still counts for the player, even though the run stops there.
  EXPECT_EQ(models->wujinModel->nowLevel, 2);
  EXPECT_FALSE(Fighting()) << "no further floor";
  EXPECT_EQ(Text(kEndText), "后台挑战停止");
  EXPECT_EQ(Text(kEdgeText), "已经停止");
  EXPECT_TRUE(strip.Find("groupAllLeftPoint/groupMove/groupFailBat").Active());
  EXPECT_FALSE(strip.Find("groupAllLeftPoint/groupMove/groupInBattle").Active());
  EXPECT_TRUE(strip.Find("groupAllLeftPoint/ptWhenCloseAndFail").Active());
  EXPECT_FALSE(models->wujinModel->battlehouTaiLianXu);
  EXPECT_FALSE(models->wujinModel2->battlehouTaiLianXu);
  // Recorded from this code's own output: it only detects change (the texts are pinned above).
  ExpectDump(strip, "BattleSimplePanel-stopped.txt");
}

TEST_F(BattleSimplePanelTest, AStopBetweenTheReportAndItsAnswerEndsTheRunStoppedWhenTheAnswerComes) {
  ASSERT_TRUE(ReportUnanswered());
  ASSERT_TRUE(Click(kStop));
  EXPECT_EQ(panel->simplePanelState, 2);
  EXPECT_TRUE(panel->waitHouTaiZiDongYanSuan) << "the reported floor still waits for its answer";
  server->Send(0, Notice(Opcodes::REQUEST_WUJING, 4, kTowerRewards));
  // The script is silent in this test, so notice and floor are sent by hand in the same order it
  // would use.
  server->Send(0, WuJinAnswer(2));
  // 600 frames are 10 s, half of the time-out, so state 3 can only have come from the answer.
  ASSERT_TRUE(RunUntilState(3, 600));
  EXPECT_EQ(Text(kEndText), "后台挑战停止");
  EXPECT_FALSE(Fighting());
  ASSERT_EQ(panel->remAllDropVos.size(), 2u) << "the stopped floor's rewards are counted";
}

TEST_F(BattleSimplePanelTest, ATowerLossSendsWinZeroWithoutBuffOrReplayAndEndsTheRunFailed) {
  // Ten wolves against the single hero of the formation below make the loss certain enough to
  // build on.
  models->wujinModel->nowLevel = kHardFloor;
  UseFormation(1, 160);
  Connect();
  ASSERT_TRUE(OpenStrip());
  panel->CreateHouTaiLianXuWuJin(T::WUJIN);
  ASSERT_TRUE(RunUntilState(3));
  ASSERT_EQ(reports.size(), 1u);
  ASSERT_NE(reports[0].jieJuType, 1);
  // The run ends on the loss itself, so the report needs no long wait; 60 frames are enough.
  ASSERT_TRUE(RunUntilRequests(Opcodes::REQUEST_WUJING, 1, 60));
  const Json sent = Requests(Opcodes::REQUEST_WUJING)[0];
  EXPECT_EQ(sent["operate"], 4);
  EXPECT_EQ(sent["win"], false);
  EXPECT_EQ(sent["buff"], 0);
  EXPECT_EQ(sent["bzId"], 160);
  EXPECT_EQ(sent["time"], reports[0].battleFm);
  EXPECT_TRUE(sent["fList"].empty());
  EXPECT_TRUE(sent["sList"].empty());
  EXPECT_EQ(sent["seed"], 0);
  EXPECT_FALSE(panel->waitHouTaiZiDongYanSuan);
  EXPECT_EQ(Text(kEndText), "后台挑战已失败");
  EXPECT_EQ(Text(kEdgeText), "挑战失败");

  // No floor gained: no reward panel, straight to the harvested state.
  ASSERT_TRUE(Click(kHarvest));
  EXPECT_EQ(Tips(), (std::vector<std::string>{"没有获得奖励"}));
  EXPECT_EQ(panel->simplePanelState, 4);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BattleSimRewPanel));
  EXPECT_TRUE(strip.Find("groupAllLeftPoint/groupMove/groupHadStopBat").Active());
  EXPECT_FALSE(strip.Find("groupAllLeftPoint/btnLift").Active());
}

TEST_F(BattleSimplePanelTest, NoAnswerWithinTwentySecondsFailsTheRunAndALateAnswerIsIgnored) {
  ASSERT_TRUE(ReportUnanswered());
  // 19 s later it still waits; past 20 s it has failed.
  RunFrames(19 * 60);
  EXPECT_EQ(panel->simplePanelState, 1);
  ASSERT_TRUE(RunUntilState(3, 2 * 60));
  EXPECT_EQ(Tips(), (std::vector<std::string>{"后台挑战失败"}));
  EXPECT_EQ(Text(kEndText), "后台挑战已失败");

  server->Send(0, Notice(Opcodes::REQUEST_WUJING, 4, kTowerRewards));
  server->Send(0, WuJinAnswer(2));
  // The model takes the new floor even after the run has failed. Waiting for that makes sure the
  // answer has arrived before the strip is checked for having ignored it.
  ASSERT_TRUE(Await([&] { return models->wujinModel->nowLevel == 2; }));
  RunFrames(5);
  EXPECT_EQ(panel->simplePanelState, 3);
  EXPECT_FALSE(Fighting()) << "the late answer starts nothing";
  // Still the one report from before the time-out: no fight was started and reported afterwards.
  EXPECT_EQ(Requests(Opcodes::REQUEST_WUJING).size(), 1u);
}

TEST_F(BattleSimplePanelTest, TheHarvestShowsTheFloorsGainedAndContinueStartsANewCount) {
  Connect();
  ASSERT_TRUE(OpenStrip());
  panel->CreateHouTaiLianXuWuJin(T::WUJIN);
  // Two floors are won and the third is being fought. The stop lets that fight finish, which
  // brings the model to floor 4.
  ASSERT_TRUE(Await([&] { return models->wujinModel->nowLevel == 3 && Fighting(); }, 6000));
  ASSERT_TRUE(Click(kStop));
  ASSERT_TRUE(RunUntilState(3));
  ASSERT_EQ(models->wujinModel->nowLevel, 4);

  ASSERT_TRUE(Click(kHarvest));
  EXPECT_EQ(panel->simplePanelState, 5);
  EXPECT_FALSE(strip.Find("groupAllLeftPoint").Active());
  UiObject summary = Shown(PANEL_ID::BattleSimRewPanel);
  ASSERT_TRUE(summary);
  // The figure is the current floor less the one the run began on: 4 - 1 = 3.
  EXPECT_EQ(summary.Find("labelRewWJLV").Text(), "3关");  // floors 1 to 3 won
  EXPECT_TRUE(summary.Find("widgetItem/DropItem0").Active());
  EXPECT_TRUE(summary.Find("widgetItem/DropItem1").Active());
  // Three floors give three notices but just two kinds of item, so the third cell stays hidden.
  EXPECT_FALSE(summary.Find("widgetItem/DropItem2").Active());
  // The harvest empties the list and moves the start to floor 4, so a later harvest counts only
  // what is won from here on.
  EXPECT_TRUE(panel->remAllDropVos.empty());
  EXPECT_EQ(panel->batStartRemberLv, 4);

  // State 4 is reached through the button of the summary; until then the strip stays hidden behind
  // it.
  ASSERT_TRUE(summary.Find("btnToStateFour").Click());
  ASSERT_TRUE(RunUntilState(4, 120));
  EXPECT_TRUE(Await([&] { return !ui->HadOpenPanel(PANEL_ID::BattleSimRewPanel); }));
  EXPECT_TRUE(strip.Find("groupAllLeftPoint").Active());
  EXPECT_TRUE(strip.Find("groupAllLeftPoint/groupMove/groupHadStopBat").Active());

  ASSERT_TRUE(Click(kContinue));
  EXPECT_EQ(panel->simplePanelState, 1);
  EXPECT_EQ(panel->battleType, T::WUJIN);
  EXPECT_EQ(panel->batStartRemberLv, 4);
  EXPECT_TRUE(Fighting());
  EXPECT_EQ(Text(kFloorLine), "正在挑战4层");
}

TEST_F(BattleSimplePanelTest, AKeptFightOneWinStartsOnFormation701AndItsRewardsAreCounted) {
  // The win is kept before the run starts, because it decides which fight the trial begins with.
  KeepFight1(1, 123);
  Connect();
  ASSERT_TRUE(OpenStrip());
  panel->CreateHouTaiLianXuJinJie();
  EXPECT_EQ(panel->battleType, T::JINJIESHILIAN);
  EXPECT_EQ(panel->batStartRemberLv, 1);
  EXPECT_EQ(panel->simplePanelState, 1);
  ASSERT_TRUE(Fighting());
  // 701 is the formation of fight 2. Beginning there shows that fight 1 was not fought again.
  EXPECT_EQ(FightFormation(), 701);

  ASSERT_TRUE(RunUntilRequests(Opcodes::REQUEST_PATA2, 1));
  ASSERT_EQ(reports.size(), 1u);
  const Json sent = Requests(Opcodes::REQUEST_PATA2)[0];
  EXPECT_EQ(sent["operate"], 1);
  // time1 comes from the kept result and time2 from the fight just played, so the one report joins
  // both halves of the level.
  EXPECT_EQ(sent["time1"], 123);
  EXPECT_EQ(sent["time2"], reports[0].battleFm);
  EXPECT_EQ(sent["bzId1"], 700);
  EXPECT_EQ(sent["bzId2"], 701);
  EXPECT_EQ(sent["buff1"], 7);
  EXPECT_EQ(sent["win"], true);
  EXPECT_EQ(models->wujinModel2->zhanliTeam1, 0) << "the kept win is used up";
  // If the win stayed, the next level would skip its own fight 1.
  EXPECT_EQ(WuJinJinJieSkipCheckComponent::instance, nullptr);

  // The answer: the next level from fight 1 on formation 700, its rewards counted.
  ASSERT_TRUE(Await([&] { return models->wujinModel2->nowLevel == 2 && Fighting(); }));
  EXPECT_EQ(FightFormation(), 700);
  ASSERT_EQ(panel->remAllDropVos.size(), 1u);
  EXPECT_EQ(panel->remAllDropVos[0].itemNum, 50);
  // Fight 1 won: kept, and fight 2 follows on 701.
  ASSERT_TRUE(Await([&] { return Fighting() && FightFormation() == 701; }, 3000));
  EXPECT_GT(models->wujinModel2->zhanliTeam1, 0);
  ASSERT_TRUE(RunUntilRequests(Opcodes::REQUEST_PATA2, 2));
  ASSERT_TRUE(Await([&] { return models->wujinModel2->nowLevel == 3; }));
  ASSERT_TRUE(Click(kStop));
  ASSERT_TRUE(RunUntilState(3, 6000));
  // Two levels at 50 each. A third level won after the stop would have made it 150.
  EXPECT_EQ(panel->remAllDropVos[0].itemNum, 100);
}

TEST_F(BattleSimplePanelTest, AnAdvanceTrialEndsAtOnceWhenAFightIsLost) {
  struct Case {
    const char* name;
    int32_t level;
    int32_t keptFight1;  // result of a kept fight 1, 0 for none
  };
  // The first two cases lose by their tables with one hero per team. The third takes level 1 and
  // seven heroes, fights that would be won, so only the kept result 2 can be what ends it.
  const Case cases[] = {
      {"fight 1 lost", kHardFloor, 0},
      {"fight 2 lost", 8, 0},
      {"the kept fight 1 is no win", 1, 2},
  };
  Connect();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    models->wujinModel2->nowLevel = c.level;
    UseFormation(c.level == 1 ? 7 : 1, WuJinJinJieSkipCheckComponent::kTeam1);
    UseFormation(c.level == 1 ? 7 : 1, WuJinJinJieSkipCheckComponent::kTeam2);
    for (const auto& hero : models->heroModel->heros) hero->zhanli = 100;
    if (c.keptFight1) KeepFight1(c.keptFight1, 50);
    reports.clear();
    ASSERT_TRUE(OpenStrip());
    panel->CreateHouTaiLianXuJinJie();
    ASSERT_TRUE(RunUntilState(3));
    EXPECT_FALSE(panel->waitHouTaiZiDongYanSuan) << "ended by the loss, not the time-out";
    EXPECT_EQ(Text(kEndText), "后台挑战已失败");
    EXPECT_EQ(Text(kEdgeText), "挑战失败");
    RunFrames(5);
    // The trial reports a level only after both fights are won, so no case may send anything.
    EXPECT_TRUE(Requests(Opcodes::REQUEST_PATA2).empty());
    EXPECT_EQ(models->wujinModel2->nowLevel, c.level);
    ui->Destroy(PANEL_ID::BattleSimplePanel);
    // Waits until the panel is really destroyed. The next line then shows that removal leaves no
    // running mark, and the next case opens a fresh strip.
    ASSERT_TRUE(Await([&] { return !panel; }));
    EXPECT_FALSE(models->wujinModel2->battlehouTaiLianXu);
    // Drops whatever this case kept of fight 1, so that the next one does not begin with it.
    WuJinJinJieSkipCheckComponent::ResetBattle(false);
  }
}

TEST_F(BattleSimplePanelTest, AReportOfAnotherBattleOrTooShortIsIgnoredAndLogged) {
  Connect();
  ASSERT_TRUE(OpenStrip());
  panel->CreateHouTaiLianXuWuJin(T::WUJIN);
  const int32_t own = panel->battleControl->battleModel->batOnlyIndex;
  struct Case {
    const char* name;
    int32_t count;
    int32_t batOnlyIndex;
  };
  // Each report breaks one condition alone: the first has enough items but a foreign battle index,
  // the second the right index but 10 items.
  for (const Case& c : {Case{"another battle", 12, own + 100}, Case{"ten items", 10, own}}) {
    SCOPED_TRACE(c.name);
    // Both cases expect the same log text, so the first one's line must be gone before the second
    // is checked.
    log->Clear();
    auto report = std::make_shared<BattleEndReport>();
    report->jieJuType = 1, report->count = c.count, report->batOnlyIndex = c.batOnlyIndex, report->buZhenId = 160;
    // Sent through the same event a finished fight uses, so the strip gets it in the usual way.
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleSimpleResult, Payload::Of(Report(report)));
    EXPECT_FALSE(panel->waitHouTaiZiDongYanSuan);
    EXPECT_EQ(panel->simplePanelState, 1);
    EXPECT_TRUE(log->Contains("is not this run's")) << c.name;
  }
  RunFrames(5);
  EXPECT_TRUE(Requests(Opcodes::REQUEST_WUJING).empty());
  // Ignoring the reports must not disturb the real fight, which goes on.
  EXPECT_TRUE(Fighting());
}

TEST_F(BattleSimplePanelTest, AFloorThatCannotBeFoughtEndsTheRunFailedWithALogLine) {
  struct Case {
    const char* name;
    int32_t level;
    bool dropFormation;
    const char* logged;
  };
  // The order matters: the second case removes formation 160 for the rest of the test, so it has
  // to come last.
  const Case cases[] = {
      {"no table row", 6, false, "the tower floor of level 6 has no battle template"},
      {"no stored formation", 1, true, "could not be set up on formation 160"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log->Clear();
    models->wujinModel->nowLevel = c.level;
    if (c.dropFormation)
      std::erase_if(models->buZhenModel->buzhenVos, [](const auto& f) { return f && f->index == 160; });
    ASSERT_TRUE(OpenStrip());
    panel->CreateHouTaiLianXuWuJin(T::WUJIN);
    // Checked before any frame runs, as the set-up fails within the call itself.
    EXPECT_EQ(panel->simplePanelState, 3);
    EXPECT_FALSE(Fighting());
    EXPECT_EQ(Text(kEndText), "后台挑战已失败");
    EXPECT_TRUE(log->Contains(c.logged));
    ui->Destroy(PANEL_ID::BattleSimplePanel);
    ASSERT_TRUE(Await([&] { return !panel; }));
  }
}

TEST_F(BattleSimplePanelTest, TheStripSlidesAsideAndBack) {
  ASSERT_TRUE(OpenStrip());
  // Held from the start, so that the same object can be watched while it is hidden and shown
  // again.
  UiObject move = strip.Find("groupAllLeftPoint/groupMove");
  ASSERT_TRUE(Click("groupAllLeftPoint/btnLift"));
  EXPECT_FALSE(panel->ifshowOpen);
  EXPECT_FALSE(strip.Find("groupAllLeftPoint/btnLift").Active());
  EXPECT_TRUE(strip.Find("groupAllLeftPoint/btnRight").Active());
  // The group is switched off at the end of the slide and not by the click, hence the wait.
  ASSERT_TRUE(Await([&] { return !move.Active(); }, 60)) << "hidden once the slide has run";
  ASSERT_TRUE(Click("groupAllLeftPoint/btnRight"));
  EXPECT_TRUE(panel->ifshowOpen);
  EXPECT_TRUE(strip.Find("groupAllLeftPoint/btnLift").Active());
  EXPECT_FALSE(strip.Find("groupAllLeftPoint/btnRight").Active());
  ASSERT_TRUE(Await([&] { return move.Active(); }, 60));
  // The group is active before it has arrived, so its position can be compared with 0 only after
  // the tweens have ended.
  EXPECT_TRUE(RunUntilTweensEnd());
  EXPECT_EQ(move.get()->transform()->localPosition().x, 0);
}

TEST_F(BattleSimplePanelTest, TheRewardSummaryReadsTheLevelsAndCentresItsCells) {
  UiObject summary = Open(PANEL_ID::BattleSimRewPanel);
  auto* view = summary ? summary.get()->GetComponent<BattleSimRewPanel>() : nullptr;
  ASSERT_NE(view, nullptr);
  // An empty list is allowed and leaves the first cell hidden.
  view->CreateShowView({}, 0);
  EXPECT_EQ(summary.Find("labelRewWJLV").Text(), "0关");
  EXPECT_FALSE(summary.Find("widgetItem/DropItem0").Active());
  // The same view is filled a second time, so cells hidden by the empty call must come back and
  // the level text must be replaced.
  view->CreateShowView({DropVo(2, 0, 10), DropVo(5, 7, 1)}, 12);
  EXPECT_EQ(summary.Find("labelRewWJLV").Text(), "12关");
  EXPECT_TRUE(summary.Find("widgetItem/DropItem1").Active());
  EXPECT_FALSE(summary.Find("widgetItem/DropItem2").Active());
  // Two cells centred on the row: mirrored about its middle.
  const float left = summary.Find("widgetItem/DropItem0").get()->transform()->localPosition().x;
  const float right = summary.Find("widgetItem/DropItem1").get()->transform()->localPosition().x;
  EXPECT_FLOAT_EQ(left, -right);
  EXPECT_FLOAT_EQ(left, -55);  // two cells 110 wide, no spacing
  // Recorded from this code's own output: it only detects change (the layout is pinned above).
  ExpectDump(summary, "BattleSimRewPanel-two.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
