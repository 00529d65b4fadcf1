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

// Beast's accept reads the request and answers it in one operation, the largest part of the
// server to compile: here the request is read, LogicServerHandshake.cpp answers it. The client
// sends nothing before the answer, so nothing follows the request in its buffer.
void Session::Accept() {
  ws_.read_message_max(kReadLimit);
  boost::beast::http::async_read(ws_.next_layer(), requestBuffer_, request_,
                                 [self = shared_from_this()](ErrorCode ec, std::size_t) {
                                   if (!ec) self->Answer();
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
