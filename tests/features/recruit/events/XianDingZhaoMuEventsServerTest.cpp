// The dungeon and the tasks against the logic-server stand-in: a stage won in the battle reaches
// the server once and its answer opens the next stage, a claim comes back as claimed, and a task
// claim answered by the server moves the task behind the unclaimed ones.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "battle/core/BattleEndReport.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/recruit/events/LimitedEventsFixture.h"
#include "features/recruit/events/XianDingZhaoMuTaskPanel.h"
#include "support/ScriptedLogicServer.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

// Drives the dungeon and task screens against a scripted server, so a tap travels out as a packet
// and only the scripted answer changes the client's state. The row helpers look the rows up afresh
// on each call and give null or false while a screen or row is not there. That lets a test poll
// them with RunUntil across the closing, reopening and redrawing of a screen.
class XianDingZhaoMuEventsServerTest : public LimitedEventsTest {
 protected:
  // The report's listener is reached through static calls and is not owned by the fixture or a
  // panel, so a challenge would leave it to the next test. It is stopped before the base takes its
  // own state down.
  void TearDown() override {
    XianDingZhaoMuFuBenReport::StopWatching();
    LimitedEventsTest::TearDown();
  }
  // Gives the first active row of type Bar that pick accepts, or null for a null list or no match.
  // Inactive rows are passed over, since a row that is not on show can still hold data. pick runs
  // last and so gets a live row.
  template <class Bar>
  Bar* BarWhere(EndlessScrollView* list, const std::function<bool(Bar&)>& pick) const {
    if (list)
      for (const auto& ref : list->bars)
        if (auto* bar = dynamic_cast<Bar*>(ref.Get()); bar && bar->gameObject()->activeSelf() && pick(*bar)) return bar;
    return nullptr;
  }
  // Finds the panel by id each time instead of keeping a pointer, because the test destroys the
  // dungeon and opens it again.
  XianDingZhaoMuFuBenBar* Stage(int32_t id) const {
    auto* panel = ui->GetPanelComponentById<XianDingZhaoMuFuBenPanel>(PANEL_ID::XianDingZhaoMuFuBenPanel);
    return BarWhere<XianDingZhaoMuFuBenBar>(panel ? panel->scrollView.Get() : nullptr, [id](XianDingZhaoMuFuBenBar& b) {
      return b.staticXianDingZhaoMuFuBenVo && b.staticXianDingZhaoMuFuBenVo->id == id;
    });
  }
  // Takes a pointer to member so that one helper serves each state element of a row. A null row or
  // an unset element counts as not shown.
  static bool On(XianDingZhaoMuFuBenBar* bar, Engine::Ref<Engine::GameObject> XianDingZhaoMuFuBenBar::*element) {
    return bar && (bar->*element) && (bar->*element).Get()->activeSelf();
  }
};

TEST_F(XianDingZhaoMuEventsServerTest, AStageWonReachesTheServerOnceAndItsAnswersOpenTheNextStageAndMarkTheClaim) {
  struct Seen {
    std::mutex lock;
    std::vector<Json> packets;
  };
  // Shared between the test and the server's callback, which holds its own copy; the lock covers
  // each access to packets from either side.
  auto seen = std::make_shared<Seen>();
  ScriptedLogicServer server(ScriptedLogicServer::Options{}, [seen](int, const std::string& text) {
    // With the last argument false, unreadable text gives a discarded value instead of an
    // exception. That value is not an object, so it gets an empty reply and is not recorded.
    Json packet = Json::parse(text, nullptr, false);
    if (!packet.is_object() || packet.value("pktId", 0) != 61) return ScriptedLogicServer::Reply{};
    {
      std::lock_guard<std::mutex> hold(seen->lock);
      seen->packets.push_back(packet);
    }
    const int32_t operate = packet.value("operate", 0);
    // A win (4) is answered with stage 1 as progress and nothing claimed, a claim (5) with stage 1
    // in the claimed list. Other operations are recorded but change nothing.
    if (operate == 4) return ScriptedLogicServer::Reply{{Progress(1219, 1, {})}};
    if (operate == 5) return ScriptedLogicServer::Reply{{Progress(1219, 1, {1})}};
    return ScriptedLogicServer::Reply{};
  });
  StartAssets(true);
  CreateManager();
  CreateSceneManager();
  LinkTo(server);
  // nowBattleId is the last stage won, so 0 leaves stage 1 as the one open to a challenge.
  Use().nowBattleId = 0;
  Open(PANEL_ID::XianDingZhaoMuFuBenPanel);
  RunFrames(3);
  ASSERT_TRUE(UiObject(Stage(1)->gameObject()).Find("btnChallenge").Click());
  RunFrames(5);
  // The won battle reports as its result screen opens, with the dungeon closed meanwhile.
  ui->Destroy(PANEL_ID::XianDingZhaoMuFuBenInfo1Panel);
  ui->Destroy(PANEL_ID::XianDingZhaoMuBuZhenTipPanel);
  ui->Destroy(PANEL_ID::XianDingZhaoMuFuBenPanel);
  // Lets the three closings finish, so the result below finds no dungeon panel to lean on.
  RunFrames(30);
  auto report = std::make_shared<BattleEndReport>();
  report->jieJuType = XianDingZhaoMuFuBenReport::kWin;
  // One frame and one skill, which must come back as fList [90] and sList [0] in the packet.
  report->remUseSkiFrames = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{90});
  report->remUseSkis = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{0});
  report->seed = 4242;
  // The same result is raised twice; the packet count of 1 below shows that the second one sends
  // nothing.
  for (int i = 0; i < 2; ++i)
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult,
                                      Payload::Of(std::shared_ptr<const BattleEndReport>(report)));
  // Only the server's answer sets nowBattleId to 1, and the callback records the packet before it
  // answers, so the packet is there once this wait ends.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return Event().nowBattleId == 1; }));
  {
    // The block releases the lock before the claim further down. Held any longer, it would block
    // the callback that has to record that claim while the test waits for its answer.
    std::lock_guard<std::mutex> hold(seen->lock);
    ASSERT_EQ(seen->packets.size(), 1u);
    EXPECT_EQ(seen->packets[0].value("operate", 0), 4);
    EXPECT_EQ(seen->packets[0].value("id", 0), 1);
    EXPECT_EQ(seen->packets[0]["fList"], Json::array({90}));
    EXPECT_EQ(seen->packets[0]["sList"], Json::array({0}));
    EXPECT_EQ(seen->packets[0].value("seed", 0), 4242);
  }
  Open(PANEL_ID::XianDingZhaoMuFuBenPanel);
  RunFrames(3);
  EXPECT_TRUE(On(Stage(1), &XianDingZhaoMuFuBenBar::btnLingQu));
  EXPECT_TRUE(On(Stage(2), &XianDingZhaoMuFuBenBar::btnChallenge));
  ASSERT_TRUE(UiObject(Stage(1)->gameObject()).Find("btnLingQu").Click());
  // The claimed mark appears once the answer lists stage 1 as claimed, so this wait also covers
  // the recording of the second packet.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return On(Stage(1), &XianDingZhaoMuFuBenBar::btnYiLingQu); }));
  // Declared after the server, so the lock is released before the server is destroyed.
  std::lock_guard<std::mutex> hold(seen->lock);
  ASSERT_EQ(seen->packets.size(), 2u);
  EXPECT_EQ(seen->packets[1].value("operate", 0), 5);
  EXPECT_EQ(seen->packets[1].value("id", 0), 1);
}

