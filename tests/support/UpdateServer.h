#pragma once
// An HTTP update server for tests: serves the files under a folder on 127.0.0.1 on an
// ephemeral port (http, or https with a PEM certificate and key), with faults that a test
// injects per path and a record of every request.
//
// A URL path maps to the file at that relative path under the folder. Repeated slashes
// collapse ("/a//b" is a/b), as the asset code builds addresses with "//"; "." or ".."
// segments, a directory or anything resolving outside the folder answer 404. GET and HEAD
// are served; a single "Range" gives 206 with "Content-Range" (416 past the end), several
// ranges are ignored (200). Files are read at each request, so a test may change them while
// the server runs.
//
// Fault and record paths are URL paths without the query, repeated slashes collapsed the same
// way, so "/a//b" and "/a/b" name one entry. Every method may be called from any thread;
// Stop() and the destructor from the test's own thread.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Veyrun::Testing {

class UpdateServer {
 public:
  struct Options {
    std::filesystem::path root;
    bool secure = false;
    std::string certFile;  // PEM, for secure
    std::string keyFile;   // PEM, for secure
  };

  struct RequestRecord {
    std::string method;  // "GET" or "HEAD"
    std::string path;    // decoded, repeated slashes collapsed
    std::string target;  // path and query exactly as received
    std::string range;   // the "Range" header, "" when none
  };

  // Starts listening at once; a server that cannot listen fails the running test.
  explicit UpdateServer(std::filesystem::path root);
  explicit UpdateServer(Options options);
  ~UpdateServer();
  UpdateServer(const UpdateServer&) = delete;
  UpdateServer& operator=(const UpdateServer&) = delete;

  // Cuts short any injected delay, stops listening and joins the server thread.
  void Stop();

  uint16_t port() const { return port_; }
  // "http://127.0.0.1:PORT" or "https://…"; `host` replaces 127.0.0.1 (e.g. "localhost").
  std::string url(const std::string& host = "127.0.0.1") const;
  const std::filesystem::path& root() const { return root_; }

  // Faults. A request first waits out its path's delay, then takes a pending failure, then
  // a 404; otherwise the file is served, shortened and/or corrupted as set.
  void SetNotFound(std::string_view path, bool on = true);
  // Serves only the first `bytes` bytes, as if the file were that long.
  void SetShortBody(std::string_view path, std::size_t bytes);
  // Serves the file with every byte inverted: same size, wrong content.
  void SetWrongBytes(std::string_view path, bool on = true);
  void SetDelay(std::string_view path, std::chrono::milliseconds delay);
  // The body of a GET goes out in chunked encoding, without a length (HEAD shows none either).
  void SetChunked(std::string_view path, bool on = true);
  // The body goes out in blocks of `blockBytes`, waiting `delay` before each block but the first.
  void SetSlowBody(std::string_view path, std::size_t blockBytes, std::chrono::milliseconds delay);
  // The whole length is announced, `bytes` are sent, then the connection is dropped.
  void SetDropAfter(std::string_view path, std::size_t bytes);
  // HEAD announces this length (above 0), whatever the file holds.
  void SetHeadLength(std::string_view path, int64_t length);
  // The next `count` requests for `path` answer `status` with an empty body.
  void FailNext(std::string_view path, int count, int status = 503);
  void ClearFaults(std::string_view path);
  void ClearFaults();

  // Requests received for `path` (GET and HEAD, faulted or not), or for every path.
  int RequestCount(std::string_view path) const;
  int RequestCount() const;
  // Every request in arrival order.
  std::vector<RequestRecord> Requests() const;
  // The targets (path and query as received) in arrival order.
  std::vector<std::string> RequestedTargets() const;
  void ResetCounts();

  // Waiting forms, for a request the client makes without the screen waiting for its answer:
  // it may still be on its way when the screen shows. Each evaluates `predicate` (without the
  // server's lock held) whenever a request is recorded and every few milliseconds, in real time
  // until it holds or the timeout passes; whether it held.
  bool WaitFor(const std::function<bool()>& predicate,
               std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  bool WaitForRequests(std::string_view path, int count,
                       std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

  // Maps a URL path as this server does: repeated slashes collapsed.
  static std::string CollapseSlashes(std::string_view path);

 private:
  struct Impl;  // the httplib side, in the source file
  struct Fault {
    bool notFound = false;
    bool wrongBytes = false;
    bool shortBody = false;
    std::size_t shortBytes = 0;
    std::chrono::milliseconds delay{0};
    int failCount = 0;
    int failStatus = 503;
    bool chunked = false;
    std::size_t slowBlock = 0;
    std::chrono::milliseconds slowDelay{0};
    bool drop = false;
    std::size_t dropAfter = 0;
    int64_t headLength = 0;
  };
  struct Answer {
    int status = 200;
    std::string body;
    bool file = false;  // body is file content: ranges apply
    Fault fault;        // how the body goes out
  };
  // Sends `body` as the fault says; false when it went out plainly.
  bool SendShaped(const std::string& method, const Fault& fault, std::string body, void* response);
  // Waits `delay` unless the server stops first; false when it stopped.
  bool Pause(std::chrono::milliseconds delay);

  // Called on the server's threads.
  Answer Serve(const std::string& method, const std::string& path, const std::string& target, const std::string& range);

  std::filesystem::path root_;
  std::filesystem::path canonicalRoot_;
  bool secure_ = false;
  mutable std::mutex mutex_;
  std::condition_variable stopping_;
  mutable std::condition_variable recorded_;
  bool stopped_ = false;
  std::map<std::string, Fault, std::less<>> faults_;
  std::vector<RequestRecord> requests_;
  uint16_t port_ = 0;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Veyrun::Testing
