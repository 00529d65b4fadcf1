#pragma once
// A vendor's web service for the SDK bridges' tests; the web server stays in VendorServer.cpp.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Veyrun::Testing {

// A file of the test fixtures (VEYRUN_FIXTURES).
std::string Fixture(const std::string& name);

// A vendor's web service on 127.0.0.1 at an ephemeral port, plain or over TLS with the test
// CA's certificate: every GET and POST is recorded and answered with the body set.
class VendorServer {
 public:
  struct Seen {
    std::string target;
    std::string body;
    std::string contentType;
    std::string authorization;
  };

  explicit VendorServer(bool tls = false);
  ~VendorServer();
  VendorServer(const VendorServer&) = delete;
  VendorServer& operator=(const VendorServer&) = delete;

  int port() const { return port_; }
  void Reply(std::string body);
  std::vector<Seen> Requests() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::string reply_;
  std::vector<Seen> seen_;
};

}  // namespace Veyrun::Testing
