#pragma once
// A WebSocket client for text messages, ws:// and wss://, on its own I/O thread.
//
// The handlers run on that I/O thread: the owner hands what it needs over to its own thread.
// Close() mutes the handlers at once, so an owner that closes a socket hears nothing more
// from it. The destructor aborts what is still running and joins the thread; no handler
// runs after it returns. wss verifies the server's certificate chain and its host name or IP
// address; a failed check is an error, never a plain-text fallback.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Veyrun::Net {

struct WebSocketUrl {
  bool secure = false;
  std::string host;
  uint16_t port = 0;
  std::string target = "/";

  // "ws://host:port[/path]" or "wss://…"; IPv6 hosts in brackets. Nothing else is accepted:
  // on failure `error` says why.
  static std::optional<WebSocketUrl> Parse(std::string_view url, std::string* error = nullptr);
  std::string ToString() const;
};

struct WebSocketOptions {
  // A received message above this size is an error and ends the connection.
  std::size_t maxMessageBytes = 16u * 1024u * 1024u;
  // PEM file of extra trusted certificate authorities; the system's are always trusted.
  std::string caFile;
  // Resolve, connect, TLS and the WebSocket handshake together.
  std::chrono::milliseconds openTimeout{15000};
  // How long a close handshake may take before the socket is dropped.
  std::chrono::milliseconds closeTimeout{2000};
  // A link that goes silent is noticed: once nothing has arrived for pingAfter, a ping goes
  // out, and when nothing at all (its pong or anything else) arrives within pongTimeout after
  // it, the connection is dropped and reported through onError. Zero pingAfter sends no pings.
  std::chrono::milliseconds pingAfter{15000};
  std::chrono::milliseconds pongTimeout{10000};
  // Prefix of the log lines the client writes itself (ignored binary frames).
  std::string logName = "websocket";
};

struct WebSocketHandlers {
  std::function<void()> onOpen;
  std::function<void(std::string text)> onMessage;
  // The peer closed (close frame or end of stream); `code` is 1006 when no close frame came.
  std::function<void(int code, std::string reason)> onClose;
  // Resolve, connect, TLS, handshake, read or write failed, or a message was too large.
  std::function<void(std::string reason)> onError;
};

class WebSocketClient {
 public:
  WebSocketClient(WebSocketUrl url, WebSocketOptions options, WebSocketHandlers handlers);
  ~WebSocketClient();
  WebSocketClient(const WebSocketClient&) = delete;
  WebSocketClient& operator=(const WebSocketClient&) = delete;

  // Starts the I/O thread, which connects and then reads until the connection ends. Once only.
  void Open();
  // Any thread. Messages go out in call order; before the socket is open or after it ended
  // the text is dropped.
  void Send(std::string text);
  // Mutes the handlers and starts a close handshake; the I/O thread ends after it (bounded by
  // closeTimeout).
  void Close();
  // The I/O thread has nothing left to do (it can be joined without waiting).
  bool Finished() const;

 private:
  struct Impl;
  // Set from Open() until the socket opens or ends: counted as traffic under way.
  std::shared_ptr<std::atomic<bool>> opening_;
  std::shared_ptr<Impl> impl_;
};

}  // namespace Veyrun::Net
