#pragma once
// A plain TCP stream to a numeric IPv4 address, with Nagle's delay off, optionally inside TLS,
// on an I/O thread of its own that connects and then reads until the stream ends.
//
// The handlers run on that I/O thread: the owner hands what it needs over to its own thread.
// Close() mutes the handlers at once (no handler runs after it returns), shuts the socket down
// both ways and lets the thread end; the destructor does the same and joins the thread. TLS
// verifies the server's certificate chain and its name (or, without one, the address dialled);
// a failed check is a failed connect, never a plain-text fallback.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Veyrun::Net {

struct TcpOptions {
  bool secure = false;
  // PEM file of extra trusted certificate authorities; the system's are always trusted.
  std::string caFile;
  // The name the server's certificate must carry; "" checks the IP address dialled.
  std::string verifyName;
  // The connect and, with TLS, its handshake together.
  std::chrono::milliseconds connectTimeout{15000};
  // The read buffer; one chunk handed to onData is at most this long.
  std::size_t readChunkBytes = 64u * 1024u;
};

struct TcpHandlers {
  std::function<void()> onConnect;
  // The address, the connect or the TLS handshake failed; nothing follows.
  std::function<void(std::string reason)> onConnectError;
  // Bytes in stream order; the span is valid for the call only.
  std::function<void(std::span<const uint8_t> bytes)> onData;
  // After onConnect: the peer ended the stream, or a read or a write failed; nothing follows.
  std::function<void(std::string reason)> onLost;
};

// The address when `text` is a dotted-quad IPv4 address and nothing else.
std::optional<uint32_t> ParseIpv4(std::string_view text);

class TcpClient {
 public:
  TcpClient(std::string ipv4, uint16_t port, TcpOptions options, TcpHandlers handlers);
  ~TcpClient();
  TcpClient(const TcpClient&) = delete;
  TcpClient& operator=(const TcpClient&) = delete;

  // Starts the I/O thread, which connects. Once only.
  void Open();
  // Any thread. Bytes go out in call order; before the stream is connected or after it ended
  // they are dropped.
  void Send(std::string bytes);
  // Mutes the handlers and ends the stream; the I/O thread ends right after.
  void Close();
  // The I/O thread has nothing left to do (it can be joined without waiting).
  bool Finished() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Veyrun::Net
