/*
 * Drives the WebSocket client against a scripted local server and checks what its handlers report.
 * A recorder turns the handler calls into lists that the test thread can wait on, so a test opens
 * the client, waits, acts through the client or the server, waits again and compares. A connection
 * that the peer or the network ends is reported once, through the close handler or the error
 * handler, while one ended by the client itself is not reported. Connections are numbered on the
 * server from 0 in the order they were made.
 */
#include <arpa/inet.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>

#include "platform/engine/Debug.h"
#include "platform/net/WebSocketClient.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun::Net {
namespace {

using Testing::ScriptedLogicServer;
using namespace std::chrono_literals;

// An upper bound for waits, reached only when something has gone wrong, so a generous value does
// not slow passing tests.
constexpr auto kWait = 10s;

// An unset variable fails the test without stopping it; the fallback path keeps the null pointer
// from being used.
std::string Fixture(const std::string& name) {
  const char* root = std::getenv("VEYRUN_FIXTURES");
  EXPECT_NE(root, nullptr) << "VEYRUN_FIXTURES is not set";
  return std::string(root ? root : "tests/fixtures") + "/" + name;
}

// For URLs that must be valid. A parse failure is noted with its reason, and the empty URL
// returned instead avoids reading an optional without a value.
WebSocketUrl Url(const std::string& text) {
  std::string error;
  std::optional<WebSocketUrl> url = WebSocketUrl::Parse(text, &error);
  EXPECT_TRUE(url) << text << ": " << error;
  return url.value_or(WebSocketUrl{});
}

// What the handlers saw; they run on the client's I/O thread.
class Recorder {
  // Makes the change and counts the call under one lock before waking waiters, so a test never
  // sees a call counted whose data is still missing.
  template <class F>
  void Add(F change) {
    std::lock_guard lock(mutex_);
    change();
    ++calls_;
    changed_.notify_all();
  }
  // Returns by value while the lock is held, so callers get a copy and not a reference into a list
  // that the I/O thread may still change.
  template <class F>
  auto Locked(F read) const {
    std::lock_guard lock(mutex_);
    return read();
  }

 public:
  // The handlers keep a pointer to this recorder, so it must outlive the client. That is why tests
  // declare the recorder first.
  WebSocketHandlers Handlers() {
    return {
        .onOpen = [this] { Add([&] { ++opens_; }); },
        .onMessage = [this](std::string text) { Add([&] { messages_.push_back(std::move(text)); }); },
        .onClose = [this](int code,
                          std::string reason) { Add([&] { closes_.emplace_back(code, std::move(reason)); }); },
        .onError = [this](std::string reason) { Add([&] { errors_.push_back(std::move(reason)); }); },
    };
  }

  // The predicate runs with the mutex held, so it must read the fields directly: calling
  // Messages() or another getter would lock the mutex a second time and deadlock. It is tested
  // before the first wait, so events that have already happened are not missed.
  bool WaitFor(const std::function<bool(const Recorder&)>& predicate, std::chrono::milliseconds timeout = kWait) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return predicate(*this); });
  }
  bool WaitForOpen() {
    return WaitFor([](const Recorder& r) { return r.opens_ > 0; });
  }
  bool WaitForMessages(std::size_t n) {
    return WaitFor([n](const Recorder& r) { return r.messages_.size() >= n; });
  }
  // Returns on either kind of ending, so callers still have to check which one came.
  bool WaitForEnd(std::chrono::milliseconds timeout = kWait) {
    return WaitFor([](const Recorder& r) { return !r.closes_.empty() || !r.errors_.empty(); }, timeout);
  }

  int Opens() const {
    return Locked([&] { return opens_; });
  }
  std::vector<std::string> Messages() const {
    return Locked([&] { return messages_; });
  }
  std::vector<std::pair<int, std::string>> Closes() const {
    return Locked([&] { return closes_; });
  }
  std::vector<std::string> Errors() const {
    return Locked([&] { return errors_; });
  }
  int Calls() const {
    return Locked([&] { return calls_; });
  }

 private:
  // Mutable so that the const getters can lock it.
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  int opens_ = 0;
  // Counts calls of every kind, which lets a test show that no handler at all ran after a given
  // moment.
  int calls_ = 0;
  std::vector<std::string> messages_;
  std::vector<std::pair<int, std::string>> closes_;
  std::vector<std::string> errors_;
};

