/*
 * Runs one TCP or TLS connection to a numeric IPv4 address on its own I/O thread and reports
 * events through the caller's handlers. Open starts the thread; Run connects, with a handshake
 * when TLS is asked for, and from Connected on Read and WriteNext keep themselves going. Send and
 * Close post their work to that thread, so the state, queue and read buffer need no lock. The
 * completion handlers check state first, so one that was still queued does nothing after the end.
 */
#include "platform/net/TcpClient.h"

#include "platform/net/detail/BeastPch.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <charconv>
#include <deque>
#include <fstream>
#include <thread>
#include <utility>
#include <vector>

#include "platform/net/detail/HandlerGate.h"

namespace Veyrun::Net {
namespace {

namespace asio = boost::asio;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

}  // namespace

std::optional<uint32_t> ParseIpv4(std::string_view text) {
  uint32_t address = 0;
  for (int part = 0; part < 4; ++part) {
    if (part > 0) {
      if (text.empty() || text.front() != '.') return std::nullopt;
      text.remove_prefix(1);
    }
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    // At most three digits keep the value below 1000, so from_chars cannot overflow and its result
    // needs no check.
    if (digits == 0 || digits > 3) return std::nullopt;
    unsigned value = 0;
    std::from_chars(text.data(), text.data() + digits, value);
    if (value > 255) return std::nullopt;
    address = address << 8 | value;
    text.remove_prefix(digits);
  }
  if (!text.empty()) return std::nullopt;
  return address;
}

struct TcpClient::Impl {
  Impl(std::string ip, uint16_t p, TcpOptions o, TcpHandlers h)
      : ipText(std::move(ip)), port(p), options(std::move(o)), handlers(std::move(h)) {
    // With an empty buffer async_read_some would complete at once with no bytes, over and over.
    readBuffer.resize(std::max<std::size_t>(options.readChunkBytes, 1));
  }

  // The loop is stopped and the thread joined before the members go, as the thread uses them
  // through a raw pointer. It must not run on the I/O thread, which cannot join itself.
  ~Impl() {
    gate.Mute();
    io.stop();
    if (thread.joinable()) thread.join();
  }

  enum class State { Connecting, Open, Ended };

  void Run() {
    std::optional<uint32_t> address = ParseIpv4(ipText);
    if (!address) return FailEarly("\"" + ipText + "\" is not a numeric IPv4 address");
    if (options.secure) {
      std::string error = SetUpTls();
      if (!error.empty()) return FailEarly(std::move(error));
    }
    // One timer covers both connect and handshake, since state stays Connecting until both are
    // done. Its callback checks state as well as ec, because a wait that has already expired can
    // no longer be cancelled.
    timer.expires_after(options.connectTimeout);
    timer.async_wait([this](ErrorCode ec) {
      if (ec || state != State::Connecting) return;
      ConnectFailed("connect timed out after " + std::to_string(options.connectTimeout.count()) + " ms");
    });
    tcp::endpoint endpoint(asio::ip::address_v4(*address), port);
    socket.async_connect(endpoint, [this](ErrorCode ec) {
      if (state != State::Connecting) return;
      if (ec) return ConnectFailed("connect to " + Where() + ": " + ec.message());
      // Requests are small and latency matters more than packing.
      socket.set_option(tcp::no_delay(true), ec);
      if (!tls) return Connected();
      tls->async_handshake(ssl::stream_base::client, [this](ErrorCode handshake) {
        if (state != State::Connecting) return;
        if (!handshake) return Connected();
        std::string reason = "TLS handshake with " + Where() + " failed: " + handshake.message();
        long verify = SSL_get_verify_result(tls->native_handle());
        if (verify != X509_V_OK) reason += std::string(" (") + X509_verify_cert_error_string(verify) + ")";
        ConnectFailed(std::move(reason));
      });
    });
    // Returns once nothing is pending, which End() brings about, or when the destructor stops the
    // loop.
    io.run();
    finished = true;
  }

  std::string Where() const { return ipText + ":" + std::to_string(port); }

  std::string SetUpTls() {
    tlsContext.emplace(ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(tlsContext->native_handle(), TLS1_2_VERSION);
    ErrorCode ec;
    tlsContext->set_default_verify_paths(ec);
    if (!options.caFile.empty()) {
      tlsContext->load_verify_file(options.caFile, ec);
      if (ec) {
        bool readable = std::ifstream(options.caFile).good();
        return "cannot load CA file " + options.caFile + (readable ? ": no PEM certificate in it" : ": cannot open it");
      }
    }
    tlsContext->set_verify_mode(ssl::verify_peer);
    // The TLS stream refers to socket rather than owning it, so End() closes the same socket in
    // both modes.
    tls.emplace(socket, *tlsContext);
    SSL* handle = tls->native_handle();
    const std::string& name = options.verifyName;
    // Without a verifyName the certificate must be valid for the IP address itself; with one, the
    // name is sent as SNI and compared with the certificate. Either has to be in place before the
    // handshake.
    bool ok = name.empty()
                  ? X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(handle), ipText.c_str()) == 1
                  : SSL_set_tlsext_host_name(handle, name.c_str()) == 1 && SSL_set1_host(handle, name.c_str()) == 1;
    return ok ? std::string() : "cannot set up the TLS name check for " + (name.empty() ? ipText : name);
  }

