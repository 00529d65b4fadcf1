// The one-go level and a task claim over the socket: a scripted logic server answers 243 with
// 1216 (the entered level in progress, then the progress after the claim) and 1004 (the reward),
// and 59 with 1217 marking the task claimed. The screens redraw from the answers only.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "battle/core/BattleEndReport.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/pve/daily_dungeon/DailyDungeonFixture.h"
#include "features/pve/daily_dungeon/EverydayFuBenEnterPanel.h"
#include "features/pve/daily_tasks/EverydayTaskPanel.h"
#include "models/events/EverydayTaskModel.h"
#include "models/exploration/EverydayFuBenModel.h"
#include "platform/store/PlayerPrefs.h"
#include "support/ScriptedLogicServer.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

// Replaces the recorded sends with a real exchange: the client's packets reach the handler below,
// and its replies come back as server messages. Tests wait with RunUntil on the state an answer
// changes, since the time of its arrival is not fixed.
class DailyDungeonServerTest : public DailyDungeonTest {
 protected:
  // Done in the constructor because the base SetUp reads the flag; setting it after that call
  // would leave the sends recorded and the server without traffic.
  DailyDungeonServerTest() { recordSends = false; }
  void SetUp() override {
    DailyDungeonTest::SetUp();
    // The only task row, with id 7, the id the task test puts in its 1217 message.
    tables->staticEveryDayTaskPool =
        Table<StaticEverydayTaskPool>("Config/DayWeekTask", "7,8,0|2,3|1|10,任务7,10,i,1,-1\r\n");
    server =
        std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [this](int, const std::string& text) {
          ScriptedLogicServer::Reply reply;
          // With exceptions turned off, text that isn't JSON gives a discarded value, which is not
          // an object and so gets an empty reply.
          const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
          if (!j.is_object()) return reply;
          const int pkt = j.value("pktId", 0);
          const int op = j.value("operate", -1);
          const int id = j.value("id", 0);
          if (pkt == 243) {
            std::lock_guard lock(mutex);
            ops.push_back(op);
            if (op == 2) seed = j.value("seed", 0);
          }
          if (pkt == 243 && op == 1)
            reply.texts.push_back(R"({"pd":1216,"a":[{"a":1,"b":)" + std::to_string(id) +
                                  R"(,"c":[],"d":[],"e":1,"f":0}]})");
          if (pkt == 243 && op == 4) {
            // The claim's answer: e of 2 becomes progress 3 and b of 0 ends the level in progress.
            // Operates 2 and 3 are noted but get no reply.
            reply.texts.push_back(R"({"pd":1216,"a":[{"a":1,"b":0,"c":[],"d":[],"e":2,"f":0}]})");
            reply.texts.push_back(R"({"pd":1004,"a":1,"b":0,"c":"3|1|70","d":243})");
          }
          if (pkt == 59)
            reply.texts.push_back(R"({"pd":1217,"a":[{"a":)" + std::to_string(id) + R"(,"b":2,"c":0,"d":1}]})");
          return reply;
        });
    LinkTo(*server);
  }
  void TearDown() override {
    // The server goes first because its handler uses this fixture's members.
    server.reset();
    DailyDungeonTest::TearDown();
  }
  std::vector<int> Ops() {
    // Copies the list under the lock, so the caller never reads it while the handler appends.
    std::lock_guard lock(mutex);
    return ops;
  }

  std::unique_ptr<ScriptedLogicServer> server;
  std::mutex mutex;
  std::vector<int> ops;
  int seed = 0;
};

TEST_F(DailyDungeonServerTest, TheOneGoLevelReachesTheServerInOrderAndItsAnswersMoveTheProgress) {
  // A stored level of 9 is above every level in the table, so the level popup stays away.
  Store::PlayerPrefs::SetInt(EverydayFuBenEnterPanel::MaxLevelKey(1), 9);
  Respond1216({Record(1, 2)});
  ui->CreateAsync(PANEL_ID::EverydayFuBenEnterPanel, [](Engine::GameObject* go) {
    if (auto* p = go ? go->GetComponent<EverydayFuBenEnterPanel>() : nullptr) p->Create(1);
  });
  UiObject screen = Shown(PANEL_ID::EverydayFuBenEnterPanel);
  ASSERT_TRUE(screen);
  RunFrames(3);
  ASSERT_TRUE(screen.Find("container/groupEnter/btnEnter").Click());
  // The result is raised only once the server has confirmed level 102, the next one after the
  // cleared level 101.
  ASSERT_TRUE(EntryTest::RunUntil([this] { return models->everydayFuBenModel->GetVo(1)->nowId == 102; }));
  auto report = std::make_shared<BattleEndReport>();
  report->jieJuType = 1;
  // The lists are empty but present, as this fight used no skills.
  report->remUseSkiFrames = std::make_shared<std::vector<int32_t>>();
  report->remUseSkis = std::make_shared<std::vector<int32_t>>();
  report->seed = 9876;
  EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult,
                                    Payload::Of(std::shared_ptr<const BattleEndReport>(report)));
  // Progress 3 can only come from the answer to operate 4, the last request, so the list of
  // operates is complete when this returns.
  ASSERT_TRUE(EntryTest::RunUntil([this] { return models->everydayFuBenModel->GetVo(1)->nowProgress == 3; }));
  EXPECT_EQ(Ops(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(seed, 9876);
  EXPECT_EQ(models->everydayFuBenModel->GetVo(1)->nowId, 0);
}

TEST_F(DailyDungeonServerTest, AClaimedTaskIsRedrawnFromTheServersAnswer) {
  Respond(R"({"pd":1217,"a":[{"a":7,"b":2,"c":0,"d":0}]})");
  RunFrames(2);
  UiObject screen = Open(PANEL_ID::EverydayTaskPanel);
  ASSERT_TRUE(screen);
  RunFrames(3);
  auto* panel = ui->GetPanelComponentById<EverydayTaskPanel>(PANEL_ID::EverydayTaskPanel);
  // Looks the active bar up again on each call, so a redraw that swaps bars can't leave the test
  // with an old one. It may return null, which the wait below allows for.
  auto bar = [panel]() -> EverydayTaskBar* {
    for (const auto& ref : panel->scrollView->bars)
      if (auto* b = dynamic_cast<EverydayTaskBar*>(ref.Get()); b && b->gameObject()->activeSelf()) return b;
    return nullptr;
  };
  ASSERT_NE(bar(), nullptr);
  ASSERT_TRUE(UiObject(bar()->btnLingQu.Get()).Click());
  EXPECT_FALSE(bar()->objYiLingQu->activeSelf());  // nothing changes before the answer
  ASSERT_TRUE(EntryTest::RunUntil([&] { return bar() && bar()->objYiLingQu->activeSelf(); }));
  EXPECT_FALSE(bar()->btnLingQu->activeSelf());
}

}  // namespace
}  // namespace Veyrun::Testing
