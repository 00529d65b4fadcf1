#pragma once
// The I/O side of the scripted logic server: one WebSocket connection and the stream under it.
// Its opening (TLS, reading the upgrade request) and end live in LogicServerSession.cpp, the
// answer to the request in LogicServerHandshake.cpp, its traffic in LogicServerTraffic.cpp and
// the transport in LogicServerStream.cpp, so no unit instantiates all of Beast's WebSocket
// operations at once. Included only by these sources.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/role.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/ScriptedLogicServer.h"

namespace Veyrun::Testing::LogicServer {

namespace asio = boost::asio;
using ErrorCode = boost::system::error_code;
using Executor = asio::io_context::executor_type;
using Socket = asio::basic_stream_socket<asio::ip::tcp, Executor>;

struct Outgoing {
  enum class Kind { Text, Binary, Close, Abort, Silence };
  Kind kind = Kind::Text;
  std::string data;
  int code = 1000;
};

// A handler with its type erased, so the TLS and TCP layers under the WebSocket stream are
// compiled once rather than once per Beast operation. (The client has its own; the server
// shares no transport code with what it tests.)
template <class Signature>
class ErasedHandler;

template <class... Args>
class ErasedHandler<void(Args...)> {
 public:
  template <class Handler>
  explicit ErasedHandler(Handler&& handler)
      : call_(std::make_unique<Model<std::decay_t<Handler>>>(std::forward<Handler>(handler))) {}
  void operator()(Args... args) {
    std::unique_ptr<Concept> call = std::move(call_);
    call->Invoke(args...);
  }

 private:
  struct Concept {
    virtual ~Concept() = default;
    virtual void Invoke(Args... args) = 0;
  };
  template <class Handler>
  struct Model final : Concept {
    explicit Model(Handler&& h) : handler(std::move(h)) {}
    void Invoke(Args... args) override { handler(args...); }
    Handler handler;
  };
  std::unique_ptr<Concept> call_;
};

using IoHandler = ErasedHandler<void(ErrorCode, std::size_t)>;
using DoneHandler = ErasedHandler<void(ErrorCode)>;

// Finds the client's ping frames in the bytes read, leaving them to Beast. (Beast's control
// callback would see them too, but setting one changes how its read meets a close of ours.)
class PingFinder {
 public:
  // The pings that end within these bytes.
  int Feed(const unsigned char* p, std::size_t n);

 private:
  enum class Part { Head, Length, Mask, Payload };

  // One header byte: opcode and length, then the extended length, then the mask.
  void Take(unsigned char byte);
  void EndLength();

  Part part_ = Part::Head;
  uint64_t left_ = 2;
  uint64_t payload_ = 0;
  unsigned opcode_ = 0;
  bool masked_ = false;
};

// Plain TCP or TLS over the same socket, chosen at run time.
class FlexStream {
 public:
  using executor_type = Executor;

  FlexStream(Socket socket, asio::ssl::context* tls);
  ~FlexStream();

  executor_type get_executor() noexcept { return socket_.get_executor(); }
  Socket& socket() { return socket_; }
  asio::ssl::stream<Socket&>* tls() { return tls_.get(); }
  // The server side of the TLS handshake; only for a TLS stream.
  void TlsHandshake(DoneHandler done);

  // A dead link, both ways: from now on what arrives is read and thrown away, the reader above
  // is held unanswered until the connection ends, and writes go nowhere.
  void Swallow() { swallowing_ = true; }
  // Drops a reader held by Swallow (it holds its session), so a stopped server frees it.
  void Release() { held_.reset(); }
  // From the end of the opening handshake (the HTTP request before it is no frame), called for
  // every ping frame read, which Beast answers.
  void OnPing(std::function<void()> pinged) { pinged_ = std::move(pinged); }

  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler&& handler) {
    ReadSome({asio::buffer_sequence_begin(buffers), asio::buffer_sequence_end(buffers)},
             IoHandler(std::forward<Handler>(handler)));
  }

  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    WriteSome({asio::buffer_sequence_begin(buffers), asio::buffer_sequence_end(buffers)},
              IoHandler(std::forward<Handler>(handler)));
  }

  template <class Handler>
  friend void async_teardown(boost::beast::role_type role, FlexStream& stream, Handler&& handler) {
    stream.Teardown(role, DoneHandler(std::forward<Handler>(handler)));
  }
  friend void beast_close_socket(FlexStream& stream) {
    ErrorCode ignored;
    stream.socket_.close(ignored);
  }

 private:
  void ReadSome(std::vector<asio::mutable_buffer> buffers, IoHandler handler);
  void WriteSome(std::vector<asio::const_buffer> buffers, IoHandler handler);
  void Teardown(boost::beast::role_type role, DoneHandler handler);
  void FindPings(const std::vector<asio::mutable_buffer>& list, std::size_t bytes);
  // Reads until the connection ends, then hands the end to the held reader.
  void Discard();

  Socket socket_;
  std::unique_ptr<asio::ssl::stream<Socket&>> tls_;
  bool swallowing_ = false;
  std::optional<IoHandler> held_;
  std::array<char, 4096> scratch_{};
  PingFinder finder_;
  std::function<void()> pinged_;
};

class Session;

// What a session reports to the server; I/O thread only.
class Hub {
 public:
  virtual int Opened(std::shared_ptr<Session> session) = 0;
  virtual ScriptedLogicServer::Reply Arrived(int connection, std::string text) = 0;
  virtual void Finished(int connection, std::optional<int> closeCode) = 0;
  virtual void Pinged(int connection) = 0;

 protected:
  ~Hub() = default;
};

class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(Socket socket, asio::ssl::context* tls, Hub& hub);
  ~Session();

  void Start(bool answerHandshake);
  void Push(Outgoing item);
  void Release() { ws_.next_layer().Release(); }

 private:
  void Accept();
  void Answer();
  void Read();
  void Pump();
  void End(const ErrorCode& ec);

  // Without permessage-deflate, which the server never accepts: no compression code is built.
  boost::beast::websocket::stream<FlexStream, false> ws_;
  Hub& hub_;
  int id_ = -1;
  // The upgrade request, read apart from the messages' buffer.
  boost::beast::flat_buffer requestBuffer_;
  boost::beast::http::request<boost::beast::http::empty_body> request_;
  boost::beast::flat_buffer buffer_;
  std::deque<Outgoing> queue_;
  bool busy_ = false;
  bool closing_ = false;
  bool silent_ = false;
  bool ended_ = false;
};

}  // namespace Veyrun::Testing::LogicServer
