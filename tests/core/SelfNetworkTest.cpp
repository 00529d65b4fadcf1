/*
 * Runs the TCP client against a local server and checks framing, connection events, loss handling,
 * the heartbeat, the development capture and TLS. Results of the network work reach the game only
 * when DispatchEvents is called, so the tests pump it until a condition holds. The fixture
 * collects what comes out in three lists: raised events, connection reports to GameMain and texts
 * for the data pool. A link must be destroyed or lost before the same object can open the next
 * one, which the table tests use to run several connections in turn.
 */
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/SelfNetwork.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/BasePacket.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"
#include "support/EntryFixture.h"
#include "support/FrameServer.h"
#include "support/HexText.h"

namespace Veyrun {
namespace {

using Testing::FrameServer;

// Boots the game and puts recorders at the three places where the network object hands over its
// results.
class SelfNetworkTest : public Testing::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Boot();
    // Taken before any link is opened; the listeners compare against it to prove that events are
    // not raised on a network thread.
    mainThread = std::this_thread::get_id();
    for (int32_t id : {GameEventTypeDefine::NetConnect, GameEventTypeDefine::NetConnectError}) {
      EventCenter::instance().AddListener(
          id, CallBackFunctionWithObject::Named(nullptr, "test", [this, id](const Payload& p) {
            events.push_back({id, p.AsString()});
            onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
          }));
    }
    // Both hooks capture this fixture, which is why TearDown clears the registry before the
    // fixture goes away.
    VEYRUN_HOTFIX_FILL(&GameMain::UpdateNet, [this](GameMain*, bool bl, std::string_view name) {
      netReports.push_back(std::string(bl ? "true " : "false ") + std::string(name));
    });
    VEYRUN_HOTFIX_FILL(&DataPool::AddServerMessage,
                       [this](DataPool*, JsonMessagePtr message) { texts.push_back(message->text()); });
  }
  void TearDown() override {
    // The network object goes first, while the hooks and the booted game it may still call exist.
    net.reset();
    HotFix::Registry::Instance().ClearAll();
    EntryTest::TearDown();
  }

