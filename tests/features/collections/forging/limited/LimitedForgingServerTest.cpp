// The limited forging screen over a socket to a scripted logic server: the forge goes out as 321
// operate 1; the server's update (1223) and success notice (1004) redraw the rate and open the
// result, and its refusal frees the forge button without a result.

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "features/collections/forging/limited/LimitedForgingFixture.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun::Testing {
namespace {

// Runs the forge button against a scripted server on a real socket. The handler answers a forge
// request with an update and a won set, or with a refusal when refuse is set, and leaves other
// packets unanswered. A test sets its tickets and target set, then calls Start, LinkTo and
// OpenForging before it clicks. Forges counts what the server received.
class LimitedForgingServerTest : public LimitedForgingTest {
 protected:
  // Set in the constructor, ahead of any SetUp, because the requests here have to reach the
  // socket.
  LimitedForgingServerTest() { captureSends = false; }
  void SetUp() override {
    LimitedForgingTest::SetUp();
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [this](int, const std::string& text) {
      ScriptedLogicServer::Reply reply;
      // With exceptions off, malformed text gives a discarded value, which is_object then rejects.
      const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      if (!j.is_object() || j.value("pktId", 0) != 321 || j.value("operate", 0) != 1) return reply;
      if (refuse) {
        reply.texts.push_back(Refusal());
      } else {
        // The update goes first, so the new rate is already in the model when the notice opens the
        // result.
        reply.texts.push_back(State(kFeatured, 80));
        reply.texts.push_back(Answer(WonSet(kFeatured)));
      }
      return reply;
    });
  }
  void TearDown() override {
    // The handler uses this fixture, so the server stops before the rest is taken down.
    server.reset();
    LimitedForgingTest::TearDown();
  }
  size_t Forges() const {
    size_t n = 0;
    for (const std::string& text : server->Received(0)) {
      const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      // A missing id reads as -1 and is not counted; only an explicit 0 is.
      n += j.is_object() && j.value("pktId", 0) == 321 && j.value("operate", 0) == 1 && j.value("id", -1) == 0;
    }
    return n;
  }

  std::unique_ptr<ScriptedLogicServer> server;
  // Atomic, so that the handler may read it on a different thread from the test.
  std::atomic<bool> refuse{false};
};

TEST_F(LimitedForgingServerTest, TheServersAnswerRedrawsTheRateAndOpensTheWonSet) {
  Tickets(3);
  Event().nowTaoZhuangId = kFeatured;
  Start();
  LinkTo(*server);
  UiObject screen = OpenForging();
  ASSERT_TRUE(screen.Find("btnDaZao").Click());
  ASSERT_TRUE(EntryTest::RunUntil([&] { return Result() != nullptr; }));
  EXPECT_EQ(Forges(), 1u);
  EXPECT_EQ(Event().nowRate, 80);
  int segments = 0;
  // Five segments share the rate, 20 each, so a rate of 80 lights four.
  for (int k = 0; k < 5; ++k) segments += screen.Find("progressList/segment" + std::to_string(k)).Active();
  EXPECT_EQ(segments, 4);
  EXPECT_TRUE(Forging()->forgeEnabled());
}

TEST_F(LimitedForgingServerTest, ARefusalFreesTheForgeButtonAndOpensNoResult) {
  refuse = true;
  Tickets(3);
  Event().nowTaoZhuangId = kFeatured;
  Start();
  LinkTo(*server);
  UiObject screen = OpenForging();
  ASSERT_TRUE(screen.Find("btnDaZao").Click());
  // An enabled button alone could be its state before the request went out, so the wait also needs
  // the server to have received it.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return Forges() == 1 && Forging()->forgeEnabled(); }));
  // Leaves a few frames in which a wrongly opened result would appear.
  RunFrames(5);
  EXPECT_EQ(Result(), nullptr);
}

}  // namespace
}  // namespace Veyrun::Testing
