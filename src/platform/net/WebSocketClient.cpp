#include "platform/net/WebSocketClient.h"

#include "platform/net/detail/BeastPch.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/net/detail/HandlerGate.h"

namespace Veyrun::Net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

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
  detail::HandlerGate gate_;
  WebSocketHandlers handlers_;
};

bool IsIpLiteral(const std::string& host) {
  ErrorCode ec;
  asio::ip::make_address(host, ec);
  return !ec;
}

std::string HostHeader(const WebSocketUrl& url) {
  bool bracket = url.host.find(':') != std::string::npos;
  return (bracket ? "[" + url.host + "]" : url.host) + ":" + std::to_string(url.port);
}

using Executor = asio::io_context::executor_type;
using Socket = asio::basic_stream_socket<tcp, Executor>;
using Resolver = asio::ip::basic_resolver<tcp, Executor>;
using Clock = std::chrono::steady_clock;
using Timer = asio::basic_waitable_timer<Clock, asio::wait_traits<Clock>, Executor>;

// A completion handler with its type erased. Beast hands the layer under the WebSocket stream
// a different handler type for every one of its operations; erasing them there means the TLS
// and TCP operations are compiled once instead of dozens of times.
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

// The stream under the WebSocket layer: plain TCP, or TLS over the same socket, chosen at run
// time so the WebSocket code exists once for ws and wss.
class FlexStream {
 public:
  using executor_type = Executor;

  FlexStream(asio::io_context& io, ssl::context* tls) : socket_(io.get_executor()) {
    if (tls) tls_ = std::make_unique<ssl::stream<Socket&>>(socket_, *tls);
  }

  executor_type get_executor() noexcept { return socket_.get_executor(); }
  Socket& socket() { return socket_; }
  ssl::stream<Socket&>* tls() { return tls_.get(); }
  // Called after every read that brings bytes (frames, control frames, parts of either).
  void OnArrival(std::function<void()> arrived) { arrived_ = std::move(arrived); }

  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler&& handler) {
    std::vector<asio::mutable_buffer> list(asio::buffer_sequence_begin(buffers), asio::buffer_sequence_end(buffers));
    IoHandler stamped([this, handler = std::forward<Handler>(handler)](ErrorCode ec, std::size_t bytes) mutable {
      if (bytes > 0 && arrived_) arrived_();
      handler(ec, bytes);
    });
    if (tls_) {
      tls_->async_read_some(list, std::move(stamped));
    } else {
      socket_.async_read_some(list, std::move(stamped));
    }
  }

  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    std::vector<asio::const_buffer> list(asio::buffer_sequence_begin(buffers), asio::buffer_sequence_end(buffers));
    if (tls_) {
      tls_->async_write_some(list, IoHandler(std::forward<Handler>(handler)));
    } else {
      socket_.async_write_some(list, IoHandler(std::forward<Handler>(handler)));
    }
  }

  // Beast's customisation points for ending the connection.
  template <class Handler>
  friend void async_teardown(beast::role_type role, FlexStream& stream, Handler&& handler) {
    ErasedHandler<void(ErrorCode)> erased(std::forward<Handler>(handler));
    if (stream.tls_) {
      stream.tls_->async_shutdown(std::move(erased));
    } else {
      websocket::async_teardown(role, stream.socket_, std::move(erased));
    }
  }
  friend void beast_close_socket(FlexStream& stream) {
    ErrorCode ignored;
    stream.socket_.close(ignored);
  }

 private:
  Socket socket_;
  std::unique_ptr<ssl::stream<Socket&>> tls_;
  std::function<void()> arrived_;
};

// Runs on the I/O thread only.
class Session {
 public:
  Session(asio::io_context& io, const WebSocketUrl& url, const WebSocketOptions& options, Delivery& delivery,
          ssl::context* tls)
      : url_(url),
        options_(options),
        delivery_(delivery),
        resolver_(io.get_executor()),
        openTimer_(io.get_executor()),
        closeTimer_(io.get_executor()),
        pingTimer_(io.get_executor()),
        ws_(io, tls) {
    ws_.next_layer().OnArrival([this] { Arrived(); });
  }

  void Start() {
    openTimer_.expires_after(options_.openTimeout);
    openTimer_.async_wait([this](ErrorCode ec) {
      if (ec || state_ != State::Connecting) return;
      Fail("open timed out after " + std::to_string(options_.openTimeout.count()) + " ms");
    });
    if (ws_.next_layer().tls() && !PrepareTls()) return;
    resolver_.async_resolve(url_.host, std::to_string(url_.port), Resolver::numeric_service,
                            [this](ErrorCode ec, Resolver::results_type endpoints) {
                              if (state_ != State::Connecting) return;
                              if (ec) return Fail("resolve " + url_.host + ": " + ec.message());
                              Connect(endpoints);
                            });
  }

  void Send(std::string text) {
    if (state_ != State::Open) return;
    queue_.push_back(std::move(text));
    if (!writing_) WriteNext();
  }