// Polls and gives up after kWait, so a client that never finishes fails the test instead of
// hanging it.
bool WaitFinished(const WebSocketClient& client) {
  auto deadline = std::chrono::steady_clock::now() + kWait;
  while (!client.Finished()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

// One name gives both files: server stands for tls/server.pem and tls/server-key.pem. With
// holdHandshakes set, the connection stays stuck before it opens.
ScriptedLogicServer::Options Tls(const std::string& cert, bool holdHandshakes = false) {
  ScriptedLogicServer::Options options;
  options.secure = true;
  options.certFile = Fixture("tls/" + cert + ".pem");
  options.keyFile = Fixture("tls/" + cert + "-key.pem");
  options.holdHandshakes = holdHandshakes;
  return options;
}

// A plain server whose clients connect but never get past the handshake.
ScriptedLogicServer::Options Silent() {
  ScriptedLogicServer::Options options;
  options.holdHandshakes = true;
  return options;
}

// Changes one option, picked by a pointer to the member, and leaves the others at their defaults.
template <class Field, class Value>
WebSocketOptions With(Field WebSocketOptions::*field, Value value) {
  WebSocketOptions options;
  options.*field = std::move(value);
  return options;
}

// ---------------------------------------------------------------------------------------------

struct GoodUrl {
  const char* text;
  bool secure;
  const char* host;
  uint16_t port;
  const char* target;
  // What ToString gives back: the scheme in lower case, a slash where no path was given, and the
  // brackets put back around an IPv6 address.
  const char* canonical;
};

TEST(WebSocketUrlTest, ParsesWhatItAccepts) {
  // Covers both ends of the port range, 1 and 65535, and a host with an underscore.
  const GoodUrl cases[] = {
      {"ws://127.0.0.1:8080", false, "127.0.0.1", 8080, "/", "ws://127.0.0.1:8080/"},
      {"WsS://logic.example.com:443/game?zone=3", true, "logic.example.com", 443, "/game?zone=3",
       "wss://logic.example.com:443/game?zone=3"},
      {"ws://[::1]:9000/ws", false, "::1", 9000, "/ws", "ws://[::1]:9000/ws"},
      {"wss://my_host-2:1/", true, "my_host-2", 1, "/", "wss://my_host-2:1/"},
      {"ws://h:65535/a/b", false, "h", 65535, "/a/b", "ws://h:65535/a/b"},
  };
  for (const GoodUrl& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    std::optional<WebSocketUrl> url = WebSocketUrl::Parse(c.text, &error);
    ASSERT_TRUE(url) << error;
    EXPECT_EQ(url->secure, c.secure);
    EXPECT_EQ(url->host, c.host);
    EXPECT_EQ(url->port, c.port);
    EXPECT_EQ(url->target, c.target);
    EXPECT_EQ(url->ToString(), c.canonical);
    // The written form must parse again and come out the same, so it can be stored or passed on
    // without drifting.
    std::optional<WebSocketUrl> again = WebSocketUrl::Parse(url->ToString());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ToString(), c.canonical);
  }
}

TEST(WebSocketUrlTest, RejectsEverythingElseWithAReason) {
  // Each text is paired with part of the reason expected. Ports 0 and 65536 lie just outside the
  // range, and +80, 8o and 000080 show that a number a lenient parser might take is refused. In
  // h:80?x=1 the query has no path before it, so it counts as part of the port.
  const std::pair<const char*, const char*> cases[] = {
      {"http://h:80/", "unknown scheme"}, {"wsx://h:80", "unknown scheme"}, {"h:80", "missing scheme"},
      {"ws://:80/", "empty host"},        {"ws://[]:80", "empty host"},     {"ws://h/", "missing port"},
      {"ws://[::1]", "missing port"},     {"ws://h:", "bad port"},          {"ws://h:0", "bad port"},
      {"ws://h:65536", "bad port"},       {"ws://h:+80", "bad port"},       {"ws://h:8o", "bad port"},
      {"ws://h:000080", "bad port"},      {"ws://h:80?x=1", "bad port"},    {"ws://user@h:80", "bad host"},
      {"ws://h h:80", "bad host"},        {"ws://[::1]80", "bad host"},     {"ws://[::1:80", "unclosed bracket"},
      {"ws://[zz]:80", "bad IPv6"},       {"ws://h:80/a b", "bad path"},    {"ws://h:80/a\r\nX: y", "bad path"},
      {"ws://h:80/#top", "bad path"},
  };
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(WebSocketUrl::Parse(text, &error));
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
}

// ---------------------------------------------------------------------------------------------

TEST(WebSocketClientTest, SendsAndReceivesTextInOrder) {
  ScriptedLogicServer server({}, ScriptedLogicServer::Echo());
  Recorder recorder;
  WebSocketClient client(Url(server.url() + "/logic"), {}, recorder.Handlers());
  client.Send("before open");  // dropped: not open yet
  client.Open();
  ASSERT_TRUE(recorder.WaitForOpen());
  for (const char* text : {"one", "two", "three"}) client.Send(text);

  ASSERT_TRUE(recorder.WaitForMessages(3));
  EXPECT_EQ(recorder.Messages(), (std::vector<std::string>{"one", "two", "three"}));
  // The text sent before the open is absent: it was dropped, not kept for later.
  EXPECT_EQ(server.Received(0), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(recorder.Opens(), 1);
  EXPECT_TRUE(recorder.Closes().empty());
  EXPECT_TRUE(recorder.Errors().empty());
  EXPECT_FALSE(client.Finished());
}

TEST(WebSocketClientTest, ManyMessagesKeepTheirOrderBothWays) {
  constexpr int kThreads = 4;
  constexpr int kEach = 200;
  constexpr int kBurst = 500;
  // Only burst is answered, so every message the client receives later belongs to the pushed
  // series and can be compared by position.
  ScriptedLogicServer server({}, [](int, const std::string& text) {
    ScriptedLogicServer::Reply reply;
    if (text == "burst") {
      for (int i = 0; i < kBurst; ++i) reply.texts.push_back("push " + std::to_string(i));
    }
    return reply;
  });
  Recorder recorder;
  WebSocketClient client(Url(server.url()), {}, recorder.Handlers());
  client.Open();
  ASSERT_TRUE(recorder.WaitForOpen());

  // Senders on several threads: each one's messages must arrive in its own order.
  std::vector<std::thread> senders;
  for (int t = 0; t < kThreads; ++t) {
    senders.emplace_back([&client, t] {
      for (int i = 0; i < kEach; ++i) client.Send(std::to_string(t) + ":" + std::to_string(i));
    });
  }
  // All senders are done before burst goes out, so it must be the last message to arrive.
  for (std::thread& sender : senders) sender.join();
  client.Send("burst");

  // Four threads with 200 messages each, plus burst: 801.
  ASSERT_TRUE(server.WaitForReceived(kThreads * kEach + 1));
  std::vector<std::string> received = server.Received(0);
  ASSERT_EQ(received.size(), static_cast<std::size_t>(kThreads * kEach + 1));
  EXPECT_EQ(received.back(), "burst");
  // Holds the number expected next from each thread. Threads may interleave freely: 2:0, 0:0, 2:1
  // is fine, while 2:1 before 2:0 fails.
  std::vector<int> next(kThreads, 0);
  // Stops one short of the end, because burst has no thread number to parse.
  for (std::size_t i = 0; i + 1 < received.size(); ++i) {
    const std::string& text = received[i];
    int thread = std::stoi(text.substr(0, text.find(':')));
    EXPECT_EQ(text, std::to_string(thread) + ":" + std::to_string(next[thread]));
    ++next[thread];
  }

  ASSERT_TRUE(recorder.WaitForMessages(kBurst));
  std::vector<std::string> messages = recorder.Messages();
  ASSERT_EQ(messages.size(), static_cast<std::size_t>(kBurst));
  for (int i = 0; i < kBurst; ++i) EXPECT_EQ(messages[i], "push " + std::to_string(i));
}

struct PeerEnding {
  const char* name;
  bool secure;
  // Ends a connection that is already open, from the server's side or by sending something the
  // server answers with a close.
  std::function<void(ScriptedLogicServer&, WebSocketClient&)> end;
  int code;
  const char* reason;
};

TEST(WebSocketClientTest, PeerEndingIsReportedOnceWithItsCode) {
  // Installs the script first and then sends, since the close is part of the reply to that
  // message.
  auto scriptedClose = [](ScriptedLogicServer& server, WebSocketClient& client) {
    server.SetScript([](int, const std::string&) {
      return ScriptedLogicServer::Reply{{"bye"}, ScriptedLogicServer::Reply::Then::Close, 4002};
    });
    client.Send("log out");
  };
  // A close frame passes on the peer's own code and reason. The dropped cases send no frame, so
  // the client supplies 1006, the code the WebSocket standard reserves for this and forbids on the
  // wire.
  const PeerEnding cases[] = {
      {"close frame", false, [](ScriptedLogicServer& s, WebSocketClient&) { s.Close(0, 4001, "maintenance"); }, 4001,
       "maintenance"},
      {"close frame over TLS", true, [](ScriptedLogicServer& s, WebSocketClient&) { s.Close(0, 1000); }, 1000, ""},
      {"close after a reply", false, scriptedClose, 4002, ""},
      {"dropped", false, [](ScriptedLogicServer& s, WebSocketClient&) { s.Abort(0); }, 1006,
       "connection ended without a close frame"},
      {"dropped under TLS", true, [](ScriptedLogicServer& s, WebSocketClient&) { s.Abort(0); }, 1006,
       "connection ended without a close frame"},
  };
  for (const PeerEnding& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedLogicServer server(c.secure ? Tls("server") : ScriptedLogicServer::Options{});
    Recorder recorder;
    // Set in every case for simplicity; a plain ws connection has no certificate to check.
    WebSocketClient client(Url(server.url()), With(&WebSocketOptions::caFile, Fixture("tls/ca.pem")),
                           recorder.Handlers());
    client.Open();
    ASSERT_TRUE(recorder.WaitForOpen());
    c.end(server, client);

    ASSERT_TRUE(recorder.WaitForEnd());
    // Waits for the client to be completely done before comparing, so a second report of the same
    // ending would be in the list by then.
    ASSERT_TRUE(WaitFinished(client));
    EXPECT_EQ(recorder.Closes(), (std::vector<std::pair<int, std::string>>{{c.code, c.reason}}));
    EXPECT_TRUE(recorder.Errors().empty()) << recorder.Errors()[0];
  }
}

// A port that is bound but not listening refuses connections, and no one else can take it.
class RefusingPort {
 public:
  RefusingPort() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), size), 0);
    // The bind asked for port 0, so the number the system chose has to be read back.
    EXPECT_EQ(getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size), 0);
    port_ = ntohs(address.sin_port);
  }
  ~RefusingPort() { close(fd_); }
  uint16_t port() const { return port_; }

 private:
  int fd_;
  uint16_t port_ = 0;
};

