/*
 * Runs one web request on a thread of its own: the factories store the inputs and start Run, which
 * either reads a local file or makes a blocking HTTP call. Run leaves its result in bytes_ and
 * error_ and then sets done_. Those two strings are written without a lock, so a caller may read
 * them only after isDone() has returned true.
 */
#include "platform/net/WebRequest.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/engine/time/OffThread.h"

namespace Veyrun::Net {

std::unique_ptr<WebRequest> WebRequest::Get(std::string url, Options options) {
  std::unique_ptr<WebRequest> request(new WebRequest(std::move(url), std::move(options)));
  request->thread_ = std::thread(&WebRequest::Run, request.get());
  return request;
}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url, HttpHeaders headers, Options options) {
  std::unique_ptr<WebRequest> request(new WebRequest(std::move(url), std::move(options)));
  request->getHeaders_ = std::move(headers);
  // The headers are in place before the thread starts, because Run reads them without a lock.
  request->thread_ = std::thread(&WebRequest::Run, request.get());
  return request;
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::string contentType, std::string body,
                                             HttpHeaders headers, Options options) {
  std::unique_ptr<WebRequest> request(new WebRequest(std::move(url), std::move(options)));
  request->post_ = std::make_unique<PostData>(PostData{std::move(contentType), std::move(body), std::move(headers)});
  request->thread_ = std::thread(&WebRequest::Run, request.get());
  return request;
}

// Under way from here to the end of Run, the thread's start included.
WebRequest::WebRequest(std::string url, Options options) : url_(std::move(url)), options_(std::move(options)) {
  Engine::OffThread::Began();
}

WebRequest::~WebRequest() {
  // Stop comes before the join; otherwise the destructor could wait out a slow transfer up to its
  // timeout.
  stop_->Stop();
  if (thread_.joinable()) thread_.join();
}

std::string WebRequest::FilePath(std::string_view url) {
  constexpr std::string_view kScheme = "file://";
  if (url.substr(0, kScheme.size()) != kScheme) return {};
  std::string_view path = url.substr(kScheme.size());
  // "file:///a" has an empty host; a path of our own content has no host at all.
  if (path.empty() || path.front() != '/') return "/" + std::string(path);
  return std::string(path);
}

void WebRequest::Run() {
  std::string path = post_ || !getHeaders_.empty() ? std::string() : FilePath(url_);
  if (!path.empty()) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    // The size is checked before anything is read; a file of exactly maxBytes still passes.
    if (ec || !std::filesystem::is_regular_file(path, ec)) {
      error_ = "cannot read " + path + (ec ? ": " + ec.message() : ": not a file");
    } else if (size > options_.maxBytes) {
      error_ = path + " is larger than " + std::to_string(options_.maxBytes) + " bytes";
    } else {
      std::ifstream in(path, std::ios::binary);
      bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      if (!in && !in.eof()) error_ = "cannot read " + path;
    }
  } else if (url_.rfind("http://", 0) == 0 || url_.rfind("https://", 0) == 0) {
    HttpOptions options;
    options.readTimeout = options_.timeout;
    // A timeout shorter than the HTTP client's default connect timeout shortens the connect as
    // well.
    options.connectTimeout = std::min(options.connectTimeout, options_.timeout);
    options.caFile = options_.caFile;
    options.maxBodyBytes = options_.maxBytes;
    options.stop = stop_;
    HttpResponse response = post_ ? HttpPost(url_, post_->contentType, post_->body, post_->headers, options)
                                  : HttpGet(url_, getHeaders_, options);
    bytes_ = std::move(response.body);
    if (!response.error.empty()) {
      error_ = response.error;
    } else if (!response.ok()) {
      error_ = "HTTP status " + std::to_string(response.status);
    }
  } else {
    error_ = "unsupported address \"" + url_.substr(0, url_.find(':')) + ":…\"";
  }
  // The release store pairs with the acquire in isDone(), so error_ and bytes_ must not be written
  // after it.
  done_.store(true, std::memory_order_release);
  Engine::OffThread::Ended();
}

}  // namespace Veyrun::Net
