// veyrun-logic-server: a logic server for the desktop player on 127.0.0.1 at a free port.
//   veyrun-logic-server [--port-file FILE]
// Prints "port N" and its address (and writes N to FILE), then answers as the login road's
// logic server of the tests with the role of the player's sample world: the key, the login answer
// and the role's record, heroes, bag, formations, exploration map and main skills to the login,
// its tasks and the answer to entering the world; the start batch and the heartbeats need no
// answer. Runs
// until interrupted; prints the request code of every message (never its text: a login carries
// the account's token).
#include <chrono>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "common/ServerProgram.h"
#include "logicserver/SampleWorldRole.h"
#include "support/ScriptedLogicServer.h"

namespace {
constexpr std::string_view kProgram = "veyrun-logic-server";
constexpr std::string_view kUsage = "[--port-file FILE]";
}  // namespace

int main(int argc, char** argv) {
  using Veyrun::Testing::ScriptedLogicServer;
  namespace Tools = Veyrun::Tools;
  std::string portFile;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg != "--port-file") return Tools::Usage(kProgram, kUsage, "unknown argument " + std::string(arg));
    if (i + 1 >= argc) return Tools::Usage(kProgram, kUsage, "--port-file needs a value");
    portFile = argv[++i];
  }
  Tools::StopOnSignals();

  namespace World = Veyrun::SampleWorld;
  ScriptedLogicServer server(
      ScriptedLogicServer::Options{},
      ScriptedLogicServer::LoginRoad({std::begin(World::kLoginMessages), std::end(World::kLoginMessages)},
                                     {std::begin(World::kWorldMessages), std::end(World::kWorldMessages)}));
  if (server.port() == 0) return 1;
  if (!Tools::ReportPort(kProgram, server.port(), server.url(), portFile)) return 1;
  std::size_t shown = 0;
  while (!Tools::stopping) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    auto received = server.Received();
    for (; shown < received.size(); ++shown) {
      const Veyrun::Json message = Veyrun::Json::parse(received[shown], nullptr, false);
      const bool coded = message.is_object() && message.contains("pktId") && message["pktId"].is_number_integer();
      if (coded)
        std::cout << "request " << message["pktId"].get<int64_t>() << std::endl;
      else
        std::cout << "request without a request code" << std::endl;
    }
  }
  server.Stop();
  return 0;
}