TEST(WebSocketClientTest, RefusedConnectionIsAnError) {
  RefusingPort refusing;
  Recorder recorder;
  WebSocketClient client(Url("ws://127.0.0.1:" + std::to_string(refusing.port())), {}, recorder.Handlers());
  client.Open();
  // A refused connection never opened, so it ends through the error handler and there is no close
  // to report.
  ASSERT_TRUE(recorder.WaitForEnd());
  ASSERT_TRUE(WaitFinished(client));
  ASSERT_EQ(recorder.Errors().size(), 1u);
  EXPECT_NE(recorder.Errors()[0].find("connect"), std::string::npos) << recorder.Errors()[0];
  EXPECT_EQ(recorder.Opens(), 0);
  EXPECT_TRUE(recorder.Closes().empty());
}

TEST(WebSocketClientTest, OpenTimeoutCoversTheHandshake) {
  ScriptedLogicServer server(Silent());
  Recorder recorder;
  // The TCP connection itself succeeds here, so the 200 ms must go on running while the server
  // withholds its handshake answer.
  WebSocketClient client(Url(server.url()), With(&WebSocketOptions::openTimeout, std::chrono::milliseconds(200)),
                         recorder.Handlers());
  client.Open();
  ASSERT_TRUE(recorder.WaitForEnd());
  ASSERT_TRUE(WaitFinished(client));
  ASSERT_EQ(recorder.Errors().size(), 1u);
  EXPECT_NE(recorder.Errors()[0].find("timed out"), std::string::npos) << recorder.Errors()[0];
  EXPECT_EQ(recorder.Opens(), 0);
}

