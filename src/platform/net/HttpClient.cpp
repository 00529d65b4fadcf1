/*
 * Turns a URL into a blocking HTTP exchange and returns an HttpResponse that carries the answer,
 * an error text or both. The public calls add their headers, body or sinks and go through Request,
 * which parses the URL, runs RequestOnce for each hop and follows redirects itself. RequestOnce
 * builds a new client per hop and gathers status, headers and body, mostly through callbacks. An
 * HttpStop, when given, is the state shared with other threads: the callbacks poll it, and it can
 * also interrupt a client that is waiting.
 */
#include "platform/net/HttpClient.h"

#include <httplib.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <charconv>
#include <exception>
#include <memory>
#include <optional>

#include "platform/engine/Debug.h"
#include "platform/engine/time/OffThread.h"

namespace Veyrun::Net {
namespace {

constexpr int kMaxRedirects = 5;

// ASCII only and independent of the locale; bytes from 0x80 up pass unchanged.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// Accepts a non-negative decimal number with spaces or tabs around it and nothing else: " 42 "
// gives 42, while "", "-1", "12x" and a value beyond int64_t give nullopt.
std::optional<int64_t> ParseInt(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first non-digit without reporting an error, so end has to be compared
  // too; "12, 12" would otherwise pass as 12.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty() || value < 0) return std::nullopt;
  return value;
}

// Queries may carry tokens and user info may carry passwords: neither reaches a log line.
std::string Redacted(std::string_view url) {
  // For u:p@h/x?k=1 the cut at the question mark drops k=1, then u:p is replaced as well, as its @
  // comes before the first slash. An @ further on belongs to the path and stays.
  std::string out(url.substr(0, url.find_first_of("?#")));
  if (out.size() < url.size()) out += "?<hidden>";
  std::size_t start = out.find("://");
  start = start == std::string::npos ? 0 : start + 3;
  std::size_t at = out.find('@', start);
  if (at != std::string::npos && at < out.find('/', start)) out.replace(start, at - start, "<hidden>");
  return out;
}

// One parsed hop. As filled by ParseUrl and ResolveLocation, pathAndQuery starts with a slash, is
// already percent-encoded and holds no fragment, so RequestOnce can pass it on unchanged.
struct Target {
  bool secure = false;
  std::string host;  // IPv6 without brackets
  int port = 0;
  std::string pathAndQuery = "/";

