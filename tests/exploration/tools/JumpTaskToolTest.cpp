// The testers' task and guide tool over fixture task chains and guide rows: what it sends (kept as
// text by the connection), the open-system model it updates and the tutorial calls it makes.

#if VEYRUN_DEV_TOOLS

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "account/LoginManager.h"
#include "account/sdk/QuickSDKManager.h"
#include "base/HotFix.h"
#include "base/Settings.h"
#include "core/StaticGuideOpenVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/services/StandIns.h"
#include "framework/lua/XluaCallCsTool.h"
#include "framework/ui/UIManager.h"
#include "exploration/SceneMoveFixture.h"
#include "exploration/TestListeners.h"
#include "exploration/ui/tools/TanSuoDevTools.h"
#include "exploration/ui/tools/TanSuoJumpTaskTool.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "models/role/OpenSystemModel.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/systems/GuideTables.h"

namespace Veyrun::Testing {
namespace {

using Ints = std::vector<int32_t>;

StaticTanSuoTaskVo Task(int32_t id, Ints next, Ints conditions = {}) {
  StaticTanSuoTaskVo row;
  row.id = id;
  row.nextTaskId = std::move(next);
  row.conditionTaskId = std::move(conditions);
  return row;
}

StaticGuideOpenVo Guide(int32_t id, int32_t conditionId) {
  StaticGuideOpenVo row;
  row.id = id;
  row.conditionId = conditionId;
  row.open = true;
  return row;
}

class JumpTaskToolTest : public SceneMoveTest {
 public:
  void SetUp() override {
    SceneMoveTest::SetUp();
    // Chain 1 → 2 → 3 → 4, task 2 needing 5 first, which 6 leads to; 7 and 8 lead to each other.
    auto tasks = std::make_shared<StaticTanSuoTaskPool>();
    tasks->datapool = {Task(1, {2}), Task(2, {3}, {5}), Task(3, {4}), Task(4, {}),
                       Task(5, {}),  Task(6, {5}),      Task(7, {8}), Task(8, {7})};
    tables->staticTanSuoTaskPool = tasks;
    // Guides 101 ← 102 ← 103 ← 104 by their conditions; 201 and 202 name each other.
    auto guides = std::make_shared<StaticGuideOpenPool>();
    guides->datapool = {Guide(101, 0), Guide(102, 101), Guide(103, 102), Guide(104, 103),
                        Guide(201, 202), Guide(202, 201)};
    tables->staticGuideOpenPool = guides;
    GuideSeam::standIn().calls.clear();
    CaptureSends();
  }
  void TearDown() override {
    if (Engine::GameObject* go = toolObject.Get()) Engine::Object::DestroyImmediate(go);
    events.Clear();
    LoginManager::ReLogin = false;
    QuickSDKManager::DropInstance();
    SceneMoveTest::TearDown();
  }

  TanSuoJumpTaskTool* Tool() {
    if (!tool) {
      toolObject = Engine::GameObject::Create("JumpTaskTool");
      tool = toolObject->AddComponent<TanSuoJumpTaskTool>();
    }
    return tool.Get();
  }

  // The requests sent so far as "code" or "code:operate:id" (the world's) or "code:id" (guides).
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const std::string& text : sent) {
      const nlohmann::json j = nlohmann::json::parse(text);
      const int code = j.value("pktId", 0);
      std::string line = std::to_string(code);
      if (code == Opcodes::REQUEST_WORLD)
        line += ":" + std::to_string(j.value("operate", 0)) + ":" + std::to_string(j.value("id", 0));
      else if (j.contains("id"))
        line += ":" + std::to_string(j.value("id", 0));
      out.push_back(line);
    }
    return out;
  }
  static std::vector<std::string> Finished(const Ints& ids) {
    std::vector<std::string> out;
    for (int32_t id : ids) out.push_back("51:4:" + std::to_string(id));
    return out;
  }
  static std::vector<std::string> Marked(const Ints& ids) {
    std::vector<std::string> out;
    for (int32_t id : ids) {
      out.push_back("248:" + std::to_string(id));
      out.push_back("246:" + std::to_string(id));
    }
    return out;
  }
  std::vector<std::string>& GuideCalls() { return GuideSeam::standIn().calls; }