struct TlsCase {
  const char* name;
  std::optional<std::string> serverCert;  // nullopt: a plain ws server
  const char* host;
  // Empty means that no extra CA is given, which leaves the test certificate without a known
  // issuer.
  std::string caFile;
  const char* error;  // nullptr: the connection opens
};

TEST(WebSocketClientTest, SecureConnectionsVerifyTheServer) {
  const std::string ca = Fixture("tls/ca.pem");
  const TlsCase cases[] = {
      {"trusted, by name", "server", "localhost", ca, nullptr},
      {"trusted, by address", "server", "127.0.0.1", ca, nullptr},
      {"test CA not given", "server", "localhost", "", "certificate verify failed"},
      {"self-signed", "untrusted", "localhost", ca, "self-signed"},
      {"other name, by name", "othername", "localhost", ca, "mismatch"},
      {"other name, by address", "othername", "127.0.0.1", ca, "mismatch"},
      {"plain server", std::nullopt, "127.0.0.1", ca, "TLS handshake"},
      {"missing CA file", "server", "localhost", Fixture("tls/none.pem"), "CA file"},
  };
  for (const TlsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a certificate the server speaks plain ws while the client starts TLS, so the
    // handshake cannot succeed.
    ScriptedLogicServer server(c.serverCert ? Tls(*c.serverCert) : ScriptedLogicServer::Options{},
                               ScriptedLogicServer::Echo());
    Recorder recorder;
    // The same server is reached by name or by address, so only the host that the certificate is
    // checked against changes.
    WebSocketUrl url = Url("wss://" + std::string(c.host) + ":" + std::to_string(server.port()));
    WebSocketClient client(url, With(&WebSocketOptions::caFile, c.caFile), recorder.Handlers());
    client.Open();
    if (c.error == nullptr) {
      ASSERT_TRUE(recorder.WaitForOpen());
      client.Send("over tls");
      ASSERT_TRUE(recorder.WaitForMessages(1));
      EXPECT_EQ(recorder.Messages(), std::vector<std::string>{"over tls"});
      EXPECT_TRUE(recorder.Errors().empty());
    } else {
      ASSERT_TRUE(recorder.WaitForEnd());
      ASSERT_TRUE(WaitFinished(client));
      ASSERT_EQ(recorder.Errors().size(), 1u);
      EXPECT_NE(recorder.Errors()[0].find(c.error), std::string::npos) << recorder.Errors()[0];
      EXPECT_EQ(recorder.Opens(), 0);
      // The failure comes before the WebSocket handshake, so the server never counts a connection.
      EXPECT_EQ(server.Connections(), 0);
    }
  }
}