  // Dispatches the inbox on this thread until `done`, for at most 10 s.
  bool Pump(const std::function<bool()>& done) {
    // A steady clock keeps the limit right when the system time is changed. The condition is
    // tested after each dispatch, so one that already holds still costs one dispatch, and false
    // means that the time ran out.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      net->DispatchEvents();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  // A little longer for what must not happen.
  void Settle() {
    // At least 50 ms of dispatching, enough for a surplus event or text to show up on a local
    // connection.
    for (int i = 0; i < 25; ++i) {
      net->DispatchEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // Returns once the client reports itself connected, so the NetConnect event may already be in
  // the list.
  void Connect(FrameServer& server) {
    net->LinkGame("127.0.0.1", server.port());
    ASSERT_TRUE(Pump([&] { return net->Connected(); }));
  }
  int Count(int32_t id) const {
    int n = 0;
    for (const auto& e : events) n += e.first == id;
    return n;
  }

  // The name comes back as the payload of the events and at the end of each report.
  std::unique_ptr<SelfNetwork> net = std::make_unique<SelfNetwork>("tcpserver");
  std::vector<std::pair<int32_t, std::string>> events;
  std::vector<std::string> netReports;
  std::vector<std::string> texts;
  std::thread::id mainThread;
  // Stays false once an event has arrived on another thread.
  bool onMainThread = true;
};

// An outgoing frame has two little-endian lengths. For the 2 bytes of "{}" the inner one is 2 and
// the outer one 4 + 2 = 6, which makes 10 bytes in all.
TEST_F(SelfNetworkTest, ATextGoesOutAsALengthThenTheSerializedText) {
  FrameServer server;
  Connect(server);
  net->SendPacket(std::string_view("{}"));
  ASSERT_TRUE(server.WaitFor([&] { return server.Received(0).size() >= 10; }));
  EXPECT_EQ(Testing::HexText(server.Received(0)), "06 00 00 00 02 00 00 00 7B 7D");
}

TEST_F(SelfNetworkTest, InboundFramesAreCutFromTheStreamWhereverItIsSplit) {
  struct Write {
    std::string bytes;
    // The total number of texts expected once these bytes are in, not the number this write adds.
    std::size_t textsAfter;
  };
  struct Case {
    const char* name;
    std::vector<Write> writes;
    std::vector<std::string> expected;
  };
  const std::string third = FrameServer::Frame(R"({"pd":3})");
  std::vector<Write> byteByByte;
  const std::string one = FrameServer::Frame(R"({"pd":"中"})");
  // Only the last byte completes the frame, so the earlier writes expect 0 texts. The character
  // takes three bytes in UTF-8, so some splits fall inside it.
  for (std::size_t i = 0; i < one.size(); ++i) byteByByte.push_back({one.substr(i, 1), i + 1 == one.size() ? 1u : 0u});
  // A length of -1 is filler and is skipped without a text, while a length of 0 is a real frame
  // and delivers an empty one.
  const Case cases[] = {
      {"two frames and half a third, then the rest",
       {{FrameServer::Frame("a") + FrameServer::Frame("bc") + third.substr(0, 6), 2}, {third.substr(6), 3}},
       {"a", "bc", R"({"pd":3})"}},
      {"a filler word between frames",
       {{FrameServer::Frame("x") + FrameServer::Word(-1) + FrameServer::Frame("y"), 2}},
       {"x", "y"}},
      {"a zero-length frame", {{FrameServer::Frame("") + FrameServer::Frame("z"), 2}}, {"", "z"}},
      {"a frame split at every byte", byteByByte, {R"({"pd":"中"})"}},
  };
  FrameServer server;
  // One server serves all cases and numbers its connections from 0, so the index moves on with
  // each reconnect.
  int connection = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    texts.clear();
    Connect(server);
    for (const Write& write : c.writes) {
      server.Write(connection, write.bytes);
      ASSERT_TRUE(Pump([&] { return texts.size() >= write.textsAfter; }));
    }
    // Catches texts beyond the expected ones, which the waits above would not notice.
    Settle();
    EXPECT_EQ(texts, c.expected);
    // LinkGame does nothing while connected, so without this the next case would stay on the old
    // connection.
    net->Destroy();
    ++connection;
  }
}

// Calls LinkGame in both states in which it has to be ignored; a second socket would show in the
// server's connection count and a second event in the list.
TEST_F(SelfNetworkTest, AConnectionRaisesNetConnectWithItsNameOnTheMainThreadAndIsNotOpenedTwice) {
  FrameServer server;
  net->LinkGame("127.0.0.1", server.port());
  net->LinkGame("127.0.0.1", server.port());  // while connecting
  ASSERT_TRUE(Pump([&] { return net->Connected(); }));
  net->LinkGame("127.0.0.1", server.port());  // while connected
  Settle();
  EXPECT_EQ(server.Connections(), 1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], (std::pair<int32_t, std::string>{GameEventTypeDefine::NetConnect, "tcpserver"}));
  EXPECT_TRUE(onMainThread);
}

TEST_F(SelfNetworkTest, UnreachableOrUnusableAddressesRaiseNetConnectErrorAndAreLogged) {
  // The port of a server that is already gone: it was free a moment ago and nothing listens on it
  // now.
  uint16_t closedPort;
  {
    FrameServer server;
    closedPort = server.port();
  }
  struct Case {
    const char* name;
    std::string ip;
    int32_t port;
    const char* logged;
  };
  // The host name is refused although it would resolve to this machine, because only numeric
  // addresses are accepted. The two ports lie just outside the valid range.
  const Case cases[] = {
      {"closed port", "127.0.0.1", closedPort, "cannot connect"},
      {"host name", "localhost", closedPort, "not a numeric IPv4 address"},
      {"port 0", "127.0.0.1", 0, "outside 1-65535"},
      {"port 65536", "127.0.0.1", 65536, "outside 1-65535"},
  };
  // The same object is used again without Destroy, so a failed attempt must not block the next
  // one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::LogRecorder log;
    events.clear();
    net->LinkGame(c.ip, c.port);
    ASSERT_TRUE(Pump([&] { return !events.empty(); }));
    EXPECT_EQ(events[0], (std::pair<int32_t, std::string>{GameEventTypeDefine::NetConnectError, "tcpserver"}));
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_FALSE(net->Connected());
  }
  // After a failed attempt a send destroys the link and reports it.
  net->SendPacket(std::string_view("{}"));
  // A single entry also shows that the four failures made no report of their own; they only raised
  // the error event.
  EXPECT_EQ(netReports, std::vector<std::string>{"true tcpserver"});
  EXPECT_FALSE(net->runThread);
}

