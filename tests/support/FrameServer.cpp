#include "support/FrameServer.h"

#include <gtest/gtest.h>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace Veyrun::Testing {
namespace {

namespace asio = boost::asio;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

}  // namespace

struct FrameServer::Impl : std::enable_shared_from_this<FrameServer::Impl> {
  struct Connection {
    explicit Connection(tcp::socket s) : socket(std::move(s)) {}
    tcp::socket socket;
    std::optional<ssl::stream<tcp::socket&>> tls;
    std::array<char, 16384> buffer{};
    std::deque<std::optional<std::string>> out;  // nullopt: close
    bool writing = false;
    bool closed = false;
  };

  asio::io_context io{1};
  tcp::acceptor acceptor{io};
  std::optional<ssl::context> tlsContext;
  std::thread thread;
  std::map<int, std::shared_ptr<Connection>> connections;         // I/O thread only
  std::map<int, std::deque<std::optional<std::string>>> waiting;  // I/O thread only

  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  std::map<int, std::string> received;
  std::map<int, bool> ended;
  int accepted = 0;

  void Accept() {
    acceptor.async_accept([this](ErrorCode ec, tcp::socket socket) {
      if (ec) return;
      auto connection = std::make_shared<Connection>(std::move(socket));
      if (!tlsContext) {
        Opened(connection);
      } else {
        connection->tls.emplace(connection->socket, *tlsContext);
        connection->tls->async_handshake(ssl::stream_base::server, [this, connection](ErrorCode handshake) {
          if (!handshake) Opened(connection);
        });
      }
      Accept();
    });
  }

  void Opened(const std::shared_ptr<Connection>& connection) {
    int id;
    {
      std::lock_guard lock(mutex);
      id = accepted++;
      received[id];
      ended[id] = false;
    }
    changed.notify_all();
    connections[id] = connection;
    for (auto& item : waiting[id]) connection->out.push_back(std::move(item));
    waiting.erase(id);
    Read(id, connection);
    WriteNext(connection);
  }

  template <class F>
  static void WithStream(Connection& c, F&& f) {
    if (c.tls) {
      f(*c.tls);
    } else {
      f(c.socket);
    }
  }

  void Read(int id, const std::shared_ptr<Connection>& c) {
    WithStream(*c, [this, id, c](auto& stream) {
      stream.async_read_some(asio::buffer(c->buffer), [this, id, c](ErrorCode ec, std::size_t bytes) {
        {
          std::lock_guard lock(mutex);
          if (ec) {
            ended[id] = true;
          } else {
            received[id].append(c->buffer.data(), bytes);
          }
        }
        changed.notify_all();
        if (!ec && !c->closed) Read(id, c);
      });
    });
  }

  void Queue(int id, std::optional<std::string> item) {
    auto found = connections.find(id);
    if (found == connections.end()) {
      waiting[id].push_back(std::move(item));
      return;
    }
    found->second->out.push_back(std::move(item));
    WriteNext(found->second);
  }

  void WriteNext(const std::shared_ptr<Connection>& c) {
    if (c->writing || c->closed || c->out.empty()) return;
    if (!c->out.front()) {
      c->closed = true;
      ErrorCode ignored;
      c->socket.shutdown(tcp::socket::shutdown_both, ignored);
      c->socket.close(ignored);
      return;
    }
    c->writing = true;
    WithStream(*c, [this, c](auto& stream) {
      asio::async_write(stream, asio::buffer(*c->out.front()), [this, c](ErrorCode ec, std::size_t) {
        c->writing = false;
        c->out.pop_front();
        if (!ec) WriteNext(c);
      });
    });
  }
};

FrameServer::FrameServer() : FrameServer(Options{}) {}

FrameServer::FrameServer(Options options) : impl_(std::make_shared<Impl>()) {
  ErrorCode ec;
  if (options.secure) {
    impl_->tlsContext.emplace(ssl::context::tls_server);
    impl_->tlsContext->use_certificate_chain_file(options.certFile, ec);
    if (!ec) impl_->tlsContext->use_private_key_file(options.keyFile, ssl::context::pem, ec);
    if (ec) {
      ADD_FAILURE() << "frame server cannot load " << options.certFile << " / " << options.keyFile;
      return;
    }
  }
  tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
  impl_->acceptor.open(endpoint.protocol(), ec);
  if (!ec) impl_->acceptor.bind(endpoint, ec);
  if (!ec) impl_->acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    ADD_FAILURE() << "frame server cannot listen on 127.0.0.1: " << ec.message();
    return;
  }
  port_ = impl_->acceptor.local_endpoint().port();
  impl_->Accept();
  impl_->thread = std::thread([impl = impl_.get()] { impl->io.run(); });
}

FrameServer::~FrameServer() { Stop(); }

void FrameServer::Stop() {
  impl_->io.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

void FrameServer::Write(int connection, std::string bytes) {
  asio::post(impl_->io, [impl = impl_.get(), connection, bytes = std::move(bytes)]() mutable {
    impl->Queue(connection, std::move(bytes));
  });
}

void FrameServer::Close(int connection) {
  asio::post(impl_->io, [impl = impl_.get(), connection] { impl->Queue(connection, std::nullopt); });
}

int FrameServer::Connections() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->accepted;
}

std::string FrameServer::Received(int connection) const {
  std::lock_guard lock(impl_->mutex);
  auto found = impl_->received.find(connection);
  return found == impl_->received.end() ? std::string() : found->second;
}

std::vector<std::string> FrameServer::Texts(int connection) const {
  std::string bytes = Received(connection);
  std::vector<std::string> texts;
  auto word = [&](std::size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return static_cast<int32_t>(v);
  };
  std::size_t at = 0;
  while (bytes.size() - at >= 8) {
    int32_t n = word(at);
    int32_t l = word(at + 4);
    if (n != l + 4 || l < 0 || bytes.size() - at - 8 < static_cast<std::size_t>(l)) break;
    texts.push_back(bytes.substr(at + 8, static_cast<std::size_t>(l)));
    at += 8 + static_cast<std::size_t>(l);
  }
  return texts;
}

bool FrameServer::Ended(int connection) const {
  std::lock_guard lock(impl_->mutex);
  auto found = impl_->ended.find(connection);
  return found != impl_->ended.end() && found->second;
}

bool FrameServer::WaitFor(const std::function<bool()>& predicate, std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!predicate()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::unique_lock lock(impl_->mutex);
    impl_->changed.wait_for(lock, std::chrono::milliseconds(5));
  }
  return true;
}

std::string FrameServer::Word(int32_t value) {
  auto bits = static_cast<uint32_t>(value);
  std::string out(4, '\0');
  for (int i = 0; i < 4; ++i) out[i] = static_cast<char>(bits >> (8 * i));
  return out;
}

std::string FrameServer::Frame(std::string_view text) {
  return Word(static_cast<int32_t>(text.size())) + std::string(text);
}

}  // namespace Veyrun::Testing