TEST_F(XianDingZhaoMuEventsServerTest, ATaskClaimAnsweredByTheServerMarksTheRowAndSortsItLast) {
  // Two ordinary tasks, both done.
  auto pool = std::make_shared<StaticXianDingZhaoMuTaskPool>();
  // Both rows have a target of 5 in param2, which the count of 5 sent below just reaches.
  for (int32_t id : {1, 2}) {
    StaticXianDingZhaoMuTaskVo row;
    row.id = id, row.activeType = 10001, row.param2 = 5, row.desc = "任务" + std::to_string(id);
    pool->datapool.push_back(row);
  }
  tables->staticXianDingZhaoMuTaskPool = pool;
  auto claims = std::make_shared<std::atomic<int>>(0);
  ScriptedLogicServer server(ScriptedLogicServer::Options{}, [claims](int, const std::string& text) {
    Json packet = Json::parse(text, nullptr, false);
    if (!packet.is_object() || packet.value("pktId", 0) != 61 || packet.value("operate", 0) != 3)
      return ScriptedLogicServer::Reply{};
    ++*claims;
    const int32_t id = packet.value("id", 0);
    // Names only the claimed task, with d true. The other task is absent from the answer and must
    // keep its state.
    return ScriptedLogicServer::Reply{
        {R"({"pd":1219,"a":[{"a":)" + std::to_string(id) + R"(,"b":5,"c":0,"d":true}]})"}};
  });
  StartAssets(true);
  CreateManager();
  CreateSceneManager();
  LinkTo(server);
  Use();
  // The starting state has both tasks done and unclaimed, so they sort by id and task 1 stands
  // first until its claim is answered.
  Respond(R"({"pd":1219,"a":[{"a":1,"b":5,"c":0,"d":false},{"a":2,"b":5,"c":0,"d":false}]})");
  RunFrames(2);
  Open(PANEL_ID::XianDingZhaoMuTaskPanel);
  RunFrames(3);
  auto* panel = ui->GetPanelComponentById<XianDingZhaoMuTaskPanel>(PANEL_ID::XianDingZhaoMuTaskPanel);
  // Looked up by the task it shows, not by its position, because the sort decides the position.
  auto* first = BarWhere<XianDingZhaoMuTaskBar>(panel->scroller.Get(),
                                                [](XianDingZhaoMuTaskBar& b) { return b.task && b.task->taskId == 1; });
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(UiObject(first->gameObject()).Find("btnLingQu").Click());
  // Task 2 can come to the front only when task 1 is marked claimed and the list is sorted again.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return Event().dailyTask.front()->taskId == 2; }));
  EXPECT_EQ(claims->load(), 1);
  // The row is searched for again, since after the sort the row in first may show another task.
  auto* claimed = BarWhere<XianDingZhaoMuTaskBar>(
      panel->scroller.Get(), [](XianDingZhaoMuTaskBar& b) { return b.task && b.task->taskId == 1; });
  ASSERT_NE(claimed, nullptr);
  EXPECT_TRUE(UiObject(claimed->gameObject()).Find("objYiLingQu").Active());
}

}  // namespace
}  // namespace Veyrun::Testing
