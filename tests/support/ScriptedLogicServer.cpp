#include "support/ScriptedLogicServer.h"

#include "platform/net/detail/BeastPch.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <thread>
#include <vector>

#include "base/Json.h"
#include "core/defines/Opcodes.h"
#include "support/ServerFailure.h"
#include "support/WholeRoleInfo.h"

namespace Veyrun::Testing {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

// Room for the size-limit tests, which send more than the client accepts.
constexpr std::size_t kReadLimit = 64u * 1024u * 1024u;

struct Outgoing {
  enum class Kind { Text, Binary, Close, Abort, Silence };
  Kind kind = Kind::Text;
  std::string data;
  int code = 1000;
};

using Executor = asio::io_context::executor_type;
using Socket = asio::basic_stream_socket<tcp, Executor>;
using Acceptor = asio::basic_socket_acceptor<tcp, Executor>;

// A handler with its type erased, so the TLS and TCP layers under the WebSocket stream are
// compiled once rather than once per Beast operation. (The client has its own; the server
// shares no transport code with what it tests.)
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

// Finds the client's ping frames in the bytes read, leaving them to Beast. (Beast's control
// callback would see them too, but setting one changes how its read meets a close of ours.)
class PingFinder {
 public:
  // The pings that end within these bytes.
  int Feed(const unsigned char* p, std::size_t n) {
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
      if (part_ == Part::Payload && left_ == 0) {
        pings += opcode_ == 0x9;
        part_ = Part::Head;
        left_ = 2;
      }
    }
    return pings;
  }

 private:
  enum class Part { Head, Length, Mask, Payload };

