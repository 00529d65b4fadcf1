#pragma once
// One connection of the WebSocket client, on its I/O thread. Its opening (resolve, connect,
// TLS) and ending live in WebSocketSession.cpp, the WebSocket handshake in
// WebSocketHandshake.cpp, its traffic (reads, writes, pings, the close handshake) in
// WebSocketTraffic.cpp, so no unit instantiates all of Beast's WebSocket operations at once.
// Included only by the net layer's WebSocket sources.

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <deque>
#include <string>
#include <utility>

#include "platform/net/WebSocketClient.h"
#include "platform/net/detail/HandlerGate.h"
#include "platform/net/detail/WebSocketStream.h"

namespace Veyrun::Net::detail {

// The handlers behind the gate every call passes: once Mute() returns none runs or will run.
class Delivery {
 public:
  explicit Delivery(WebSocketHandlers handlers) : handlers_(std::move(handlers)) {}

  void Mute() { gate_.Mute(); }
  bool Muted() { return gate_.Muted(); }

  void Opened() { gate_.Run(false, handlers_.onOpen); }
  void Message(std::string text) { gate_.Run(false, handlers_.onMessage, std::move(text)); }
  // Closed and Failed end the connection: whichever comes first is the only one heard.
  void Closed(int code, std::string reason) { gate_.Run(true, handlers_.onClose, code, std::move(reason)); }
  void Failed(std::string reason) { gate_.Run(true, handlers_.onError, std::move(reason)); }

 private:
  HandlerGate gate_;
  WebSocketHandlers handlers_;
};

// Runs on the I/O thread only.
class Session {
 public:
  Session(asio::io_context& io, const WebSocketUrl& url, const WebSocketOptions& options, Delivery& delivery,
          asio::ssl::context* tls);
  ~Session();

  void Start();
  void Send(std::string text);
  void Close();

 private:
  enum class State { Connecting, Open, Closing, Ended };

  // Opening.
  bool PrepareTls();
  void Connect(const Resolver::results_type& endpoints);
  void Connected(ErrorCode ec);
  void TlsHandshake();
  void WebSocketHandshake();

  // Traffic.
  void WatchSilence();
  void Ping();
  void Arrived();
  void Read();
  void OnReadError(const ErrorCode& ec);
  void WriteNext();
  void CloseHandshake();

  // Ending.
  void Closed(int code, std::string reason);
  void Fail(std::string reason);
  void End();

  const WebSocketUrl& url_;
  const WebSocketOptions& options_;
  Delivery& delivery_;
  State state_ = State::Connecting;
  Resolver resolver_;
  Timer openTimer_;
  Timer closeTimer_;
  Timer pingTimer_;
  // When bytes last arrived, stamped by the stream's reads.
  Clock::time_point lastArrival_{};
  // Without permessage-deflate, which the client never offers: no compression code is built.
  boost::beast::websocket::stream<FlexStream, false> ws_;
  boost::beast::flat_buffer buffer_;
  std::deque<std::string> queue_;
  bool writing_ = false;
  bool pinging_ = false;
  bool awaitingAnswer_ = false;
};

// "host:port", the port always given; an IPv6 host in brackets.
std::string HostHeader(const WebSocketUrl& url);

}  // namespace Veyrun::Net::detail
