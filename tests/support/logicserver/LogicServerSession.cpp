#include "support/logicserver/LogicServerSession.h"

#include "platform/net/detail/BeastPch.h"

namespace Veyrun::Testing::LogicServer {

namespace websocket = boost::beast::websocket;

// Room for the size-limit tests, which send more than the client accepts.
constexpr std::size_t kReadLimit = 64u * 1024u * 1024u;

Session::Session(Socket socket, asio::ssl::context* tls, Hub& hub) : ws_(std::move(socket), tls), hub_(hub) {}

Session::~Session() = default;

void Session::Start(bool answerHandshake) {
  if (!answerHandshake) return;  // holds the socket open, silent, until the server stops
  if (ws_.next_layer().tls()) {
    ws_.next_layer().TlsHandshake(DoneHandler([self = shared_from_this()](ErrorCode ec) {
      if (!ec) self->Accept();
    }));
  } else {
    Accept();
  }
}

void Session::Accept() {
  ws_.read_message_max(kReadLimit);
  ws_.async_accept([self = shared_from_this()](ErrorCode ec) {
    if (ec) return;
    self->id_ = self->hub_.Opened(self);
    // Beast answers the pings itself while a read is under way; they are only counted here.
    // (The client sends no frame before it has the handshake's answer.)
    self->ws_.next_layer().OnPing([session = self.get()] { session->hub_.Pinged(session->id_); });
    self->Read();
  });
}

void Session::End(const ErrorCode& ec) {
  if (ended_) return;
  ended_ = true;
  std::optional<int> code;
  if (ec == websocket::error::closed) code = static_cast<int>(ws_.reason().code);
  hub_.Finished(id_, code);
}

}  // namespace Veyrun::Testing::LogicServer