  // One header byte: opcode and length, then the extended length, then the mask.
  void Take(unsigned char byte) {
    if (part_ == Part::Head) {
      if (left_ == 2) {
        opcode_ = byte & 0x0F;
      } else {
        masked_ = (byte & 0x80) != 0;
        const unsigned length = byte & 0x7F;
        payload_ = length < 126 ? length : 0;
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
  void EndLength() {
    part_ = masked_ ? Part::Mask : Part::Payload;
    left_ = masked_ ? 4 : payload_;
  }

  Part part_ = Part::Head;
  uint64_t left_ = 2;
  uint64_t payload_ = 0;
  unsigned opcode_ = 0;
  bool masked_ = false;
};

// Plain TCP or TLS over the same socket, chosen at run time.
class FlexStream {
 public:
  using executor_type = Executor;

  FlexStream(Socket socket, ssl::context* tls) : socket_(std::move(socket)) {
    if (tls) tls_ = std::make_unique<ssl::stream<Socket&>>(socket_, *tls);
  }

  executor_type get_executor() noexcept { return socket_.get_executor(); }
  Socket& socket() { return socket_; }
  ssl::stream<Socket&>* tls() { return tls_.get(); }

  // A dead link, both ways: from now on what arrives is read and thrown away, the reader above
  // is held unanswered until the connection ends, and writes go nowhere.
  void Swallow() { swallowing_ = true; }
  // Drops a reader held by Swallow (it holds its session), so a stopped server frees it.
  void Release() { held_.reset(); }
  // From the end of the opening handshake (the HTTP request before it is no frame), called for
  // every ping frame read, which Beast answers.
  void OnPing(std::function<void()> pinged) { pinged_ = std::move(pinged); }

  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler&& handler) {
    std::vector<asio::mutable_buffer> list(asio::buffer_sequence_begin(buffers), asio::buffer_sequence_end(buffers));
    // Bytes that were under way when the link went silent are swallowed as well.
    IoHandler reader([this, list, handler = std::forward<Handler>(handler)](ErrorCode ec, std::size_t bytes) mutable {
      if (pinged_ && !swallowing_ && bytes > 0) FindPings(list, bytes);
      if (!swallowing_ || ec) return handler(ec, bytes);
      held_.emplace(std::move(handler));
      Discard();
    });
    if (tls_) {
      tls_->async_read_some(list, std::move(reader));
    } else {
      socket_.async_read_some(list, std::move(reader));
    }
  }

  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    if (swallowing_) {
      asio::post(socket_.get_executor(), [done = IoHandler(std::forward<Handler>(handler)),
                                          bytes = asio::buffer_size(buffers)]() mutable { done(ErrorCode(), bytes); });
      return;
    }
    std::vector<asio::const_buffer> list(asio::buffer_sequence_begin(buffers), asio::buffer_sequence_end(buffers));
    if (tls_) {
      tls_->async_write_some(list, IoHandler(std::forward<Handler>(handler)));
    } else {
      socket_.async_write_some(list, IoHandler(std::forward<Handler>(handler)));
    }
  }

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
  void FindPings(const std::vector<asio::mutable_buffer>& list, std::size_t bytes) {
    for (const asio::mutable_buffer& buffer : list) {
      const std::size_t n = std::min(bytes, buffer.size());
      for (int pings = finder_.Feed(static_cast<const unsigned char*>(buffer.data()), n); pings > 0; --pings)
        pinged_();
      bytes -= n;
      if (bytes == 0) return;
    }
  }

  // Reads until the connection ends, then hands the end to the held reader.
  void Discard() {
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

  Socket socket_;
  std::unique_ptr<ssl::stream<Socket&>> tls_;
  bool swallowing_ = false;
  std::optional<IoHandler> held_;
  std::array<char, 4096> scratch_{};
  PingFinder finder_;
  std::function<void()> pinged_;
};

class Session;

// What a session reports to the server; I/O thread only.
class Hub {
 public:
  virtual int Opened(std::shared_ptr<Session> session) = 0;
  virtual ScriptedLogicServer::Reply Arrived(int connection, std::string text) = 0;
  virtual void Finished(int connection, std::optional<int> closeCode) = 0;
  virtual void Pinged(int connection) = 0;

 protected:
  ~Hub() = default;
};

class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(Socket socket, ssl::context* tls, Hub& hub) : ws_(std::move(socket), tls), hub_(hub) {}

  void Start(bool answerHandshake) {
    if (!answerHandshake) return;  // holds the socket open, silent, until the server stops
    if (ws_.next_layer().tls()) {
      ws_.next_layer().tls()->async_handshake(ssl::stream_base::server, [self = shared_from_this()](ErrorCode ec) {
        if (!ec) self->Accept();
      });
    } else {
      Accept();
    }
  }

  void Push(Outgoing item) {
    if (ended_ || closing_ || silent_) return;
    queue_.push_back(std::move(item));
    if (!busy_) Pump();
  }

  void Release() { ws_.next_layer().Release(); }

 private:
  void Accept() {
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

  void Read() {
    ws_.async_read(buffer_, [self = shared_from_this()](ErrorCode ec, std::size_t) {
      if (ec) return self->End(ec);
      using Then = ScriptedLogicServer::Reply::Then;
      ScriptedLogicServer::Reply reply = self->hub_.Arrived(self->id_, beast::buffers_to_string(self->buffer_.data()));
      self->buffer_.consume(self->buffer_.size());
      for (std::string& text : reply.texts) self->Push({Outgoing::Kind::Text, std::move(text), 0});
      if (reply.then == Then::Close) self->Push({Outgoing::Kind::Close, {}, reply.closeCode});
      if (reply.then == Then::Abort) self->Push({Outgoing::Kind::Abort, {}, 0});
      self->Read();
    });
  }

  void Pump() {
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
        ws_.async_write(asio::buffer(item.data), [self = shared_from_this()](ErrorCode ec, std::size_t) {
          if (ec) return;  // the read side reports the end
          self->queue_.pop_front();
          self->Pump();
        });
        return;
      case Outgoing::Kind::Close: {
        closing_ = true;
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

  void End(const ErrorCode& ec) {
    if (ended_) return;
    ended_ = true;
    std::optional<int> code;
    if (ec == websocket::error::closed) code = static_cast<int>(ws_.reason().code);
    hub_.Finished(id_, code);
  }

  websocket::stream<FlexStream> ws_;
  Hub& hub_;
  int id_ = -1;
  beast::flat_buffer buffer_;
  std::deque<Outgoing> queue_;
  bool busy_ = false;
  bool closing_ = false;
  bool silent_ = false;
  bool ended_ = false;
};

}  // namespace

struct ScriptedLogicServer::Impl final : Hub {
  Impl(ScriptedLogicServer& owner, const Options& options) : owner(owner), options(options) {
    if (options.secure && !SetUpTls()) return;
    ErrorCode ec;
    tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), 0);
    acceptor.open(endpoint.protocol(), ec);
    if (!ec) acceptor.bind(endpoint, ec);
    if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
      VEYRUN_SERVER_FAILURE() << "test server cannot listen: " << ec.message();
      return;
    }
    owner.port_ = acceptor.local_endpoint().port();
    AcceptNext();
    thread = std::thread([this] { io.run(); });
  }