// The text and the end of the stream arrive close together, and the text must be delivered first.
TEST_F(SelfNetworkTest, TheServerEndingTheStreamIsReportedOnceAtOnceAfterItsLastText) {
  FrameServer server;
  Connect(server);
  server.Write(0, FrameServer::Frame("last"));
  server.Close(0);
  ASSERT_TRUE(Pump([&] { return !netReports.empty(); }));
  // Checked before settling: by the time the report is seen, the last text must already be there.
  EXPECT_EQ(texts, std::vector<std::string>{"last"});
  Settle();
  // The lost link was destroyed along with the report, so further dispatching adds no second one.
  EXPECT_EQ(netReports, std::vector<std::string>{"true tcpserver"});
  EXPECT_FALSE(net->Connected());
  EXPECT_FALSE(net->runThread);
  // Destroyed: sends are dropped without a second report.
  net->SendPacket(std::string_view("{}"));
  EXPECT_EQ(netReports.size(), 1u);
}

TEST_F(SelfNetworkTest, UnreadableLengthWordsEndTheConnectionAsLost) {
  struct Case {
    const char* name;
    int32_t word;
    const char* logged;
  };
  // Both words are the first bad value on their side: -1 is still filler, and a length of exactly
  // kReceiveBytes is not over the limit.
  const Case cases[] = {
      {"below -1", -2, "is negative"},
      {"over the buffer", SelfNetwork::kReceiveBytes + 1, "is over the"},
  };
  FrameServer server;
  int connection = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::LogRecorder log;
    netReports.clear();
    texts.clear();
    Connect(server);
    // The frame before the bad word still counts. What follows has no known boundary any more, so
    // "rest" must not come out as a text.
    server.Write(connection, FrameServer::Frame("kept") + FrameServer::Word(c.word) + "rest");
    ASSERT_TRUE(Pump([&] { return !netReports.empty(); }));
    EXPECT_EQ(texts, std::vector<std::string>{"kept"});
    EXPECT_TRUE(log.Contains(c.logged));
    // The client has to close its side as well, not just stop reading. The loss also frees the
    // object for the next case without Destroy.
    EXPECT_TRUE(server.WaitFor([&] { return server.Ended(connection); }));
    ++connection;
  }
}

// Tries one byte over the limit, then exactly the limit. That the longest text arrives as the
// server's first one shows that the refused text left no bytes in the stream.
TEST_F(SelfNetworkTest, ATextTooLongForTheFrameIsNotSentAndTheConnectionStays) {
  FrameServer server;
  Connect(server);
  Engine::LogRecorder log;
  net->SendPacket(std::string(SelfNetwork::kMaxTextBytes + 1, 'x'));
  EXPECT_TRUE(log.Contains("not sent"));
  std::string longest(SelfNetwork::kMaxTextBytes, 'y');
  net->SendPacket(longest);
  ASSERT_TRUE(server.WaitFor([&] { return !server.Texts(0).empty(); }));
  EXPECT_EQ(server.Texts(0), std::vector<std::string>{longest});
  EXPECT_TRUE(net->Connected());
  EXPECT_TRUE(netReports.empty());
}

// 99 frames of 0.1 s make 9.9 s, which is too early; two more make 10.1 s. The second call right
// after the send must stay silent because the interval has started again.
TEST_F(SelfNetworkTest, TheHeartbeatGoesOutOnlyAfterMoreThanTenSecondsOfGameTime) {
  FrameServer server;
  Connect(server);
  Engine::Player::RunFrames(99, 0.1);
  net->HeatUpdate();
  Settle();
  // Nothing at all may have been sent so far, not even part of a frame.
  EXPECT_EQ(server.Received(0), "");
  Engine::Player::RunFrames(2, 0.1);
  net->HeatUpdate();
  net->HeatUpdate();
  ASSERT_TRUE(server.WaitFor([&] { return !server.Texts(0).empty(); }));
  std::vector<std::string> sent = server.Texts(0);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("\"pktId\""), std::string::npos);
}

