// The goal-task widget inside the main panel over the test package: which goal it shows, the
// claim through the logic server, the guide button's choice between the guide and the jump,
// tracking, the fold tween and its listeners. The goal guide (4005) is a test screen of the
// guide's own class whose start is recorded; the jump's start is recorded too.

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/services/GuideCommonManagerBase.h"
#include "core/services/StandIns.h"
#include "framework/tools/jump/JumpTool.h"
#include "framework/ui/SceneManagers.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/events/MuBiaoTaskModel.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "support/ScriptedLogicServer.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/GoalTables.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/tweens/TweenGroup.h"
#include "ui/main/MainPanel.h"
#include "ui/main/MainScene.h"
#include "ui/main/roleinfo/RoleInfoBar.h"
#include "ui/main/UiMainInstall.h"
#include "ui/main/guide/MuBiaoGuidePanel.h"
#include "ui/main/guide/MuBiaoTaskComponent.h"
#include "ui/main/homecity/HomeCityScene.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun::Testing {
namespace {

using Events = GameEventTypeDefine;

// One goal row with its guide and repeat limit; the jump type is 40 + the id's last digit, the
// target count 5 and the reward 50 gold.
StaticMuBiaoTaskVo Goal(int32_t id, int32_t guideId, int32_t repeatTime, int32_t param2 = 5) {
  StaticMuBiaoTaskVo row;
  row.id = id;
  row.activeType = 40 + id % 10;
  row.param2 = param2;
  row.reward = {DropVo(1, 0, 50)};
  row.desc = "目标" + std::to_string(id);
  row.guideId = guideId;
  row.repeatTime = repeatTime;
  return row;
}

// One element of a 1218 answer.
Json Task(int32_t id, int32_t num, bool claimed) {
  return Json{{"a", id}, {"b", num}, {"c", 0}, {"d", claimed ? 1 : 0}};
}

class MuBiaoTaskComponentTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    tables = std::make_unique<StaticDataPool>();
    goalTable = std::make_shared<StaticMuBiaoTaskPool>();
    // Guide 7 for all but 203 (guide 9); repeatTime 2 but 205's 0.
    goalTable->datapool = {Goal(201, 7, 2), Goal(202, 7, 2), Goal(203, 9, 2), Goal(204, 7, 2), Goal(205, 7, 0)};
    tables->staticMuBiaoTaskPool = goalTable;
    uiMain = UiMain::Install();
    AddPublicPanels();
    UsePrefab(RoleInfoBar::kPrefabPath);
    for (int32_t id : {PANEL_ID::HomeCityPanel, PANEL_ID::TanSuoPanel2, PANEL_ID::TanSuoMapLoadingPanel})
      AddScreen(id, ScreenBuilder({.name = "Screen" + std::to_string(id),
                                   .panelIdString = std::string(PanelIds::Name(id)),
                                   .useDestroyTween = false}));
    AddScreen(PANEL_ID::MuBiaoGuidePanel,
              ScreenBuilder<MuBiaoGuidePanel>(
                  {.name = "MuBiaoGuidePanel", .panelIdString = "MuBiaoGuidePanel", .useDestroyTween = false}));
    VEYRUN_HOTFIX_FILL(static_cast<void (MuBiaoGuidePanel::*)(int32_t)>(&MuBiaoGuidePanel::Create),
                       [this](MuBiaoGuidePanel*, int32_t id) { guided.push_back(id); });
    VEYRUN_HOTFIX_FILL(&JumpTool::Jump, [this](int32_t type, int32_t param) { jumped.push_back({type, param}); });
    GuideSeam::standIn().calls.clear();
    RedPointManager::Instance() = RedPointManager();
    HomeCityScene::playing = false;
  }

  void TearDown() override {
    if (HasFailure())
      for (const Engine::LogLine& line : log->Lines()) std::cerr << "log: " << line.text << "\n";
    HotFix::Registry::Instance().ClearAll();
    HomeCityScene::playing = false;
    server.reset();
    ScreenTest::TearDown();
    uiMain.End();
    tables.reset();
    modelLayer.End();
    RedPointManager::Instance() = RedPointManager();
  }

  ModelSet& models() { return *DataPool::instance->models; }
  // Every tab open, the widget's unlock among them.
  void Unlock() {
    models().tanSuoModel->finishedTaskIds = {MuBiaoTaskComponent::kUnlockTask, MainPanel::kTaskZhuJue,
                                             MainPanel::kTaskHuoBan};
  }
  void Goals(std::vector<Json> tasks) {
    Json message{{"pd", Opcodes::RESPONSE_MUBIAOTASK}, {"a", Json::array()}};
    for (Json& task : tasks) message["a"].push_back(std::move(task));
    Respond(message.dump());
  }

  // Assets written, the main scene's manager up and the main panel with the widget started.
  void StartPanel() {
    StartAssets();
    manager = CreateManager<MainSceneManager>("MainUIRoot");
    panel = UiMain::PlaceMainPanel(*manager);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(RunUntil([&] { return panel->started() && panel->init; }));
    widget = panel->muBiaoTaskComponent.Get();
    ASSERT_NE(widget, nullptr);
    root = UiObject(widget->gameObject());
  }

  bool Shown() const { return widget->gameObject()->activeSelf(); }
  float BodyX() const { return widget->objMuBiao->transform()->localPosition().x; }
  Ui::Tweener* Slide() const { return widget->tc->tws.front().Get(); }
  bool Sliding() const { return Slide()->isPlaying(); }
  // `count` guide starts recorded (the guide screen loads asynchronously).
  bool AwaitGuide(size_t count) {
    return RunUntil([&] { return guided.size() >= count; });
  }

  std::unique_ptr<StaticDataPool> tables;
  std::shared_ptr<StaticMuBiaoTaskPool> goalTable;
  InstallScope modelLayer;
  InstallScope uiMain;
  std::unique_ptr<ScriptedLogicServer> server;
  MainSceneManager* manager = nullptr;
  MainPanel* panel = nullptr;
  MuBiaoTaskComponent* widget = nullptr;
  UiObject root;
  std::vector<int32_t> guided;
  std::vector<std::pair<int32_t, int32_t>> jumped;
};

