// The client against a scripted logic server over a real socket: login, start sequence,
// reconnection, and what a secure connection accepts.

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/EventCenter.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/NetWebSocket.h"
#include "core/Sha1.h"
#include "core/packets/AccountPackets.h"
#include "core/services/StandIns.h"
#include "models/ModelFactory.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/time/Player.h"
#include "support/EntryFixture.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun {
namespace {

using Engine::Player;
using Testing::ScriptedLogicServer;

// Without VEYRUN_FIXTURES the path is relative, "tls/ca.pem" becoming "tests/fixtures/tls/ca.pem",
// so the tests must then be run from the directory that holds `tests`.
std::string Fixture(const std::string& name) {
  const char* root = std::getenv("VEYRUN_FIXTURES");
  return std::string(root ? root : "tests/fixtures") + "/" + name;
}

// Handed to the client in message 1006. From then on the script expects requests to be signed with
// it.
constexpr const char* kServerKey = "SERVERKEY01";

// The logic server's side of a login: it checks the key of every request it receives.
class LogicServerScript {
 public:
  ScriptedLogicServer::Script Script() {
    // The returned function holds a bare `this`, so this object has to outlive the server that
    // calls it.
    return [this](int connection, const std::string& text) { return Answer(connection, text); };
  }
  int badKeys() const {
    std::lock_guard lock(mutex_);
    return badKeys_;
  }

 private:
  ScriptedLogicServer::Reply Answer(int connection, const std::string& text) {
    Json data = Json::parse(text, nullptr, false);
    int pktId = data.value("pktId", -99);
    // The login comes before the client can know the server's key, so it is signed with the
    // configured one.
    std::string signer = pktId == 0 ? Settings::Current().Get("net.keyCode") : kServerKey;
    // The key is the first six digits of an upper-case SHA-1 over signer and keyTime, joined
    // without a separator: for a keyTime of 5 the hashed text is "SERVERKEY015". A request with no
    // key reads as "" and counts as bad, since it cannot equal six digits.
    std::string expected = Sha1UpperHex(signer + std::to_string(data.value("keyTime", 0))).substr(0, 6);
    // A heartbeat can leave before the client has read the key this connection hands out.
    if (pktId != -1 && data.value("key", "") != expected) {
      std::lock_guard lock(mutex_);
      ++badKeys_;
    }
    ScriptedLogicServer::Reply reply;
    if (pktId == 0) {
      reply.texts = {R"({"pd":1006,"a":1999999000,"b":")" + std::string(kServerKey) + R"("})",
                     R"({"pd":1000,"a":true,"roleName":"R"})"};
      // A first login gets its data and the end of the start sequence at once; a reconnection
      // in the main scene gets them after it has entered the world again.
      if (connection == 0) reply.texts.insert(reply.texts.end(), {Testing::kWholeRoleInfo, R"({"pd":1139})"});
    } else if (pktId == 2) {
      reply.texts = {R"({"pd":1139})"};
    }
    return reply;
  }

