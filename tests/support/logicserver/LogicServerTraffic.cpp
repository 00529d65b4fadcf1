/*
 * Runs a session's traffic after the handshake: each message read goes to the hub, and its reply
 * is queued and sent. Push starts Pump when nothing is being written, and each finished write
 * pumps the next item, so one write runs at a time.
 */
#include "support/logicserver/LogicServerSession.h"

#include "platform/net/detail/BeastPch.h"

namespace Veyrun::Testing::LogicServer {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

void Session::Push(Outgoing item) {
  if (ended_ || closing_ || silent_) return;
  queue_.push_back(std::move(item));
  if (!busy_) Pump();
}

void Session::Read() {
  // The captured self keeps the session alive while the read is pending.
  ws_.async_read(buffer_, [self = shared_from_this()](ErrorCode ec, std::size_t) {
    if (ec) return self->End(ec);
    using Then = ScriptedLogicServer::Reply::Then;
    ScriptedLogicServer::Reply reply = self->hub_.Arrived(self->id_, beast::buffers_to_string(self->buffer_.data()));
    self->buffer_.consume(self->buffer_.size());
    // Texts are queued before a close or abort, so they are written first.
    for (std::string& text : reply.texts) self->Push({Outgoing::Kind::Text, std::move(text), 0});
    if (reply.then == Then::Close) self->Push({Outgoing::Kind::Close, {}, reply.closeCode});
    if (reply.then == Then::Abort) self->Push({Outgoing::Kind::Abort, {}, 0});
    self->Read();
  });
}

void Session::Pump() {
  if (queue_.empty() || ended_) {
    busy_ = false;
    return;
  }
  busy_ = true;
  Outgoing& item = queue_.front();
  switch (item.kind) {
    case Outgoing::Kind::Text:
    case Outgoing::Kind::Binary:
      ws_.binary(item.kind == Outgoing::Kind::Binary);
      // The item stays at the front until its write ends, because the buffer points into its data;
      // push_back on a deque leaves that reference valid.
      ws_.async_write(asio::buffer(item.data), [self = shared_from_this()](ErrorCode ec, std::size_t) {
        if (ec) return;  // the read side reports the end
        self->queue_.pop_front();
        self->Pump();
      });
      return;
    case Outgoing::Kind::Close: {
      closing_ = true;
      // The reason is built before the clear, which destroys item. busy_ stays true, so nothing is
      // written after the close.
      websocket::close_reason reason(static_cast<websocket::close_code>(item.code), item.data);
      queue_.clear();
      ws_.async_close(reason, [self = shared_from_this()](ErrorCode) {});
      return;
    }
    case Outgoing::Kind::Abort: {
      // No close frame and no TLS close_notify: the client sees the stream just end.
      ErrorCode ignored;
      ws_.next_layer().socket().shutdown(tcp::socket::shutdown_both, ignored);
      ws_.next_layer().socket().close(ignored);
      queue_.clear();
      return;
    }
    case Outgoing::Kind::Silence:
      silent_ = true;
      ws_.next_layer().Swallow();
      queue_.clear();
      busy_ = false;
      return;
  }
}

}  // namespace Veyrun::Testing::LogicServer
