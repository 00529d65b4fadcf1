#pragma once
// The connection to the logic server as the entry object drives it. This one records what it
// is asked to send and does not yet open a socket.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Trackable.h"

namespace Veyrun {

class BasePacket;

class NetWebSocket : public Engine::Trackable {
 public:
  explicit NetWebSocket(std::string name);
  ~NetWebSocket() override;

  const std::string& name() const noexcept { return name_; }
  bool Connected() const noexcept { return connected_; }
  void LinkGame(const std::string& ip, int32_t port, bool linkAgain);
  void SendPacket(BasePacket& pkt);
  void SendPacket(std::string_view text);
  // Sends the heartbeat when it is due.
  void HeatUpdate();
  void CheckOfflinePakcets();
  void Destroy();

  // Every text handed to the connection, in order.
  std::vector<std::string> sentTexts;

 private:
  std::string name_;
  bool connected_ = false;
};

}  // namespace Veyrun