TEST_F(MuBiaoTaskComponentTest, TheFirstUnclaimedGoalInTableOrderIsShownAndGoalsMissingFromTheModelAreSkipped) {
  Unlock();
  StartPanel();
  // Nothing sent yet: no goal, no widget.
  EXPECT_FALSE(Shown());
  // 201 is not in the model although first in the table; 202 is claimed.
  Goals({Task(204, 1, false), Task(202, 5, true), Task(203, 3, false)});
  ASSERT_TRUE(Shown());
  EXPECT_EQ(widget->staticMuBiaoTaskVo->id, 203);
  EXPECT_EQ(root.Find("objMuBiao/txtDesc").Text(), "目标203");
  EXPECT_EQ(root.Find("objMuBiao/txtProgress").Text(), "3/5");
  EXPECT_FALSE(root.Find("objMuBiao/btnGet").Active());
  EXPECT_EQ(widget->txtProgress->color, widget->colorInactive);
  EXPECT_EQ(root.Find("objMuBiao/DropItem0/objItem/nameContainer/txtName").Text(), "金币");
  EXPECT_EQ(root.Find("objMuBiao/DropItem0/objItem/nameContainer/txtNum").Text(), "50");

  // num equal to param2: the claim button and the active colour.
  Goals({Task(203, 5, false)});
  EXPECT_EQ(root.Find("objMuBiao/txtProgress").Text(), "5/5");
  EXPECT_TRUE(root.Find("objMuBiao/btnGet").Active());
  EXPECT_EQ(widget->txtProgress->color, widget->colorActive);

  // Claimed, the next unclaimed row in table order follows; with none left the widget goes.
  Goals({Task(203, 5, true)});
  EXPECT_EQ(widget->staticMuBiaoTaskVo->id, 204);
  EXPECT_EQ(root.Find("objMuBiao/txtProgress").Text(), "1/5");
  Goals({Task(204, 5, true)});
  EXPECT_FALSE(Shown());
  EXPECT_EQ(widget->staticMuBiaoTaskVo, nullptr);
}

