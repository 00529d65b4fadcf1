/*
 * Runs the blocking HTTP client against real servers on the loopback address and checks what comes
 * back for bodies, ranges, limits, timeouts, stops, redirects and certificates. The fixture fills
 * a temporary folder, the update server serves it with the faults a test asks for, and a small raw
 * socket server or an httplib server gives the other answers. The tests keep two outcomes apart:
 * an HTTP answer such as 404 leaves the error text empty, while a request that got no answer has
 * status 0 and a reason. Request counts on the server show whether anything was sent at all.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/engine/Debug.h"
#include "platform/net/HttpClient.h"
#include "platform/net/WebRequest.h"
#include "support/UpdateServer.h"

namespace Veyrun::Net {
namespace {

namespace fs = std::filesystem;
using Testing::UpdateServer;
using namespace std::chrono_literals;

// The EXPECT marks the test as failed but lets it go on, so the fallback folder keeps a null
// pointer out of std::string.
std::string Fixture(const std::string& name) {
  const char* root = std::getenv("VEYRUN_FIXTURES");
  EXPECT_NE(root, nullptr) << "VEYRUN_FIXTURES is not set";
  return std::string(root ? root : "tests/fixtures") + "/" + name;
}

// Creates the parent folders first, because ofstream does not, and writes in binary mode so the
// bytes land unchanged.
void WriteFile(const fs::path& path, const std::string& content) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

// 1000 bytes, no two neighbours equal, so an offset error shows.
std::string Pattern() {
  std::string bytes(1000, '\0');
  // Each step adds 7 modulo 256, or 8 where i crosses a multiple of 256. The i / 256 term keeps
  // the pattern from repeating every 256 bytes: byte 0 is 0, but byte 256 is 1.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xff);
  return bytes;
}

const std::string kBundlePath = "/Orlen2/Test/1/VersionBundle/HotfixPackage/x.bundle";

class HttpClientTest : public ::testing::Test {
 protected:
  HttpClientTest() {
    std::string pattern = (fs::temp_directory_path() / "veyrun-http-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and pattern
    // holds the real folder name only after this call.
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    root_ = dir_ / "root";
    WriteFile(root_ / "a.bin", Pattern());
    WriteFile(root_ / "dir" / "b.txt", "bee");
    // The leading slash is dropped because joining a filesystem path with an absolute one discards
    // the left side, which would write outside the temporary folder.
    WriteFile(root_ / kBundlePath.substr(1), "bundle bytes");
    // Lies beside the served root, not in it. Its text, or the same text through the link below,
    // would show up in an answer if the server left its folder.
    WriteFile(dir_ / "secret", "outside");
    fs::create_symlink(dir_ / "secret", root_ / "link");
  }
  ~HttpClientTest() override {
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  fs::path dir_;
  fs::path root_;
};

class PlainServerTest : public HttpClientTest {
 protected:
  // Built after the base constructor has filled root_, and destroyed before the base destructor
  // deletes the folder.
  UpdateServer server_{root_};
};

TEST_F(PlainServerTest, GetReturnsStatusBodyAndHeaders) {
  HttpResponse response = HttpGet(server_.url() + "/a.bin");
  EXPECT_TRUE(response.ok()) << response.error;
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, Pattern());
  EXPECT_EQ(response.ContentLength(), 1000);
  // HTTP header names have no case, so the lookup must work in lower case too.
  EXPECT_EQ(response.Header("content-type"), "application/octet-stream");
}

TEST_F(PlainServerTest, QueryStringGoesOutUnchanged) {
  // Holds a plus, percent-encoded bytes and doubled slashes, each of which would change if the
  // client decoded, re-encoded or tidied the query.
  const std::string target = "/dir/b.txt?v=1+2&name=%E4%B8%AD&path=/x//y";
  EXPECT_TRUE(HttpGet(server_.url() + target).ok());
  EXPECT_EQ(server_.RequestedTargets(), std::vector<std::string>{target});
}

TEST_F(PlainServerTest, RepeatedSlashesServeTheCollapsedPath) {
  HttpResponse response = HttpGet(server_.url() + "/Orlen2/Test/1/VersionBundle//HotfixPackage/x.bundle");
  EXPECT_TRUE(response.ok()) << response.error;
  EXPECT_EQ(response.body, "bundle bytes");
  EXPECT_EQ(server_.RequestCount(kBundlePath), 1);
  // Counts are looked up by collapsed path as well: this spelling doubles a slash the request did
  // not double, and still finds that one request.
  EXPECT_EQ(server_.RequestCount("/Orlen2//Test/1/VersionBundle//HotfixPackage/x.bundle"), 1);
}

TEST_F(PlainServerTest, NothingOutsideTheFolderIsServed) {
  // Mixes dot segments, plain and percent-encoded, with a link out of the root, folders, a missing
  // file and an encoded zero byte. /dir/../a.bin and /./a.bin would end inside the root and are
  // refused all the same.
  for (const char* path : {"/../secret", "/dir/../a.bin", "/./a.bin", "/%2e%2e/secret", "/dir/%2E%2E/%2e%2e/secret",
                           "/link", "/dir", "/", "/missing", "/a.bin%00"}) {
    HttpResponse response = HttpGet(server_.url() + path);
    EXPECT_EQ(response.status, 404) << path;
    EXPECT_FALSE(response.ok()) << path;
    EXPECT_TRUE(response.error.empty()) << path << ": " << response.error;
    EXPECT_EQ(response.body.find("outside"), std::string::npos) << path;
  }
}

TEST_F(PlainServerTest, HeadGivesLengthWithoutBody) {
  HttpResponse response = HttpHead(server_.url() + "/a.bin");
  EXPECT_TRUE(response.ok()) << response.error;
  EXPECT_TRUE(response.body.empty());
  // The length can only come from the header here, since a HEAD answer has no body.
  EXPECT_EQ(response.ContentLength(), 1000);
  ASSERT_EQ(server_.Requests().size(), 1u);
  EXPECT_EQ(server_.Requests()[0].method, "HEAD");
}

TEST_F(PlainServerTest, RangedGetReturnsExactlyTheAskedBytes) {
  // first and last are inclusive, and a last of -1 means up to the end. offset and length give the
  // slice of the pattern that must arrive: for 995 to 5000 the server cuts the end at 999, which
  // leaves 5 bytes from offset 995.
  struct Case {
    int64_t first;
    int64_t last;
    std::size_t offset;
    std::size_t length;
    const char* contentRange;
  };
  const Case cases[] = {
      {0, 0, 0, 1, "bytes 0-0/1000"},         {0, 9, 0, 10, "bytes 0-9/1000"},
      {10, -1, 10, 990, "bytes 10-999/1000"}, {995, 5000, 995, 5, "bytes 995-999/1000"},
      {0, -1, 0, 1000, "bytes 0-999/1000"},   {999, 999, 999, 1, "bytes 999-999/1000"},
  };
  for (const Case& c : cases) {
    HttpResponse response = HttpGetRange(server_.url() + "/a.bin", c.first, c.last);
    EXPECT_TRUE(response.ok()) << c.first << "-" << c.last << ": " << response.error;
    // Also holds for 0 to -1: asking for the whole file as a range still sends a range, so the
    // answer is 206 and not 200.
    EXPECT_EQ(response.status, 206) << c.first << "-" << c.last;
    EXPECT_EQ(response.body, Pattern().substr(c.offset, c.length)) << c.first << "-" << c.last;
    EXPECT_EQ(response.Header("Content-Range"), c.contentRange);
  }
  // The third case, 10 to -1: an open end goes out with nothing after the dash.
  EXPECT_EQ(server_.Requests()[2].range, "bytes=10-");
}

TEST_F(PlainServerTest, RangePastTheEndIsNotOk) {
  // The last byte is at 999, so a range from 1000 begins one past the end and has nothing to
  // return.
  HttpResponse response = HttpGetRange(server_.url() + "/a.bin", 1000, -1);
  EXPECT_FALSE(response.ok());
  EXPECT_EQ(response.status, 416);
  EXPECT_EQ(response.Header("Content-Range"), "bytes */1000");
}

