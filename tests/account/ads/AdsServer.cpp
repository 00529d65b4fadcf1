/*
 * Runs a local HTTPS server that answers with prepared replies and records what it was sent. The
 * constructor binds a free port and starts the listening thread; each request then passes through
 * Take, which records it and looks up the reply by path. Handlers run on the server's threads
 * while the test calls Answer and Requests, so the mutex guards both the replies and the record.
 */
#include "AdsServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <strings.h>

#include <cstdlib>
#include <thread>

namespace Veyrun::Testing {

std::string FixturePath(const std::string& name) {
  const char* root = std::getenv("VEYRUN_FIXTURES");
  return std::string(root ? root : "tests/fixtures") + "/" + name;
}

// Header names are case-insensitive in HTTP, hence strcasecmp; a missing header gives an empty
// string.
std::string AdsServer::Request::Header(const std::string& name) const {
  for (const auto& [key, value] : headers)
    if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
  return {};
}

struct AdsServer::Impl {
  std::unique_ptr<httplib::SSLServer> server;
  std::thread thread;
};

AdsServer::AdsServer() : impl_(std::make_unique<Impl>()) {
  impl_->server = std::make_unique<httplib::SSLServer>(FixturePath("tls/server.pem").c_str(),
                                                       FixturePath("tls/server-key.pem").c_str());
  httplib::SSLServer& server = *impl_->server;
  if (!server.is_valid()) {
    ADD_FAILURE() << "ads server cannot load the test certificate";
    return;
  }
  server.set_keep_alive_timeout(1);
  auto handle = [this](const httplib::Request& in, httplib::Response& out) {
    Request request{in.method, in.path, in.target, in.body, {}};
    for (const auto& [key, value] : in.headers) request.headers.emplace(key, value);
    Reply reply = Take(request);
    // The delay comes after Take has released the mutex, so a slow reply doesn't block other
    // requests or the test.
    if (reply.delay.count() > 0) std::this_thread::sleep_for(reply.delay);
    out.status = reply.status;
    out.set_content(reply.body, "application/json");
  };
  server.Get(".*", handle);
  server.Post(".*", handle);
  port_ = server.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) {
    ADD_FAILURE() << "ads server cannot listen on 127.0.0.1";
    return;
  }
  impl_->thread = std::thread([&server] { server.listen_after_bind(); });
  // Waits for the listener because stop() has no effect on a server that isn't running yet, and
  // the destructor's join would then hang.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server.is_running() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

AdsServer::~AdsServer() {
  // Stopping first lets listen_after_bind return so that join can finish. The handlers use this
  // object, so the thread must end before the members go.
  if (impl_->server) impl_->server->stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

std::string AdsServer::url() const { return "https://127.0.0.1:" + std::to_string(port_); }

void AdsServer::Answer(std::string_view path, Reply reply) {
  std::lock_guard lock(mutex_);
  replies_.insert_or_assign(std::string(path), std::move(reply));
}

AdsServer::Reply AdsServer::Take(const Request& request) {
  std::lock_guard lock(mutex_);
  // Recorded before the lookup, so a path without a prepared reply still shows up in Requests,
  // though it gets a 404.
  requests_.push_back(request);
  auto it = replies_.find(request.path);
  return it == replies_.end() ? Reply{404, "", {}} : it->second;
}

std::vector<AdsServer::Request> AdsServer::Requests(std::string_view path) const {
  std::lock_guard lock(mutex_);
  std::vector<Request> found;
  for (const Request& request : requests_)
    if (request.path == path) found.push_back(request);
  return found;
}

std::vector<AdsServer::Request> AdsServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

}  // namespace Veyrun::Testing