TEST(WebSocketClientTest, MessageAboveTheLimitEndsTheConnection) {
  constexpr std::size_t kLimit = 1024;
  // The limit is inclusive: 1024 bytes are delivered, 1025 end the connection.
  for (std::size_t size : {kLimit, kLimit + 1}) {
    SCOPED_TRACE(size);
    ScriptedLogicServer server;
    Recorder recorder;
    WebSocketClient client(Url(server.url()), With(&WebSocketOptions::maxMessageBytes, kLimit), recorder.Handlers());
    client.Open();
    ASSERT_TRUE(recorder.WaitForOpen());
    server.Send(0, std::string(size, 'm'));
    if (size <= kLimit) {
      ASSERT_TRUE(recorder.WaitForMessages(1));
      EXPECT_EQ(recorder.Messages()[0].size(), size);
      EXPECT_TRUE(recorder.Errors().empty());
    } else {
      ASSERT_TRUE(recorder.WaitForEnd());
      ASSERT_EQ(recorder.Errors().size(), 1u);
      EXPECT_NE(recorder.Errors()[0].find("larger than 1024"), std::string::npos) << recorder.Errors()[0];
      // Nothing of the oversized message is handed over, not even its first part.
      EXPECT_TRUE(recorder.Messages().empty());
      EXPECT_TRUE(recorder.Closes().empty());
    }
  }
}

