#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/EventCenter.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/NetWebSocket.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/AccountPackets.h"
#include "core/services/StandIns.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "support/EntryFixture.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun {
namespace {

using Engine::Player;

class ConnectionTest : public Testing::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Boot();
    // Borrowed from main, which owns the socket. After a logout or a new LinkServer, read
    // main->net again instead of this pointer.
    net = main->net.get();
  }
  // Records the payloads raised under `id`.
  std::vector<Payload>& Listen(int32_t id) {
    // The listener and the caller both hold a reference to this map entry. It survives further
    // Listen calls for other ids, but not events.clear(), so the listeners must be cleared before
    // anything else is raised.
    auto& seen = events[id];
    EventCenter::instance().AddListener(
        id, CallBackFunctionWithObject::Named(nullptr, "test", [&seen](const Payload& p) { seen.push_back(p); }));
    return seen;
  }
  // Runs frames of 0.1 s until `seconds` of game time have passed.
  void Run(double seconds) { Player::RunFrames(static_cast<int>(seconds * 10 + 0.5), 0.1); }
  // Counts over the whole recorded call list, so the number keeps growing until a test clears the
  // calls.
  int Offers() const {
    int n = 0;
    for (const std::string& call : UIManagerSeam::standIn().calls) n += call == "CreateConfirmPanel";
    return n;
  }
  // The text a packet becomes: built while offline and queued.
  std::string Built(BasePacket& pkt) {
    // Changes the caller's packet: without the mark an offline request is dropped and there would
    // be no text to read. The packet must also be serialisable, since back() needs a queued entry.
    // Taking the entry off again leaves the queue as it was.
    pkt.offlineSave = true;
    net->SendPacket(pkt);
    std::string text = net->offlinePackets.back();
    net->offlinePackets.pop_back();
    return text;
  }

  NetWebSocket* net = nullptr;
  std::map<int32_t, std::vector<Payload>> events;
};

// --- Sending

TEST_F(ConnectionTest, ArmedGuideRowsWriteTheirIdsOnlyIntoAMatchingRequest) {
  struct Case {
    const char* name;
    std::map<std::string, int32_t> params;
    bool injected;
  };
  // Each listed pair has to match the request, which carries operate 5. An empty map has nothing
  // to fail and matches; {operate 5, id 1} is held back by its second pair alone.
  const Case cases[] = {
      {"empty map passes", {}, true},           {"value matches", {{"operate", 5}}, true},
      {"key missing", {{"missing", 5}}, false}, {"not an integer", {{"title", 5}}, false},
      {"other value", {{"operate", 4}}, false}, {"one of two fails", {{"operate", 5}, {"id", 1}}, false},
  };
  GuideCommonManagerBase& guide = GuideSeam::Get();
  for (const Case& c : cases) {
    // A fresh row for each case, because a match disarms the guide by emptying injectStartVo.
    auto row = std::make_shared<StaticGuideOpenVo>();
    row->id = 901;
    row->injectStartPktId = 29;
    row->injectStartPktParams = c.params;
    guide.injectStartVo = row;
    EmailPacket pkt;
    pkt.operate = 5;
    Json data = Json::parse(Built(pkt));
    EXPECT_EQ(data["gId"], c.injected ? 901 : 0) << c.name;
    EXPECT_EQ(guide.injectStartVo == nullptr, c.injected) << c.name << ": disarmed only when written";
  }
  // The last case does not match, so its row is still armed here.
  guide.injectStartVo.reset();
}

TEST_F(ConnectionTest, AStartRowAndAConfirmRowCanBothMatchOneRequest) {
  GuideCommonManagerBase& guide = GuideSeam::Get();
  auto start = std::make_shared<StaticGuideOpenVo>();
  start->id = 11;
  start->injectStartPktId = 11;
  auto confirm = std::make_shared<StaticGuideOpenVo>();
  confirm->id = 12;
  confirm->injectConfirmPktId = 11;
  // The start row has no parameters and needs only the code 11, while this one also needs operate
  // 1, which a default FriendPacket satisfies. The two ids go to separate fields, gId and gBtn, so
  // neither displaces the other.
  confirm->injectConfirmPktParams = {{"operate", 1}};
  guide.injectStartVo = start;
  guide.injectConfirmVo = confirm;
  EmailPacket other;  // another code: both stay armed
  Json first = Json::parse(Built(other));
  EXPECT_EQ(first["gId"], 0);
  EXPECT_TRUE(guide.injectStartVo && guide.injectConfirmVo);
  FriendPacket pkt;
  Json data = Json::parse(Built(pkt));
  EXPECT_EQ(data["gId"], 11);
  EXPECT_EQ(data["gBtn"], 12);
  EXPECT_FALSE(guide.injectStartVo || guide.injectConfirmVo);
}