  // Brackets go back around an IPv6 host, since its colons would otherwise run into the port: ::1
  // with 8080 gives [::1]:8080. The scheme's default port is left out.
  std::string Authority() const {
    std::string text = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    if (port != (secure ? 443 : 80)) text += ":" + std::to_string(port);
    return text;
  }
  std::string ForLog() const { return Redacted((secure ? "https://" : "http://") + Authority() + pathAndQuery); }
};

// The request line takes the path and query as given, except bytes it cannot carry.
std::optional<std::string> EncodeTarget(std::string_view raw, std::string* error) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(raw.size());
  for (char c : raw) {
    auto byte = static_cast<unsigned char>(c);
    // CR and LF are among these; in a request line they would end it early and start new header
    // lines.
    if (byte < 0x20 || byte == 0x7f) {
      *error = "control character in URL";
      return std::nullopt;
    }
    // A percent sign passes through, so text that is already encoded is not encoded twice: a%20b
    // stays as it is, "a b" becomes a%20b, and the UTF-8 bytes C3 A9 become %C3%A9.
    if (byte == ' ' || byte >= 0x80) {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    } else {
      out += c;
    }
  }
  return out;
}

std::string WithoutFragment(std::string_view text) { return std::string(text.substr(0, text.find('#'))); }

// Splits scheme, authority and path in that order; on failure it returns nullopt with the reason
// in *error. A missing or empty port means the scheme's default, and an empty path means a single
// slash.
std::optional<Target> ParseUrl(std::string_view url, std::string* error) {
  std::size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) {
    *error = "not an absolute http(s) URL";
    return std::nullopt;
  }
  Target target;
  std::string_view scheme = url.substr(0, schemeEnd);
  if (EqualsNoCase(scheme, "https")) {
    target.secure = true;
  } else if (!EqualsNoCase(scheme, "http")) {
    *error = "unsupported scheme \"" + std::string(scheme) + "\"";
    return std::nullopt;
  }
  std::string_view rest = url.substr(schemeEnd + 3);
  std::size_t authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
  std::string_view authority = rest.substr(0, authorityEnd);
  if (authority.find('@') != std::string_view::npos) {
    *error = "user info in URL is not supported";
    return std::nullopt;
  }
  std::string_view host;
  std::string_view portText;
  // Brackets mark an IPv6 literal, whose own colons must not be taken for the port separator:
  // [::1]:8080 gives host ::1 and port text 8080.
  if (!authority.empty() && authority.front() == '[') {
    std::size_t close = authority.find(']');
    if (close == std::string_view::npos) {
      *error = "unclosed IPv6 address";
      return std::nullopt;
    }
    host = authority.substr(1, close - 1);
    std::string_view after = authority.substr(close + 1);
    if (!after.empty() && after.front() != ':') {
      *error = "bad text after IPv6 address";
      return std::nullopt;
    }
    if (!after.empty()) portText = after.substr(1);
    if (host.empty() || host.find_first_not_of("0123456789abcdefABCDEF:.") != std::string_view::npos) {
      *error = "bad IPv6 address";
      return std::nullopt;
    }
  } else {
    std::size_t colon = authority.find(':');
    host = authority.substr(0, colon);
    if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
    if (host.empty() || host.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._") !=
                            std::string_view::npos) {
      *error = "bad host name";
      return std::nullopt;
    }
  }
  target.host = std::string(host);
  target.port = target.secure ? 443 : 80;
  if (!portText.empty()) {
    std::optional<int64_t> port = ParseInt(portText);
    // ParseInt trims blanks, so the digit check is what refuses a port such as " 80".
    if (!port || *port < 1 || *port > 65535 || portText.find_first_not_of("0123456789") != std::string_view::npos) {
      *error = "bad port";
      return std::nullopt;
    }
    target.port = static_cast<int>(*port);
  }
  std::string path = WithoutFragment(rest.substr(authorityEnd));
  // A URL may go straight from the host to its query, but the request line needs a path: ?x=1
  // becomes /?x=1.
  if (path.empty() || path.front() == '?') path.insert(0, "/");
  std::optional<std::string> encoded = EncodeTarget(path, error);
  if (!encoded) return std::nullopt;
  target.pathAndQuery = std::move(*encoded);
  return target;
}

bool HasScheme(std::string_view location) {
  std::size_t colon = location.find("://");
  return colon != std::string_view::npos && colon > 0 &&
         location.substr(0, colon).find_first_of("/?#") == std::string_view::npos;
}

// Against a base of /a/b?x=1, the location /z gives /z, ?y=2 gives /a/b?y=2 and c gives /a/c, with
// host, port and scheme kept. A location starting with // brings its own host and takes only the
// scheme from the base.
std::optional<Target> ResolveLocation(const Target& base, std::string_view location, std::string* error) {
  if (HasScheme(location)) return ParseUrl(location, error);
  if (location.starts_with("//")) return ParseUrl((base.secure ? "https:" : "http:") + std::string(location), error);
  std::string path;
  if (location.starts_with("/")) {
    path = WithoutFragment(location);
  } else {
    std::string_view basePath = std::string_view(base.pathAndQuery).substr(0, base.pathAndQuery.find('?'));
    if (location.starts_with("?")) {
      path = std::string(basePath) + WithoutFragment(location);
    } else {
      path = std::string(basePath.substr(0, basePath.rfind('/') + 1)) + WithoutFragment(location);
    }
  }
  std::optional<std::string> encoded = EncodeTarget(path, error);
  if (!encoded) return std::nullopt;
  Target next = base;
  next.pathAndQuery = std::move(*encoded);
  return next;
}

// Other 3xx codes, such as 304, are not followed and come back to the caller as the answer.
bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

HttpHeaders CopyHeaders(const httplib::Headers& from) {
  HttpHeaders to;
  for (const auto& [name, value] : from) to.emplace(name, value);
  return to;
}

