#pragma once
// A raw TCP server for tests of the binary transport: it listens on 127.0.0.1 on an ephemeral
// port (plain, or TLS with a PEM certificate and key), writes exactly the chunks a test gives
// (one write each, so a test chooses where frames are split) and records every byte received.
//
// Connections are numbered 0, 1, 2… in the order they are accepted (after the TLS handshake).
// Writes and closes for one connection go out in the order given; one for a connection not yet
// accepted waits for it. Every method may be called from any thread; Stop() and the destructor
// from the test's own thread.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Veyrun::Testing {

class FrameServer {
 public:
  struct Options {
    bool secure = false;
    std::string certFile;  // PEM, for secure
    std::string keyFile;   // PEM, for secure
  };

  FrameServer();
  explicit FrameServer(Options options);
  ~FrameServer();
  FrameServer(const FrameServer&) = delete;
  FrameServer& operator=(const FrameServer&) = delete;

  void Stop();
  uint16_t port() const { return port_; }

  // One write of exactly these bytes.
  void Write(int connection, std::string bytes);
  // Shuts the connection down both ways and closes it.
  void Close(int connection);

  int Connections() const;
  // Every byte received on the connection.
  std::string Received(int connection) const;
  // The texts of the client's frames received whole (int32 N = 4 + L, int32 L, L bytes).
  std::vector<std::string> Texts(int connection) const;
  // The connection has ended: the client ended it, it failed, or this server closed it.
  bool Ended(int connection) const;
  bool WaitFor(const std::function<bool()>& predicate,
               std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

  // An inbound frame: the int32 length of `text`, then its bytes.
  static std::string Frame(std::string_view text);
  // A little-endian int32 as 4 bytes.
  static std::string Word(int32_t value);

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
  uint16_t port_ = 0;
};

}  // namespace Veyrun::Testing