  void Close() {
    if (state_ == State::Connecting) return End();
    if (state_ != State::Open) return;
    state_ = State::Closing;
    closeTimer_.expires_after(options_.closeTimeout);
    closeTimer_.async_wait([this](ErrorCode ec) {
      if (!ec) End();
    });
    // Whatever was sent before Close() goes out ahead of the close frame.
    if (!writing_ && !pinging_) CloseHandshake();
  }

 private:
  enum class State { Connecting, Open, Closing, Ended };

  bool PrepareTls() {
    SSL* handle = ws_.next_layer().tls()->native_handle();
    bool ip = IsIpLiteral(url_.host);
    // SNI carries names only; the certificate must match the name or the address we dialled.
    bool ok =
        ip ? X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(handle), url_.host.c_str()) == 1
           : SSL_set_tlsext_host_name(handle, url_.host.c_str()) == 1 && SSL_set1_host(handle, url_.host.c_str()) == 1;
    if (!ok) Fail("cannot set up the TLS host check for " + url_.host);
    return ok;
  }

  void Connect(const Resolver::results_type& endpoints) {
    asio::async_connect(ws_.next_layer().socket(), endpoints,
                        [this](ErrorCode ec, const tcp::endpoint&) { Connected(ec); });
  }

  void Connected(ErrorCode ec) {
    if (state_ != State::Connecting) return;
    if (ec) return Fail("connect to " + HostHeader(url_) + ": " + ec.message());
    // Game messages are small and latency matters more than packing.
    ws_.next_layer().socket().set_option(tcp::no_delay(true), ec);
    if (ws_.next_layer().tls()) {
      TlsHandshake();
    } else {
      WebSocketHandshake();
    }
  }

  void TlsHandshake() {
    ws_.next_layer().tls()->async_handshake(ssl::stream_base::client, [this](ErrorCode ec) {
      if (state_ != State::Connecting) return;
      if (!ec) return WebSocketHandshake();
      std::string reason = "TLS handshake with " + HostHeader(url_) + " failed: " + ec.message();
      long verify = SSL_get_verify_result(ws_.next_layer().tls()->native_handle());
      if (verify != X509_V_OK) {
        reason += std::string(" (") + X509_verify_cert_error_string(verify) + ")";
      }
      Fail(reason);
    });
  }

  void WebSocketHandshake() {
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

  // A ping once nothing has arrived for pingAfter.
  void WatchSilence() {
    if (options_.pingAfter <= std::chrono::milliseconds::zero()) return;
    pingTimer_.expires_at(lastArrival_ + options_.pingAfter);
    pingTimer_.async_wait([this](ErrorCode ec) {
      if (ec || state_ != State::Open) return;
      // Something came while the timer ran: wait from then.
      if (Clock::now() < lastArrival_ + options_.pingAfter) return WatchSilence();
      Ping();
    });
  }

  // Anything arriving within pongTimeout (its pong or any other frame) shows the link alive;
  // the same timer then watches for silence again.
  void Ping() {
    awaitingAnswer_ = true;
    // Beast allows one ping at a time beside the writes; one still under way counts as sent.
    if (!pinging_) {
      pinging_ = true;
      ws_.async_ping({}, [this](ErrorCode) {
        // A failed write shows on the read side.
        pinging_ = false;
        if (state_ == State::Closing && !writing_) CloseHandshake();
      });
    }
    pingTimer_.expires_after(options_.pongTimeout);
    pingTimer_.async_wait([this](ErrorCode ec) {
      if (ec || state_ != State::Open || !awaitingAnswer_) return;
      Fail("no answer from " + HostHeader(url_) + " within " + std::to_string(options_.pongTimeout.count()) +
           " ms of a ping");
    });
  }

  void Arrived() {
    lastArrival_ = Clock::now();
    if (!awaitingAnswer_ || state_ != State::Open) return;
    awaitingAnswer_ = false;
    WatchSilence();  // re-arming the timer cancels the answer's deadline
  }

  void Read() {
    ws_.async_read(buffer_, [this](ErrorCode ec, std::size_t) {
      if (state_ == State::Ended) return;
      if (ec) return OnReadError(ec);
      if (ws_.got_text()) {
        delivery_.Message(beast::buffers_to_string(buffer_.data()));
      } else {
        Engine::Debug::LogWarning(options_.logName + ": binary frame of " + std::to_string(buffer_.size()) +
                                  " bytes ignored");
      }
      buffer_.consume(buffer_.size());
      Read();
    });
  }

  void OnReadError(const ErrorCode& ec) {
    // Our own close handshake is finished by its completion or by the close timer.
    if (state_ == State::Closing) return;
    if (ec == websocket::error::closed) {
      const websocket::close_reason& why = ws_.reason();
      // A close frame without a status reads as 1005, "no status received".
      int code = why.code == websocket::close_code::none ? 1005 : static_cast<int>(why.code);
      return Closed(code, std::string(why.reason.data(), why.reason.size()));
    }
    if (ec == asio::error::eof || ec == ssl::error::stream_truncated) {
      return Closed(1006, "connection ended without a close frame");
    }
    if (ec == websocket::error::message_too_big) {
      return Fail("message larger than " + std::to_string(options_.maxMessageBytes) + " bytes");
    }
    Fail("read failed: " + ec.message());
  }

  void WriteNext() {
    if (queue_.empty()) {
      writing_ = false;
      if (state_ == State::Closing && !pinging_) CloseHandshake();
      return;
    }
    writing_ = true;
    ws_.text(true);
    ws_.async_write(asio::buffer(queue_.front()), [this](ErrorCode ec, std::size_t) {
      if (state_ == State::Ended) return;
      if (ec) {
        if (state_ == State::Closing) return End();
        // A peer that closed is reported by the read side, with its close code.
        if (ec == websocket::error::closed) return;
        return Fail("write failed: " + ec.message());
      }
      queue_.pop_front();
      WriteNext();
    });
  }

  void CloseHandshake() {
    ws_.async_close(websocket::close_code::normal, [this](ErrorCode) { End(); });
  }

  void Closed(int code, std::string reason) {
    End();
    delivery_.Closed(code, std::move(reason));
  }

  void Fail(std::string reason) {
    End();
    delivery_.Failed(std::move(reason));
  }

  // Cancels everything still pending, so the I/O thread runs out of work and returns.
  void End() {
    if (state_ == State::Ended) return;
    state_ = State::Ended;
    openTimer_.cancel();
    closeTimer_.cancel();
    pingTimer_.cancel();
    resolver_.cancel();
    beast_close_socket(ws_.next_layer());
    queue_.clear();
  }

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
  websocket::stream<FlexStream> ws_;
  beast::flat_buffer buffer_;
  std::deque<std::string> queue_;
  bool writing_ = false;
  bool pinging_ = false;
  bool awaitingAnswer_ = false;
};

}  // namespace