TEST_F(PlainServerTest, BadRangeIsRefusedBeforeAnyRequest) {
  Engine::LogRecorder log;
  // A negative start, an end before its start, and a negative start with the open end. The -1 mark
  // is valid only as the last value.
  for (auto [first, last] : {std::pair<int64_t, int64_t>{-1, 5}, {5, 2}, {-3, -1}}) {
    HttpResponse response = HttpGetRange(server_.url() + "/a.bin", first, last);
    EXPECT_FALSE(response.ok());
    EXPECT_FALSE(response.error.empty());
    EXPECT_EQ(response.status, 0);
  }
  EXPECT_EQ(server_.RequestCount(), 0);
  EXPECT_EQ(log.Count("bad byte range"), 3u);
}

TEST_F(PlainServerTest, NotFoundIsAnAnswerNotAnError) {
  HttpResponse response = HttpGet(server_.url() + "/nope.bin");
  EXPECT_FALSE(response.ok());
  EXPECT_EQ(response.status, 404);
  EXPECT_TRUE(response.error.empty()) << response.error;
}

TEST_F(PlainServerTest, BadUrlsSendNothing) {
  Engine::LogRecorder log;
  // Keeps only host and port, so most of the bad URLs still point at the running server and a
  // request that slipped through would be counted.
  const std::string hostPort = server_.url().substr(std::string("http://").size());
  // Among them are other schemes, a missing scheme, an empty host, user info, a space, a line
  // break that would add a header, and an unclosed bracket. Four zeros after the port push it out
  // of range: 40000 becomes 400000000.
  const std::string urls[] = {
      "ftp://" + hostPort + "/a.bin",
      "file:///etc/passwd",
      hostPort + "/a.bin",
      "http://",
      "http://:80/a.bin",
      "http://" + hostPort + "0000/a.bin",
      "http://user:pw@" + hostPort + "/a.bin",
      "http://a b/",
      "http://" + hostPort + "/a.bin\r\nX-Injected: 1",
      "http://[::1/a.bin",
  };
  for (const std::string& url : urls) {
    HttpResponse response = HttpGet(url);
    EXPECT_FALSE(response.ok()) << url;
    EXPECT_FALSE(response.error.empty()) << url;
    EXPECT_EQ(response.status, 0) << url;
  }
  EXPECT_EQ(server_.RequestCount(), 0);
  // Each refused URL logs exactly one error.
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), std::size(urls));
  EXPECT_FALSE(log.Contains("pw")) << "user info reached the log";
}