TEST(WebSocketClientTest, BinaryFrameIsLoggedAndSkipped) {
  Engine::LogRecorder log;
  ScriptedLogicServer server;
  Recorder recorder;
  // The name set here opens the log line checked below.
  WebSocketClient client(Url(server.url()), With(&WebSocketOptions::logName, std::string("logic socket")),
                         recorder.Handlers());
  client.Open();
  ASSERT_TRUE(recorder.WaitForOpen());
  server.SendBinary(0, 10);
  // Sent after the binary frame and received in order, so once it arrives the frame has been dealt
  // with and the log can be checked without another wait.
  server.Send(0, "still here");

  ASSERT_TRUE(recorder.WaitForMessages(1));
  EXPECT_EQ(recorder.Messages(), std::vector<std::string>{"still here"});
  EXPECT_EQ(log.Count("logic socket: binary frame of 10 bytes ignored"), 1u);
  EXPECT_TRUE(recorder.Closes().empty());
  EXPECT_TRUE(recorder.Errors().empty());
  EXPECT_FALSE(client.Finished());
}

TEST(WebSocketClientTest, CloseSilencesTheHandlersAndFlushesWhatWasSent) {
  ScriptedLogicServer server({}, [](int, const std::string& text) {
    ScriptedLogicServer::Reply reply;
    if (text == "flood") reply.texts.assign(2000, "flood");
    return reply;
  });
  // The first message holds the I/O thread until the test is about to close, so the rest of
  // the flood is waiting behind it when Close() is called.
  Recorder recorder;
  WebSocketHandlers handlers = recorder.Handlers();
  std::promise<void> closing;
  std::shared_future<void> closingSoon = closing.get_future().share();
  std::atomic<bool> holding{false};
  // exchange returns the old value, so only the first message waits and later ones pass straight
  // through. The flag is set before the wait begins, which tells the test that the I/O thread is
  // held.
  handlers.onMessage = [inner = handlers.onMessage, closingSoon, &holding](std::string text) {
    if (!holding.exchange(true)) closingSoon.wait();
    inner(std::move(text));
  };
  WebSocketClient client(Url(server.url()), {}, handlers);
  client.Open();
  ASSERT_TRUE(recorder.WaitForOpen());
  client.Send("flood");
  ASSERT_TRUE(server.WaitFor([&] { return holding.load(); }));

  // The I/O thread is still held in the handler, so this message can only be queued. Its arrival
  // at the server shows that Close sends what is waiting before it ends.
  client.Send("last words");
  // The thread must be released before the test waits for the client to finish, or it would stay
  // in the handler until the wait gave up.
  closing.set_value();
  client.Close();
  // Taken after Close has returned. From here on no handler may run, although most of the 2000
  // replies may still be on their way.
  int calls = recorder.Calls();
  ASSERT_TRUE(WaitFinished(client));
  EXPECT_EQ(recorder.Calls(), calls);
  EXPECT_TRUE(recorder.Closes().empty());
  EXPECT_TRUE(recorder.Errors().empty());

  ASSERT_TRUE(server.WaitFor([&] { return server.Ended(0); }));
  EXPECT_EQ(server.Received(0), (std::vector<std::string>{"flood", "last words"}));
  // 1000 is the normal closure code, so the server saw a proper close frame and not a dropped
  // connection.
  EXPECT_EQ(server.CloseCode(0), 1000);
  client.Send("after close");  // dropped, and harmless
}

TEST(WebSocketClientTest, CloseWhileConnectingEndsQuietly) {
  ScriptedLogicServer server(Silent());
  Recorder recorder;
  WebSocketClient client(Url(server.url()), {}, recorder.Handlers());
  client.Open();
  client.Close();
  ASSERT_TRUE(WaitFinished(client));
  // Not even an error: the caller asked for the end, so the unfinished attempt is not reported.
  EXPECT_EQ(recorder.Calls(), 0);
}

struct Teardown {
  const char* name;
  ScriptedLogicServer::Options server;
  // False where the server holds its handshakes, since the open would never come.
  bool waitForOpen;
};

