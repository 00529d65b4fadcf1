/*
 * Runs one WebSocket session on a private io_context and thread, and keeps the engine's count of
 * off-thread work in step with it. Open() starts the thread, which sets up TLS if needed, creates
 * the Session and runs the io_context until no work is left. Send() and Close() post to that
 * io_context, so the Session is touched by one thread and needs no lock. The flag opening_ is
 * shared with the wrapped handlers, so whoever clears it first reports the end of the open.
 */
#include "platform/net/WebSocketClient.h"

#include "platform/net/detail/BeastPch.h"

#include <openssl/ssl.h>

#include <atomic>
#include <fstream>
#include <thread>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/time/OffThread.h"
#include "platform/net/detail/WebSocketSession.h"

namespace Veyrun::Net {
namespace {

namespace asio = boost::asio;
namespace ssl = asio::ssl;
using detail::Delivery;
using detail::ErrorCode;
using detail::Session;

// The handlers with the traffic reported: the open counts until it opens or ends, and every
// message received follows what was sent.
WebSocketHandlers Counted(WebSocketHandlers h, std::shared_ptr<std::atomic<bool>> opening) {
  // The exchange lets one caller through: onOpen followed later by onClose, or a Close() racing
  // with either, still gives a single Ended() for the one Began() in Open().
  auto ended = [opening] {
    if (opening->exchange(false)) Engine::OffThread::Ended();
  };
  auto open = std::move(h.onOpen);
  h.onOpen = [ended, open = std::move(open)] {
    ended();
    if (open) open();
  };
  auto message = std::move(h.onMessage);
  h.onMessage = [message = std::move(message)](std::string text) {
    Engine::OffThread::Received();
    if (message) message(std::move(text));
  };
  auto close = std::move(h.onClose);
  h.onClose = [ended, close = std::move(close)](int code, std::string reason) {
    ended();
    if (close) close(code, std::move(reason));
  };
  auto error = std::move(h.onError);
  h.onError = [ended, error = std::move(error)](std::string reason) {
    ended();
    if (error) error(std::move(reason));
  };
  return h;
}

}  // namespace

struct WebSocketClient::Impl {
  Impl(WebSocketUrl u, WebSocketOptions o, WebSocketHandlers h)
      : url(std::move(u)), options(std::move(o)), delivery(std::move(h)) {}

  // The order matters: muted first, then stopped, then joined while the members the thread uses
  // still exist. A stopped io_context stays stopped, so a thread that reaches run() late returns
  // at once.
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
    // Work posted before this point runs inside io.run(), after the Session exists and has been
    // started.
    connection = std::make_unique<Session>(io, url, options, delivery, tls ? &*tls : nullptr);
    connection->Start();
    io.run();
    finished = true;
  }

  // Returns "" on success. Missing system CA paths are only logged, but a caFile that cannot be
  // loaded fails the open.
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
        // Opened again only to tell a missing or unreadable file from one without a certificate.
        bool readable = std::ifstream(options.caFile).good();
        return "cannot load CA file " + options.caFile + (readable ? ": no PEM certificate in it" : ": cannot open it");
      }
    }
    // Makes a bad certificate chain fail the handshake; the Session adds the check of the host
    // name.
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
    : opening_(std::make_shared<std::atomic<bool>>(false)),
      impl_(std::make_shared<Impl>(std::move(url), std::move(options), Counted(std::move(handlers), opening_))) {}

WebSocketClient::~WebSocketClient() {
  // Joining the thread first means no handler can still be clearing the flag; what is left is an
  // open that never finished.
  impl_.reset();
  if (opening_->exchange(false)) Engine::OffThread::Ended();
}

void WebSocketClient::Open() {
  // Muted is tested first, so Open() after Close() leaves started false and Finished() stays true.
  if (impl_->delivery.Muted() || impl_->started.exchange(true)) return;
  opening_->store(true);
  // Counted before the thread exists, so a quick failure cannot report its end ahead of the
  // beginning.
  Engine::OffThread::Began();
  impl_->thread = std::thread([impl = impl_.get()] { impl->Run(); });
}

void WebSocketClient::Send(std::string text) {
  Engine::OffThread::Sent();
  Impl* impl = impl_.get();
  // The raw pointer suffices: ~Impl joins the thread before the members go, and work not yet run
  // is dropped with the io_context.
  asio::post(impl->io, [impl, text = std::move(text)]() mutable {
    if (impl->connection) impl->connection->Send(std::move(text));
  });
}

void WebSocketClient::Close() {
  impl_->delivery.Mute();
  // Muted, the open's end is not heard any more.
  if (opening_->exchange(false)) Engine::OffThread::Ended();
  Impl* impl = impl_.get();
  asio::post(impl->io, [impl] {
    if (impl->connection) impl->connection->Close();
  });
}

bool WebSocketClient::Finished() const { return !impl_->started || impl_->finished; }

}  // namespace Veyrun::Net
