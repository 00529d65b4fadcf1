#pragma once
// A login-server stand-in for tests: HTTP (or HTTPS with a PEM certificate and key) on 127.0.0.1
// at an ephemeral port, answering each path
// from a script (queued replies, taken in order, or a handler), else with the path's usual
// successful reply (Default), and recording every request with its query decoded in order.
// A reply may wait, never answer (until the server stops) or close the connection after its
// headers. Every method may be called from any thread; Stop() and the destructor from the
// test's own thread.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Veyrun::Testing {

class LoginServer {
 public:
  struct Request {
    std::string path;    // "/" for the account login, whose query follows the base itself
    std::string target;  // path and query as received
    // The query's pairs in their order, percent-decoded ("+" read as a space, as form decoders do).
    std::vector<std::pair<std::string, std::string>> query;

    std::vector<std::string> Keys() const;
    // The first value of `key`; "" when absent.
    std::string Value(std::string_view key) const;
    bool Has(std::string_view key) const;
  };

  struct Reply {
    enum class Fault { None, NoReply, CloseConnection };
    int status = 200;
    std::string body;
    std::chrono::milliseconds delay{0};
    Fault fault = Fault::None;
  };
  using Handler = std::function<Reply(const Request&)>;

  struct Options {
    bool secure = false;
    std::string certFile;  // PEM, for secure
    std::string keyFile;   // PEM, for secure
  };

  LoginServer();
  // A server that cannot load its certificate or listen fails the running test.
  explicit LoginServer(Options options);
  ~LoginServer();
  LoginServer(const LoginServer&) = delete;
  LoginServer& operator=(const LoginServer&) = delete;

  // Ends every wait and held reply, stops listening and joins the server thread.
  void Stop();

  uint16_t port() const { return port_; }
  // "http://127.0.0.1:PORT" or "https://…", the base address of the login server.
  std::string url() const;

  // Replies for `path`, taken one per request before any handler.
  void Queue(std::string_view path, Reply reply);
  void Queue(std::string_view path, std::string body) { Queue(path, JsonReply(std::move(body))); }
  void SetHandler(std::string_view path, Handler handler);

  std::vector<Request> Requests() const;
  std::vector<Request> Requests(std::string_view path) const;
  // Waits (real time) until `count` requests for `path` have come; whether they did.
  bool WaitForRequests(std::string_view path, std::size_t count,
                       std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  // The requests for `path` once `count` of them have come; fewer only when the wait ran out.
  // For a request the client makes without the screen waiting for its answer: it may still be
  // on its way when the screen shows.
  std::vector<Request> AwaitRequests(std::string_view path, std::size_t count,
                                     std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

  // A JSON body with status 200.
  static Reply JsonReply(std::string body);
  // The usual successful reply of each request of the login server, built from the request:
  // "/" login or registration ("quickReg"), "/ServerTime", "/ShiMingRenZheng", "/ZhuXiao",
  // "/JiLu", "/YouKeReg", the phone registration, visitor binding and password reset paths and
  // the phone-binding reward paths. An unknown path answers 404.
  static Reply Default(const Request& request);
  // A successful account login of `userName` (also the login name) with these extra members
  // (a JSON object's inner text, e.g. R"("zx":1,"year":20)").
  static std::string LoginSuccess(std::string_view userName, std::string_view extra = {});

  // Percent-decoding of one query component.
  static std::string Decode(std::string_view text);

 private:
  struct Impl;
  Reply Answer(const Request& request);
  // Waits `delay` unless the server stops first; false when it stopped.
  bool Pause(std::chrono::milliseconds delay);

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool stopped_ = false;
  std::map<std::string, std::vector<Reply>, std::less<>> queued_;
  std::map<std::string, Handler, std::less<>> handlers_;
  std::vector<Request> requests_;
  uint16_t port_ = 0;
  bool secure_ = false;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Veyrun::Testing
