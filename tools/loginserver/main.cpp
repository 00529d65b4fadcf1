// veyrun-login-server: a login server for the desktop player on 127.0.0.1 at a free port.
//   veyrun-login-server [--server-id N] [--port-file FILE]
// Prints "port N" (and writes N to FILE), then answers every request with its usual successful
// reply: the server time is the local clock's, and an account login is an adult's that also
// names server N as one where the account has a role, so the player chooses it. Runs until interrupted; every request
// is printed (path only: a query carries passwords).
#include <charconv>
#include <chrono>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>

#include "common/ServerProgram.h"
#include "support/LoginServer.h"

namespace {
constexpr std::string_view kProgram = "veyrun-login-server";
constexpr std::string_view kUsage = "[--server-id N] [--port-file FILE]";
}  // namespace

int main(int argc, char** argv) {
  using Veyrun::Testing::LoginServer;
  namespace Tools = Veyrun::Tools;
  int serverId = 1;
  std::string portFile;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if ((arg == "--server-id" || arg == "--port-file") && i + 1 >= argc)
      return Tools::Usage(kProgram, kUsage, std::string(arg) + " needs a value");
    if (arg == "--server-id") {
      std::string_view value = argv[++i];
      auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), serverId);
      if (error != std::errc() || end != value.data() + value.size() || serverId < 1)
        return Tools::Usage(kProgram, kUsage, "--server-id takes a positive whole number");
    } else if (arg == "--port-file") {
      portFile = argv[++i];
    } else {
      return Tools::Usage(kProgram, kUsage, "unknown argument " + std::string(arg));
    }
  }
  Tools::StopOnSignals();

  LoginServer server;
  if (server.port() == 0) return 1;
  // An adult's account ("year"), so the login needs no real-name form.
  const std::string extra = R"("year":20,"serverIds":[)" + std::to_string(serverId) + R"(],"levels":[1],"names":["R"])";
  server.SetHandler("/", [extra](const LoginServer::Request& request) {
    if (request.Value("quickReg") == "reg") return LoginServer::Default(request);
    return LoginServer::JsonReply(LoginServer::LoginSuccess(request.Value("nickName"), extra));
  });
  server.SetHandler("/ServerTime", [](const LoginServer::Request&) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return LoginServer::JsonReply(R"({"code":"GetServerTime","serverTime":)" +
                                  std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()) +
                                  "}");
  });
  if (!Tools::ReportPort(kProgram, server.port(), server.url(), portFile)) return 1;
  std::size_t shown = 0;
  while (!Tools::stopping) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    auto requests = server.Requests();
    for (; shown < requests.size(); ++shown) std::cout << "request " << requests[shown].path << std::endl;
  }
  server.Stop();
  return 0;
}