TEST_F(PlainServerTest, ConnectionRefusedIsAnError) {
  // Read while the server still runs; after Stop the same port has no listener and the connection
  // is refused.
  const std::string url = server_.url() + "/a.bin";
  server_.Stop();
  HttpResponse response = HttpGet(url);
  EXPECT_FALSE(response.ok());
  EXPECT_EQ(response.status, 0);
  EXPECT_FALSE(response.error.empty());
}

TEST_F(PlainServerTest, SlowAnswerRunsIntoTheReadTimeout) {
  server_.SetDelay("/a.bin", 5s);
  HttpOptions options;
  // Far below the server's delay of 5 seconds, so only the timeout can end the request without an
  // answer.
  options.readTimeout = 200ms;
  HttpResponse response = HttpGet(server_.url() + "/a.bin", options);
  EXPECT_FALSE(response.ok());
  EXPECT_EQ(response.status, 0);
  EXPECT_FALSE(response.error.empty());
}

TEST_F(PlainServerTest, AStopEndsARequestWaitingForItsAnswerAtOnce) {
  // fault prepares the server and request makes the call, so the same stop is tried while waiting
  // for the head and while waiting for the rest of a body.
  struct Case {
    const char* name;
    std::function<void()> fault;
    std::function<HttpResponse(const HttpOptions&)> request;
  };
  const std::string url = server_.url() + "/a.bin";
  const Case cases[] = {
      {"no answer yet", [&] { server_.SetDelay("/a.bin", 5s); }, [&](const HttpOptions& o) { return HttpGet(url, o); }},
      {"a slow body", [&] { server_.SetSlowBody("/a.bin", 100, 5s); },
       [&](const HttpOptions& o) {
         // Accepts every block, so the receiver never ends the request and the stop alone can.
         return HttpGetStream(url, {nullptr, [](const char*, std::size_t) { return true; }}, o);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_.ClearFaults();
    c.fault();
    HttpOptions options;
    options.stop = std::make_shared<HttpStop>();
    // The thread gets its own copy of the shared pointer, so the stop object stays alive for it
    // whatever happens to options.
    std::thread stopper([stop = options.stop] {
      std::this_thread::sleep_for(100ms);
      stop->Stop();
    });
    auto start = std::chrono::steady_clock::now();
    HttpResponse response = c.request(options);
    stopper.join();
    // Lies between the stop at about 100 ms and the server's 5 seconds: finishing in time means
    // the stop broke the wait, not that the answer came.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_FALSE(response.ok());
    EXPECT_NE(response.error.find("stopped"), std::string::npos) << response.error;
    // Once stopped, stopped: the next request does not start.
    EXPECT_NE(HttpGet(url, options).error.find("stopped"), std::string::npos);
  }
}

TEST_F(PlainServerTest, AStreamedBodyArrivesInBlocksAfterItsHeadAndRangesAreChecked) {
  // A chunked answer carries no length in advance, so the blocks must be delivered without knowing
  // how many will come.
  server_.SetChunked("/a.bin");
  std::string body;
  int heads = 0;
  // Called once, before any block, so a receiver can judge the status before it takes data.
  // Returning true lets the body follow.
  HttpStream stream{[&](const HttpResponse& head) {
                      ++heads;
                      EXPECT_TRUE(head.ok());
                      EXPECT_TRUE(body.empty());
                      return true;
                    },
                    [&](const char* data, std::size_t size) {
                      body.append(data, size);
                      return true;
                    }};
  HttpResponse response = HttpGetStream(server_.url() + "/a.bin", stream);
  EXPECT_TRUE(response.ok()) << response.error;
  // The bytes went to the receiver and are not gathered in the response as well.
  EXPECT_TRUE(response.body.empty());
  EXPECT_EQ(heads, 1);
  EXPECT_EQ(body, Pattern());

  server_.ClearFaults();
  body.clear();
  // Both ends count, so 10 to 19 is ten bytes.
  response = HttpGetStream(server_.url() + "/a.bin", stream, {}, 10, 19);
  EXPECT_TRUE(response.ok()) << response.error;
  EXPECT_EQ(body, Pattern().substr(10, 10));

  // A receiver that has enough ends the request.
  HttpStream once{nullptr, [](const char*, std::size_t) { return false; }};
  // Returning false from the block receiver is reported as an error, even though the server did
  // nothing wrong.
  EXPECT_NE(HttpGetStream(server_.url() + "/a.bin", once).error.find("stopped by the receiver"), std::string::npos);
}

TEST_F(PlainServerTest, BodyOverTheLimitIsAnError) {
  struct Case {
    std::size_t limit;
    bool ok;
  };
  // The file has 1000 bytes: a limit of 999 fails and 1000 is just enough. A limit of 0 allows no
  // bytes at all; it does not mean unlimited.
  for (Case c : {Case{999, false}, Case{1000, true}, Case{0, false}}) {
    HttpOptions options;
    options.maxBodyBytes = c.limit;
    HttpResponse response = HttpGet(server_.url() + "/a.bin", options);
    EXPECT_EQ(response.ok(), c.ok) << c.limit << ": " << response.error;
    if (!c.ok) {
      // Whatever part of the body is kept after a failure must still fit the limit.
      EXPECT_LE(response.body.size(), c.limit);
    }
  }
}

TEST_F(PlainServerTest, ShortAndWrongBodiesAreServedAsAsked) {
  // The server shortens the body and its length together, as the HEAD below shows, so the client
  // sees a complete answer. A caller that knows the right size has to compare it itself.
  server_.SetShortBody("/a.bin", 10);
  HttpResponse shortened = HttpGet(server_.url() + "/a.bin");
  EXPECT_TRUE(shortened.ok());
  EXPECT_EQ(shortened.body, Pattern().substr(0, 10));
  EXPECT_EQ(HttpHead(server_.url() + "/a.bin").ContentLength(), 10);

  server_.ClearFaults("/a.bin");
  server_.SetWrongBytes("/a.bin");
  HttpResponse wrong = HttpGet(server_.url() + "/a.bin");
  EXPECT_TRUE(wrong.ok());
  ASSERT_EQ(wrong.body.size(), 1000u);
  const std::string right = Pattern();
  // Each byte must differ from the right one, not just some. ASSERT stops at the first match
  // instead of printing up to 1000 failures.
  for (std::size_t i = 0; i < right.size(); ++i) ASSERT_NE(wrong.body[i], right[i]) << "byte " << i;

  server_.ClearFaults();
  EXPECT_EQ(HttpGet(server_.url() + "/a.bin").body, right);
}

TEST_F(PlainServerTest, FailThenServeCountsEveryRequest) {
  // The first two requests get 503 and the third is served. The client does not retry by itself,
  // or the counts below would be higher.
  server_.FailNext("/a.bin", 2);
  server_.SetNotFound("/dir/b.txt");
  EXPECT_EQ(HttpGet(server_.url() + "/a.bin").status, 503);
  EXPECT_EQ(HttpGet(server_.url() + "/a.bin").status, 503);
  EXPECT_TRUE(HttpGet(server_.url() + "/a.bin").ok());
  EXPECT_EQ(HttpGet(server_.url() + "/dir/b.txt").status, 404);
  EXPECT_EQ(server_.RequestCount("/a.bin"), 3);
  EXPECT_EQ(server_.RequestCount("/dir/b.txt"), 1);
  EXPECT_EQ(server_.RequestCount(), 4);
  server_.ResetCounts();
  EXPECT_EQ(server_.RequestCount(), 0);
}

TEST_F(PlainServerTest, WorkerThreadsRequestAtOnce) {
  // Atomic because eight threads may raise it at once.
  std::atomic<int> good{0};
  {
    // A jthread joins when destroyed, so leaving this block waits for all workers before the
    // counts are read.
    std::vector<std::jthread> workers;
    for (int i = 0; i < 8; ++i) {
      workers.emplace_back([&, i] {
        // Each worker asks for its own hundred bytes, for example 300 to 399 for worker 3, so
        // answers mixed up between threads would not match.
        HttpResponse response = HttpGetRange(server_.url() + "/a.bin", i * 100, i * 100 + 99);
        if (response.ok() && response.body == Pattern().substr(static_cast<std::size_t>(i) * 100, 100)) ++good;
      });
    }
  }
  EXPECT_EQ(good, 8);
  EXPECT_EQ(server_.RequestCount("/a.bin"), 8);
}

// https: the chain and the host name are checked; a failure never reaches the server's files.
struct TlsCase {
  const char* name;
  const char* cert;
  const char* key;
  const char* host;
  // Without the test CA only the system's authorities count, and those do not know the test
  // certificate.
  bool withCa;
  bool ok;
  // Part of the expected error text; cases that succeed leave it empty and never look at it.
  const char* errorHas = "";
};

class HttpsTest : public HttpClientTest, public ::testing::WithParamInterface<TlsCase> {};

TEST_P(HttpsTest, VerifiesTheServer) {
  const TlsCase& c = GetParam();
  UpdateServer::Options options;
  options.root = root_;
  options.secure = true;
  options.certFile = Fixture(std::string("tls/") + c.cert);
  options.keyFile = Fixture(std::string("tls/") + c.key);
  UpdateServer server(options);
  HttpOptions http;
  if (c.withCa) http.caFile = Fixture("tls/ca.pem");
  HttpResponse response = HttpGet(server.url(c.host) + "/a.bin", http);
  EXPECT_EQ(response.ok(), c.ok) << response.error;
  if (c.ok) {
    EXPECT_EQ(response.body, Pattern());
  } else {
    // The handshake ends before any HTTP is exchanged, so there is no status and the server has
    // counted no request.
    EXPECT_EQ(response.status, 0);
    EXPECT_NE(response.error.find(c.errorHas), std::string::npos) << response.error;
    EXPECT_EQ(server.RequestCount(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Certificates, HttpsTest,
    ::testing::Values(
        TlsCase{"TestCaByIp", "server.pem", "server-key.pem", "127.0.0.1", true, true},
        TlsCase{"TestCaByName", "server.pem", "server-key.pem", "localhost", true, true},
        TlsCase{"SystemCasOnly", "server.pem", "server-key.pem", "127.0.0.1", false, false, "not trusted"},
        TlsCase{"OtherName", "othername.pem", "othername-key.pem", "127.0.0.1", true, false, "does not match host"},
        TlsCase{"SelfSigned", "untrusted.pem", "untrusted-key.pem", "127.0.0.1", true, false, "not trusted"}),
    [](const auto& info) { return std::string(info.param.name); });

// The extra CA file adds to the system's authorities; here the system's store is the test CA.
TEST_F(HttpClientTest, SystemAuthoritiesStayTrustedNextToACaFile) {
  UpdateServer::Options options;
  options.root = root_;
  options.secure = true;
  options.certFile = Fixture("tls/server.pem");
  options.keyFile = Fixture("tls/server-key.pem");
  UpdateServer server(options);
  const char* previous = std::getenv("SSL_CERT_FILE");
  // Copied, because the pointer from getenv may no longer be valid once setenv has changed the
  // variable.
  const std::string saved = previous ? previous : "";
  // OpenSSL reads its default CA file from this variable, so the test CA becomes the system's
  // authority for this request.
  setenv("SSL_CERT_FILE", Fixture("tls/ca.pem").c_str(), 1);
  HttpOptions http;
  // This certificate did not sign the server's, so success can only come from the system's store.
  // If the extra file replaced that store, the request would fail.
  http.caFile = Fixture("tls/untrusted.pem");
  HttpResponse response = HttpGet(server.url() + "/dir/b.txt", http);
  // Restored before the checks, because the environment belongs to the whole process and later
  // tests use it too. A variable that was not set must be removed, not left empty.
  if (previous) {
    setenv("SSL_CERT_FILE", saved.c_str(), 1);
  } else {
    unsetenv("SSL_CERT_FILE");
  }
  EXPECT_TRUE(response.ok()) << response.error;
}

TEST_F(HttpClientTest, MissingCaFileIsAnError) {
  HttpOptions options;
  options.caFile = (dir_ / "no-such-ca.pem").string();
  HttpResponse response = HttpGet("https://127.0.0.1:1/a.bin", options);
  EXPECT_FALSE(response.ok());
  // The address would give a connection error as well; naming the CA file shows that the
  // unreadable file is what gets reported.
  EXPECT_NE(response.error.find("CA file"), std::string::npos) << response.error;
}

// Answers every connection through `reply(request head)` and closes it: for answers the update
// server never gives (redirects, ignored ranges).
class CannedServer {
 public:
  // The port is left at 0 so the system picks a free one, and getsockname reads it back. The
  // thread starts last, when the listener and port it depends on are ready.
  explicit CannedServer(std::function<std::string(const std::string&)> reply) : reply_(std::move(reply)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(listener_, 16), 0);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
  }
  // Stop, join, then close: closing first would leave the thread polling a descriptor that is no
  // longer its own.
  ~CannedServer() {
    thread_.request_stop();
    thread_.join();
    close(listener_);
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int connections() const { return connections_; }

 private:
  void Run(std::stop_token stop) {
    while (!stop.stop_requested()) {
      pollfd ready{listener_, POLLIN, 0};
      // Waits at most 20 ms at a time, so a stop request is noticed even if no client ever
      // connects.
      if (poll(&ready, 1, 20) <= 0) continue;
      int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      // Counts connections, not requests; with one answer per connection the two are the same
      // here.
      ++connections_;
      std::string head;
      char buffer[1024];
      // A blank line ends the request head, which may come in several pieces. If the client hangs
      // up early, the loop ends and the reply gets whatever arrived.
      while (head.find("\r\n\r\n") == std::string::npos) {
        ssize_t got = recv(client, buffer, sizeof(buffer), 0);
        if (got <= 0) break;
        head.append(buffer, static_cast<std::size_t>(got));
      }
      std::string answer = reply_(head);
      // MSG_NOSIGNAL turns a client that has already gone into a failed send instead of a SIGPIPE
      // that would kill the test process.
      EXPECT_EQ(send(client, answer.data(), answer.size(), MSG_NOSIGNAL), static_cast<ssize_t>(answer.size()));
      close(client);
    }
  }

  std::function<std::string(const std::string&)> reply_;
  int listener_ = -1;
  uint16_t port_ = 0;
  // Raised on the server thread and read by the test, hence atomic.
  std::atomic<int> connections_{0};
  std::jthread thread_;
};

// The location goes out as given, so callers can pass a full URL or a relative one. The zero
// length and the close tell the client that the answer is complete.
std::string RedirectTo(const std::string& location) {
  return "HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

TEST_F(PlainServerTest, SameSchemeRedirectsAreFollowed) {
  CannedServer redirector([&](const std::string&) { return RedirectTo(server_.url() + "/dir/b.txt?k=1"); });
  HttpResponse response = HttpGet(redirector.url() + "/old");
  EXPECT_TRUE(response.ok()) << response.error;
  EXPECT_EQ(response.body, "bee");
  // Exactly one request reached the target, and its query survived the redirect.
  EXPECT_EQ(server_.RequestedTargets(), std::vector<std::string>{"/dir/b.txt?k=1"});
}

TEST_F(HttpClientTest, RedirectsAreBoundedAndStayInTheirScheme) {
  struct Case {
    const char* name;
    std::string location;
    // How often the redirector is reached before the client gives up: once when the first redirect
    // leaves the scheme, and six times in a loop, which is the first request plus five followed
    // redirects.
    int connections;
  };
  UpdateServer::Options options;
  options.root = root_;
  options.secure = true;
  options.certFile = Fixture("tls/server.pem");
  options.keyFile = Fixture("tls/server-key.pem");
  UpdateServer secure(options);
  const Case cases[] = {
      {"to https", secure.url() + "/a.bin", 1},
      {"loop", "/again", 6},
      {"relative loop", "again", 6},
  };
  for (const Case& c : cases) {
    CannedServer redirector([&](const std::string&) { return RedirectTo(c.location); });
    HttpOptions http;
    // The target's certificate would be accepted, so the refusal comes from the change of scheme
    // and not from TLS.
    http.caFile = Fixture("tls/ca.pem");
    HttpResponse response = HttpGet(redirector.url() + "/start", http);
    EXPECT_FALSE(response.ok()) << c.name;
    EXPECT_FALSE(response.error.empty()) << c.name;
    EXPECT_EQ(redirector.connections(), c.connections) << c.name;
  }
  EXPECT_EQ(secure.RequestCount(), 0);
}

TEST_F(HttpClientTest, IgnoredRangeIsAnError) {
  // Sends the whole body with status 200 whatever range was asked for, as a server without range
  // support does.
  CannedServer whole([](const std::string&) {
    return std::string("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
  });
  // Bytes from the start would be taken for bytes from offset 2, so this must fail. From 0 to the
  // end the whole body is exactly what was asked for, and 200 is accepted.
  EXPECT_FALSE(HttpGetRange(whole.url() + "/f", 2, -1).ok());
  HttpResponse fromStart = HttpGetRange(whole.url() + "/f", 0, -1);
  EXPECT_TRUE(fromStart.ok()) << fromStart.error;
  EXPECT_EQ(fromStart.body, "hello");
}

TEST_F(HttpClientTest, BodyWithoutLengthStopsAtTheLimit) {
  // Two chunks of five bytes and no length, so the limit has to be checked as data arrives. With 8
  // the first chunk fits and the second goes over; with 10 both just fit.
  CannedServer chunked([](const std::string&) {
    return std::string("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n") +
           "5\r\nhello\r\n5\r\nworld\r\n0\r\n\r\n";
  });
  HttpOptions options;
  options.maxBodyBytes = 8;
  EXPECT_FALSE(HttpGet(chunked.url() + "/f", options).ok());
  options.maxBodyBytes = 10;
  HttpResponse response = HttpGet(chunked.url() + "/f", options);
  EXPECT_TRUE(response.ok()) << response.error;
  EXPECT_EQ(response.body, "helloworld");
}

// A POST sends its body, type and headers once and reads the answer like a GET; its redirect
// is the answer.
TEST(HttpPostTest, SendsBodyTypeAndHeadersAndDoesNotFollowRedirects) {
  httplib::Server server;
  std::atomic<int> posts{0};
  std::string seenBody, seenType, seenExtra;
  server.Post("/echo", [&](const httplib::Request& req, httplib::Response& res) {
    ++posts;
    seenBody = req.body;
    seenType = req.get_header_value("Content-Type");
    seenExtra = req.get_header_value("X-Test");
    res.set_content("got " + req.body, "text/plain");
  });
  server.Post("/moved", [&](const httplib::Request&, httplib::Response& res) {
    ++posts;
    res.set_redirect("/echo", 307);
  });
  int port = server.bind_to_any_port("127.0.0.1");
  // Checked before the thread exists, so a fatal return leaves nothing to join. The checks after
  // it are EXPECTs for the same reason.
  ASSERT_GT(port, 0);
  std::thread thread([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(1ms);
  const std::string base = "http://127.0.0.1:" + std::to_string(port);

  HttpResponse response = HttpPost(base + "/echo", "application/json", R"({"a":1})", {{"X-Test", "yes"}});
  EXPECT_TRUE(response.ok()) << response.error;
  EXPECT_EQ(response.body, R"(got {"a":1})");
  EXPECT_EQ(seenBody, R"({"a":1})");
  EXPECT_EQ(seenType, "application/json");
  EXPECT_EQ(seenExtra, "yes");

  HttpResponse moved = HttpPost(base + "/moved", "text/plain", "x");
  // The 307 itself comes back, and its target is not asked.
  EXPECT_EQ(moved.status, 307);

  // The engine's request posts the same way on its own worker.
  std::unique_ptr<WebRequest> request = WebRequest::Post(base + "/echo", "text/plain", "w", {{"X-Test", "web"}});
  while (!request->isDone()) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->bytes(), "got w");
  EXPECT_EQ(seenExtra, "web");

  HttpOptions small;
  // The limit is on the answer as for a GET: "got long body" is 13 bytes, well over 3.
  small.maxBodyBytes = 3;
  EXPECT_FALSE(HttpPost(base + "/echo", "text/plain", "long body", {}, small).ok());

  server.stop();
  thread.join();
}

}  // namespace
}  // namespace Veyrun::Net