TEST_F(ConnectionTest, OfflineRequestsAreQueuedWhenMarkedAndDroppedOtherwise) {
  EmailPacket dropped;
  net->SendPacket(dropped);
  EmailPacket kept;
  kept.offlineSave = true;
  net->SendPacket(kept);
  ASSERT_EQ(net->offlinePackets.size(), 1u);
  EXPECT_EQ(Json::parse(net->offlinePackets[0])["pIn"], 2) << "a dropped request still used its number";

  // Resending needs both a reconnection and an open socket. Each is missing in turn, and the queue
  // must survive both calls.
  net->linkAgain = false;
  net->CheckOfflinePakcets();
  EXPECT_EQ(net->offlinePackets.size(), 1u) << "not a reconnection: the queue stays";
  net->linkAgain = true;
  net->CheckOfflinePakcets();
  EXPECT_EQ(net->offlinePackets.size(), 1u) << "no open socket to resend on: kept for the next reconnection";
}

TEST_F(ConnectionTest, ARequestWithTextThatIsNotUtf8IsLoggedAndDroppedWithoutEndingTheFrame) {
  Engine::LogRecorder log;
  LoginPacket broken;
  broken.userName = "pl\xff";
  // Marked for saving, so that the empty queue below proves the text was refused and not merely
  // that the packet was unmarked.
  broken.offlineSave = true;
  net->SendPacket(broken);
  EXPECT_TRUE(net->offlinePackets.empty());
  EXPECT_TRUE(log.Contains("NetWebSocket: request 0 not sent"));

  // The same inside a frame: the login goes nowhere and the frame runs to its end.
  main->loginName = "pl\xc3";
  // With this flag set, the next frame sends the login. Its name ends in a UTF-8 lead byte with no
  // continuation byte, so building the text fails inside the frame.
  main->connected = true;
  const int ticks = LuaRuntimeSeam::standIn().ticks;
  Player::Step(1.5);
  EXPECT_EQ(log.Count("NetWebSocket: request 0 not sent"), 2u);
  EXPECT_EQ(LuaRuntimeSeam::standIn().ticks, ticks + 1) << "the script tick after the login still ran";
  EmailPacket kept;
  kept.offlineSave = true;
  net->SendPacket(kept);
  EXPECT_EQ(net->offlinePackets.size(), 1u);
}

TEST_F(ConnectionTest, LogoutEmptiesTheOfflineQueueAndForgetsWhatWaitsForAnAcknowledgement) {
  EmailPacket kept;
  kept.offlineSave = true;
  net->SendPacket(kept);
  // Entered directly, without a socket, so that both containers hold something before the logout.
  net->unacknowledged.Sent(1, "{}", true, 29);
  main->Quit(Payload());
  EXPECT_TRUE(main->net->offlinePackets.empty());
  EXPECT_TRUE(main->net->unacknowledged.empty());
}

TEST_F(ConnectionTest, TheHeartbeatGoesOutOnceMoreThanTenSecondsHavePassed) {
  CaptureSends();
  net->connected = true;  // as if open; nothing goes on a wire here
  net->heatTime = Engine::Time::time();
  // Exactly ten seconds is not enough. The beat comes within the next 0.2 s; 9.5 s later it is
  // still too early, and one more second brings the second beat.
  Run(10.0);
  EXPECT_TRUE(sent.empty());
  Run(0.2);
  ASSERT_EQ(sent.size(), 1u);
  Json beat = Json::parse(sent[0]);
  EXPECT_EQ(beat["pktId"], -1);
  EXPECT_FALSE(beat.contains("pIn"));
  Run(9.5);
  EXPECT_EQ(sent.size(), 1u);
  Run(1.0);
  EXPECT_EQ(sent.size(), 2u);
  net->connected = false;
}

// --- Failures and the reconnection offer

TEST_F(ConnectionTest, AClosedSocketIsOfferedForReconnectionOnce) {
  auto& errors = Listen(GameEventTypeDefine::NetConnectError);
  auto& relinks = Listen(GameEventTypeDefine::StartRelink);
  Engine::LogRecorder log;
  // Lets enough time pass that the first failure is offered on the very next frame instead of
  // waiting.
  Run(6.0);
  net->OnClose(1000, "bye");
  EXPECT_TRUE(log.Contains("网络连接关闭:bye"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].AsString(), "logicserver");
  Run(0.1);
  ASSERT_EQ(Offers(), 1);
  const ConfirmRequest& offer = *UIManagerSeam::standIn().confirm;
  EXPECT_EQ(offer.desc, "网络连接断开,是否重新连接？");
  EXPECT_EQ(offer.strTitle, "提示");
  EXPECT_EQ(offer.strOK, "确认");
  EXPECT_EQ(offer.strCancel, "取消");
  ASSERT_EQ(relinks.size(), 1u);
  EXPECT_FALSE(relinks[0].AsBool(true));
  // Longer than the five-second wait, so a repeated offer would have shown up.
  Run(10.0);
  EXPECT_EQ(Offers(), 1);
}

