#pragma once
// Blocking HTTP requests: GET, HEAD, ranged GET and POST, over http:// and
// https:// (the scheme comes from the URL; nothing else is sent). Every call opens its own
// connection and shares nothing, so any thread may call at any time.
//
// https verifies the certificate chain (system authorities plus an optional extra PEM file)
// and the host name or IP address; a failed check is an error, never a plain-text retry.
// Redirects are followed up to 5 times and only within the same scheme. The path and query
// go out as given (raw non-ASCII bytes and spaces are percent-encoded; control characters
// make the URL invalid). Error texts never contain the query, which may carry tokens.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace Veyrun::Net {

// Stops the requests it is given to, from any thread: a request in flight ends at once (its
// socket is shut down, even in the middle of a wait for bytes; a connect still under way ends
// by its own time-out) and a request started afterwards does not start. It answers with the
// error "stopped". Share one between the thread that asks and the one that stops.
class HttpStop {
 public:
  void Stop();
  bool Stopped() const { return stopped_.load(); }

 private:
  friend class HttpStopScope;
  std::atomic<bool> stopped_{false};
  std::mutex mutex_;
  std::function<void()> interrupt_;  // of the request in flight
};

struct HttpOptions {
  std::chrono::milliseconds connectTimeout{10000};
  // Longest wait for the next bytes of the answer (and for sending the request).
  std::chrono::milliseconds readTimeout{60000};
  // Extra trusted CA bundle (PEM) for https; the system's are always trusted.
  std::string caFile;
  // A larger body is an error.
  std::size_t maxBodyBytes = 256u * 1024u * 1024u;
  // When set, the request can be stopped through it.
  std::shared_ptr<HttpStop> stop;
};

// Header names compare without regard to case, as HTTP defines them.
struct HttpHeaderLess {
  bool operator()(std::string_view a, std::string_view b) const;
  using is_transparent = void;
};
using HttpHeaders = std::multimap<std::string, std::string, HttpHeaderLess>;

struct HttpResponse {
  int status = 0;  // 0 when no answer came
  std::string body;
  std::string error;  // empty on transport success
  HttpHeaders headers;

  bool ok() const { return error.empty() && status >= 200 && status < 300; }
  // First value of a header, "" when absent.
  std::string Header(std::string_view name) const;
  // Content-Length as announced, -1 when absent or malformed.
  int64_t ContentLength() const;
};

HttpResponse HttpGet(std::string_view url, const HttpOptions& options = {});
// A GET with extra request headers (an Authorization, say); otherwise the same as the one above.
HttpResponse HttpGet(std::string_view url, const HttpHeaders& headers, const HttpOptions& options);
HttpResponse HttpHead(std::string_view url, const HttpOptions& options = {});
// A POST of `body` as `contentType`, with extra request headers; the answer is read as a GET's
// (same time-outs and body cap). A redirect is returned as the answer, never followed.
HttpResponse HttpPost(std::string_view url, std::string_view contentType, std::string_view body,
                      const HttpHeaders& headers = {}, const HttpOptions& options = {});
// Bytes `first` to `last` inclusive; last < 0 means to the end. The server should answer 206;
// a 200 with the whole file is accepted only for "0 to the end", where it means the same.
HttpResponse HttpGetRange(std::string_view url, int64_t first, int64_t last, const HttpOptions& options = {});

// A GET whose body is handed over in blocks as it arrives instead of being kept: `onHead` sees
// the final answer's status and headers first (redirects are followed and never reach the
// sinks), then `onBody` every block of a 2xx answer. Either returning false ends the request
// with the error "stopped by the receiver". With first >= 0 the request asks for that byte range
// and an answer starting elsewhere is an error before any block arrives. maxBodyBytes does not
// apply: the receiver decides what it keeps.
struct HttpStream {
  std::function<bool(const HttpResponse& head)> onHead;
  std::function<bool(const char* data, std::size_t size)> onBody;
};
HttpResponse HttpGetStream(std::string_view url, const HttpStream& stream, const HttpOptions& options = {},
                           int64_t first = -1, int64_t last = -1);

}  // namespace Veyrun::Net