TEST_F(MuBiaoTaskComponentTest, TheClaimGoesToTheLogicServerAndItsAnswerMovesTheWidgetOn) {
  Unlock();
  StartPanel();
  server = std::make_unique<ScriptedLogicServer>();
  server->SetScript([](int, const std::string& text) {
    ScriptedLogicServer::Reply reply;
    Json j = Json::parse(text, nullptr, false);
    if (j.is_object() && j.value("pktId", -1) == Opcodes::REQUEST_MUBIAOTASK && j.value("id", 0) == 202)
      reply.texts.push_back(Json{{"pd", 1218}, {"a", {Task(202, 5, true), Task(203, 0, false)}}}.dump());
    return reply;
  });
  LinkTo(*server);
  Goals({Task(201, 5, true), Task(202, 5, false)});
  ASSERT_TRUE(root.Find("objMuBiao/btnGet").Click());
  ASSERT_TRUE(EntryTest::RunUntil([&] { return widget->staticMuBiaoTaskVo && widget->staticMuBiaoTaskVo->id == 203; }));
  EXPECT_EQ(root.Find("objMuBiao/txtProgress").Text(), "0/5");
  EXPECT_FALSE(root.Find("objMuBiao/btnGet").Active());
  // One request, naming the goal shown when it was tapped.
  int claims = 0;
  for (const std::string& text : server->Received()) {
    Json j = Json::parse(text, nullptr, false);
    if (j.is_object() && j.value("pktId", -1) == Opcodes::REQUEST_MUBIAOTASK) {
      ++claims;
      EXPECT_EQ(j.value("id", 0), 202);
    }
  }
  EXPECT_EQ(claims, 1);
}

TEST_F(MuBiaoTaskComponentTest, TheGuideButtonJumpsOnceTheGuideWasShownRepeatTimeTimes) {
  Unlock();
  StartPanel();
  struct Case {
    const char* what;
    std::vector<Json> tasks;  // the model's list, in its order
    int32_t shown;            // the goal the widget shows
    bool jumps;
  };
  const std::vector<Case> cases = {
      {"two earlier claims of guide 7, repeatTime 2",
       {Task(201, 5, true), Task(202, 5, true), Task(204, 0, false)},
       204,
       true},
      {"one earlier claim is below the limit", {Task(201, 5, true), Task(204, 0, false)}, 204, false},
      {"claims of another guide do not count",
       {Task(203, 5, true), Task(201, 5, true), Task(204, 0, false)},
       204,
       false},
      // 202 claimed but after 204 in the model's list: only the tasks before the goal count.
      {"claims after the goal in the model do not count",
       {Task(201, 5, true), Task(204, 0, false), Task(202, 5, true)},
       204,
       false},
      {"repeatTime 0 always guides",
       {Task(201, 5, true), Task(202, 5, true), Task(204, 5, true), Task(205, 0, false)},
       205,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    models().muBiaoTaskModel->tasks.clear();
    Goals(c.tasks);
    ASSERT_EQ(widget->staticMuBiaoTaskVo->id, c.shown);
    guided.clear();
    jumped.clear();
    ASSERT_TRUE(root.Find("objMuBiao/btnMuBiaoInfo").Click());
    if (c.jumps) {
      RunFrames(5);
      EXPECT_TRUE(guided.empty());
      EXPECT_EQ(jumped, (std::vector<std::pair<int32_t, int32_t>>{{40 + c.shown % 10, 0}}));
    } else {
      ASSERT_TRUE(AwaitGuide(1));
      EXPECT_EQ(guided, std::vector<int32_t>{c.shown});
      EXPECT_TRUE(jumped.empty());
      EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::MuBiaoGuidePanel));
    }
  }
}

TEST_F(MuBiaoTaskComponentTest, TapsDuringAHomeCityCameraMoveDoNothing) {
  Unlock();
  CaptureSends();
  StartPanel();
  Goals({Task(201, 5, false)});
  ASSERT_TRUE(RunUntilTweensEnd());
  ASSERT_TRUE(widget->open);
  sent.clear();
  HomeCityScene::playing = true;
  for (const char* path : {"objMuBiao/btnMuBiaoClose", "objMuBiao/btnMuBiaoInfo", "objMuBiao/btnGet"}) {
    SCOPED_TRACE(path);
    EXPECT_TRUE(root.Find(path).Click());
  }
  widget->BtnClick(widget->objQiDai.Get());
  RunFrames(10);
  EXPECT_TRUE(widget->open);
  EXPECT_FALSE(Sliding());
  EXPECT_TRUE(guided.empty());
  EXPECT_TRUE(sent.empty());
  // Once the camera has landed the same tap folds the widget.
  HomeCityScene::playing = false;
  EXPECT_TRUE(root.Find("objMuBiao/btnMuBiaoClose").Click());
  EXPECT_FALSE(widget->open);
  EXPECT_TRUE(Sliding());
}

