/*
 * Moves the bytes under the WebSocket over TCP or TLS, and follows the frame headers going by to
 * count pings. A finished read passes the ping search and then answers its caller. Once the link
 * is swallowing, the caller's handler is parked instead, and reads into a scratch buffer go on
 * until one fails.
 */
#include "support/logicserver/LogicServerSession.h"

#include "platform/net/detail/BeastPch.h"

namespace Veyrun::Testing::LogicServer {

namespace ssl = asio::ssl;

// The parse state outlives the call, so a frame may be split across reads at any byte. Payload
// bytes are skipped as a block, header bytes taken singly.
int PingFinder::Feed(const unsigned char* p, std::size_t n) {
  int pings = 0;
  while (n > 0) {
    if (part_ == Part::Payload) {
      const std::size_t skip = static_cast<std::size_t>(std::min<uint64_t>(left_, n));
      p += skip;
      n -= skip;
      left_ -= skip;
    } else {
      Take(*p++);
      --n;
    }
    // Tested after header bytes too: a masked ping without payload, 89 80 and four mask bytes,
    // ends on its sixth byte.
    if (part_ == Part::Payload && left_ == 0) {
      pings += opcode_ == 0x9;
      part_ = Part::Head;
      left_ = 2;
    }
  }
  return pings;
}

void PingFinder::Take(unsigned char byte) {
  if (part_ == Part::Head) {
    if (left_ == 2) {
      opcode_ = byte & 0x0F;
    } else {
      masked_ = (byte & 0x80) != 0;
      const unsigned length = byte & 0x7F;
      payload_ = length < 126 ? length : 0;
      // A second byte of 0xFE means masked with two length bytes to come; 01 00 then gives a
      // payload of 256.
      left_ = length == 126 ? 2 : length == 127 ? 8 : 0;
      part_ = Part::Length;
      if (left_ == 0) EndLength();
      return;
    }
  } else if (part_ == Part::Length) {
    payload_ = (payload_ << 8) | byte;
    if (left_ == 1) {
      left_ = 0;
      return EndLength();
    }
  } else if (left_ == 1) {  // the mask's last byte
    left_ = payload_;
    part_ = Part::Payload;
    return;
  }
  --left_;
}

void PingFinder::EndLength() {
  part_ = masked_ ? Part::Mask : Part::Payload;
  left_ = masked_ ? 4 : payload_;
}

FlexStream::FlexStream(Socket socket, ssl::context* tls) : socket_(std::move(socket)) {
  // The TLS stream refers to socket_, which is declared before it and so is destroyed after it.
  if (tls) tls_ = std::make_unique<ssl::stream<Socket&>>(socket_, *tls);
}

FlexStream::~FlexStream() = default;

void FlexStream::TlsHandshake(DoneHandler done) { tls_->async_handshake(ssl::stream_base::server, std::move(done)); }

void FlexStream::ReadSome(std::vector<asio::mutable_buffer> list, IoHandler handler) {
  // Bytes that were under way when the link went silent are swallowed as well.
  IoHandler reader([this, list, handler = std::move(handler)](ErrorCode ec, std::size_t bytes) mutable {
    if (pinged_ && !swallowing_ && bytes > 0) FindPings(list, bytes);
    if (!swallowing_ || ec) return handler(ec, bytes);
    // The caller gets no answer, so it starts no further read while Discard drains the link.
    held_.emplace(std::move(handler));
    Discard();
  });
  if (tls_) {
    tls_->async_read_some(list, std::move(reader));
  } else {
    socket_.async_read_some(list, std::move(reader));
  }
}

void FlexStream::WriteSome(std::vector<asio::const_buffer> list, IoHandler handler) {
  if (swallowing_) {
    // Posted, so the handler does not run inside the call that started the write. Reporting the
    // full size lets the caller take the write as complete.
    asio::post(socket_.get_executor(),
               [done = std::move(handler), bytes = asio::buffer_size(list)]() mutable { done(ErrorCode(), bytes); });
    return;
  }
  if (tls_) {
    tls_->async_write_some(list, std::move(handler));
  } else {
    socket_.async_write_some(list, std::move(handler));
  }
}

void FlexStream::Teardown(boost::beast::role_type role, DoneHandler handler) {
  if (tls_) {
    tls_->async_shutdown(std::move(handler));
  } else {
    boost::beast::websocket::async_teardown(role, socket_, std::move(handler));
  }
}

void FlexStream::FindPings(const std::vector<asio::mutable_buffer>& list, std::size_t bytes) {
  for (const asio::mutable_buffer& buffer : list) {
    const std::size_t n = std::min(bytes, buffer.size());
    for (int pings = finder_.Feed(static_cast<const unsigned char*>(buffer.data()), n); pings > 0; --pings) pinged_();
    bytes -= n;
    if (bytes == 0) return;
  }
}

void FlexStream::Discard() {
  auto next = [this](ErrorCode ec, std::size_t) {
    if (!ec) return Discard();
    if (!held_) return;
    IoHandler reader = std::move(*held_);
    held_.reset();
    reader(ec, 0);  // may free this stream's session: nothing after it
  };
  if (tls_) {
    tls_->async_read_some(asio::buffer(scratch_), IoHandler(std::move(next)));
  } else {
    socket_.async_read_some(asio::buffer(scratch_), IoHandler(std::move(next)));
  }
}

}  // namespace Veyrun::Testing::LogicServer
