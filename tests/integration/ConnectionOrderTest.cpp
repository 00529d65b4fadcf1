// One connection's messages and its close reach the game in the order the server sent them,
// however many of them wait for the same frame.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/NetWebSocket.h"
#include "core/defines/GameEventTypeDefine.h"
#include "platform/engine/time/Player.h"
#include "platform/net/WebSocketClient.h"
#include "support/EntryFixture.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun {
namespace {

using Engine::Player;
using Testing::ScriptedLogicServer;

// Message codes and the close go into the one list `seen`, a code as its digits and
// NetConnectError as "closed". Comparing that list with an expected one checks the order across
// both kinds, not just how many of each came.
class ConnectionOrderTest : public Testing::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    // The script answers with empty replies, so the messages on a connection are the ones a test
    // sends itself.
    server = std::make_unique<ScriptedLogicServer>(
        ScriptedLogicServer::Options{}, [](int, const std::string&) { return ScriptedLogicServer::Reply{}; });
    Boot();
    main->dataPool->logicIp = "127.0.0.1";
    main->dataPool->logicPort = server->port();
    for (int32_t code : {1500, 1501})
      EventCenter::instance().AddListener(
          code, CallBackFunctionWithObject::Named(
                    nullptr, "order", [this, code](const Payload&) { seen.push_back(std::to_string(code)); }));
    EventCenter::instance().AddListener(
        GameEventTypeDefine::NetConnectError,
        CallBackFunctionWithObject::Named(nullptr, "order", [this](const Payload&) { seen.push_back("closed"); }));
    main->LinkServer(false);
    // A fatal failure here keeps the test body from running, so the tests can take an open link
    // for granted.
    ASSERT_TRUE(RunUntil([&] { return main->GetNetConnecting(); }));
  }
  void TearDown() override {
    server.reset();
    EntryTest::TearDown();
  }
  // Runs a frame before each check, so `done` is never judged on the state from before the call.
  // The limit is 15 seconds of real time, not of game time, and the short sleep gives other
  // threads room to work.
  bool RunUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
      Player::Step(0.05);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  // Without running a frame: everything the server sent, and its close, now wait in the client.
  bool SocketHeardEverything() {
    return server->WaitFor([&] { return main->net->webSocket && main->net->webSocket->Finished(); },
                           std::chrono::seconds(15));
  }

  std::unique_ptr<ScriptedLogicServer> server;
  std::vector<std::string> seen;
};

TEST_F(ConnectionOrderTest, MessagesThatCameBeforeACloseAreDispatchedBeforeTheCloseIsSeen) {
  struct Case {
    const char* name;
    std::vector<std::string> texts;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"one message", {R"({"pd":1500})"}, {"1500", "closed"}},
      {"three messages", {R"({"pd":1501})", R"({"pd":1500})", R"({"pd":1501})"}, {"1501", "1500", "1501", "closed"}},
  };
  // SetUp has already opened the first link. The second case finds it closed, links again and
  // counts 2, so it talks to connection index 1.
  int connections = 1;
  for (const Case& c : cases) {
    if (!main->GetNetConnecting()) {
      main->LinkServer(false);
      ASSERT_TRUE(RunUntil([&] { return main->GetNetConnecting(); })) << c.name;
      ++connections;
    }
    // The client can see its socket open before the server has counted the connection.
    ASSERT_TRUE(server->WaitForConnections(connections)) << c.name;
    // Cleared once the link is up, or the "closed" of the case before would lead this case's list.
    seen.clear();
    const int connection = connections - 1;
    for (const std::string& text : c.texts) server->Send(connection, text);
    server->Close(connection, 1000, "bye");
    ASSERT_TRUE(SocketHeardEverything()) << c.name;
    // One frame has to deliver the whole backlog: for three messages the list must already be
    // 1501, 1500, 1501, closed.
    Player::Step(0.05);
    EXPECT_EQ(seen, c.expected) << c.name;
  }
}

TEST_F(ConnectionOrderTest, ASocketDestroyedBeforeItsReportsAreDispatchedReportsNothingMore) {
  server->Send(0, R"({"pd":1500})");
  server->Close(0, 1000, "bye");
  ASSERT_TRUE(SocketHeardEverything());
  // The socket goes while the message and the close are still waiting for a frame. The 20 frames
  // that follow give either of them the chance to turn up in `seen`.
  main->DestroyNet();
  Player::RunFrames(20, 0.05);
  EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace Veyrun