  Engine::Ref<Engine::GameObject> toolObject;
  Engine::Ref<TanSuoJumpTaskTool> tool;
  TestListeners events;
};

// ---- Tasks.

struct ChainCase {
  const char* name;
  int32_t id;
  Ints finished;  // the model's finished tasks
  Ints expected;  // the chain before `id`, earliest first
};

class ChainTable : public JumpTaskToolTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ChainTable, GetTaskCollectsTheChainBeforeTheTaskEarliestFirstOnce) {
  const ChainCase& c = GetParam();
  model->finishedTaskIds = c.finished;
  std::vector<const StaticTanSuoTaskVo*> list;
  Tool()->GetTask(tables->staticTanSuoTaskPool->GetStaticDataVo(c.id), list);
  Ints ids;
  for (const StaticTanSuoTaskVo* row : list) ids.push_back(row->id);
  EXPECT_EQ(ids, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Chains, ChainTable,
    ::testing::Values(
        // 3, then 2 with its condition 5 and 5's own chain (6) in front, then 1.
        ChainCase{"WholeChain", 4, {}, {1, 6, 5, 2, 3}},
        // The walk ends once it added a finished task (2), which stays in the list.
        ChainCase{"StopsAtAFinishedTask", 4, {2}, {6, 5, 2, 3}},
        ChainCase{"FinishedTaskHasNoChain", 4, {4}, {}},
        ChainCase{"FirstTaskHasNoChain", 1, {}, {}},
        // A cycle of next tasks ends at the first row already listed.
        ChainCase{"CycleEnds", 8, {}, {8, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JumpTaskToolTest, JumpTaskFinishesTheChainBeforeTheTaskInOrder) {
  StartWorld();
  Tool()->id = 4;
  Tool()->JumpTask();
  EXPECT_EQ(Sent(), Finished({1, 6, 5, 2, 3}));
}

TEST_F(JumpTaskToolTest, AnUnknownTaskOnlyTipsAndLogs) {
  RecordTips();
  StartWorld();
  Tool()->id = 999;
  Tool()->JumpTask();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(tips, (std::vector<std::string>{"任务不存在。"}));
  EXPECT_TRUE(log->Contains("task 999 is not in the task table"));
}

TEST_F(JumpTaskToolTest, IdZeroFinishesEveryHeldTaskButTheExceptedOne) {
  StartWorld();
  for (int32_t id : {10, 11, 12}) Activate(id);
  Tool()->id = 0;
  Tool()->exceptId = 11;
  Tool()->JumpTask();
  EXPECT_EQ(Sent(), Finished({10, 12}));
}

TEST_F(JumpTaskToolTest, JumpTaskOpensTheFogWhoseConditionsNowHold) {
  LoadAt();
  int checks = 0;
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::CheckFog, [&checks](TanSuo3DScene*) { ++checks; });
  sent.clear();
  Tool()->id = 2;
  Tool()->JumpTask();
  EXPECT_EQ(Sent(), Finished({1}));
  EXPECT_EQ(checks, 1);
}

TEST_F(JumpTaskToolTest, FinishOneTaskNeedsATableRow) {
  StartWorld();
  Tool()->FinishOneTask(3);
  Tool()->FinishOneTask(999);
  EXPECT_EQ(Sent(), Finished({3}));
}

// ---- The scene's cells.

TEST_F(JumpTaskToolTest, GetAllItemSendsEveryBoxAndChallengeAllEnemyEveryEnemy) {
  LoadAt();
  for (int32_t id : {41, 42}) {
    auto row = std::make_shared<StaticTanSuoResourceVo>();
    row->id = id;
    row->type = 2;
    auto* box = AddCell<TanSuo3DResourceCell>(id - 36, 4, &TanSuo3DScene::resourceList);
    box->staticTanSuoItemVo = row;
    box->staticTanSuoResourceVo = row;
  }
  for (int32_t id : {31, 32}) {
    auto row = std::make_shared<StaticTanSuoEnemyVo>();
    row->id = id;
    auto* enemy = AddCell<TanSuo3DEnemyCell>(id - 26, 6, &TanSuo3DScene::enemyList);
    enemy->staticTanSuoItemVo = row;
    enemy->staticTanSuoEnemyVo = row;
  }
  sent.clear();
  Tool()->GetAllItem();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"51:5:41", "51:5:42"}));
  sent.clear();
  Tool()->ChallengeAllEnemy();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"51:6:31", "51:6:32"}));
}

