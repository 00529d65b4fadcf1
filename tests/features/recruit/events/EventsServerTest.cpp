// The two events' claims over the socket: a scripted logic server answers 247 with 1082 and 312
// with 1140 marking the claimed task, or, when it refuses, with the task as it was. The screens
// redraw from the answer only.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/defines/Opcodes.h"
#include "features/recruit/events/Active15Bar.h"
#include "features/recruit/events/Active15Panel.h"
#include "features/recruit/events/Active30Panel.h"
#include "features/recruit/events/EventsFixture.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun::Testing {
namespace {

// Follows a claim from the tap to the redraw through a server connection, which the captured sends
// of the other tests leave out. The set-up fills the models, starts the scripted server and links
// to it; a tap sends the request, the handler counts it and answers with the task's state, and
// frames run until the screen has taken the answer in. The handler reads refuse and raises the
// counters while a test may be using them, so these are atomic.
class EventsServerTest : public EventsTest {
 protected:
  // Set in the constructor because EventsTest::SetUp reads the flag; changed after that, it would
  // come too late to keep requests from being captured.
  EventsServerTest() { captureSends = false; }
  void SetUp() override {
    EventsTest::SetUp();
    // nowSelectDay is static, so a value from an earlier test in the same process would otherwise
    // carry over.
    Active15Panel::nowSelectDay = 1;
    Active15Model& e15 = *models->active15Model;
    // The scripted answer repeats these times and the day, so it changes the task and leaves the
    // event as it was.
    e15.startTime = kEventsNow - kDayMs, e15.endTime = kEventsNow + 10 * kDayMs, e15.nowDay = 2;
    models->active30Model->startTime = kEventsNow - kDayMs;
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [this](int,
                                                                                          const std::string& text) {
      ScriptedLogicServer::Reply reply;
      const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      if (!j.is_object()) return reply;
      const int pkt = j.value("pktId", 0);
      const int id = j.value("id", 0);
      // The count stays at 5, the target in both tables, so a refused claim describes a finished,
      // unclaimed task.
      const std::string task = R"({"id":)" + std::to_string(id) + R"(,"num":5,"param":0,"hadGetReward":)" +
                               (refuse ? "false" : "true") + "}";
      // The default of -1 keeps a request without an operate from being taken for a claim. Packets
      // that match neither branch get an empty reply.
      if (pkt == Opcodes::REQUEST_ACTIVE15 && j.value("operate", -1) == 0) {
        ++claims15;
        reply.texts.push_back(R"({"pd":1082,"startTime":)" + std::to_string(kEventsNow - kDayMs) + R"(,"endTime":)" +
                              std::to_string(kEventsNow + 10 * kDayMs) + R"(,"nowTime":)" + std::to_string(kEventsNow) +
                              R"(,"nowDay":2,"als":[)" + task + "]}");
      } else if (pkt == Opcodes::REQUEST_ACTIVE30 && j.value("operate", -1) == 0) {
        ++claims30;
        reply.texts.push_back(R"({"pd":1140,"startTime":)" + std::to_string(kEventsNow - kDayMs) + R"(,"nowTime":)" +
                              std::to_string(kEventsNow) + R"(,"nowDay":2,"als":[)" + task + "]}");
      }
      return reply;
    });
    LinkTo(*server);
  }
  void TearDown() override {
    // The handler holds this fixture's pointer and uses its members, so the server goes before the
    // rest is torn down.
    server.reset();
    EventsTest::TearDown();
  }
  void AddTask15(int32_t id) {
    StaticActive15Vo row;
    row.id = id, row.openDay = 2, row.targetNum = 5, row.desc = "任务";
    tables->staticActive15Pool->datapool.push_back(row);
    auto task = std::make_shared<Active15Vo>();
    task->id = id, task->num = 5, task->open = true;
    models->active15Model->cells.push_back(task);
  }
  void AddTask30(int32_t id) {
    StaticActive30Vo row;
    row.id = id, row.color = 1, row.activeType = 1, row.targetNum = 5, row.desc = "任务";
    tables->staticActive30Pool->datapool.push_back(row);
    auto task = std::make_shared<Active30Vo>();
    task->id = id, task->num = 5;
    models->active30Model->cells.push_back(task);
  }
  Active15Bar* Bar15() const {
    auto* panel = ui->GetPanelComponentById<Active15Panel>(PANEL_ID::Active15Panel);
    return panel ? Row<Active15Bar>(panel->scrollView15Bar.Get(), 0) : nullptr;
  }
  Active30Bar* Bar30() const {
    auto* panel = ui->GetPanelComponentById<Active30Panel>(PANEL_ID::Active30Panel);
    return panel ? Row<Active30Bar>(panel->myScroller.Get(), 0) : nullptr;
  }

  std::atomic<bool> refuse{false};
  std::atomic<int> claims15{0};
  std::atomic<int> claims30{0};
  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(EventsServerTest, AFifteenDayClaimShowsClaimedOnlyWhenTheAnswerSaysSo) {
  AddTask15(6);
  Open(PANEL_ID::Active15Panel);
  ASSERT_TRUE(EntryTest::RunUntil([&] { return Bar15() != nullptr; }));
  RunFrames(2);
  ASSERT_TRUE(UiObject(Bar15()->gameObject()).Find("btnLingQu").Click());
  // No frame has run since the tap, so a mark here would mean the row changed before the answer
  // was taken in.
  EXPECT_FALSE(UiObject(Bar15()->gameObject()).Find("objYiLingQu").Active()) << "not before the answer";
  ASSERT_TRUE(
      EntryTest::RunUntil([&] { return Bar15() && UiObject(Bar15()->gameObject()).Find("objYiLingQu").Active(); }));
  EXPECT_EQ(claims15.load(), 1);
  EXPECT_TRUE(models->active15Model->GetActive(6)->hadGetReward);
}

TEST_F(EventsServerTest, ARefusedThirtyDayClaimLeavesTheRowClaimable) {
  refuse = true;
  AddTask30(7);
  Open(PANEL_ID::Active30Panel);
  ASSERT_TRUE(EntryTest::RunUntil([&] { return Bar30() != nullptr; }));
  RunFrames(2);
  ASSERT_TRUE(UiObject(Bar30()->gameObject()).Find("objKeLingQu/btnLingQu").Click());
  // The counter rises before the reply is built, so a count of 1 proves that the request arrived,
  // not that the screen has the answer. The frames after it give the refusal time to be applied
  // and the row time to be redrawn.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return claims30.load() == 1; }));
  RunFrames(5);
  ASSERT_TRUE(EntryTest::RunUntil([&] { return Bar30() != nullptr; }));
  EXPECT_TRUE(UiObject(Bar30()->gameObject()).Find("objKeLingQu").Active());
  EXPECT_FALSE(models->active30Model->GetActive(7)->hadGetReward);
  ASSERT_TRUE(UiObject(Bar30()->gameObject()).Find("objKeLingQu/btnLingQu").Click()) << "the claim stays usable";
  EXPECT_TRUE(EntryTest::RunUntil([&] { return claims30.load() == 2; }));
}

}  // namespace
}  // namespace Veyrun::Testing
