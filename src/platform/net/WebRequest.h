#pragma once
// The engine's web request for GETs of text and bytes (and POSTs): http:// and https:// through the
// HTTP client, and "file://" for the application's own files (its read-only content included).
// A request starts at once on a worker of its own and is polled once per frame (isDone); the
// destructor stops what is still running and joins the worker.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "platform/net/HttpClient.h"

namespace Veyrun::Net {

class WebRequest {
 public:
  struct Options {
    std::chrono::milliseconds timeout{60000};
    std::string caFile;
    std::size_t maxBytes = 256u * 1024u * 1024u;
  };

  static std::unique_ptr<WebRequest> Get(std::string url, Options options);
  static std::unique_ptr<WebRequest> Get(std::string url) { return Get(std::move(url), Options{}); }
  // A GET with extra request headers; http:// and https:// only.
  static std::unique_ptr<WebRequest> Get(std::string url, HttpHeaders headers, Options options);
  // A POST of `body` as `contentType` with extra headers; http:// and https:// only.
  static std::unique_ptr<WebRequest> Post(std::string url, std::string contentType, std::string body,
                                          HttpHeaders headers, Options options);
  static std::unique_ptr<WebRequest> Post(std::string url, std::string contentType, std::string body,
                                          HttpHeaders headers = {}) {
    return Post(std::move(url), std::move(contentType), std::move(body), std::move(headers), Options{});
  }
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  const std::string& url() const { return url_; }
  bool isDone() const { return done_.load(std::memory_order_acquire); }
  // After isDone: "" on success (a 2xx answer, or a file read whole), else why not.
  const std::string& error() const { return error_; }
  // After isDone: the body, also on failure when one came.
  const std::string& bytes() const { return bytes_; }

  // The file a "file://" address names: "file:///a/b" and "file://a/b" alike; "" for others.
  static std::string FilePath(std::string_view url);

 private:
  struct PostData {
    std::string contentType;
    std::string body;
    HttpHeaders headers;
  };

  WebRequest(std::string url, Options options);
  void Run();

  const std::string url_;
  const Options options_;
  std::unique_ptr<PostData> post_;  // null for a GET
  HttpHeaders getHeaders_;          // a GET's extra headers
  std::shared_ptr<HttpStop> stop_ = std::make_shared<HttpStop>();
  std::string error_;
  std::string bytes_;
  std::atomic<bool> done_{false};
  std::thread thread_;
};

}  // namespace Veyrun::Net