// tls is null for plain http. After a failed certificate check it supplies OpenSSL's verdict:
// X509_V_OK there means the chain was accepted and the host comparison failed, while another value
// is the chain error, put into words.
std::string DescribeFailure(httplib::Error error, const std::string& canceled, const httplib::SSLClient* tls,
                            const Target& target) {
  std::string reason;
  switch (error) {
    case httplib::Error::Connection: reason = "cannot connect"; break;
    case httplib::Error::ConnectionTimeout: reason = "connection timed out"; break;
    case httplib::Error::Read: reason = "reading the answer failed or timed out"; break;
    case httplib::Error::Write: reason = "sending the request failed"; break;
    case httplib::Error::Canceled: reason = canceled.empty() ? "canceled" : canceled; break;
    case httplib::Error::SSLConnection: reason = "TLS handshake failed"; break;
    case httplib::Error::SSLLoadingCerts: reason = "cannot load the trusted certificates"; break;
    case httplib::Error::SSLServerVerification: {
      long verify = tls ? tls->get_openssl_verify_result() : X509_V_OK;
      reason = verify == X509_V_OK ? "certificate does not match host " + target.host
                                   : std::string("certificate not trusted: ") + X509_verify_cert_error_string(verify);
      break;
    }
    case httplib::Error::Compression: reason = "cannot decode the body"; break;
    default: reason = "request failed (" + httplib::to_string(error) + ")"; break;
  }
  return reason + " (" + target.ForLog() + ")";
}

enum class Method { Get, Head, Post };

// What a POST sends; GET and HEAD send no body.
struct PostBody {
  std::string_view contentType;
  std::string_view bytes;
};

// RequestOnce compares canceled with this text to tell a stop from the other cancellations.
constexpr const char* kStopped = "stopped";
constexpr const char* kReceiverStopped = "stopped by the receiver";

bool StopAsked(const HttpOptions& options) { return options.stop && options.stop->Stopped(); }

HttpResponse Failed(std::string error) {
  HttpResponse response;
  response.error = std::move(error);
  return response;
}

}  // namespace

// While it lives, the request's client is what its HttpStop interrupts.
class HttpStopScope {
 public:
  // The lambda holds the client by reference, so the scope must end before the client does.
  // RequestOnce declares the client first, and locals are destroyed in reverse order.
  HttpStopScope(HttpStop* stop, httplib::ClientImpl& client) : stop_(stop) {
    if (!stop_) return;
    std::lock_guard lock(stop_->mutex_);
    stop_->interrupt_ = [&client] { client.stop(); };
  }
  ~HttpStopScope() {
    if (!stop_) return;
    // Stop() calls interrupt_ under this same mutex, so the destructor waits for a running
    // interrupt and the client cannot be destroyed beneath it.
    std::lock_guard lock(stop_->mutex_);
    stop_->interrupt_ = nullptr;
  }
  HttpStopScope(const HttpStopScope&) = delete;
  HttpStopScope& operator=(const HttpStopScope&) = delete;

 private:
  HttpStop* stop_;
};

void HttpStop::Stop() {
  // The flag is set before the lock is taken. Either the interrupt is already registered and is
  // called here, or the scope registers later and the second StopAsked in RequestOnce sees the
  // flag.
  stopped_ = true;
  std::lock_guard lock(mutex_);
  if (interrupt_) interrupt_();
}

