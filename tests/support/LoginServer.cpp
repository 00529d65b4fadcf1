#include "support/LoginServer.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "support/ServerFailure.h"

namespace Veyrun::Testing {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::vector<std::pair<std::string, std::string>> ParseQuery(std::string_view target) {
  std::vector<std::pair<std::string, std::string>> pairs;
  size_t question = target.find('?');
  if (question == std::string_view::npos) return pairs;
  std::string_view query = target.substr(question + 1);
  while (!query.empty()) {
    size_t amp = query.find('&');
    std::string_view item = query.substr(0, amp);
    size_t eq = item.find('=');
    pairs.emplace_back(LoginServer::Decode(item.substr(0, eq)),
                       eq == std::string_view::npos ? std::string() : LoginServer::Decode(item.substr(eq + 1)));
    if (amp == std::string_view::npos) break;
    query = query.substr(amp + 1);
  }
  return pairs;
}

// A JSON string literal of `text` (quotes and backslashes escaped).
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

struct LoginServer::Impl {
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
};

std::vector<std::string> LoginServer::Request::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : query) keys.push_back(key);
  return keys;
}

std::string LoginServer::Request::Value(std::string_view key) const {
  for (const auto& [k, value] : query)
    if (k == key) return value;
  return {};
}

bool LoginServer::Request::Has(std::string_view key) const {
  return std::any_of(query.begin(), query.end(), [&](const auto& pair) { return pair.first == key; });
}

std::string LoginServer::Decode(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

LoginServer::LoginServer() : LoginServer(Options{}) {}

LoginServer::LoginServer(Options options) : secure_(options.secure), impl_(std::make_unique<Impl>()) {
  if (secure_) {
    impl_->server = std::make_unique<httplib::SSLServer>(options.certFile.c_str(), options.keyFile.c_str());
  } else {
    impl_->server = std::make_unique<httplib::Server>();
  }
  httplib::Server& server = *impl_->server;
  if (!server.is_valid()) {
    VEYRUN_SERVER_FAILURE() << "login server cannot load " << options.certFile << " / " << options.keyFile;
    return;
  }
  server.set_keep_alive_timeout(1);
  server.Get(".*", [this](const httplib::Request& in, httplib::Response& out) {
    Request request;
    request.path = in.path.empty() ? "/" : in.path;
    request.target = in.target;
    request.query = ParseQuery(in.target);
    {
      std::lock_guard lock(mutex_);
      requests_.push_back(request);
    }
    changed_.notify_all();
    Reply reply = Answer(request);
    if (reply.delay.count() > 0 && !Pause(reply.delay)) return;
    if (reply.fault == Reply::Fault::NoReply) {
      // Held until the server stops; the client gives up first.
      Pause(std::chrono::hours(1));
      out.status = 503;
      return;
    }
    out.status = reply.status;
    if (reply.fault == Reply::Fault::CloseConnection) {
      out.set_content_provider(reply.body.size() + 1, "application/json",
                               [](size_t, size_t, httplib::DataSink&) { return false; });
      return;
    }
    out.set_content(reply.body, "application/json");
  });
  int port = server.bind_to_any_port("127.0.0.1");
  if (port <= 0) {
    VEYRUN_SERVER_FAILURE() << "login server cannot listen on 127.0.0.1";
    return;
  }
  port_ = static_cast<uint16_t>(port);
  auto returned = std::make_shared<std::atomic<bool>>(false);
  impl_->thread = std::thread([&server, returned] {
    server.listen_after_bind();
    *returned = true;
  });
  // stop() is ignored until the accept loop runs, so Stop() must not race ahead of it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server.is_running() && !*returned && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!server.is_running()) VEYRUN_SERVER_FAILURE() << "login server did not start";
}

LoginServer::~LoginServer() { Stop(); }

void LoginServer::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  changed_.notify_all();
  if (impl_->server) impl_->server->stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

std::string LoginServer::url() const {
  return (secure_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_);
}

void LoginServer::Queue(std::string_view path, Reply reply) {
  std::lock_guard lock(mutex_);
  queued_[std::string(path)].push_back(std::move(reply));
}

void LoginServer::SetHandler(std::string_view path, Handler handler) {
  std::lock_guard lock(mutex_);
  handlers_[std::string(path)] = std::move(handler);
}

std::vector<LoginServer::Request> LoginServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<LoginServer::Request> LoginServer::Requests(std::string_view path) const {
  std::lock_guard lock(mutex_);
  std::vector<Request> out;
  for (const Request& request : requests_)
    if (request.path == path) out.push_back(request);
  return out;
}

bool LoginServer::WaitForRequests(std::string_view path, std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] {
    return static_cast<std::size_t>(std::count_if(requests_.begin(), requests_.end(),
                                                  [&](const Request& r) { return r.path == path; })) >= count;
  });
}

