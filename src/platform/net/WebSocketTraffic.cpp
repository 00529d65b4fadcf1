#include "platform/net/detail/WebSocketSession.h"

#include "platform/net/detail/BeastPch.h"

#include "platform/engine/Debug.h"

namespace Veyrun::Net::detail {

namespace beast = boost::beast;
namespace websocket = beast::websocket;

void Session::Send(std::string text) {
  if (state_ != State::Open) return;
  queue_.push_back(std::move(text));
  if (!writing_) WriteNext();
}

void Session::Close() {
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

// A ping once nothing has arrived for pingAfter.
void Session::WatchSilence() {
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
void Session::Ping() {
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

void Session::Arrived() {
  lastArrival_ = Clock::now();
  if (!awaitingAnswer_ || state_ != State::Open) return;
  awaitingAnswer_ = false;
  WatchSilence();  // re-arming the timer cancels the answer's deadline
}

void Session::Read() {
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

void Session::OnReadError(const ErrorCode& ec) {
  // Our own close handshake is finished by its completion or by the close timer.
  if (state_ == State::Closing) return;
  if (ec == websocket::error::closed) {
    const websocket::close_reason& why = ws_.reason();
    // A close frame without a status reads as 1005, "no status received".
    int code = why.code == websocket::close_code::none ? 1005 : static_cast<int>(why.code);
    return Closed(code, std::string(why.reason.data(), why.reason.size()));
  }
  if (ec == asio::error::eof || ec == asio::ssl::error::stream_truncated) {
    return Closed(1006, "connection ended without a close frame");
  }
  if (ec == websocket::error::message_too_big) {
    return Fail("message larger than " + std::to_string(options_.maxMessageBytes) + " bytes");
  }
  Fail("read failed: " + ec.message());
}

void Session::WriteNext() {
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

void Session::CloseHandshake() {
  ws_.async_close(websocket::close_code::normal, [this](ErrorCode) { End(); });
}

}  // namespace Veyrun::Net::detail