TEST_F(ConnectionTest, TwoReportsOfOneFailureMakeOneOfferFiveSecondsAfterTheSecond) {
  Run(6.0);
  net->OnError("broken");
  Run(1.0);  // the first report was offered at once: dismiss and fail again
  ASSERT_EQ(Offers(), 1);
  UIManagerSeam::standIn().confirm.reset();
  net->OnError("broken");
  net->OnClose(1006, "");
  // The second failure is reported at 7.0 s, so its offer is due at 12.0 s. This stops at 11.9 s
  // and the next run reaches 12.2 s.
  Run(4.9);
  EXPECT_EQ(Offers(), 1);
  Run(0.3);
  EXPECT_EQ(Offers(), 2);
}

TEST_F(ConnectionTest, SuppressedOffers) {
  struct Case {
    const char* name;
    void (*prepare)(GameMain&);
    int offers;
    bool errorRaised;
    bool ifLinkAgainAfter;
  };
  // A logout silences the error event as well as the offer. Being kicked off still raises the
  // event and leaves ifLinkAgain false. Without either, a false ifLinkAgain is used up by one
  // failure and returns to true, so the next failure is offered again.
  const Case cases[] = {
      {"after logout", [](GameMain& m) { m.forceOut = true; }, 0, false, true},
      {"kicked off, flag untouched",
       [](GameMain& m) {
         m.dataPool->tixiaxian = true;
         m.ifLinkAgain = false;
       },
       0, true, false},
      {"one suppressed", [](GameMain& m) { m.ifLinkAgain = false; }, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIManagerSeam::standIn().calls.clear();
    main->forceOut = false;
    main->dataPool->tixiaxian = false;
    main->ifLinkAgain = true;
    UIManagerSeam::standIn().confirm.reset();
    // Ends the references held by the previous case's listeners, so those listeners go in the next
    // statement, before any frame runs.
    events.clear();
    EventCenter::instance().Clear();
    auto& errors = Listen(GameEventTypeDefine::NetConnectError);
    c.prepare(*main);
    Engine::LogRecorder log;
    Run(6.0);
    main->net->OnClose(1000, "bye");
    // Outlasts the five-second wait, so zero offers means suppressed and not merely late.
    Run(6.0);
    EXPECT_TRUE(log.Contains("网络连接关闭:bye"));
    EXPECT_EQ(Offers(), c.offers);
    EXPECT_EQ(!errors.empty(), c.errorRaised);
    EXPECT_EQ(main->ifLinkAgain, c.ifLinkAgainAfter);
  }
}

TEST_F(ConnectionTest, AnUnusableAddressTakesTheErrorPath) {
  struct Case {
    const char* ip;
    int32_t port;
  };
  // An empty host, a port below and one above the valid range of 1 to 65535, and a scheme that is
  // not a WebSocket one.
  for (const Case& c : {Case{"", 9000}, Case{"127.0.0.1", 0}, Case{"127.0.0.1", 65536}, Case{"http://host", 80}}) {
    SCOPED_TRACE(c.ip);
    UIManagerSeam::standIn().calls.clear();
    UIManagerSeam::standIn().confirm.reset();
    events.clear();
    EventCenter::instance().Clear();
    auto& errors = Listen(GameEventTypeDefine::NetConnectError);
    Engine::LogRecorder log;
    main->dataPool->logicIp = c.ip;
    main->dataPool->logicPort = c.port;
    main->LinkServer(false);
    // No socket is created, yet the failure must still reach the log, the event and the offer,
    // once each for the event and the offer.
    EXPECT_EQ(main->net->webSocket, nullptr);
    Run(6.0);
    EXPECT_TRUE(log.Contains("网络错误:"));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(Offers(), 1);
  }
}

TEST_F(ConnectionTest, TheSchemeSettingAppliesToBareHostsOnly) {
  Testing::ScriptedLogicServer server;  // plain ws
  ASSERT_TRUE(Settings::Current().Set("net.logicScheme", "wss"));
  auto& errors = Listen(GameEventTypeDefine::NetConnectError);
  main->dataPool->logicPort = server.port();
  main->dataPool->logicIp = "127.0.0.1";
  main->LinkServer(false);
  ASSERT_TRUE(RunUntil([&] { return !errors.empty(); })) << "a bare host takes wss, which a plain server cannot speak";
  EXPECT_EQ(server.Connections(), 0);

  // The setting is still wss here, so a connection to the plain server shows that the address's
  // own scheme wins.
  main->dataPool->logicIp = "ws://127.0.0.1";
  main->LinkServer(false);
  ASSERT_TRUE(RunUntil([&] { return main->GetNetConnecting(); })) << "a host with its scheme keeps it";
  // The server may count the connection a moment after the client sees it open.
  ASSERT_TRUE(server.WaitForConnections(1));
  // The wait ends once a connection is counted; the exact count also rules out the failed wss
  // attempt having been counted.
  EXPECT_EQ(server.Connections(), 1);
  // The server is a local and ends with this test body, so the client side is closed first.
  main->DestroyNet();
}

}  // namespace
}  // namespace Veyrun