struct WebSocketClient::Impl {
  Impl(WebSocketUrl u, WebSocketOptions o, WebSocketHandlers h)
      : url(std::move(u)), options(std::move(o)), delivery(std::move(h)) {}

  ~Impl() {
    delivery.Mute();
    io.stop();
    if (thread.joinable()) thread.join();
  }

  void Run() {
    if (url.secure) {
      std::string error = SetUpTls();
      if (!error.empty()) {
        delivery.Failed(std::move(error));
        finished = true;
        return;
      }
    }
    connection = std::make_unique<Session>(io, url, options, delivery, tls ? &*tls : nullptr);
    connection->Start();
    io.run();
    finished = true;
  }

  std::string SetUpTls() {
    tls.emplace(ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(tls->native_handle(), TLS1_2_VERSION);
    ErrorCode ec;
    tls->set_default_verify_paths(ec);
    if (ec) Engine::Debug::LogWarning(options.logName + ": no system CA paths: " + ec.message());
    if (!options.caFile.empty()) {
      tls->load_verify_file(options.caFile, ec);
      // OpenSSL's own text for these is unhelpful ("asio.ssl error").
      if (ec) {
        bool readable = std::ifstream(options.caFile).good();
        return "cannot load CA file " + options.caFile + (readable ? ": no PEM certificate in it" : ": cannot open it");
      }
    }
    tls->set_verify_mode(ssl::verify_peer);
    return {};
  }

  const WebSocketUrl url;
  const WebSocketOptions options;
  Delivery delivery;
  // Declared in this order so the connection goes before the TLS context and the io_context
  // its sockets belong to.
  asio::io_context io{1};
  std::optional<ssl::context> tls;
  std::unique_ptr<Session> connection;  // touched by the I/O thread only, until it is joined
  std::atomic<bool> started{false};
  std::atomic<bool> finished{false};
  std::thread thread;
};

WebSocketClient::WebSocketClient(WebSocketUrl url, WebSocketOptions options, WebSocketHandlers handlers)
    : impl_(std::make_shared<Impl>(std::move(url), std::move(options), std::move(handlers))) {}

WebSocketClient::~WebSocketClient() = default;

void WebSocketClient::Open() {
  if (impl_->delivery.Muted() || impl_->started.exchange(true)) return;
  impl_->thread = std::thread([impl = impl_.get()] { impl->Run(); });
}

void WebSocketClient::Send(std::string text) {
  Impl* impl = impl_.get();
  asio::post(impl->io, [impl, text = std::move(text)]() mutable {
    if (impl->connection) impl->connection->Send(std::move(text));
  });
}

void WebSocketClient::Close() {
  impl_->delivery.Mute();
  Impl* impl = impl_.get();
  asio::post(impl->io, [impl] {
    if (impl->connection) impl->connection->Close();
  });
}

bool WebSocketClient::Finished() const { return !impl_->started || impl_->finished; }

}  // namespace Veyrun::Net
