// Progress on the server: the packet step, the start and confirm requests of their own, the
// guide ids written into a matching request, and what goes while the connection is down, against
// the logic-server stand-in.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/NetWebSocket.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/BasePacket.h"
#include "models/role/OpenSystemModel.h"
#include "support/JsonInstances.h"
#include "support/ScriptedLogicServer.h"
#include "tutorial/engine/GuideEngineFixture.h"

namespace Veyrun::Testing {
namespace {

constexpr int32_t kMailRequest = 29;

// A request of a fixed code with whatever fields a test gives it.
class FieldPacket : public BasePacket {
 public:
  explicit FieldPacket(Json fields) : fields_(std::move(fields)) { pktId = kMailRequest; }
  Json GetData() override {
    // The base fields are filled in first, so a test field with the same key replaces the base
    // value.
    Json data = BasePacket::GetData();
    for (auto it = fields_.begin(); it != fields_.end(); ++it) data[it.key()] = it.value();
    return data;
  }

 private:
  Json fields_;
};

class GuideProgressTest : public GuideEngineTest {
 protected:
  void TearDown() override {
    // Released by hand because a member would otherwise live until the fixture is destroyed, after
    // the base teardown has run.
    server.reset();
    GuideEngineTest::TearDown();
  }
  void Link() {
    server = std::make_unique<ScriptedLogicServer>();
    LinkTo(*server);
  }
  // The requests the stand-in received with that code, in order.
  std::vector<Json> Received(int32_t code) const {
    std::vector<Json> out;
    for (const std::string& text : server->Received(0)) {
      // With exceptions turned off, bad text parses to a discarded value, which is_object() turns
      // away, so such a message is skipped instead of ending the test.
      Json j = Json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", 0) == code) out.push_back(j);
    }
    return out;
  }
  // Sends a request and waits until the stand-in has it.
  void SendAndWait(Json fields) {
    // Counted before Send, so that the wait ends on a new message and not on an earlier one. If
    // the wait times out, the assertion leaves this helper but the calling test runs on.
    const size_t before = server->Received(0).size();
    FieldPacket pkt(std::move(fields));
    main->Send(pkt);
    ASSERT_TRUE(EntryTest::RunUntil([&] { return server->Received(0).size() > before; }));
  }

  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(GuideProgressTest, TheGuideFinishesWhenItsPacketStepIsLeftAndEveryAdvanceIsAnnounced) {
  struct Case {
    int32_t packetStep;
    // Steps are played by number, not by row: the first advance leaves step 0, the second step 1,
    // the third step 2. So -1, which resolves to step 1, finishes at 2, packet step 2 at 3 and
    // packet step 0 at 1.
    int finishedAfter;  // advances
  };
  // Rows in table order: steps 0, 2, 1. -1 names the last row (step 1), not the highest number.
  for (const Case c : {Case{-1, 2}, Case{2, 3}, Case{0, 1}}) {
    SCOPED_TRACE(c.packetStep);
    Engine().Destroy();
    CaptureSends();
    sent.clear();
    // A finished guide is noted here, so the list has to be empty again before the next case looks
    // for its own entry.
    models->openSystemModel->openBtns.clear();
    Tables({GuideRow(1, 9, false, 0, c.packetStep)}, {StepRow(1, 0), StepRow(1, 2), StepRow(1, 1)});
    int announced = 0;
    const auto counter = CallBackFunctionWithObject::Named(nullptr, "count", [&](const Payload&) { ++announced; });
    EventCenter::instance().AddListener(GameEventTypeDefine::GuideEventCommon, counter);
    Begin();
    ASSERT_EQ(CurrentId(), 1);
    for (int advance = 1; advance <= 3; ++advance) {
      SCOPED_TRACE(advance);
      Engine().GoNextGuide();
      const bool finished = advance >= c.finishedAfter;
      // After the finishing advance the list must stay at one entry: later advances of the same
      // guide may not send 248 again.
      EXPECT_EQ(Sent(), finished ? std::vector<std::string>{"248:1"} : std::vector<std::string>{});
      EXPECT_EQ(models->openSystemModel->openBtns, finished ? Ints{1} : Ints{});
      EXPECT_EQ(announced, advance);
    }
    EXPECT_EQ(CurrentId(), -1) << "three rows, three advances: over";
    EXPECT_TRUE(Engine().nowGuideList.empty());
    // The callback refers to this iteration's counter, so it has to leave the bus before that
    // counter goes out of scope.
    EventCenter::instance().RemoveListener(GameEventTypeDefine::GuideEventCommon, counter);
  }
}

TEST_F(GuideProgressTest, AConfirmingRequestCarriesTheGuideOnceInPlaceOfItsOwnRecord) {
  Link();
  StaticGuideOpenVo row = GuideRow(1, 9, false, 0, 0);
  row.injectConfirmPktId = kMailRequest;
  row.injectConfirmPktParams = {{"operate", 5}};
  Tables({row}, {StepRow(1, 0)});
  Begin();
  ASSERT_NE(Engine().injectConfirmVo, nullptr) << "step 0 is the packet step";
  Engine().GoNextGuide();
  // The guide counts as finished locally at once, before any request has carried its id.
  EXPECT_EQ(models->openSystemModel->openBtns, Ints{1});
  // Each request names itself in "mark".
  SendAndWait({{"mark", 1}});                    // field missing
  SendAndWait({{"mark", 2}, {"operate", "5"}});  // not an integer
  SendAndWait({{"mark", 3}, {"operate", 4}});    // another value
  SendAndWait({{"mark", 4}, {"operate", 5}});    // carries it
  SendAndWait({{"mark", 5}, {"operate", 5}});    // used already
  std::vector<int> carried;
  for (const Json& j : Received(kMailRequest)) carried.push_back(j.value("gBtn", 0));
  // A request without the field reads as 0. Only mark 4 has the integer 5 while the confirmation
  // is still pending; mark 5 matches too, but the id has been handed over by then.
  EXPECT_EQ(carried, (std::vector<int>{0, 0, 0, 1, 0}));
  EXPECT_TRUE(Received(248).empty()) << "no record of its own";
}

TEST_F(GuideProgressTest, AForcedGuideWithAStartingRequestSendsNoRecordOfItsOwn) {
  Link();
  StaticGuideOpenVo row = GuideRow(1, 9, true);
  row.injectStartPktId = kMailRequest;
  // Panel 77 never opens here, so the guide is started but not entered, which leaves the start
  // record as the thing under test.
  Tables({row}, {StepRow(1, 0, GuideDefine::Tip, GuideDefine::TriggerPanelOpen, {77})});
  Begin();
  EXPECT_EQ(models->openSystemModel->openIds, Ints{1});
  SendAndWait({{"mark", 1}});
  SendAndWait({{"mark", 2}});
  std::vector<int> carried;
  for (const Json& j : Received(kMailRequest)) carried.push_back(j.value("gId", 0));
  // No parameters are set for the start request, so the first one with the right code takes the id
  // and the second goes without.
  EXPECT_EQ(carried, (std::vector<int>{1, 0}));
  EXPECT_TRUE(Received(246).empty());
}

TEST_F(GuideProgressTest, OfflineTheFinishIsQueuedAndTheStartDropped) {
  Link();
  // Shows that the link carries requests before it is cut.
  SendAndWait({{"mark", 1}});
  server->Close(0);
  // The client has to notice the close before the guide runs, or its sends would not meet the
  // offline state.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return !main->net->connected; }));
  const size_t received = server->Received(0).size();
  Tables({GuideRow(1, 9, true)}, {StepRow(1, 0)});
  Begin();
  ASSERT_EQ(CurrentId(), 1);
  Engine().GoNextGuide();
  EXPECT_EQ(models->openSystemModel->openIds, Ints{1});
  EXPECT_EQ(models->openSystemModel->openBtns, Ints{1});
  // Both local lists above changed, yet one packet waits: the finish survives a lost connection,
  // the start does not.
  ASSERT_EQ(main->net->offlinePackets.size(), 1u) << "the start record is dropped";
  const Json queued = Json::parse(main->net->offlinePackets[0]);
  EXPECT_EQ(queued.value("pktId", 0), 248);
  EXPECT_EQ(queued.value("id", 0), 1);
  EXPECT_EQ(server->Received(0).size(), received);
}

}  // namespace
}  // namespace Veyrun::Testing