  mutable std::mutex mutex_;
  int badKeys_ = 0;
};

// With the heartbeats left out, positions in the result depend only on the requests made, not on
// how long the test took. The tests rely on this when they index into it.
std::vector<Json> Requests(const ScriptedLogicServer& server, int connection) {
  std::vector<Json> out;
  for (const std::string& text : server.Received(connection)) {
    Json data = Json::parse(text);
    if (data["pktId"] != -1) out.push_back(std::move(data));  // heartbeats aside
  }
  return out;
}

std::vector<int> PktIds(const std::vector<Json>& requests) {
  std::vector<int> ids;
  for (const Json& r : requests) ids.push_back(r["pktId"]);
  return ids;
}

// The parameter chooses the transport: true runs the test over wss, false over ws.
class LogicProtocolTest : public Testing::EntryTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    modelLayer = Models::Install();
    for (const char* scene : {"PreLoadScene", "MainScene"})
      Engine::SceneManager::RegisterScene(scene, [](Engine::Scene&) {});
    Settings::Current().Set("net.caFile", Fixture("tls/ca.pem"));
    StartServer(Fixture("tls/server.pem"), Fixture("tls/server-key.pem"));
    Boot();
    pool = main->dataPool.get();
    // The scheme in the address is what asks the client for a secure connection; it has to agree
    // with the `secure` option the server was started with.
    pool->logicIp = secure() ? "wss://127.0.0.1" : "127.0.0.1";
    pool->logicPort = server->port();
    main->loginName = "player01";
  }
  void TearDown() override {
    server.reset();
    ModelFactorySeam::Set(nullptr);
    EntryTest::TearDown();
    modelLayer.End();
  }
  // Virtual so that a derived fixture can fix the transport and use the bool parameter for a
  // choice of its own. SetUp calls it, where the override is already in effect.
  virtual bool secure() const { return GetParam(); }
  // The new server has its own port, so a caller that replaces the server must copy the port to
  // `pool->logicPort` again before linking.
  void StartServer(const std::string& cert, const std::string& key) {
    ScriptedLogicServer::Options options;
    options.secure = secure();
    options.certFile = cert;
    options.keyFile = key;
    server = std::make_unique<ScriptedLogicServer>(options, script.Script());
  }
  bool Offered() const { return UIManagerSeam::standIn().confirm.has_value(); }

  // Declared before `server` and so destroyed after it, because the server's script calls into
  // this object.
  LogicServerScript script;
  std::unique_ptr<ScriptedLogicServer> server;
  DataPool* pool = nullptr;
  InstallScope modelLayer;
};

TEST_P(LogicProtocolTest, ALoginRunsTheStartSequenceAndAReconnectionResendsTheOfflineQueue) {
  std::vector<int32_t> seen;
  for (int32_t code : {1000, 1001, 1006, 1139})
    EventCenter::instance().AddListener(
        code,
        CallBackFunctionWithObject::Named(nullptr, "seen", [&seen, code](const Payload&) { seen.push_back(code); }));
  main->LinkServer(false);
  ASSERT_TRUE(RunUntil([&] { return Requests(*server, 0).size() >= 10; }));
  // The order of the four texts in the first login's reply: key, login result, role data, end of
  // the start sequence.
  EXPECT_EQ(seen, (std::vector<int32_t>{1006, 1000, 1001, 1139}));
  EXPECT_EQ(pool->key, kServerKey);
  // CurLoadLevelName already names the destination while the active scene is still the one shown
  // on the way there.
  EXPECT_EQ(GameMain::CurLoadLevelName, "MainScene");
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "PreLoadScene");
  std::vector<Json> first = Requests(*server, 0);
  EXPECT_EQ(PktIds(first), (std::vector<int>{0, 29, 11, 272, 271, 303, 301, 300, 299, 71}));
  EXPECT_EQ(first[0]["userName"], "player01");
  // The login is number 1; the start requests go on from it.
  for (int i = 0; i <= 9; ++i) EXPECT_EQ(first[i]["pIn"], i + 1);
  EXPECT_EQ(first[1]["operate"], 5);
  EXPECT_FALSE(first[5].contains("operate"));
  EXPECT_EQ(first[9]["operate"], 0);

  // The connection drops; requests made meanwhile wait in the offline queue, in order.
  server->Abort(0);
  // The queue is filled only once the loss has become an offer, when the client knows that it has
  // no link.
  ASSERT_TRUE(RunUntil([&] { return Offered(); }));
  const std::vector<int> queuedIds = {77, 78, 79};
  for (int id : queuedIds) {
    EmailPacket queued;
    queued.operate = EmailPacket::READ;
    queued.id = id;
    queued.offlineSave = true;
    main->Send(queued);
  }
  ASSERT_EQ(main->net->offlinePackets.size(), queuedIds.size());
  UIManagerSeam::standIn().PressConfirmOK();

  // Fourteen is the login, request 2, the three queued mails and the nine start requests.
  ASSERT_TRUE(RunUntil([&] { return Requests(*server, 1).size() >= 14; }));
  Player::RunFrames(5, 0.05);
  std::vector<Json> second = Requests(*server, 1);
  EXPECT_EQ(PktIds(second), (std::vector<int>{0, 2, 29, 29, 29, 29, 11, 272, 271, 303, 301, 300, 299, 71}));
  std::vector<int> resentIds;
  // Positions 0 and 1 hold the login and request 2, so the queued mails stand at 2 to 4.
  for (size_t i = 2; i < 2 + queuedIds.size(); ++i) resentIds.push_back(second[i]["id"]);
  EXPECT_EQ(resentIds, queuedIds) << "the queued requests come before the start requests, once, in queue order";
  EXPECT_TRUE(main->reOnline);
  EXPECT_TRUE(main->net->offlinePackets.empty());
  // Covers both connections. The script hands out the same key on each, so a request signed before
  // the drop still passes after it.
  EXPECT_EQ(script.badKeys(), 0);
}

