/*
 * Runs a small web server on a thread of its own, plain or over TLS, that notes every GET and POST
 * and answers them with one replaceable body. The constructor returns once the server is running,
 * so requests can follow at once, and the destructor stops it and joins the thread. Server and
 * test share the record and the reply under one mutex.
 */
#include "VendorServer.h"

#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

namespace Veyrun::Testing {

std::string Fixture(const std::string& name) {
  const char* root = std::getenv("VEYRUN_FIXTURES");
  EXPECT_NE(root, nullptr) << "VEYRUN_FIXTURES is not set";
  return std::string(root ? root : "tests/fixtures") + "/" + name;
}

struct VendorServer::Impl {
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
};

VendorServer::VendorServer(bool tls) : impl_(std::make_unique<Impl>()) {
  if (tls) {
    impl_->server =
        std::make_unique<httplib::SSLServer>(Fixture("tls/server.pem").c_str(), Fixture("tls/server-key.pem").c_str());
  } else {
    impl_->server = std::make_unique<httplib::Server>();
  }
  httplib::Server& server = *impl_->server;
  auto record = [this](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex_);
    seen_.push_back(
        {req.target, req.body, req.get_header_value("Content-Type"), req.get_header_value("Authorization")});
    res.set_content(reply_, "text/plain");
  };
  server.Get(".*", record);
  server.Post(".*", record);
  // Binding before the thread starts makes the port known to the test and leaves the thread only
  // the listening.
  port_ = server.bind_to_any_port("127.0.0.1");
  impl_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

VendorServer::~VendorServer() {
  impl_->server->stop();
  impl_->thread.join();
}

void VendorServer::Reply(std::string body) {
  std::lock_guard lock(mutex_);
  reply_ = std::move(body);
}

std::vector<VendorServer::Seen> VendorServer::Requests() const {
  // The caller gets a copy, so later requests do not change a list being read.
  std::lock_guard lock(mutex_);
  return seen_;
}

}  // namespace Veyrun::Testing