TEST(WebSocketClientTest, DestructorAbortsWhateverIsRunning) {
  const Teardown cases[] = {
      {"while open", {}, true},
      {"during the WebSocket handshake", Silent(), false},
      {"during the TLS handshake", Tls("server", true), false},
  };
  for (const Teardown& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedLogicServer server(c.server, ScriptedLogicServer::Echo());
    Recorder recorder;
    int calls = 0;
    {
      // Has a scope of its own, so the destructor runs while the recorder and the server still
      // exist and both can be checked afterwards.
      WebSocketClient client(Url(server.url()), With(&WebSocketOptions::caFile, Fixture("tls/ca.pem")),
                             recorder.Handlers());
      client.Open();
      if (c.waitForOpen) {
        ASSERT_TRUE(recorder.WaitForOpen());
        client.Send("hello");
        // Waits for the echo so that no handler call is still due; otherwise it could fall between
        // the count and the destructor.
        ASSERT_TRUE(recorder.WaitForMessages(1));
      }
      calls = recorder.Calls();
    }
    EXPECT_EQ(recorder.Calls(), calls);
    if (c.waitForOpen) {
      EXPECT_TRUE(server.WaitFor([&] { return server.Ended(0); }));
      // No close frame was sent: the destructor cuts the connection, unlike Close, which says
      // goodbye with code 1000.
      EXPECT_EQ(server.CloseCode(0), std::nullopt);
    }
  }
}

// --- A link that goes silent

WebSocketOptions Pings(std::chrono::milliseconds after, std::chrono::milliseconds timeout) {
  // after is how long the link may be quiet before a ping is sent, and timeout is how long the
  // answer to that ping may take.
  WebSocketOptions options;
  options.pingAfter = after;
  options.pongTimeout = timeout;
  return options;
}

TEST(WebSocketClientTest, APeerThatGoesSilentIsDroppedAsAnErrorOnceAPingGoesUnanswered) {
  constexpr auto kPingAfter = 200ms;
  constexpr auto kPongTimeout = 300ms;
  ScriptedLogicServer server({}, ScriptedLogicServer::Echo());
  Recorder recorder;
  WebSocketClient client(Url(server.url()), Pings(kPingAfter, kPongTimeout), recorder.Handlers());
  // Taken before Open, so it is earlier than anything the client heard. The lower bound of 200 +
  // 300 = 500 ms then holds however late the test thread notices the echo.
  const auto opened = std::chrono::steady_clock::now();
  client.Open();
  ASSERT_TRUE(recorder.WaitForOpen());
  client.Send("hello");
  ASSERT_TRUE(recorder.WaitForMessages(1));
  // Used only for the upper bound, because the client itself heard the echo slightly before this.
  const auto lastHeard = std::chrono::steady_clock::now();
  server.Silence(0);
  // The silenced server does not take this in, so it is missing from Received below.
  client.Send("into the void");

  // Bounded by the two spans after the last arrival, with room for a loaded machine.
  ASSERT_TRUE(recorder.WaitForEnd(kPingAfter + kPongTimeout + 5s));
  const auto noticed = std::chrono::steady_clock::now();
  EXPECT_GE(noticed - opened, kPingAfter + kPongTimeout) << "not before a ping went unanswered";
  EXPECT_LT(noticed - lastHeard, kPingAfter + kPongTimeout + 5s);
  ASSERT_EQ(recorder.Errors().size(), 1u);
  EXPECT_EQ(recorder.Errors()[0],
            "no answer from 127.0.0.1:" + std::to_string(server.port()) + " within 300 ms of a ping");
  EXPECT_TRUE(recorder.Closes().empty());
  ASSERT_TRUE(WaitFinished(client));
  EXPECT_EQ(server.Pings(0), 0) << "swallowed with everything else";
  EXPECT_EQ(server.Received(0), std::vector<std::string>{"hello"});
  // The dropped socket ends the silent connection on the server's side too.
  EXPECT_TRUE(server.WaitFor([&] { return server.Ended(0); }));
}

TEST(WebSocketClientTest, APeerThatAnswersPingsKeepsAQuietLinkOpen) {
  ScriptedLogicServer server({}, ScriptedLogicServer::Echo());
  Recorder recorder;
  // Pings come often; each pong has long enough on a loaded machine.
  WebSocketClient client(Url(server.url()), Pings(50ms, 5s), recorder.Handlers());
  client.Open();
  ASSERT_TRUE(recorder.WaitForOpen());
  // Four pings at least 50 ms apart mean that the link outlived several quiet spans with nothing
  // but pongs coming back.
  ASSERT_TRUE(server.WaitFor([&] { return server.Pings(0) >= 4; }));
  EXPECT_TRUE(recorder.Errors().empty());
  EXPECT_TRUE(recorder.Closes().empty());
  client.Send("still here");
  ASSERT_TRUE(recorder.WaitForMessages(1));
  EXPECT_EQ(recorder.Messages(), std::vector<std::string>{"still here"});
}

