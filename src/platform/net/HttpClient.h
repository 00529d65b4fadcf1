#pragma once
// Blocking HTTP requests for the update server: GET, HEAD and ranged GET, over http:// and
// https:// (the scheme comes from the URL; nothing else is sent). Every call opens its own
// connection and shares nothing, so any thread may call at any time.
//
// https verifies the certificate chain (system authorities plus an optional extra PEM file)
// and the host name or IP address; a failed check is an error, never a plain-text retry.
// Redirects are followed up to 5 times and only within the same scheme. The path and query
// go out as given (raw non-ASCII bytes and spaces are percent-encoded; control characters
// make the URL invalid). Error texts never contain the query, which may carry tokens.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Veyrun::Net {

struct HttpOptions {
  std::chrono::milliseconds connectTimeout{10000};
  // Longest wait for the next bytes of the answer (and for sending the request).
  std::chrono::milliseconds readTimeout{60000};
  // Extra trusted CA bundle (PEM) for https; the system's are always trusted.
  std::string caFile;
  // A larger body is an error.
  std::size_t maxBodyBytes = 256u * 1024u * 1024u;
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
HttpResponse HttpHead(std::string_view url, const HttpOptions& options = {});
// Bytes `first` to `last` inclusive; last < 0 means to the end. The server should answer 206;
// a 200 with the whole file is accepted only for "0 to the end", where it means the same.
HttpResponse HttpGetRange(std::string_view url, int64_t first, int64_t last, const HttpOptions& options = {});

}  // namespace Veyrun::Net