std::vector<LoginServer::Request> LoginServer::AwaitRequests(std::string_view path, std::size_t count,
                                                              std::chrono::milliseconds timeout) const {
  WaitForRequests(path, count, timeout);
  return Requests(path);
}

LoginServer::Reply LoginServer::Answer(const Request& request) {
  Handler handler;
  {
    std::lock_guard lock(mutex_);
    if (auto it = queued_.find(request.path); it != queued_.end() && !it->second.empty()) {
      Reply reply = std::move(it->second.front());
      it->second.erase(it->second.begin());
      return reply;
    }
    if (auto it = handlers_.find(request.path); it != handlers_.end()) handler = it->second;
  }
  return handler ? handler(request) : Default(request);
}

bool LoginServer::Pause(std::chrono::milliseconds delay) {
  std::unique_lock lock(mutex_);
  return !changed_.wait_for(lock, delay, [this] { return stopped_; });
}

LoginServer::Reply LoginServer::JsonReply(std::string body) {
  Reply reply;
  reply.body = std::move(body);
  return reply;
}

std::string LoginServer::LoginSuccess(std::string_view userName, std::string_view extra) {
  std::string body = R"({"code":"login","state":"success","userName":)" + Quoted(userName) + R"(,"loginName":)" +
                     Quoted(userName) + R"(,"passWord":"p")";
  if (!extra.empty()) body += "," + std::string(extra);
  return body + "}";
}

LoginServer::Reply LoginServer::Default(const Request& request) {
  const std::string& path = request.path;
  auto state = [](std::string_view code, std::string_view more = {}) {
    std::string body = R"({"code":)" + Quoted(code) + R"(,"state":"success")";
    if (!more.empty()) body += "," + std::string(more);
    return JsonReply(body + "}");
  };
  const std::string account = R"("userName":"u1","passWord":"p1")";
  if (path == "/") {
    if (request.Value("quickReg") == "reg")
      return JsonReply(R"({"code":"reg","state":"success","roleId":1,"userName":)" + Quoted(request.Value("nickName")) +
                       R"(,"passWord":)" + Quoted(request.Value("password")) + "}");
    return JsonReply(LoginSuccess(request.Value("nickName")));
  }
  if (path == "/ServerTime") return JsonReply(R"({"code":"GetServerTime","serverTime":1700000000000})");
  if (path == "/ShiMingRenZheng") return state("ShiMingRenZheng");
  if (path == "/ZhuXiao") return state("ZhuXiao");
  if (path == "/JiLu") return JsonReply("{}");
  if (path == "/YouKeReg") return state("YouKeReg", account);
  if (path == "/LoginMobileYanZheng")
    return request.Value("operate") == "getcodedata" ? state("yanzheng", R"("codedata":"c1")") : state("yanzheng");
  if (path == "/LoginMobileCheck") return state("yanzhengcheck", account);
  if (path == "/YouKePhoneCheck") return state("YouKePhoneCheck", account);
  if (path == "/FindMobileMiMa")
    return request.Value("operate") == "getcodedata" ? state("find", R"("codedata":"c1")") : state("find");
  if (path == "/FindMobileCheck") return state("findcheck", account);
  if (path == "/GuangGaoPhoneYanZheng")
    return request.Value("operate") == "getcodedata" ? state("GuangGaoPhoneYanZheng", R"("codedata":"c1")")
                                                     : state("GuangGaoPhoneYanZheng");
  if (path == "/GuangGaoPhoneCheck") return state("GuangGaoPhoneYanZheng");
  Reply missing;
  missing.status = 404;
  return missing;
}

}  // namespace Veyrun::Testing
