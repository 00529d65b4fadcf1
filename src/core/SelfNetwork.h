#pragma once
// A second, complete transport to the logic server, ready for scripts (nothing in the client
// starts it): a TCP stream of length-prefixed frames carrying the same JSON texts as the
// WebSocket connection.
//
//   client to server: int32 N = 4 + L, int32 L, L bytes of UTF-8 text
//   server to client: int32 N, N bytes of UTF-8 text; N = -1 is a filler word and is skipped
//
// The stream's own thread (the receive worker) cuts frames out of one reused 10 MiB buffer and
// puts the texts and the connection's reports into a ConnectionInbox; DispatchEvents, once per
// rendered frame on the main thread, hands the texts to DataPool.AddServerData and raises
// NetConnect and NetConnectError there. A stream the server ends, or one that fails, is
// destroyed and reported to the entry object (GameMain.UpdateNet) at once. Destroy shuts the
// socket down and joins the worker. With the setting net.tcpTls the stream runs inside TLS,
// verified against net.tcpServerName (or the address), so the login password never crosses
// in the clear to a peer that can speak it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Serializer.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

namespace Net {
class FrameReader;
class TcpClient;
}  // namespace Net
class BasePacket;
class ConnectionInbox;

class SelfNetwork : public Engine::Trackable {
 public:
  static constexpr int32_t kReceiveBytes = 10485760;
  // Longest outbound text: the frame content is its int32 length and its bytes.
  static constexpr int32_t kMaxTextBytes = Serializer::kSendBytes - 4;

  explicit SelfNetwork(std::string sName);
  ~SelfNetwork() override;
  SelfNetwork(const SelfNetwork&) = delete;
  SelfNetwork& operator=(const SelfNetwork&) = delete;

  // `ip` a numeric IPv4 address. Ignored while an attempt is under way or the stream is
  // connected; a bad address or port raises NetConnectError (logged) on the next dispatch.
  void LinkGame(const std::string& ip, int32_t port);
  void SendPacket(BasePacket& pkt);
  // One frame. A text over kMaxTextBytes is not sent (logged) and the stream is kept. While
  // not connected after an attempt: Destroy and a report to the entry object.
  void SendPacket(std::string_view text);
  // Every rendered frame: a heartbeat once more than 10 s of game time have passed.
  void HeatUpdate();
  // Stops the worker (the socket is shut down, then the thread joined) and resets the buffer.
  void Destroy();
  // Main thread, once per frame before DataPool.Update.
  void DispatchEvents();
  bool Connected() const { return connected_; }
  // Writes the capture to "copydata.byte" in the application's data folder. Development
  // builds only; login frames are never captured.
  void SaveData();

  std::string serverName;
  float heatTime = 0;
  // A connection was made or attempted.
  bool runThread = false;
  // An attempt is under way.
  bool startLink = false;
  Serializer des;
  bool copyDataToFile = false;
  std::vector<uint8_t> copyByte;
  int32_t nowUpMiniteBytes = 0;

 private:
  void Send(std::string_view text, bool mayCapture);
  void Capture(const std::vector<uint8_t>& frame);
  void OnConnect();
  void OnConnectError(const std::string& reason);
  void OnLost(const std::string& reason);

  std::shared_ptr<ConnectionInbox> inbox_;
  std::unique_ptr<Net::FrameReader> frames_;
  std::unique_ptr<Net::TcpClient> socket_;
  bool connected_ = false;
};

}  // namespace Veyrun
