/*
 * Runs a framed TCP link whose worker thread only pushes into the inbox, while the flags, the
 * events and the sends belong to the main thread. LinkGame starts an attempt, and DispatchEvents
 * later turns its outcome into OnConnect, OnConnectError or OnLost, so nothing is connected until
 * a dispatch has run. Outgoing texts pass through Send, which builds the frame in the shared
 * serializer and may copy it to the development capture. Destroy returns the object to its idle
 * state, from which LinkGame can start again.
 */
#include "core/SelfNetwork.h"

#include <nlohmann/json.hpp>

#include "base/DataFiles.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Settings.h"
#include "core/ByteCode.h"
#include "core/ConnectionInbox.h"
#include "core/GameMain.h"
#include "core/LogText.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/BasePacket.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Time.h"
#include "platform/net/FrameReader.h"
#include "platform/net/TcpClient.h"

namespace Veyrun {

using Engine::Debug;

namespace {

#if VEYRUN_DEV_TOOLS
constexpr const char* kCaptureFile = "copydata.byte";

// Whether a text is the login request, which carries the password.
bool IsLoginText(std::string_view text) {
  // With exceptions off, a text that does not parse gives a discarded value, which is not an
  // object and so counts as a login.
  Json data = Json::parse(text, nullptr, false);
  if (!data.is_object()) return true;  // unknown: treated as the worst case
  auto found = data.find("pktId");
  return found == data.end() || !found->is_number_integer() || found->get<int64_t>() == Opcodes::REQUEST_LOGIN_MSG;
}
#endif

}  // namespace

SelfNetwork::SelfNetwork(std::string sName)
    : serverName(std::move(sName)),
      inbox_(std::make_shared<ConnectionInbox>()),
      frames_(std::make_unique<Net::FrameReader>(kReceiveBytes)) {}

SelfNetwork::~SelfNetwork() {
  // The client's destructor shuts the socket down and joins its thread; nothing reports after.
  socket_.reset();
}

void SelfNetwork::LinkGame(const std::string& ip, int32_t port) {
  VEYRUN_HOTFIX(&SelfNetwork::LinkGame, this, ip, port);
  if (startLink || connected_) return;
  Destroy();
  startLink = true;
  inbox_->NextGeneration();
  if (port < 1 || port > 65535) {
    // The failure goes through the inbox like a real one, so the caller sees the same order of
    // events and OnConnectError clears the startLink set above.
    inbox_->AddNow(ConnectionInbox::Kind::Error, "port " + std::to_string(port) + " is outside 1-65535");
    return;
  }
  ConnectionInbox::Push push = ConnectionInbox::PusherFor(inbox_);
  using Kind = ConnectionInbox::Kind;
  // The worker uses this plain pointer, so the reader must outlive the socket: Destroy and the
  // destructor join the worker before the reader is touched or freed.
  Net::FrameReader* frames = frames_.get();
  // Each text leaves the worker as its own string; the reader's buffer is reused.
  auto sink = [push](std::string_view payload) { push(Kind::Message, 0, std::string(payload)); };
  Net::TcpHandlers handlers;
  handlers.onConnect = [push] { push(Kind::Open, 0, {}); };
  handlers.onConnectError = [push](std::string reason) { push(Kind::Error, 0, std::move(reason)); };
  handlers.onLost = [push](std::string reason) { push(Kind::Close, 0, std::move(reason)); };
  // After a framing error the position in the stream is lost, so later bytes are ignored and Close
  // is pushed once. The socket itself stays up until OnLost runs on the main thread.
  handlers.onData = [push, frames, sink, failed = false](std::span<const uint8_t> bytes) mutable {
    if (failed) return;
    if (!frames->Feed(bytes, sink)) {
      failed = true;
      push(Kind::Close, 0, frames->error());
    }
  };
  Net::TcpOptions options;
  Settings& settings = Settings::Current();
  options.secure = settings.GetBool("net.tcpTls");
  options.verifyName = settings.Get("net.tcpServerName");
  options.caFile = settings.Get("net.caFile");
  socket_ = std::make_unique<Net::TcpClient>(ip, static_cast<uint16_t>(port), std::move(options), std::move(handlers));
  socket_->Open();
}

void SelfNetwork::SendPacket(BasePacket& pkt) {
  VEYRUN_HOTFIX_AS(static_cast<void (SelfNetwork::*)(BasePacket&)>(&SelfNetwork::SendPacket), "SelfNetwork.SendPacket",
                   this, pkt);
  std::string text;
  try {
    // dump throws when a string is not valid UTF-8; the request is then logged by its number and
    // the link is kept.
    text = pkt.GetData().dump();
  } catch (const Json::exception& e) {
    Debug::LogError("SelfNetwork: request " + std::to_string(pkt.pktId) + " not sent: " + e.what());
    return;
  }
  // The login request is held back from the capture by its number here; a text sent as is has no
  // number at hand, so Capture looks inside it.
  Send(text, pkt.pktId != Opcodes::REQUEST_LOGIN_MSG);
}

void SelfNetwork::SendPacket(std::string_view text) {
  VEYRUN_HOTFIX_AS(static_cast<void (SelfNetwork::*)(std::string_view)>(&SelfNetwork::SendPacket),
                   "SelfNetwork.SendPacket", this, text);
  Send(text, true);
}

void SelfNetwork::Send(std::string_view text, bool mayCapture) {
  VEYRUN_HOTFIX(&SelfNetwork::Send, this, text, mayCapture);
  // Before any attempt, after Destroy and while an attempt is under way, the text is dropped
  // without a log line.
  if (!runThread || startLink) return;
  if (!connected_ || !socket_) {
    // Reached after a failed attempt, where OnConnectError left runThread set. Destroy clears it,
    // so only the first send reports to the entry object and later ones end at the test above.
    Destroy();
    if (GameMain* main = GameMain::instance.Get()) main->UpdateNet(true, serverName);
    return;
  }
  if (text.size() > static_cast<std::size_t>(kMaxTextBytes)) {
    Debug::LogError("SelfNetwork " + serverName + ": a text of " + std::to_string(text.size()) +
                    " bytes is over the frame's " + std::to_string(kMaxTextBytes) + "; not sent");
    return;
  }
  des.nowWriteIndex = 0;
  if (!des.SendData(text)) return;
  // For the text "hi" the serializer holds 6 bytes, the length 2 and the two letters; the frame is
  // then 10 bytes, with 6 in its first four.
  std::vector<uint8_t> frame(4 + static_cast<std::size_t>(des.nowWriteIndex));
  ByteCode::putInt(frame, 0, des.nowWriteIndex);
  ByteCode::copyByte(des.sendBuff, 0, frame, 4, des.nowWriteIndex);
  if (mayCapture) Capture(frame);
  socket_->Send(std::string(frame.begin(), frame.end()));
}

void SelfNetwork::Capture(const std::vector<uint8_t>& frame) {
  VEYRUN_HOTFIX(&SelfNetwork::Capture, this, frame);
#if VEYRUN_DEV_TOOLS
  if (!copyDataToFile) return;
  // A text sent as is may still be the login request.
  std::string_view text(reinterpret_cast<const char*>(frame.data()) + 8, frame.size() - 8);
  if (IsLoginText(text)) return;
  if (copyByte.size() != static_cast<std::size_t>(kReceiveBytes)) copyByte.assign(kReceiveBytes, 0);
  // A record is the game time in whole seconds as an int32, then the frame as sent: 14 bytes for
  // the 10-byte frame of "hi". A record that does not fit is left out whole, so the capture never
  // ends in a partial one.
  std::size_t need = 4 + frame.size();
  if (static_cast<std::size_t>(nowUpMiniteBytes) + need > copyByte.size()) {
    Debug::LogWarning("SelfNetwork: the capture is full; frame not kept");
    return;
  }
  ByteCode::putInt(copyByte, nowUpMiniteBytes, static_cast<int32_t>(Engine::Time::time()));
  ByteCode::copyByte(frame, 0, copyByte, nowUpMiniteBytes + 4, static_cast<int32_t>(frame.size()));
  nowUpMiniteBytes += static_cast<int32_t>(need);
#else
  (void)frame;
#endif
}

void SelfNetwork::SaveData() {
  VEYRUN_HOTFIX(&SelfNetwork::SaveData, this);
#if VEYRUN_DEV_TOOLS
  if (!copyDataToFile) return;
  DataFiles::CreateByteFile(".", kCaptureFile, copyByte, nowUpMiniteBytes);
#else
  Debug::LogWarning("SelfNetwork: no capture in this build");
#endif
}

void SelfNetwork::HeatUpdate() {
  VEYRUN_HOTFIX(&SelfNetwork::HeatUpdate, this);
  if (!runThread || !connected_) return;
  float now = Engine::Time::time();
  // With the last beat at 20.0 s, 30.0 sends nothing and the first frame after it does. Destroy
  // leaves heatTime alone, so a new link carries on the old interval.
  if (now - heatTime <= 10.0f) return;
  heatTime = now;
  HeatPacket pkt;
  SendPacket(pkt);
}

void SelfNetwork::Destroy() {
  VEYRUN_HOTFIX(&SelfNetwork::Destroy, this);
  runThread = false;
  // An attempt cut short by Destroy is over: a later LinkGame must not wait for it.
  startLink = false;
  connected_ = false;
  inbox_->NextGeneration();
  // Shuts the socket down and joins the worker, so the buffer is the main thread's again.
  socket_.reset();
  frames_->Reset();
}

void SelfNetwork::DispatchEvents() {
  VEYRUN_HOTFIX(&SelfNetwork::DispatchEvents, this);
  // A handler may delete this object, for instance from within an event; Deliver is given this
  // check so that it can tell before it calls back into it.
  Engine::Ref<SelfNetwork> self(this);
  ConnectionInbox::Deliver(inbox_, [&self] { return self.Alive(); },
                           {[this] { OnConnect(); }, [this](int32_t, const std::string& text) { OnLost(text); },
                            [this](const std::string& text) { OnConnectError(text); }});
}

void SelfNetwork::OnConnect() {
  VEYRUN_HOTFIX(&SelfNetwork::OnConnect, this);
  // The flags are set before the event is raised, so a NetConnect handler can already send.
  startLink = false;
  runThread = true;
  connected_ = true;
  Debug::Log("SelfNetwork " + serverName + ": connected");
  EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnect, serverName);
}

void SelfNetwork::OnConnectError(const std::string& reason) {
  VEYRUN_HOTFIX(&SelfNetwork::OnConnectError, this, reason);
  startLink = false;
  // As after any attempt: a send now destroys and reports.
  runThread = true;
  // The failed socket is gone and startLink is clear before the event, so a NetConnectError
  // handler may call LinkGame at once.
  socket_.reset();
  Debug::LogError("SelfNetwork " + serverName + ": cannot connect: " + EscapeForLog(reason));
  EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnectError, serverName);
}

void SelfNetwork::OnLost(const std::string& reason) {
  VEYRUN_HOTFIX(&SelfNetwork::OnLost, this, reason);
  Debug::LogError("SelfNetwork " + serverName + ": connection lost: " + EscapeForLog(reason));
  // Destroy comes before the report, so the entry object finds the link idle and a LinkGame from
  // there is not ignored.
  Destroy();
  if (GameMain* main = GameMain::instance.Get()) main->UpdateNet(true, serverName);
}

}  // namespace Veyrun
