#include "core/NetWebSocket.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/Json.h"
#include "core/packets/BasePacket.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

NetWebSocket::NetWebSocket(std::string name) : name_(std::move(name)) {}

NetWebSocket::~NetWebSocket() = default;

void NetWebSocket::LinkGame(const std::string& ip, int32_t port, bool linkAgain) {
  VEYRUN_HOTFIX(&NetWebSocket::LinkGame, this, ip, port, linkAgain);
  Engine::Debug::Log(name_ + ": link " + ip + ":" + std::to_string(port) + (linkAgain ? " (again)" : ""));
}

void NetWebSocket::SendPacket(BasePacket& pkt) {
  VEYRUN_HOTFIX_AS(static_cast<void (NetWebSocket::*)(BasePacket&)>(&NetWebSocket::SendPacket), "NetWebSocket.SendPacket",
                   this, pkt);
  sentTexts.push_back(pkt.GetData().dump());
}

void NetWebSocket::SendPacket(std::string_view text) {
  VEYRUN_HOTFIX_AS(static_cast<void (NetWebSocket::*)(std::string_view)>(&NetWebSocket::SendPacket),
                   "NetWebSocket.SendPacket", this, text);
  sentTexts.emplace_back(text);
}

void NetWebSocket::HeatUpdate() { VEYRUN_HOTFIX(&NetWebSocket::HeatUpdate, this); }

void NetWebSocket::CheckOfflinePakcets() { VEYRUN_HOTFIX(&NetWebSocket::CheckOfflinePakcets, this); }

void NetWebSocket::Destroy() {
  VEYRUN_HOTFIX(&NetWebSocket::Destroy, this);
  connected_ = false;
}

}  // namespace Veyrun