TEST_F(MuBiaoTaskComponentTest, TrackingRestartsAfterAGoalUpdateOnlyOnTheExplorationTab) {
  Unlock();
  StartPanel();
  models().tanSuoModel->mubiaoTracking = true;
  ASSERT_EQ(panel->nowPage, MuBiaoTaskComponent::kTanSuoTab);
  Goals({Task(201, 1, false)});
  ASSERT_TRUE(AwaitGuide(1));
  EXPECT_EQ(guided, std::vector<int32_t>{201});
  // A goal already reached is not tracked.
  Goals({Task(201, 5, false)});
  RunFrames(10);
  EXPECT_EQ(guided.size(), 1u);
  // On the home-city tab an update leaves tracking alone.
  EventCenter::instance().CallEvent(Events::ChangeMainPanel, Payload(1));
  ASSERT_EQ(panel->nowPage, 1);
  Goals({Task(201, 2, false)});
  RunFrames(10);
  EXPECT_EQ(guided.size(), 1u);
  // Tracking off: no restart on the exploration tab either.
  EventCenter::instance().CallEvent(Events::ChangeMainPanel, Payload(2));
  models().tanSuoModel->mubiaoTracking = false;
  Goals({Task(201, 3, false)});
  RunFrames(10);
  EXPECT_EQ(guided.size(), 1u);
  // Back on with the exploration tab shown: it restarts.
  models().tanSuoModel->mubiaoTracking = true;
  Goals({Task(201, 4, false)});
  ASSERT_TRUE(AwaitGuide(2));
  EXPECT_EQ(guided.back(), 201);
}

TEST_F(MuBiaoTaskComponentTest, TheTrackingMarkerFollowsTheExplorationModel) {
  Unlock();
  StartPanel();
  Goals({Task(201, 0, false)});
  EXPECT_FALSE(root.Find("objMuBiao/objTracking").Active());
  for (int32_t event : {Events::TanSuoTrackingTask, Events::TanSuoAutoRetrackingTask}) {
    SCOPED_TRACE(event);
    models().tanSuoModel->mubiaoTracking = true;
    EventCenter::instance().CallEvent(event);
    EXPECT_TRUE(root.Find("objMuBiao/objTracking").Active());
    models().tanSuoModel->mubiaoTracking = false;
    EventCenter::instance().CallEvent(event);
    EXPECT_FALSE(root.Find("objMuBiao/objTracking").Active());
  }
}

TEST_F(MuBiaoTaskComponentTest, FoldingAndUnfolding) {
  // Recorded from the code's own output: the goldens only detect change. Pinned by hand: the
  // body slides from x -320 (folded) to 0 (unfolded) in 0.3 s, the goal's text, its progress
  // "2/5" and the claim button hidden below the target.
  Unlock();
  StartPanel();
  Goals({Task(201, 2, false)});
  // At start the body slides in.
  EXPECT_TRUE(widget->open);
  ASSERT_TRUE(RunUntilTweensEnd());
  EXPECT_FLOAT_EQ(BodyX(), 0.0f);
  EXPECT_FLOAT_EQ(Slide()->duration, 0.3f);
  EXPECT_EQ(root.Find("objMuBiao/txtProgress").Text(), "2/5");
  EXPECT_FALSE(root.Find("objQiDai").Active());
  ExpectDump(root, "MuBiaoTaskComponent-unfolded.txt");

  // Unfolding again does not replay the tween.
  EXPECT_TRUE(root.Find("btnMuBiaoOpen").Click());
  EXPECT_FALSE(Sliding());
  EXPECT_FLOAT_EQ(Slide()->tweenFactor(), 1.0f);

  EXPECT_TRUE(root.Find("objMuBiao/btnMuBiaoClose").Click());
  EXPECT_FALSE(widget->open);
  ASSERT_TRUE(RunUntilTweensEnd());
  EXPECT_FLOAT_EQ(BodyX(), -320.0f);
  ExpectDump(root, "MuBiaoTaskComponent-folded.txt");
  // Folding again does nothing either; the other fold control folds only an open widget.
  EXPECT_TRUE(root.Find("objMuBiao/btnMuBiaoClose").Click());
  widget->BtnClick(widget->objQiDai.Get());
  EXPECT_FALSE(Sliding());

  EXPECT_TRUE(root.Find("btnMuBiaoOpen").Click());
  EXPECT_TRUE(widget->open);
  ASSERT_TRUE(RunUntilTweensEnd());
  EXPECT_FLOAT_EQ(BodyX(), 0.0f);
  widget->BtnClick(widget->objQiDai.Get());
  EXPECT_FALSE(widget->open);
  ASSERT_TRUE(RunUntilTweensEnd());
  EXPECT_FLOAT_EQ(BodyX(), -320.0f);
}