  ~Impl() {
    io.stop();
    if (thread.joinable()) thread.join();
    for (auto& [id, session] : sessions) session->Release();
  }

  bool SetUpTls() {
    ErrorCode ec;
    tls.emplace(ssl::context::tls_server);
    tls->use_certificate_chain_file(options.certFile, ec);
    if (!ec) tls->use_private_key_file(options.keyFile, ssl::context::pem, ec);
    if (ec) {
      VEYRUN_SERVER_FAILURE() << "test server cannot load " << options.certFile << " / " << options.keyFile << ": "
                    << ec.message();
    }
    return !ec;
  }

  void AcceptNext() {
    acceptor.async_accept([this](ErrorCode ec, Socket socket) {
      if (ec) return;
      auto session = std::make_shared<Session>(std::move(socket), tls ? &*tls : nullptr, *this);
      if (options.holdHandshakes) held.push_back(session);
      session->Start(!options.holdHandshakes);
      AcceptNext();
    });
  }

  void Post(int connection, Outgoing item) {
    asio::post(io, [this, connection, item = std::move(item)]() mutable {
      auto found = sessions.find(connection);
      if (found != sessions.end()) {
        found->second->Push(std::move(item));
      } else if (connection >= opened) {
        // The client may see its handshake finish before this side numbers the connection.
        early[connection].push_back(std::move(item));
      }
    });
  }

  int Opened(std::shared_ptr<Session> session) override {
    int id = owner.Opened();
    ++opened;
    for (Outgoing& item : early[id]) session->Push(std::move(item));
    early.erase(id);
    sessions[id] = std::move(session);
    return id;
  }
  Reply Arrived(int connection, std::string text) override {
    Script script = owner.Arrived(connection, text);
    return script ? script(connection, text) : Reply{};
  }
  void Finished(int connection, std::optional<int> closeCode) override {
    sessions.erase(connection);
    owner.Finished(connection, closeCode);
  }
  void Pinged(int connection) override { owner.Pinged(connection); }

  ScriptedLogicServer& owner;
  const Options options;
  // Destroyed in reverse: sessions and the acceptor before the io_context, the TLS context last.
  std::optional<ssl::context> tls;
  asio::io_context io{1};
  Acceptor acceptor{io.get_executor()};
  // I/O thread only: open WebSocket connections, how many opened, cues waiting for one to open.
  std::map<int, std::shared_ptr<Session>> sessions;
  int opened = 0;
  std::map<int, std::vector<Outgoing>> early;
  std::vector<std::shared_ptr<Session>> held;  // silent ones, for holdHandshakes
  std::thread thread;
};

ScriptedLogicServer::Script ScriptedLogicServer::Echo() {
  return [](int, const std::string& text) { return Reply{{text}}; };
}

ScriptedLogicServer::Script ScriptedLogicServer::LoginRoad() {
  return [](int, const std::string& text) {
    Reply reply;
    const int pktId = Json::parse(text, nullptr, false).value("pktId", -99);
    if (pktId == 0)
      reply.texts = {R"({"pd":1006,"a":1700000000000,"b":"KEY"})", R"({"pd":1000,"a":true,"roleName":"R"})",
                     kWholeRoleInfo};
    if (pktId == Opcodes::REQUEST_LOGIN_WORLD) reply.texts = {R"({"pd":1139})"};
    return reply;
  };
}

ScriptedLogicServer::ScriptedLogicServer() : ScriptedLogicServer(Options{}) {}

ScriptedLogicServer::ScriptedLogicServer(Options options, Script script) : script_(std::move(script)) {
  impl_ = std::make_unique<Impl>(*this, options);
}

