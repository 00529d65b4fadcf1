// veyrun-logic-server: the stand-in game server of the sample world, on 127.0.0.1 at a free port.
//   veyrun-logic-server [--port-file FILE] [--record FILE] [--cuts FILE]
// Prints "port N" and its address (and writes N to FILE), then answers every request as the
// sample world's game server (logicserver/core/SampleServer.h), keeping each account's role in
// memory until it ends. A request it does not take is refused, and named on stdout in a
// "[warning]" line (never its text: a login carries the account's token). Each account's ledger
// (what was charged and paid) is printed in a "[ledger]" line when it changes and at each login.
// With --record, FILE holds the roles as the server records them, rewritten whole after each
// request that changed them. With --cuts, FILE holds the link cuts a fault road orders
// (logicserver/core/Cuts.h), read before each request; a cut is named in a "[warning]" line.
// Runs until interrupted.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "common/ServerProgram.h"
#include "core/defines/Opcodes.h"
#include "logicserver/core/Cuts.h"
#include "logicserver/core/SampleServer.h"
#include "support/ScriptedLogicServer.h"

namespace {
constexpr std::string_view kProgram = "veyrun-logic-server";
constexpr std::string_view kUsage = "[--port-file FILE] [--record FILE] [--cuts FILE]";

std::string ReadWhole(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The request code of a request's text; -2 when it names none.
int32_t RequestCode(const std::string& text) {
  const Veyrun::Json body = Veyrun::Json::parse(text, nullptr, false);
  const auto it = body.is_object() ? body.find("pktId") : body.end();
  return it != body.end() && it->is_number_integer() ? it->get<int32_t>() : -2;
}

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
  std::string cutsFile;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg != "--port-file" && arg != "--record" && arg != "--cuts")
      return Tools::Usage(kProgram, kUsage, "unknown argument " + std::string(arg));
    if (i + 1 >= argc) return Tools::Usage(kProgram, kUsage, std::string(arg) + " needs a value");
    (arg == "--port-file" ? portFile : arg == "--record" ? recordFile : cutsFile) = argv[++i];
  }
  Tools::StopOnSignals();

  // The script runs on the server's one I/O thread: the game server needs no lock.
  Veyrun::StandIn::SampleServer game(
      [](const std::string& line) { std::cout << "[warning] " << kProgram << ": " << line << std::endl; });
  std::string recorded;
  std::vector<std::string> ledgers;
  Veyrun::StandIn::CutOrders cuts;
  ScriptedLogicServer server(ScriptedLogicServer::Options{}, [&](int connection, const std::string& text) {
    const int32_t code = RequestCode(text);
    ScriptedLogicServer::Reply reply{game.Respond(connection, text)};
    std::vector<std::string> now = game.LedgerLines();
    if (now != ledgers || code == Veyrun::Opcodes::REQUEST_LOGIN_MSG)
      for (const std::string& line : now) std::cout << "[ledger] " << line << std::endl;
    ledgers = std::move(now);
    if (!cutsFile.empty()) {
      std::vector<std::string> warnings;
      cuts.Read(ReadWhole(cutsFile), &warnings);
      for (const std::string& line : warnings) std::cout << "[warning] " << kProgram << ": " << line << std::endl;
    }
    if (const auto cut = cuts.Take(code)) {
      const bool before = *cut == Veyrun::StandIn::CutOrders::When::BeforeAnswer;
      if (before) reply.texts.clear();
      reply.then = ScriptedLogicServer::Reply::Then::Abort;
      std::cout << "[warning] " << kProgram << ": the link cut " << (before ? "before" : "after")
                << " the answer to request " << code << ", as ordered" << std::endl;
    }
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