TEST_F(MuBiaoTaskComponentTest, TheUnlockTaskShowsTheWidgetAndEndsTheMainTaskSubscription) {
  const size_t before = EventCenter::instance().ListenerCount(Opcodes::RESPONSE_MAINTASK);
  StartPanel();
  Goals({Task(201, 0, false)});
  // A goal shows the widget even before the unlock, as the goal list is read after it.
  EXPECT_TRUE(Shown());
  const size_t listening = EventCenter::instance().ListenerCount(Opcodes::RESPONSE_MAINTASK);
  ASSERT_GT(listening, before);
  // A main-task answer without the unlock hides it.
  Respond(Json{{"pd", 1202}, {"a", Json::array()}, {"b", Json::array()}}.dump());
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(widget->open);
  // With it the widget shows, slides in and stops hearing 1202.
  Respond(Json{{"pd", 1202}, {"a", Json::array()}, {"b", {MuBiaoTaskComponent::kUnlockTask}}}.dump());
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(widget->open);
  EXPECT_TRUE(Sliding());
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_MAINTASK), listening - 1);
}

TEST_F(MuBiaoTaskComponentTest, EveryListenerGoesWithTheMainPanel) {
  const int32_t codes[] = {Opcodes::RESPONSE_MUBIAOTASK, Events::TanSuoTrackingTask, Events::TanSuoAutoRetrackingTask,
                           Opcodes::RESPONSE_MAINTASK};
  std::vector<size_t> before;
  for (int32_t code : codes) before.push_back(EventCenter::instance().ListenerCount(code));
  // Locked: the main-task subscription is still held when the panel goes.
  StartPanel();
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_MUBIAOTASK), before[0] + 1);
  EXPECT_EQ(EventCenter::instance().ListenerCount(Events::TanSuoTrackingTask), before[1] + 1);
  EXPECT_EQ(EventCenter::instance().ListenerCount(Events::TanSuoAutoRetrackingTask), before[2] + 1);
  Engine::Object::Destroy(panel->gameObject());
  RunFrames(2);
  for (size_t i = 0; i < std::size(codes); ++i)
    EXPECT_EQ(EventCenter::instance().ListenerCount(codes[i]), before[i]) << codes[i];
  // Raised again, nothing of the widget runs.
  Goals({Task(201, 5, false)});
  EventCenter::instance().CallEvent(Events::TanSuoTrackingTask);
  EXPECT_TRUE(guided.empty());
}

TEST_F(MuBiaoTaskComponentTest, AGoalRowWithoutARewardIsShownWithoutItsCellAndLogged) {
  Unlock();
  StaticMuBiaoTaskVo bare = Goal(206, 7, 0);
  bare.reward.clear();
  goalTable->datapool.insert(goalTable->datapool.begin(), bare);
  StartPanel();
  Goals({Task(206, 1, false)});
  ASSERT_TRUE(Shown());
  EXPECT_EQ(root.Find("objMuBiao/txtProgress").Text(), "1/5");
  EXPECT_FALSE(root.Find("objMuBiao/DropItem0").Active());
  EXPECT_TRUE(log->Contains("goal 206 of Config/MuBiaoTask has no reward"));
}

TEST_F(MuBiaoTaskComponentTest, TheTestHookShowsTheGoalItNamesOrHidesTheWidget) {
  Unlock();
  StartPanel();
  Goals({Task(201, 5, true), Task(202, 4, false)});
  widget->testGuideId = 201;
  widget->TestTask();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(root.Find("objMuBiao/txtProgress").Text(), "5/5");
  EXPECT_TRUE(root.Find("objMuBiao/btnGet").Active());
  // 203 has a row but no task, 999 neither.
  for (int32_t id : {203, 999}) {
    SCOPED_TRACE(id);
    widget->testGuideId = id;
    widget->TestTask();
    EXPECT_FALSE(Shown());
  }
}

}  // namespace
}  // namespace Veyrun::Testing
