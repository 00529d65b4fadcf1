#pragma once
// The stream under the client's WebSocket layer: plain TCP, or TLS over the same socket, chosen
// at run time so the WebSocket code exists once for ws and wss. Its reads and writes erase
// Beast's handler types and run in WebSocketStream.cpp, so the TLS and TCP operations are
// compiled once, in one unit, instead of in every unit that drives the WebSocket stream.
// Included only by the net layer's WebSocket sources.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/role.hpp>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Veyrun::Net::detail {

namespace asio = boost::asio;
using ErrorCode = boost::system::error_code;
using Executor = asio::io_context::executor_type;
using Socket = asio::basic_stream_socket<asio::ip::tcp, Executor>;
using Resolver = asio::ip::basic_resolver<asio::ip::tcp, Executor>;
using Clock = std::chrono::steady_clock;
using Timer = asio::basic_waitable_timer<Clock, asio::wait_traits<Clock>, Executor>;

// A completion handler with its type erased. Beast hands the layer under the WebSocket stream
// a different handler type for every one of its operations.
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

class FlexStream {
 public:
  using executor_type = Executor;

  FlexStream(asio::io_context& io, asio::ssl::context* tls);
  ~FlexStream();

  executor_type get_executor() noexcept { return socket_.get_executor(); }
  Socket& socket() { return socket_; }
  asio::ssl::stream<Socket&>* tls() { return tls_.get(); }
  // Called after every read that brings bytes (frames, control frames, parts of either).
  void OnArrival(std::function<void()> arrived) { arrived_ = std::move(arrived); }
  // The client side of the TLS handshake; only for a TLS stream.
  void TlsHandshake(DoneHandler done);

  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler&& handler) {
    ReadSome({asio::buffer_sequence_begin(buffers), asio::buffer_sequence_end(buffers)},
             IoHandler([this, handler = std::forward<Handler>(handler)](ErrorCode ec, std::size_t bytes) mutable {
               if (bytes > 0 && arrived_) arrived_();
               handler(ec, bytes);
             }));
  }

  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    WriteSome({asio::buffer_sequence_begin(buffers), asio::buffer_sequence_end(buffers)},
              IoHandler(std::forward<Handler>(handler)));
  }

  // Beast's customisation points for ending the connection.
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

  Socket socket_;
  std::unique_ptr<asio::ssl::stream<Socket&>> tls_;
  std::function<void()> arrived_;
};

}  // namespace Veyrun::Net::detail