  // state is Open before onConnect runs, so bytes sent from that handler are accepted. Reading
  // begins only afterwards, so onData cannot come first.
  void Connected() {
    timer.cancel();
    state = State::Open;
    gate.Run(false, handlers.onConnect);
    Read();
  }

  template <class F>
  void WithStream(F&& f) {
    if (tls) {
      f(*tls);
    } else {
      f(socket);
    }
  }

  void Read() {
    WithStream([this](auto& stream) {
      stream.async_read_some(asio::buffer(readBuffer), [this](ErrorCode ec, std::size_t bytes) {
        if (state != State::Open) return;
        if (ec == asio::error::eof || ec == ssl::error::stream_truncated) return Lost("the server ended the stream");
        if (ec) return Lost("read failed: " + ec.message());
        // The span points into readBuffer, which the next Read() overwrites, so onData has to copy
        // what it wants to keep.
        gate.Run(false, handlers.onData, std::span<const uint8_t>(readBuffer.data(), bytes));
        Read();
      });
    });
  }

  // Runs on the I/O thread. Bytes that get here before the connection is open or after its end are
  // dropped without a report.
  void Send(std::string bytes) {
    if (state != State::Open || bytes.empty()) return;
    queue.push_back(std::move(bytes));
    // Two async_write calls on one stream must not overlap, so a single write is in flight and its
    // bytes stay at the front of the queue until it completes.
    if (!writing) WriteNext();
  }

  void WriteNext() {
    if (queue.empty()) {
      writing = false;
      return;
    }
    writing = true;
    WithStream([this](auto& stream) {
      asio::async_write(stream, asio::buffer(queue.front()), [this](ErrorCode ec, std::size_t) {
        // End() has emptied the queue by then, so pop_front would have nothing to remove.
        if (state != State::Open) return;
        if (ec) return Lost("write failed: " + ec.message());
        queue.pop_front();
        WriteNext();
      });
    });
  }

  // io.run() is not reached on this path, so finished is set here.
  void FailEarly(std::string reason) {
    state = State::Ended;
    gate.Run(true, handlers.onConnectError, std::move(reason));
    finished = true;
  }
  void ConnectFailed(std::string reason) {
    End();
    gate.Run(true, handlers.onConnectError, std::move(reason));
  }
  void Lost(std::string reason) {
    // Ending first makes the other pending completions return early, so a failure is reported
    // once.
    End();
    gate.Run(true, handlers.onLost, std::move(reason));
  }

  // Cancels everything still pending, so the I/O thread runs out of work and returns.
  void End() {
    if (state == State::Ended) return;
    state = State::Ended;
    timer.cancel();
    ErrorCode ignored;
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
    queue.clear();
  }

  const std::string ipText;
  const uint16_t port;
  const TcpOptions options;
  const TcpHandlers handlers;
  detail::HandlerGate gate;
  // Declared in this order so the streams go before the TLS context and the io_context.
  asio::io_context io{1};
  asio::steady_timer timer{io};
  std::optional<ssl::context> tlsContext;
  tcp::socket socket{io};
  std::optional<ssl::stream<tcp::socket&>> tls;
  // Touched by the I/O thread only, until it is joined.
  State state = State::Connecting;
  std::vector<uint8_t> readBuffer;
  std::deque<std::string> queue;
  bool writing = false;
  std::atomic<bool> started{false};
  std::atomic<bool> finished{false};
  std::thread thread;
};

TcpClient::TcpClient(std::string ipv4, uint16_t port, TcpOptions options, TcpHandlers handlers)
    : impl_(std::make_unique<Impl>(std::move(ipv4), port, std::move(options), std::move(handlers))) {}

TcpClient::~TcpClient() = default;

void TcpClient::Open() {
  // exchange lets a single call start the thread; a second Open(), or one after Close(), does
  // nothing.
  if (impl_->gate.Muted() || impl_->started.exchange(true)) return;
  impl_->thread = std::thread([impl = impl_.get()] { impl->Run(); });
}

void TcpClient::Send(std::string bytes) {
  Impl* impl = impl_.get();
  asio::post(impl->io, [impl, bytes = std::move(bytes)]() mutable { impl->Send(std::move(bytes)); });
}

void TcpClient::Close() {
  impl_->gate.Mute();
  Impl* impl = impl_.get();
  // Close() returns without waiting; the socket is closed when the I/O thread gets to this.
  asio::post(impl->io, [impl] { impl->End(); });
}

// Also true before Open(), when there is no thread to wait for.
bool TcpClient::Finished() const { return !impl_->started || impl_->finished; }

}  // namespace Veyrun::Net