TEST_F(JumpTaskToolTest, WithoutTheSceneNothingIsCollectedOrReported) {
  StartWorld();
  Tool()->GetAllItem();
  Tool()->ChallengeAllEnemy();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(log->Contains("the exploration scene is not open"));
}

// ---- Guides.

struct GuideCase {
  const char* name;
  void (TanSuoJumpTaskTool::*op)();
  int32_t guideId;
  Ints marked;
};

class GuideTable : public JumpTaskToolTest, public ::testing::WithParamInterface<GuideCase> {};

TEST_P(GuideTable, MarksTheGuidesDoneThenRestartsTheTutorial) {
  const GuideCase& c = GetParam();
  StartWorld();
  OpenSystemModel* open = DataPool::instance->models->openSystemModel.get();
  open->openBtns.clear();
  open->openIds.clear();
  Tool()->guideId = c.guideId;
  (Tool()->*c.op)();
  EXPECT_EQ(Sent(), Marked(c.marked));
  EXPECT_EQ(open->openBtns, c.marked);
  EXPECT_EQ(open->openIds, c.marked);
  EXPECT_EQ(GuideCalls(), (std::vector<std::string>{"Destroy", "Init", "StartGuide"}));
}

INSTANTIATE_TEST_SUITE_P(
    Guides, GuideTable,
    ::testing::Values(GuideCase{"BeforeTheGuide", &TanSuoJumpTaskTool::JumpGuide, 104, {103, 102, 101}},
                      GuideCase{"WithTheGuideFirst", &TanSuoJumpTaskTool::JumpGuide2, 104, {104, 103, 102, 101}},
                      GuideCase{"FirstGuideHasNoneBefore", &TanSuoJumpTaskTool::JumpGuide, 101, {}},
                      GuideCase{"EveryOtherRow", &TanSuoJumpTaskTool::JumpGuide3, 102, {101, 103, 104, 201, 202}},
                      // A cycle of conditions stops at its first repeat.
                      GuideCase{"CycleBefore", &TanSuoJumpTaskTool::JumpGuide, 201, {202}},
                      GuideCase{"CycleWithSelf", &TanSuoJumpTaskTool::JumpGuide2, 201, {201, 202}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JumpTaskToolTest, AConditionCycleIsLogged) {
  StartWorld();
  Tool()->guideId = 201;
  Tool()->JumpGuide();
  EXPECT_TRUE(log->Contains("come back to guide 201"));
}

struct NoGuideCase {
  const char* name;
  void (TanSuoJumpTaskTool::*op)();
};

class NoGuideTable : public JumpTaskToolTest, public ::testing::WithParamInterface<NoGuideCase> {};

TEST_P(NoGuideTable, AGuideSettingNamingNoRowDoesNothingAndLogsOnce) {
  StartWorld();
  for (int32_t guideId : {0, 999}) {
    log->Clear();
    Tool()->guideId = guideId;
    (Tool()->*GetParam().op)();
    EXPECT_EQ(log->Count("is not in the guide table; nothing happens"), 1u) << guideId;
  }
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(GuideCalls().empty());
}

INSTANTIATE_TEST_SUITE_P(Ops, NoGuideTable,
                         ::testing::Values(NoGuideCase{"JumpGuide", &TanSuoJumpTaskTool::JumpGuide},
                                           NoGuideCase{"JumpGuide2", &TanSuoJumpTaskTool::JumpGuide2},
                                           NoGuideCase{"JumpGuide3", &TanSuoJumpTaskTool::JumpGuide3},
                                           NoGuideCase{"ForceGuide", &TanSuoJumpTaskTool::ForceGuide},
                                           NoGuideCase{"ListenGuide", &TanSuoJumpTaskTool::ListenGuide},
                                           NoGuideCase{"PlayGuide", &TanSuoJumpTaskTool::PlayGuide}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JumpTaskToolTest, GuideStartsGoThroughTheTutorial) {
  StartWorld();
  GuideCommonManagerBase& guide = GuideSeam::Get();
  guide.startGuide = false;
  Tool()->guideId = 103;
  Tool()->ForceGuide();
  EXPECT_EQ(GuideCalls(), (std::vector<std::string>{"ListenGuideStart 103 1"}));
  EXPECT_FALSE(guide.startGuide);
  GuideCalls().clear();
  Tool()->ListenGuide();
  EXPECT_EQ(GuideCalls(), (std::vector<std::string>{"Init", "ListenGuideStart 103 1"}));
  EXPECT_TRUE(guide.startGuide);
  GuideCalls().clear();
  Tool()->PlayGuide();
  EXPECT_EQ(GuideCalls(), (std::vector<std::string>{"DoGuide 103"}));
  EXPECT_TRUE(Sent().empty());
}

// ---- Panels.

TEST_F(JumpTaskToolTest, ThePanelOperationsOpenTheBenchPanelsAndCloseTheExplorationScreen) {
  StartWorld();
  std::vector<int32_t> opened, closed;
  VEYRUN_HOTFIX_FILL(&UIManager::CreateAsync,
                     [&opened](UIManager*, int32_t id, PanelFinish, bool, int32_t) { opened.push_back(id); });
  VEYRUN_HOTFIX_FILL(&UIManager::Destroy, [&closed](UIManager*, int32_t id) { closed.push_back(id); });
  Tool()->OpenCeShiBattle();
  Tool()->OpenGMCode();
  Tool()->ClosePanel();
  EXPECT_EQ(opened, (std::vector<int32_t>{1920, 1924}));
  EXPECT_EQ(closed, (std::vector<int32_t>{-93}));
}

// ---- The channel login stand-in.

TEST_F(JumpTaskToolTest, QuDaoLoginRaisesTheChannelLoginWithTheTestUser) {
  StartWorld();
  std::vector<std::string> logins;
  events.Listen(GameEventTypeDefine::QuDaoLogin, [&logins](const Payload& p) { logins.push_back(p.AsString()); });
  // The setting's built-in default.
  EXPECT_EQ(Tool()->qudaoUserId, "10000001");
  Tool()->qudaoUserId = "20000002";
  Tool()->QuDaoLogin();
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0], R"({"status":"success","uid":"20000002"})");
}

TEST_F(JumpTaskToolTest, QuDaoSwitchAccountSetsTheFlagsAndRaisesTheLogout) {
  StartWorld();
  int logouts = 0;
  events.Listen(GameEventTypeDefine::SDKLogout, [&logouts](const Payload&) { ++logouts; });
  LoginManager::ReLogin = false;
  Tool()->qudaoUserId = "20000003";
  Tool()->QuDaoSwitchAccount();
  EXPECT_TRUE(LoginManager::ReLogin);
  EXPECT_EQ(QuickSDKManager::Instance().nowUserId, "20000003");
  EXPECT_EQ(logouts, 1);
  EXPECT_TRUE(log->Contains("QuickSDKManager:切换账号成功 userId：<hidden>"));
  EXPECT_FALSE(log->Contains("20000003"));
}

TEST_F(JumpTaskToolTest, TheTestUserIdIsASetting) {
  Settings::Current().Set(TanSuoJumpTaskTool::kUserIdSetting, "30000004");
  StartWorld();
  EXPECT_EQ(Tool()->qudaoUserId, "30000004");
}

// ---- From a script, as the client places it.

TEST_F(JumpTaskToolTest, AScriptSetsAndRunsThePlacedTool) {
  StartWorld();
  TanSuoJumpTaskTool* placed = TanSuoDevTools::PlaceJumpTaskTool();
  ASSERT_NE(placed, nullptr);
  toolObject = placed->gameObject();
  EXPECT_EQ(TanSuoDevTools::PlaceJumpTaskTool(), placed) << "one tool a process";
  const Lua::Status status = XluaCallCsTool::DoLuaScript(R"(
    local tool = DevTools.JumpTaskTool()
    tool:SetId(4)
    tool:JumpTask()
    tool:FinishOneTask(7)
    assert(tool.id == 4)
  )");
  ASSERT_TRUE(status) << status.Describe();
  EXPECT_EQ(placed->id, 4);
  Ints expected = {1, 6, 5, 2, 3, 7};
  EXPECT_EQ(Sent(), Finished(expected));
}

TEST_F(JumpTaskToolTest, AScriptWithoutAPlacedToolGetsNilAndABadSettingFails) {
  StartWorld();
  const Lua::Status none = XluaCallCsTool::DoLuaScript("assert(DevTools.JumpTaskTool() == nil)");
  EXPECT_TRUE(none) << none.Describe();
  toolObject = TanSuoDevTools::PlaceJumpTaskTool()->gameObject();
  for (const char* bad : {"DevTools.JumpTaskTool():SetGuideId('x')", "DevTools.JumpTaskTool():SetId(2^40)"}) {
    const Lua::Status status = XluaCallCsTool::DoLuaScript(bad);
    EXPECT_FALSE(status) << bad;
    EXPECT_NE(status.message.find("a setting takes a whole number"), std::string::npos) << status.message;
  }
  EXPECT_EQ(TanSuoDevTools::JumpTaskTool()->guideId, 0);
}

// ---- Against the logic server.

TEST_F(JumpTaskToolTest, TheServerReceivesTheTaskAndGuideRecords) {
  HotFix::Registry::Instance().ClearAll();  // the sends go out for real
  StartWorld();
  Connect();
  const size_t before = server->Received().size();
  // The tool's records among what came after `before` (the login may still be on its way).
  auto records = [&] {
    std::vector<std::string> out;
    const std::vector<std::string> all = server->Received();
    for (size_t i = before; i < all.size(); ++i) {
      const nlohmann::json j = nlohmann::json::parse(all[i], nullptr, false);
      const int code = j.is_object() ? j.value("pktId", 0) : 0;
      if (code == Opcodes::REQUEST_WORLD)
        out.push_back("51:" + std::to_string(j.value("operate", 0)) + ":" + std::to_string(j.value("id", 0)));
      else if (code == Opcodes::REQUEST_BTNTIPS || code == Opcodes::REQUEST_OPENSYSTEM)
        out.push_back(std::to_string(code) + ":" + std::to_string(j.value("id", 0)));
    }
    return out;
  };
  Tool()->id = 2;
  Tool()->JumpTask();
  Tool()->guideId = 102;
  Tool()->JumpGuide();
  ASSERT_TRUE(server->WaitFor([&] { return records().size() >= 3; }));
  const std::vector<std::string> got = records();
  EXPECT_EQ(got, (std::vector<std::string>{"51:4:1", "248:101", "246:101"}));
}

}  // namespace
}  // namespace Veyrun::Testing

#endif  // VEYRUN_DEV_TOOLS