namespace {

// Performs one exchange without following redirects. HEAD uses no callbacks, a GET with a stream
// passes blocks on, and a plain GET or POST gathers the body up to maxBodyBytes. post must not be
// null for Method::Post, and stream goes with Method::Get only, as it is tested before the method
// is.
HttpResponse RequestOnce(Method method, const Target& target, const httplib::Headers& extra, const HttpOptions& options,
                         const HttpStream* stream, const PostBody* post) {
  std::unique_ptr<httplib::ClientImpl> client;
  httplib::SSLClient* tls = nullptr;
  if (target.secure) {
    auto secure = std::make_unique<httplib::SSLClient>(target.host, target.port);
    if (!secure->is_valid()) return Failed("cannot set up TLS (" + target.ForLog() + ")");
    secure->enable_server_certificate_verification(true);
    // Loaded into the context itself: httplib then still adds the system's authorities,
    // which it would drop for a CA path of its own.
    if (!options.caFile.empty() &&
        SSL_CTX_load_verify_locations(secure->ssl_context(), options.caFile.c_str(), nullptr) != 1) {
      ERR_clear_error();
      return Failed("cannot load CA file " + options.caFile);
    }
    tls = secure.get();
    client = std::move(secure);
  } else {
    client = std::make_unique<httplib::ClientImpl>(target.host, target.port);
  }
  client->set_connection_timeout(options.connectTimeout);
  client->set_read_timeout(options.readTimeout);
  client->set_write_timeout(options.readTimeout);
  client->set_keep_alive(false);
  // Request follows redirects itself, so that its hop limit and scheme check apply. Encoding is
  // off below because EncodeTarget has already done it, and a second pass could alter the path.
  client->set_follow_location(false);
  client->set_url_encode(false);

  httplib::Headers headers = extra;
  headers.emplace("Host", target.Authority());
  // Lengths, ranges and hashes are about the bytes as stored.
  headers.emplace("Accept-Encoding", "identity");

  HttpResponse response;
  std::string canceled;
  if (StopAsked(options)) return Failed(std::string(kStopped) + " (" + target.ForLog() + ")");
  HttpStopScope scope(options.stop.get(), *client);
  // A stop between the check above and the scope found no request to interrupt.
  if (StopAsked(options)) return Failed(std::string(kStopped) + " (" + target.ForLog() + ")");
  httplib::Result result{nullptr, httplib::Error::Unknown};
  if (method == Method::Head) {
    result = client->Head(target.pathAndQuery, headers);
  } else if (stream) {
    // A redirect's own body is dropped; only the final answer reaches the receiver.
    bool passing = false;
    result = client->Get(
        target.pathAndQuery, headers,
        [&](const httplib::Response& head) {
          response.status = head.status;
          response.headers = CopyHeaders(head.headers);
          if (StopAsked(options)) {
            canceled = kStopped;
            return false;
          }
          // Returning true lets the exchange finish with passing still false, so the redirect's
          // body is discarded and Request can follow Location. A redirect without a Location
          // cannot be followed and is shown to the receiver as the final answer.
          if (IsRedirect(head.status) && !response.Header("Location").empty()) return true;
          // A 404, for example, still reaches onHead, but its body is read and dropped.
          passing = head.status >= 200 && head.status < 300;
          if (stream->onHead && !stream->onHead(response)) {
            canceled = kReceiverStopped;
            return false;
          }
          return true;
        },
        [&](const char* data, std::size_t length) {
          if (StopAsked(options)) {
            canceled = kStopped;
            return false;
          }
          if (!passing || !stream->onBody) return true;
          if (!stream->onBody(data, length)) {
            canceled = kReceiverStopped;
            return false;
          }
          return true;
        });
  } else {
    const std::size_t limit = options.maxBodyBytes;
    auto tooLarge = [&] { canceled = "body larger than " + std::to_string(limit) + " bytes"; };
    auto onHead = [&](const httplib::Response& head) {
      response.status = head.status;
      response.headers = CopyHeaders(head.headers);
      // A missing or malformed length gives -1 and is let through here; onBody then holds the
      // bytes that do arrive to the limit.
      int64_t announced = response.ContentLength();
      if (announced >= 0 && static_cast<uint64_t>(announced) > limit) {
        tooLarge();
        return false;
      }
      return true;
    };
    auto onBody = [&](const char* data, std::size_t length) {
      // The body never grows past limit, so the subtraction cannot wrap, whereas adding length to
      // the size could. With a limit of 10 and 8 bytes held, a block of 3 is refused, since only 2
      // more fit.
      if (length > limit - response.body.size()) {
        tooLarge();
        return false;
      }
      response.body.append(data, length);
      return true;
    };
    if (method == Method::Post) {
      httplib::Request request;
      request.method = "POST";
      request.path = target.pathAndQuery;
      request.headers = headers;
      request.body = std::string(post->bytes);
      request.set_header("Content-Type", std::string(post->contentType));
      // POST goes through send() with the handlers set on the request itself, which gives it the
      // same length check and body cap as the GET below.
      request.response_handler = onHead;
      request.content_receiver = [&](const char* data, std::size_t length, uint64_t, uint64_t) {
        return onBody(data, length);
      };
      result = client->send(request);
    } else {
      result = client->Get(target.pathAndQuery, headers, onHead, onBody);
    }
  }
  if (!result) {
    // A stop shuts the socket down under the reader: it reads as a failed read.
    if (canceled.empty() && StopAsked(options)) canceled = kStopped;
    if (!canceled.empty() && canceled == kStopped) {
      response.error = canceled + " (" + target.ForLog() + ")";
      // OpenSSL's error queue belongs to the thread and outlives the client, so it is emptied
      // before the next TLS use on this thread could read old entries.
      ERR_clear_error();
      return response;
    }
    // The partly filled response goes back with the error: status, headers and body bytes stored
    // before the failure stay in it.
    response.error = DescribeFailure(result.error(), canceled, tls, target);
    ERR_clear_error();
    return response;
  }
  // HEAD has no response callback, so this is where its status and headers are filled in. For GET
  // and POST the body was already gathered or handed on by the callbacks.
  response.status = result->status;
  response.headers = CopyHeaders(result->headers);
  return response;
}

// Runs hops until one gives a final answer or an error. A std::exception that reaches the catch
// becomes a failed response with status 0, so callers have one place to look for failures.
HttpResponse Request(Method method, std::string_view url, const httplib::Headers& extra, const HttpOptions& options,
                     const HttpStream* stream = nullptr, const PostBody* post = nullptr) {
  const Engine::OffThread::Scope underWay;
  try {
    std::string error;
    std::optional<Target> target = ParseUrl(url, &error);
    if (!target) {
      error = "http: " + error + ": " + Redacted(url);
      Engine::Debug::LogError(error);
      return Failed(std::move(error));
    }
    // redirects counts the hops already followed. With a limit of 5, up to 6 requests go out; if
    // the sixth answer is yet another redirect, it is returned with its status and an error.
    for (int redirects = 0;; ++redirects) {
      HttpResponse response = RequestOnce(method, *target, extra, options, stream, post);
      // A POST is never replayed elsewhere: its redirect is the answer.
      if (!response.error.empty() || !IsRedirect(response.status) || method == Method::Post) return response;
      std::string location = response.Header("Location");
      if (location.empty()) return response;
      if (redirects == kMaxRedirects) {
        response.error = "more than " + std::to_string(kMaxRedirects) + " redirects (" + target->ForLog() + ")";
        return response;
      }
      std::optional<Target> next = ResolveLocation(*target, location, &error);
      if (!next) {
        response.error = "bad redirect: " + error + " (" + target->ForLog() + ")";
        return response;
      }
      // Both directions are refused: https to http would give up encryption, and http to https is
      // treated alike.
      if (next->secure != target->secure) {
        response.error = "redirect across schemes refused: " + target->ForLog() + " -> " + next->ForLog();
        return response;
      }
      target = std::move(next);
    }
  } catch (const std::exception& e) {
    return Failed(std::string("http: request failed: ") + e.what() + " (" + Redacted(url) + ")");
  }
}

// "bytes first-last/total"; only the start matters to a caller that appends at an offset.
std::optional<int64_t> RangeStart(std::string_view contentRange) {
  if (!contentRange.starts_with("bytes ")) return std::nullopt;
  contentRange.remove_prefix(6);
  return ParseInt(contentRange.substr(0, contentRange.find('-')));
}

// 0 and -1 give "bytes=0-", while 100 and 199 give "bytes=100-199", which is 100 bytes as both
// ends are included.
std::string RangeHeader(int64_t first, int64_t last) {
  return "bytes=" + std::to_string(first) + "-" + (last >= 0 ? std::to_string(last) : "");
}

// True means the range was refused and *failed is filled in. first must be 0 or more, and last
// either negative for an open end or not before first: 5 to 5 is one byte, 5 to 3 is refused.
bool BadRange(int64_t first, int64_t last, std::string_view url, HttpResponse* failed) {
  if (first >= 0 && (last < 0 || last >= first)) return false;
  std::string error =
      "http: bad byte range " + std::to_string(first) + "-" + std::to_string(last) + ": " + Redacted(url);
  Engine::Debug::LogError(error);
  *failed = Failed(std::move(error));
  return true;
}

// Empty when a ranged answer is what was asked for.
std::string RangeMismatch(const HttpResponse& response, int64_t first, int64_t last, std::string_view url) {
  // A 200 carries the whole resource, which equals the request only for first 0 with an open end.
  // A caller resuming at 100 would otherwise append bytes from the start of the file.
  if (response.status == 200 && (first != 0 || last >= 0))
    return "server ignored the byte range (" + Redacted(url) + ")";
  // An absent or unreadable Content-Range gives nullopt, which never equals a number and so counts
  // as a mismatch.
  if (response.status == 206 && RangeStart(response.Header("Content-Range")) != first)
    return "answer starts elsewhere than asked: \"" + response.Header("Content-Range") + "\" (" + Redacted(url) + ")";
  return {};
}

}  // namespace

