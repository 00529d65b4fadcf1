/*
 * Gives the WebSocket layer one stream type for both plain TCP and TLS. The choice is fixed at
 * construction: with a TLS context, reads, writes and teardown go through tls_, otherwise straight
 * to socket_.
 */
#include "platform/net/detail/WebSocketStream.h"

#include "platform/net/detail/BeastPch.h"

namespace Veyrun::Net::detail {

namespace ssl = asio::ssl;

FlexStream::FlexStream(asio::io_context& io, ssl::context* tls) : socket_(io.get_executor()) {
  // The TLS stream only refers to socket_, so both work on the same connection and socket_ must
  // outlive it.
  if (tls) tls_ = std::make_unique<ssl::stream<Socket&>>(socket_, *tls);
}

FlexStream::~FlexStream() = default;

// Requires a stream built with a TLS context; tls_ is null otherwise.
void FlexStream::TlsHandshake(DoneHandler done) { tls_->async_handshake(ssl::stream_base::client, std::move(done)); }

void FlexStream::ReadSome(std::vector<asio::mutable_buffer> buffers, IoHandler handler) {
  if (tls_) {
    tls_->async_read_some(buffers, std::move(handler));
  } else {
    socket_.async_read_some(buffers, std::move(handler));
  }
}

void FlexStream::WriteSome(std::vector<asio::const_buffer> buffers, IoHandler handler) {
  if (tls_) {
    tls_->async_write_some(buffers, std::move(handler));
  } else {
    socket_.async_write_some(buffers, std::move(handler));
  }
}

void FlexStream::Teardown(boost::beast::role_type role, DoneHandler handler) {
  if (tls_) {
    // TLS ends with its own shutdown exchange, plain TCP with Beast's teardown for the given role.
    tls_->async_shutdown(std::move(handler));
  } else {
    boost::beast::websocket::async_teardown(role, socket_, std::move(handler));
  }
}

}  // namespace Veyrun::Net::detail