ScriptedLogicServer::~ScriptedLogicServer() { Stop(); }

void ScriptedLogicServer::Stop() { impl_.reset(); }

void ScriptedLogicServer::SetScript(Script script) {
  std::lock_guard lock(mutex_);
  script_ = std::move(script);
}

std::string ScriptedLogicServer::url(const std::string& host) const {
  bool secure = impl_ && impl_->options.secure;
  return (secure ? "wss://" : "ws://") + host + ":" + std::to_string(port_);
}

void ScriptedLogicServer::Send(int connection, std::string text) {
  if (impl_) impl_->Post(connection, {Outgoing::Kind::Text, std::move(text), 0});
}

void ScriptedLogicServer::SendBinary(int connection, std::size_t bytes) {
  if (impl_) impl_->Post(connection, {Outgoing::Kind::Binary, std::string(bytes, '\x5a'), 0});
}

void ScriptedLogicServer::Close(int connection, int code, std::string reason) {
  if (impl_) impl_->Post(connection, {Outgoing::Kind::Close, std::move(reason), code});
}

void ScriptedLogicServer::Abort(int connection) {
  if (impl_) impl_->Post(connection, {Outgoing::Kind::Abort, {}, 0});
}

void ScriptedLogicServer::Silence(int connection) {
  if (impl_) impl_->Post(connection, {Outgoing::Kind::Silence, {}, 0});
}

std::vector<std::string> ScriptedLogicServer::Received(int connection) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> texts;
  for (const auto& [from, text] : received_) {
    if (connection == -1 || from == connection) texts.push_back(text);
  }
  return texts;
}

int ScriptedLogicServer::Connections() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(records_.size());
}

bool ScriptedLogicServer::Ended(int connection) const {
  std::lock_guard lock(mutex_);
  return connection >= 0 && connection < static_cast<int>(records_.size()) && records_[connection].ended;
}

int ScriptedLogicServer::Pings(int connection) const {
  std::lock_guard lock(mutex_);
  return connection >= 0 && connection < static_cast<int>(records_.size()) ? records_[connection].pings : 0;
}

std::optional<int> ScriptedLogicServer::CloseCode(int connection) const {
  std::lock_guard lock(mutex_);
  if (connection < 0 || connection >= static_cast<int>(records_.size())) return std::nullopt;
  return records_[connection].closeCode;
}

bool ScriptedLogicServer::WaitFor(const std::function<bool()>& predicate, std::chrono::milliseconds timeout) const {
  // Also wakes now and then, so a predicate on state outside the server works too.
  constexpr std::chrono::milliseconds kPoll{20};
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    uint64_t seen;
    {
      std::lock_guard lock(mutex_);
      seen = version_;
    }
    if (predicate()) return true;
    auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return false;
    std::unique_lock lock(mutex_);
    changed_.wait_until(lock, std::min(deadline, now + kPoll), [&] { return version_ != seen; });
  }
}

bool ScriptedLogicServer::WaitForReceived(std::size_t count, std::chrono::milliseconds timeout) const {
  return WaitFor([&] { return Received().size() >= count; }, timeout);
}

bool ScriptedLogicServer::WaitForConnections(int count, std::chrono::milliseconds timeout) const {
  return WaitFor([&] { return Connections() >= count; }, timeout);
}

int ScriptedLogicServer::Opened() {
  std::lock_guard lock(mutex_);
  records_.emplace_back();
  ++version_;
  changed_.notify_all();
  return static_cast<int>(records_.size()) - 1;
}

ScriptedLogicServer::Script ScriptedLogicServer::Arrived(int connection, const std::string& text) {
  std::lock_guard lock(mutex_);
  received_.emplace_back(connection, text);
  ++version_;
  changed_.notify_all();
  return script_;
}

void ScriptedLogicServer::Pinged(int connection) {
  std::lock_guard lock(mutex_);
  ++records_[connection].pings;
  ++version_;
  changed_.notify_all();
}

void ScriptedLogicServer::Finished(int connection, std::optional<int> closeCode) {
  std::lock_guard lock(mutex_);
  records_[connection].ended = true;
  records_[connection].closeCode = closeCode;
  ++version_;
  changed_.notify_all();
}

}  // namespace Veyrun::Testing