// The map treats two names as equal when neither sorts before the other, so Content-Length and
// content-length find the same entry. Both sides must be folded alike, or the order the map relies
// on breaks.
bool HttpHeaderLess::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Lower(x) < Lower(y); });
}

std::string HttpResponse::Header(std::string_view name) const {
  auto found = headers.find(name);
  return found == headers.end() ? std::string() : found->second;
}

int64_t HttpResponse::ContentLength() const {
  auto found = headers.find(std::string_view("Content-Length"));
  if (found == headers.end()) return -1;
  // Text such as "12, 12" or "-5" fails to parse and gives -1, so callers need to test for one
  // value only.
  return ParseInt(found->second).value_or(-1);
}

HttpResponse HttpGet(std::string_view url, const HttpOptions& options) {
  return Request(Method::Get, url, {}, options);
}

HttpResponse HttpGet(std::string_view url, const HttpHeaders& headers, const HttpOptions& options) {
  httplib::Headers extra;
  for (const auto& [name, value] : headers) extra.emplace(name, value);
  return Request(Method::Get, url, extra, options);
}

HttpResponse HttpPost(std::string_view url, std::string_view contentType, std::string_view body,
                      const HttpHeaders& headers, const HttpOptions& options) {
  httplib::Headers extra;
  for (const auto& [name, value] : headers) extra.emplace(name, value);
  // PostBody holds views, not copies; they stay valid because Request returns only once the
  // exchange is over.
  PostBody post{contentType, body};
  return Request(Method::Post, url, extra, options, nullptr, &post);
}

