// The scripted logic server's I/O thread: the listening socket, its connections, and the cues
// handed over to them. It reports no failure itself: Listen() says why it cannot listen, and
// the constructor reports it the way its program does.
#include "support/logicserver/LogicServerSession.h"

#include "platform/net/detail/BeastPch.h"

#include <map>
#include <thread>

namespace Veyrun::Testing {

using LogicServer::ErrorCode;
using LogicServer::Outgoing;
using LogicServer::Session;
using LogicServer::Socket;
namespace asio = boost::asio;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using Acceptor = asio::basic_socket_acceptor<tcp, LogicServer::Executor>;

struct ScriptedLogicServer::Impl final : LogicServer::Hub {
  Impl(ScriptedLogicServer& owner, const Options& options) : owner(owner), options(options) {}

  ~Impl() {
    io.stop();
    if (thread.joinable()) thread.join();
    for (auto& [id, session] : sessions) session->Release();
  }

  // Empty once it listens; otherwise why it cannot.
  std::string Listen() {
    if (options.secure) {
      std::string failure = SetUpTls();
      if (!failure.empty()) return failure;
    }
    ErrorCode ec;
    tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), 0);
    acceptor.open(endpoint.protocol(), ec);
    if (!ec) acceptor.bind(endpoint, ec);
    if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) return "test server cannot listen: " + ec.message();
    owner.port_ = acceptor.local_endpoint().port();
    AcceptNext();
    thread = std::thread([this] { io.run(); });
    return {};
  }

  std::string SetUpTls() {
    ErrorCode ec;
    tls.emplace(ssl::context::tls_server);
    tls->use_certificate_chain_file(options.certFile, ec);
    if (!ec) tls->use_private_key_file(options.keyFile, ssl::context::pem, ec);
    if (!ec) return {};
    return "test server cannot load " + options.certFile + " / " + options.keyFile + ": " + ec.message();
  }

  void AcceptNext() {
    acceptor.async_accept([this](ErrorCode ec, Socket socket) {
      if (ec) return;
      // Each answer goes out as it is written, not held back for the acknowledgement of the one
      // before it (a login's answer is several messages).
      socket.set_option(tcp::no_delay(true), ec);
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

void ScriptedLogicServer::ImplDeleter::operator()(Impl* impl) const { delete impl; }

std::string ScriptedLogicServer::Listen(const Options& options) {
  impl_.reset(new Impl(*this, options));
  return impl_->Listen();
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

}  // namespace Veyrun::Testing