#if VEYRUN_DEV_TOOLS
TEST_F(SelfNetworkTest, TheDevelopmentCaptureKeepsEveryFrameButTheLogin) {
  namespace fs = std::filesystem;
  // The process id keeps test runs at the same time out of each other's folder.
  fs::path folder = fs::temp_directory_path() / ("veyrun-capture-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // SaveData writes below this path, so it is set before anything is captured.
  Engine::Application::SetPersistentDataPath(folder.string());
  FrameServer server;
  Connect(server);
  net->copyDataToFile = true;
  LoginPacket login;
  net->SendPacket(login);
  // A login is recognised by its packet number 0 in plain text too, not only by its packet class.
  net->SendPacket(std::string_view(R"({"pktId":0,"passWord":"secret"})"));
  // The text has 18 bytes, so its record in the file is the time word 0, the lengths 22 and 18,
  // and the text: 30 bytes.
  const std::string kept = R"({"pktId":29,"a":1})";
  net->SendPacket(std::string_view(kept));
  // All three reach the server; leaving the logins out concerns the capture alone.
  ASSERT_TRUE(server.WaitFor([&] { return server.Texts(0).size() == 3; }));
  net->SaveData();
  std::ifstream in(folder / "copydata.byte", std::ios::binary);
  std::string saved((std::istreambuf_iterator<char>(in)), {});
  fs::remove_all(folder);
  // The game time in whole seconds, then the frame as sent.
  EXPECT_EQ(saved, FrameServer::Word(0) + FrameServer::Word(static_cast<int32_t>(kept.size() + 4)) +
                       FrameServer::Word(static_cast<int32_t>(kept.size())) + kept);
}
#endif

TEST_F(SelfNetworkTest, WithTheTlsSettingTheStreamIsVerifiedAndEncrypted) {
  const char* root = std::getenv("VEYRUN_FIXTURES");
  ASSERT_NE(root, nullptr) << "VEYRUN_FIXTURES is not set";
  const std::string tls = std::string(root) + "/tls/";
  // The settings are shared, so they are set before the first link and reset at the end to keep
  // other tests on plain TCP.
  Settings::Current().Set("net.tcpTls", "true");
  Settings::Current().Set("net.caFile", tls + "ca.pem");
  struct Case {
    const char* name;
    const char* cert;
    bool connects;
  };
  // To connect, the certificate must both come from the configured authority and name the address
  // dialled. Each of the other two fails one of these conditions.
  const Case cases[] = {{"trusted for 127.0.0.1", "server", true},
                        {"another name", "othername", false},
                        {"self-signed", "untrusted", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    // Each case has its own server because the certificate belongs to the server; the connection
    // index is therefore 0 each time.
    FrameServer server({true, tls + c.cert + ".pem", tls + c.cert + "-key.pem"});
    net->LinkGame("127.0.0.1", server.port());
    ASSERT_TRUE(Pump([&] { return !events.empty(); }));
    EXPECT_EQ(events[0].first, c.connects ? GameEventTypeDefine::NetConnect : GameEventTypeDefine::NetConnectError);
    // A refused handshake leaves no link to exchange texts over, and LinkGame can be called again
    // directly.
    if (!c.connects) continue;
    net->SendPacket(std::string_view("{}"));
    server.Write(0, FrameServer::Frame("secret"));
    ASSERT_TRUE(Pump([&] { return !texts.empty(); }));
    EXPECT_EQ(texts, std::vector<std::string>{"secret"});
    ASSERT_TRUE(server.WaitFor([&] { return !server.Texts(0).empty(); }));
    EXPECT_EQ(server.Texts(0), std::vector<std::string>{"{}"});
    net->Destroy();
  }
  Settings::Current().Reset();
}

}  // namespace
}  // namespace Veyrun
