#pragma once
// The connection to the logic server: one WebSocket carrying one JSON object per text message.
// It signs and sends requests (with the tutorial's armed guide ids written in), queues marked
// requests while the socket is down, beats every 10 seconds, hands every received text to the
// inbound queue and reports closure and errors. A link that stays silent past a ping (the
// settings net.pingSeconds and net.pongTimeoutSeconds) is dropped and reported as an error.
//
// A link can die silently, and what goes out before that is noticed is lost: so a marked request
// that went out is kept until the server acknowledges its number, and after a reconnection the
// kept ones go out again, unchanged and in their order, ahead of the queued ones and of any
// marked request made before that resend. Any other request without its acknowledgement when
// the link is lost is named in the log (its code, never its text); its screen learns of the loss
// from NetConnectError.
//
// The socket's own thread puts its messages and its open, close and error reports into one
// ConnectionInbox, in the order they happened; DispatchEvents drains it on the main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/UnacknowledgedRequests.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

namespace Net {
class WebSocketClient;
}
class BasePacket;
class ConnectionInbox;

class NetWebSocket : public Engine::Trackable {
 public:
  explicit NetWebSocket(std::string sName);
  ~NetWebSocket() override;
  NetWebSocket(const NetWebSocket&) = delete;
  NetWebSocket& operator=(const NetWebSocket&) = delete;

  // Ignored while a socket object exists, even a failed one not yet destroyed.
  void LinkGame(const std::string& ip, int32_t port, bool linkAgain);
  bool Connected();
  void SendPacket(BasePacket& pkt);
  // Sent when connected, else dropped.
  void SendPacket(std::string_view pkt);
  // After a reconnection: resends the kept requests and then the offline queue, in order, and
  // empties the queue; the resent requests stay kept until their acknowledgement.
  void CheckOfflinePakcets();
  // Response 1114: the server has handled the request numbered `pIn` (see UnacknowledgedRequests).
  void Acknowledged(int32_t pIn);
  // Every rendered frame: the heartbeat when 10 s of game time have passed since the last.
  void HeatUpdate();
  // Closes and forgets the socket; the offline queue and heatTime stay.
  void Destroy();
  // Main thread, once per frame before DataPool.Update.
  void DispatchEvents();

  void OnOpen();
  void OnClose(int32_t code, const std::string& reason);
  void OnError(const std::string& reason);

  std::string serverName;
  std::unique_ptr<Net::WebSocketClient> webSocket;
  bool connected = false;
  float heatTime = 0;
  float linkStartTime = 0;
  std::vector<std::string> offlinePackets;
  // Marked requests that went out and wait for their acknowledgement.
  UnacknowledgedRequests unacknowledged;
  bool linkAgain = false;

 private:
  void Report(std::string error);
  // A lost link: one line for each request not kept that went out on it without an answer.
  void ReportLost();
  // A reconnection whose start sequence has not ended yet holds requests to send again: a marked
  // request made now waits behind them, so that all go out in the order they were made.
  bool ResendDue() const;
  std::shared_ptr<ConnectionInbox> inbox_;
  // Sockets being closed; joined once their thread has ended, or at destruction.
  std::vector<std::unique_ptr<Net::WebSocketClient>> closing_;
};

}  // namespace Veyrun