TEST_P(LogicProtocolTest, AServerCloseBecomesOneOffer) {
  main->LinkServer(false);
  ASSERT_TRUE(RunUntil([&] { return main->GetNetConnecting(); }));
  Engine::LogRecorder log;
  server->Close(0, 1001, "maintenance");
  ASSERT_TRUE(RunUntil([&] { return Offered(); }));
  EXPECT_TRUE(log.Contains("网络连接关闭:"));
  EXPECT_FALSE(main->GetNetConnecting());
  // Ten more seconds of game time, with the offer left unanswered, in which a second one could be
  // made. The count below is taken from all recorded calls, since `confirm` alone would not show a
  // repeat.
  Player::RunFrames(200, 0.05);
  int offers = 0;
  for (const std::string& call : UIManagerSeam::standIn().calls) offers += call == "CreateConfirmPanel";
  EXPECT_EQ(offers, 1);
}

TEST_P(LogicProtocolTest, AMessageOverTheSizeLimitEndsTheConnection) {
  // Set before linking, so that the limit is in place when the connection is made.
  Settings::Current().Set("net.maxMessageBytes", "1024");
  main->LinkServer(false);
  ASSERT_TRUE(RunUntil([&] { return main->GetNetConnecting(); }));
  Engine::LogRecorder log;
  // The 4096 filler characters alone exceed the limit of 1024 bytes. The message is otherwise
  // well-formed JSON, so its size is the one thing wrong with it.
  server->Send(0, R"({"pd":1500,"x":")" + std::string(4096, 'x') + R"("})");
  ASSERT_TRUE(RunUntil([&] { return Offered(); }));
  EXPECT_TRUE(log.Contains("网络错误:"));
}

INSTANTIATE_TEST_SUITE_P(Transport, LogicProtocolTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "wss" : "ws"; });

// Always over wss: the parameter picks a self-signed certificate, or one of the trusted
// authority for another name.
class UntrustedServerTest : public LogicProtocolTest {
 protected:
  bool secure() const override { return true; }
};

TEST_P(UntrustedServerTest, AnUntrustedCertificateIsAnErrorAndNothingIsSent) {
  // SetUp has started a server with the good certificate. It is replaced before the first link, so
  // the client meets only the bad one.
  server.reset();
  StartServer(Fixture(GetParam() ? "tls/untrusted.pem" : "tls/othername.pem"),
              Fixture(GetParam() ? "tls/untrusted-key.pem" : "tls/othername-key.pem"));
  pool->logicPort = server->port();
  Engine::LogRecorder log;
  main->LinkServer(false);
  ASSERT_TRUE(RunUntil([&] { return Offered(); }));
  EXPECT_TRUE(log.Contains("网络错误:"));
  EXPECT_FALSE(log.Contains("网络连接成功"));
  // No request arrived, not even the login with its user name: the refusal comes before the client
  // sends anything of the game's.
  EXPECT_TRUE(server->Received().empty());
}

// Runs only the test written for UntrustedServerTest. Deriving from LogicProtocolTest shares its
// set-up and helpers, not its tests.
INSTANTIATE_TEST_SUITE_P(Certificates, UntrustedServerTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "selfSigned" : "otherName"; });

}  // namespace
}  // namespace Veyrun
