// veyrun-logic-server: the stand-in game server of the sample world, on 127.0.0.1 at a free port.
//   veyrun-logic-server [--port-file FILE] [--record FILE]
// Prints "port N" and its address (and writes N to FILE), then answers every request as the
// sample world's game server (logicserver/core/SampleServer.h), keeping each account's role in
// memory until it ends. A request it does not take is refused, and named on stdout in a
// "[warning]" line (never its text: a login carries the account's token). With --record, FILE
// holds the roles as the server records them, rewritten whole after each request that changed
// them. Runs until interrupted.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "common/ServerProgram.h"
#include "logicserver/core/SampleServer.h"
#include "support/ScriptedLogicServer.h"

namespace {
constexpr std::string_view kProgram = "veyrun-logic-server";
constexpr std::string_view kUsage = "[--port-file FILE] [--record FILE]";

// Writes `text` to `file` whole, through a file beside it that is renamed.
void WriteWhole(const std::string& file, const std::string& text) {
  const std::string part = file + ".part";
  std::error_code ec;
  if (std::ofstream(part, std::ios::binary) << text) std::filesystem::rename(part, file, ec);
  if (ec) std::cout << "[warning] " << kProgram << ": cannot write the record " << file << std::endl;
}
}  // namespace

int main(int argc, char** argv) {
  using Veyrun::Testing::ScriptedLogicServer;
  namespace Tools = Veyrun::Tools;
  std::string portFile;
  std::string recordFile;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg != "--port-file" && arg != "--record")
      return Tools::Usage(kProgram, kUsage, "unknown argument " + std::string(arg));
    if (i + 1 >= argc) return Tools::Usage(kProgram, kUsage, std::string(arg) + " needs a value");
    (arg == "--port-file" ? portFile : recordFile) = argv[++i];
  }
  Tools::StopOnSignals();

  // The script runs on the server's one I/O thread: the game server needs no lock.
  Veyrun::StandIn::SampleServer game(
      [](const std::string& line) { std::cout << "[warning] " << kProgram << ": " << line << std::endl; });
  std::string recorded;
  ScriptedLogicServer server(ScriptedLogicServer::Options{}, [&](int connection, const std::string& text) {
    ScriptedLogicServer::Reply reply{game.Respond(connection, text)};
    if (!recordFile.empty()) {
      std::string record = game.Describe();
      if (record != recorded) WriteWhole(recordFile, recorded = std::move(record));
    }
    return reply;
  });
  if (server.port() == 0) return 1;
  if (!Tools::ReportPort(kProgram, server.port(), server.url(), portFile)) return 1;
  while (!Tools::stopping) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  server.Stop();
  return 0;
}
