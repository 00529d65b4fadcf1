#include "platform/net/detail/WebSocketSession.h"

#include "platform/net/detail/BeastPch.h"

namespace Veyrun::Net::detail {

// Alone in its unit: the HTTP upgrade (request writer, response parser) is the largest part
// of the WebSocket code to compile.
void Session::WebSocketHandshake() {
  ws_.read_message_max(options_.maxMessageBytes);
  ws_.async_handshake(HostHeader(url_), url_.target, [this](ErrorCode ec) {
    if (state_ != State::Connecting) return;
    if (ec) {
      return Fail("WebSocket handshake with " + HostHeader(url_) + " failed: " + ec.message());
    }
    openTimer_.cancel();
    state_ = State::Open;
    delivery_.Opened();
    lastArrival_ = Clock::now();
    WatchSilence();
    Read();
  });
}

}  // namespace Veyrun::Net::detail
