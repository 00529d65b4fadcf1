/*
 * Runs one logic-server connection at a time and keeps requests across its loss. LinkGame opens a
 * client whose handlers only push into the inbox; DispatchEvents must be called regularly to turn
 * those entries into OnOpen, OnClose and OnError. SendPacket sends a request, queues it or drops
 * it, depending on the connection and the request's offlineSave mark. After a reconnection
 * CheckOfflinePakcets sends the unacknowledged requests first and then the queue. Destroy ends a
 * connection but leaves the object ready for another LinkGame.
 */
#include "core/NetWebSocket.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Settings.h"
#include "core/ConnectionInbox.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/LogText.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/BasePacket.h"
#include "core/services/GuideCommonManagerBase.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Time.h"
#include "platform/net/WebSocketClient.h"

namespace Veyrun {

using Engine::Debug;

namespace {

// "ws://host:port": logicIp may carry its scheme; a bare host takes the configured one.
std::string LogicUrl(const std::string& ip, int32_t port, std::string* error) {
  std::string scheme = Settings::Current().Get("net.logicScheme");
  std::string host = ip;
  // A scheme in the address overrides the configured one; cutting the three characters "://" off
  // the prefix leaves "ws" or "wss".
  for (std::string_view prefix : {"ws://", "wss://"}) {
    if (host.rfind(prefix, 0) == 0) {
      scheme = std::string(prefix.substr(0, prefix.size() - 3));
      host = host.substr(prefix.size());
    }
  }
  if (host.empty()) {
    *error = "no logic-server address";
    return {};
  }
  if (port < 1 || port > 65535) {
    *error = "logic-server port " + std::to_string(port) + " is outside 1-65535";
    return {};
  }
  if (scheme != "ws" && scheme != "wss") {
    *error = "unknown scheme \"" + scheme + "\"";
    return {};
  }
  // A bare IPv6 address contains colons itself and needs brackets to set it apart from the port;
  // one already bracketed stays as it is.
  if (host.find(':') != std::string::npos && host.front() != '[') host = "[" + host + "]";
  return scheme + "://" + host + ":" + std::to_string(port);
}

// The armed row's id goes into `name` when every listed key holds its integer.
void Inject(std::shared_ptr<const StaticGuideOpenVo>& row, int32_t StaticGuideOpenVo::*pktIdField,
            std::map<std::string, int32_t> StaticGuideOpenVo::*paramsField, const char* name, int32_t pktId,
            Json& data) {
  // A request that does not match leaves the row armed for a later one. A match writes the id and
  // then clears the row, so it marks a single request.
  if (!row || (*row).*pktIdField != pktId) return;
  for (const auto& [key, value] : (*row).*paramsField) {
    auto it = data.find(key);
    if (it == data.end() || !it->is_number_integer() || it->get<int64_t>() != value) return;
  }
  data[name] = row->id;
  row.reset();
}

// The request's sequence number "pIn", when it has one.
std::optional<int32_t> SequenceNumber(const Json& data) {
  auto it = data.find("pIn");
  if (it == data.end() || !it->is_number_integer()) return std::nullopt;
  // Read at 64 bits so the range can be checked before narrowing: 2147483648 counts as no number
  // instead of wrapping to a negative one.
  const int64_t number = it->get<int64_t>();
  if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(number);
}

}  // namespace

NetWebSocket::NetWebSocket(std::string sName)
    : serverName(std::move(sName)), inbox_(std::make_shared<ConnectionInbox>()) {}

NetWebSocket::~NetWebSocket() {
  // The clients' destructors abort and join their threads; nothing reports after this.
  webSocket.reset();
  closing_.clear();
}

void NetWebSocket::LinkGame(const std::string& ip, int32_t port, bool linkAgainValue) {
  VEYRUN_HOTFIX(&NetWebSocket::LinkGame, this, ip, port, linkAgainValue);
  // An existing client makes this call do nothing, even if it has not connected yet; Destroy has
  // to release it before a new link can start.
  if (webSocket) return;
  linkAgain = linkAgainValue;
  std::string error;
  std::string text = LogicUrl(ip, port, &error);
  std::optional<Net::WebSocketUrl> url;
  if (error.empty()) url = Net::WebSocketUrl::Parse(text, &error);
  // A bad address goes into the inbox like a client's own error, so the caller gets no return
  // value and the failure arrives through OnError.
  if (!url) return Report(error);

  Net::WebSocketOptions options;
  const Settings& settings = Settings::Current();
  // The default limit is 16 << 20 = 16777216 bytes, or 16 MiB.
  options.maxMessageBytes = static_cast<size_t>(settings.GetInt("net.maxMessageBytes", 16 << 20));
  options.caFile = settings.Get("net.caFile");
  options.pingAfter = std::chrono::seconds(settings.GetInt("net.pingSeconds", 15));
  options.pongTimeout = std::chrono::seconds(settings.GetInt("net.pongTimeoutSeconds", 10));
  options.logName = serverName;
  // Advanced before the pusher is made, so that the pusher belongs to the new connection; Destroy
  // advances it again when the connection ends.
  inbox_->NextGeneration();
  ConnectionInbox::Push push = ConnectionInbox::PusherFor(inbox_);
  Net::WebSocketHandlers handlers;
  using Kind = ConnectionInbox::Kind;
  // The handlers hold a copy of the pusher and not this object, so the client's reports never
  // touch the connection's fields directly.
  handlers.onOpen = [push] { push(Kind::Open, 0, {}); };
  handlers.onMessage = [push](std::string message) { push(Kind::Message, 0, std::move(message)); };
  handlers.onClose = [push](int code, std::string reason) { push(Kind::Close, code, std::move(reason)); };
  handlers.onError = [push](std::string reason) { push(Kind::Error, 0, std::move(reason)); };
  webSocket = std::make_unique<Net::WebSocketClient>(*url, std::move(options), std::move(handlers));
  webSocket->Open();
}

void NetWebSocket::Report(std::string error) {
  VEYRUN_HOTFIX(&NetWebSocket::Report, this, error);
  inbox_->AddNow(ConnectionInbox::Kind::Error, std::move(error));
}

bool NetWebSocket::Connected() {
  VEYRUN_HOTFIX(&NetWebSocket::Connected, this);
  return connected;
}

void NetWebSocket::SendPacket(BasePacket& pkt) {
  VEYRUN_HOTFIX_AS(static_cast<void (NetWebSocket::*)(BasePacket&)>(&NetWebSocket::SendPacket),
                   "NetWebSocket.SendPacket", this, pkt);
  Json data = pkt.GetData();
  GuideCommonManagerBase& guide = GuideSeam::Get();
  // Both injections change the JSON and so must come before it is turned into text; a queued
  // request carries its injected ids too.
  Inject(guide.injectStartVo, &StaticGuideOpenVo::injectStartPktId, &StaticGuideOpenVo::injectStartPktParams, "gId",
         pkt.pktId, data);
  Inject(guide.injectConfirmVo, &StaticGuideOpenVo::injectConfirmPktId, &StaticGuideOpenVo::injectConfirmPktParams,
         "gBtn", pkt.pktId, data);
  std::string text;
  try {
    text = data.dump();
  } catch (const Json::exception& e) {
    // Text that is not UTF-8 cannot go out as JSON; this request is lost, the frame goes on.
    Debug::LogError("NetWebSocket: request " + std::to_string(pkt.pktId) + " not sent: " + e.what());
    return;
  }
  const std::optional<int32_t> number = SequenceNumber(data);
  // Only a number lets the server's acknowledgement name a request; every marked one has one.
  const bool keep = pkt.offlineSave && number;
  // While older requests still wait to be resent, a new kept one joins the queue behind them even
  // though the socket is open, which preserves their order. Requests that are not kept go straight
  // out.
  if (connected && webSocket && !(keep && ResendDue())) {
    // Recorded before sending, because the send moves the text away.
    if (number) unacknowledged.Sent(*number, text, keep, pkt.pktId);
    webSocket->Send(std::move(text));
  } else if (pkt.offlineSave) {
    offlinePackets.push_back(std::move(text));
  }
}

bool NetWebSocket::ResendDue() const {
  VEYRUN_HOTFIX(&NetWebSocket::ResendDue, this);
  // Limited to a re-link, since CheckOfflinePakcets does nothing on a first link and requests held
  // back for it would stay in the queue.
  return linkAgain && (!offlinePackets.empty() || unacknowledged.AwaitingResend());
}

void NetWebSocket::SendPacket(std::string_view pkt) {
  VEYRUN_HOTFIX_AS(static_cast<void (NetWebSocket::*)(std::string_view)>(&NetWebSocket::SendPacket),
                   "NetWebSocket.SendPacket", this, pkt);
  // Ready-made text is neither queued nor recorded here: without a connection it is dropped.
  if (connected && webSocket) webSocket->Send(std::string(pkt));
}

void NetWebSocket::CheckOfflinePakcets() {
  VEYRUN_HOTFIX(&NetWebSocket::CheckOfflinePakcets, this);
  // A socket already gone again keeps everything for the next reconnection.
  if (!linkAgain || !connected || !webSocket) return;
  // The kept ones went out before anything was queued: they go first.
  for (const std::string& text : unacknowledged.TakeForResend()) SendPacket(std::string_view(text));
  for (const std::string& text : offlinePackets) {
    // Parsed back only to recover the numbers for the unacknowledged record; the stored text goes
    // out unchanged.
    const Json data = Json::parse(text, nullptr, false);
    if (const std::optional<int32_t> number = SequenceNumber(data))
      unacknowledged.Sent(*number, text, true, data.value("pktId", 0));
    // The text overload matters here: the packet overload would find a resend still due and append
    // to the queue that this loop is walking.
    SendPacket(std::string_view(text));
  }
  offlinePackets.clear();
}

void NetWebSocket::Acknowledged(int32_t pIn) {
  VEYRUN_HOTFIX(&NetWebSocket::Acknowledged, this, pIn);
  unacknowledged.Acknowledged(pIn);
}

void NetWebSocket::HeatUpdate() {
  VEYRUN_HOTFIX(&NetWebSocket::HeatUpdate, this);
  if (!connected) return;
  float now = Engine::Time::time();
  // Sends at most one heartbeat in ten seconds: after one at 100, the next goes out on the first
  // call later than 110.
  if (now - heatTime <= 10.0f) return;
  heatTime = now;
  HeatPacket pkt;
  SendPacket(pkt);
}

void NetWebSocket::Destroy() {
  VEYRUN_HOTFIX(&NetWebSocket::Destroy, this);
  if (webSocket) {
    webSocket->Close();
    // Destroying the client here would wait for its threads, so it is parked until DispatchEvents
    // finds it finished. The move also empties webSocket, which lets LinkGame open a new
    // connection.
    closing_.push_back(std::move(webSocket));
  }
  inbox_->NextGeneration();
  connected = false;
  unacknowledged.ConnectionEnded();
}

void NetWebSocket::ReportLost() {
  VEYRUN_HOTFIX(&NetWebSocket::ReportLost, this);
  // The code and number only: a request's text can carry what the player typed.
  for (const UnacknowledgedRequests::Unkept& request : unacknowledged.Unanswered())
    Debug::LogWarning(serverName + ": request " + std::to_string(request.pktId) + " (pIn " +
                      std::to_string(request.pIn) +
                      ") had no acknowledgement when the connection was lost; it may not have reached the server "
                      "and is not sent again");
}

void NetWebSocket::DispatchEvents() {
  VEYRUN_HOTFIX(&NetWebSocket::DispatchEvents, this);
  std::erase_if(closing_, [](const std::unique_ptr<Net::WebSocketClient>& c) { return c->Finished(); });
  // A listener may destroy this object during delivery; the reference lets the inbox check that it
  // is still alive.
  Engine::Ref<NetWebSocket> self(this);
  ConnectionInbox::Deliver(
      inbox_, [&self] { return self.Alive(); },
      {[this] { OnOpen(); }, [this](int32_t code, const std::string& text) { OnClose(code, text); },
       [this](const std::string& text) { OnError(text); }});
}

void NetWebSocket::OnOpen() {
  VEYRUN_HOTFIX(&NetWebSocket::OnOpen, this);
  // Set before the event, so a listener that sends a request at once finds the connection usable.
  connected = true;
  linkStartTime = Engine::Time::time();
  Debug::Log("网络连接成功");
  EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnect, serverName);
}

void NetWebSocket::OnClose(int32_t code, const std::string& reason) {
  VEYRUN_HOTFIX(&NetWebSocket::OnClose, this, code, reason);
  Debug::Log("网络连接关闭:" + (reason.empty() ? std::to_string(code) : EscapeForLog(reason)));
  // Has to run before Destroy, which tells the record of unanswered requests that the connection
  // has ended.
  ReportLost();
  Destroy();
  GameMain* main = GameMain::instance.Get();
  // After a forced logout the connection is still torn down, but neither the error event nor
  // UpdateNet follows.
  if (main && main->forceOut) return;
  EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnectError, serverName);
  if (main) main->UpdateNet(true, serverName);
}

// Also handles addresses that LinkGame rejected; no client exists then, and Destroy merely resets
// the state.
void NetWebSocket::OnError(const std::string& reason) {
  VEYRUN_HOTFIX(&NetWebSocket::OnError, this, reason);
  Debug::Log("网络错误:" + EscapeForLog(reason));
  ReportLost();
  Destroy();
  GameMain* main = GameMain::instance.Get();
  if (main && main->forceOut) return;
  EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnectError, serverName);
  if (main) main->UpdateNet(true, serverName);
}

}  // namespace Veyrun
