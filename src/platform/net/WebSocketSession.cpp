/*
 * Takes a connection from name lookup through TCP connect, optional TLS and the WebSocket upgrade,
 * and tears it down again. Each step starts the next from its completion callback, and one open
 * timer spans them all. Callbacks can still arrive after the session has ended, so they check
 * state_ before going on. Failures and closes pass through End(), which cancels what is pending
 * before the handler is told.
 */
#include "platform/net/detail/WebSocketSession.h"

#include "platform/net/detail/BeastPch.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace Veyrun::Net::detail {
namespace {

namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

// The error-code overload does not throw, so a host name simply gives false.
bool IsIpLiteral(const std::string& host) {
  ErrorCode ec;
  asio::ip::make_address(host, ec);
  return !ec;
}

}  // namespace

// A colon in the host marks IPv6: "::1" with port 8080 gives "[::1]:8080". The port is always
// written, default or not.
std::string HostHeader(const WebSocketUrl& url) {
  bool bracket = url.host.find(':') != std::string::npos;
  return (bracket ? "[" + url.host + "]" : url.host) + ":" + std::to_string(url.port);
}

Session::Session(asio::io_context& io, const WebSocketUrl& url, const WebSocketOptions& options, Delivery& delivery,
                 ssl::context* tls)
    : url_(url),
      options_(options),
      delivery_(delivery),
      resolver_(io.get_executor()),
      openTimer_(io.get_executor()),
      closeTimer_(io.get_executor()),
      pingTimer_(io.get_executor()),
      ws_(io, tls) {
  // Every arrival reported by the stream restarts the silence watch, not just whole messages.
  ws_.next_layer().OnArrival([this] { Arrived(); });
}

Session::~Session() = default;

void Session::Start() {
  openTimer_.expires_after(options_.openTimeout);
  openTimer_.async_wait([this](ErrorCode ec) {
    // A cancelled timer reports an error, but one that had already expired when cancelled does
    // not; the state check catches that case.
    if (ec || state_ != State::Connecting) return;
    Fail("open timed out after " + std::to_string(options_.openTimeout.count()) + " ms");
  });
  // PrepareTls has already reported its failure here, so there is nothing more to start.
  if (ws_.next_layer().tls() && !PrepareTls()) return;
  resolver_.async_resolve(url_.host, std::to_string(url_.port), Resolver::numeric_service,
                          [this](ErrorCode ec, Resolver::results_type endpoints) {
                            if (state_ != State::Connecting) return;
                            if (ec) return Fail("resolve " + url_.host + ": " + ec.message());
                            Connect(endpoints);
                          });
}

// Must run before the TLS handshake, which uses these settings. Without them a valid certificate
// issued for another host would be accepted.
bool Session::PrepareTls() {
  SSL* handle = ws_.next_layer().tls()->native_handle();
  bool ip = IsIpLiteral(url_.host);
  // SNI carries names only; the certificate must match the name or the address we dialled.
  bool ok =
      ip ? X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(handle), url_.host.c_str()) == 1
         : SSL_set_tlsext_host_name(handle, url_.host.c_str()) == 1 && SSL_set1_host(handle, url_.host.c_str()) == 1;
  if (!ok) Fail("cannot set up the TLS host check for " + url_.host);
  return ok;
}

// The resolved endpoints are tried in turn until one connects; an error means that none did.
void Session::Connect(const Resolver::results_type& endpoints) {
  asio::async_connect(ws_.next_layer().socket(), endpoints,
                      [this](ErrorCode ec, const tcp::endpoint&) { Connected(ec); });
}

void Session::Connected(ErrorCode ec) {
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

void Session::TlsHandshake() {
  ws_.next_layer().TlsHandshake(DoneHandler([this](ErrorCode ec) {
    if (state_ != State::Connecting) return;
    if (!ec) return WebSocketHandshake();
    std::string reason = "TLS handshake with " + HostHeader(url_) + " failed: " + ec.message();
    // The error code alone says little about a rejected certificate; the verify result adds the
    // cause, such as an expired one.
    long verify = SSL_get_verify_result(ws_.next_layer().tls()->native_handle());
    if (verify != X509_V_OK) {
      reason += std::string(" (") + X509_verify_cert_error_string(verify) + ")";
    }
    Fail(reason);
  }));
}

void Session::Closed(int code, std::string reason) {
  End();
  delivery_.Closed(code, std::move(reason));
}

void Session::Fail(std::string reason) {
  End();
  delivery_.Failed(std::move(reason));
}

// Cancels everything still pending, so the I/O thread runs out of work and returns.
void Session::End() {
  // Makes a repeated call harmless, for instance when the close timer and the close handshake both
  // finish.
  if (state_ == State::Ended) return;
  state_ = State::Ended;
  openTimer_.cancel();
  closeTimer_.cancel();
  pingTimer_.cancel();
  resolver_.cancel();
  beast_close_socket(ws_.next_layer());
  queue_.clear();
}

}  // namespace Veyrun::Net::detail