TEST(WebSocketClientTest, NoPingGoesOutWhileMessagesKeepArriving) {
  constexpr auto kPingAfter = 1000ms;
  ScriptedLogicServer server({}, ScriptedLogicServer::Echo());
  Recorder recorder;
  WebSocketClient client(Url(server.url()), Pings(kPingAfter, 5s), recorder.Handlers());
  client.Open();
  ASSERT_TRUE(recorder.WaitForOpen());
  // Traffic for more than two ping spans, each echo well inside one.
  const auto until = std::chrono::steady_clock::now() + 2 * kPingAfter + 500ms;
  std::size_t sent = 0;
  while (std::chrono::steady_clock::now() < until) {
    client.Send("tick " + std::to_string(sent));
    // sent is raised before the wait, so after tick 0 it waits for one message in all. Each echo
    // has to arrive before the next tick goes out, so the link never has a backlog to live on.
    ASSERT_TRUE(recorder.WaitForMessages(++sent));
    std::this_thread::sleep_for(100ms);
  }
  // Each echo restarts the quiet span, so its 1000 ms never run out during the loop.
  EXPECT_EQ(server.Pings(0), 0);
  // Once quiet, the ping follows.
  EXPECT_TRUE(server.WaitFor([&] { return server.Pings(0) >= 1; }));
  EXPECT_TRUE(recorder.Errors().empty());
}

TEST(WebSocketClientTest, ACloseWhilePingsAreUnderWayStillEndsWithACloseHandshake) {
  ScriptedLogicServer server({}, ScriptedLogicServer::Echo());
  // A ping a millisecond after every pong: most closes meet one under way.
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Recorder recorder;
    WebSocketClient client(Url(server.url()), Pings(1ms, 5s), recorder.Handlers());
    client.Open();
    ASSERT_TRUE(recorder.WaitForOpen());
    // Each round opens one connection on the same server, so the round number is also the
    // connection's index.
    ASSERT_TRUE(server.WaitFor([&] { return server.Pings(round) >= 3; }));
    client.Close();
    ASSERT_TRUE(WaitFinished(client));
    // The client can finish before the server has handled the close, so the code is read only once
    // the server's side has ended.
    ASSERT_TRUE(server.WaitFor([&] { return server.Ended(round); }));
    EXPECT_EQ(server.CloseCode(round), 1000);
    EXPECT_EQ(recorder.Calls(), 1) << "the open only";
  }
}

TEST(WebSocketClientTest, ReconnectingGetsAFreshConnection) {
  ScriptedLogicServer server({}, ScriptedLogicServer::Echo());
  // Each pass builds a new client and recorder and destroys them at its end, so the second
  // connection shares nothing with the first but the server.
  for (const char* text : {"first", "second"}) {
    Recorder recorder;
    WebSocketClient client(Url(server.url()), {}, recorder.Handlers());
    client.Open();
    ASSERT_TRUE(recorder.WaitForOpen());
    client.Send(text);
    ASSERT_TRUE(recorder.WaitForMessages(1));
    EXPECT_EQ(recorder.Messages(), std::vector<std::string>{text});
  }
  EXPECT_EQ(server.Connections(), 2);
  EXPECT_EQ(server.Received(0), std::vector<std::string>{"first"});
  EXPECT_EQ(server.Received(1), std::vector<std::string>{"second"});
}

// The test server's own failure path: what it cannot load fails the running test, naming the
// files, and it listens nowhere.
TEST(ScriptedLogicServerTest, ACertificateItCannotLoadFailsTheTestAndNothingListens) {
  const ScriptedLogicServer::Options options = Tls("no-such-cert");
  // Starts at 1 so that the 0 checked at the end must have come from the server and cannot be left
  // over.
  uint16_t port = 1;
  // Catches the failure raised inside the block and passes only if its text contains the one
  // given. The nonfatal form lets the block use local variables such as port, which the fatal form
  // does not.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedLogicServer server(options);
        port = server.port();
      },
      "test server cannot load " + options.certFile + " / " + options.keyFile + ": ");
  EXPECT_EQ(port, 0);
}

}  // namespace
}  // namespace Veyrun::Net