HttpResponse HttpHead(std::string_view url, const HttpOptions& options) {
  return Request(Method::Head, url, {}, options);
}

HttpResponse HttpGetRange(std::string_view url, int64_t first, int64_t last, const HttpOptions& options) {
  HttpResponse failed;
  if (BadRange(first, last, url, &failed)) return failed;
  HttpResponse response = Request(Method::Get, url, {{"Range", RangeHeader(first, last)}}, options);
  // Only a 2xx answer is checked, so a 404 or 416 keeps its status and an empty error. A mismatch
  // makes ok() false even though the status is 200 or 206 and the body is filled.
  if (response.ok()) response.error = RangeMismatch(response, first, last, url);
  return response;
}

HttpResponse HttpGetStream(std::string_view url, const HttpStream& stream, const HttpOptions& options, int64_t first,
                           int64_t last) {
  httplib::Headers extra;
  // A last without a first also enters here, so BadRange refuses it instead of the bound being
  // ignored.
  if (first >= 0 || last >= 0) {
    HttpResponse failed;
    if (BadRange(first, last, url, &failed)) return failed;
    extra.emplace("Range", RangeHeader(first, last));
  }
  std::string mismatch;
  HttpStream checked;
  // The range is checked before the receiver sees the head, so no block from a wrong offset is
  // passed on. extra is non-empty only when a range was asked for.
  checked.onHead = [&](const HttpResponse& head) {
    if (!extra.empty() && head.ok()) mismatch = RangeMismatch(head, first, last, url);
    if (!mismatch.empty()) return false;
    return !stream.onHead || stream.onHead(head);
  };
  checked.onBody = stream.onBody;
  HttpResponse response = Request(Method::Get, url, extra, options, &checked);
  // Returning false from onHead makes RequestOnce report a stop by the receiver; the actual reason
  // replaces that text here.
  if (!mismatch.empty()) response.error = mismatch;
  return response;
}

}  // namespace Veyrun::Net
