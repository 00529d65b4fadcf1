#pragma once
// The advertising endpoints for tests: HTTPS (the test CA's certificate for 127.0.0.1) on an
// ephemeral port, answering each path with the reply set for it (404 otherwise) and recording
// every request. Any method may be called from any thread; the destructor from the test's own.

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Veyrun::Testing {

class AdsServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::string target;  // path and query as received
    std::string body;
    std::map<std::string, std::string> headers;
    std::string Header(const std::string& name) const;
  };
  struct Reply {
    int status = 200;
    std::string body;
    std::chrono::milliseconds delay{0};
  };

  AdsServer();
  ~AdsServer();
  AdsServer(const AdsServer&) = delete;
  AdsServer& operator=(const AdsServer&) = delete;

  // "https://127.0.0.1:PORT".
  std::string url() const;
  void Answer(std::string_view path, Reply reply);
  std::vector<Request> Requests(std::string_view path) const;
  std::vector<Request> Requests() const;

 private:
  struct Impl;
  Reply Take(const Request& request);

  mutable std::mutex mutex_;
  std::map<std::string, Reply, std::less<>> replies_;
  std::vector<Request> requests_;
  int port_ = 0;
  std::unique_ptr<Impl> impl_;
};

// A file of the test fixtures.
std::string FixturePath(const std::string& name);

}  // namespace Veyrun::Testing
