#pragma once
// Development builds: local stand-ins for a run that names no real server, on which its road
// walks. The login-server and logic-server programs of this build run as children of the player, each
// on a free port that it picks and writes to a port file; the shipped update-server files, with
// a server list naming the local logic server, are copied to a folder of the run that the
// player serves as its content server. Everything stops, and the folder goes, with the object;
// a child also gets SIGTERM when the player dies first (PR_SET_PDEATHSIG), so not even a crash
// of the player leaves one running. The children stay in the player's process group, so a
// Ctrl-C in the terminal reaches them too.

#if VEYRUN_DEV_TOOLS

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "player/PlayerOptions.h"

namespace Veyrun {
class Settings;
}

namespace Veyrun::PlayerHost {

// One stand-in program, running.
class StandInProgram {
 public:
  // Starts `program` with `args` and "--port-file" in `folder` (its output goes to ROLE.out
  // there, its errors to the player's) and waits until it has named its port. Null, with the
  // reason in `error`, when it cannot start, ends first, names no port in time or `cancelled`
  // turns true.
  static std::unique_ptr<StandInProgram> Start(const std::string& role, const std::string& program,
                                               const std::vector<std::string>& args,
                                               const std::filesystem::path& folder,
                                               const std::function<bool()>& cancelled, std::string* error);
  // SIGTERM, and SIGKILL when it has not ended a few seconds later.
  ~StandInProgram();
  StandInProgram(const StandInProgram&) = delete;
  StandInProgram& operator=(const StandInProgram&) = delete;

  pid_t pid() const { return pid_; }
  uint16_t port() const { return port_; }

 private:
  StandInProgram(pid_t pid, uint16_t port) : pid_(pid), port_(port) {}
  pid_t pid_;
  uint16_t port_;
};

class StandInRoad {
 public:
  // The server the sample list names, which the login server gives the account a role on.
  static constexpr int32_t kServerId = 1;
  // The account of the walk when --login names none.
  static constexpr const char* kLogin = "veyrun";

  // Starts both programs (the standIns.* settings name them) and writes the content folder;
  // null, with the reason in `error`, when any of it fails (what started is stopped again).
  static std::unique_ptr<StandInRoad> Start(const Settings& settings, const std::function<bool()>& cancelled,
                                            std::string* error);
  ~StandInRoad();
  StandInRoad(const StandInRoad&) = delete;
  StandInRoad& operator=(const StandInRoad&) = delete;

  // "file:///…/update/": the content-server setting that serves the folder.
  std::string contentSetting() const;
  // "http://127.0.0.1:PORT".
  std::string loginUrl() const;
  // A preferences store of the run, in its folder: a new player's.
  std::filesystem::path prefsPath() const { return folder_ / "prefs.sqlite"; }
  // Logs, as warnings of the player, the "[warning]" lines the logic server has printed since the
  // last call (a request it refused, say), and its "[ledger]" lines as plain lines.
  void RelayWarnings();
  // Orders the logic server to cut the link at the next request `code`: "before" its answer goes
  // out, or "after" it. False, with the reason, when the order cannot be written.
  bool OrderCut(const std::string& when, int32_t code, std::string* why);
  // The logic server's record of the roles it keeps; empty before the first request.
  std::string Record() const;
  const StandInProgram& loginServer() const { return *loginServer_; }
  const StandInProgram& logicServer() const { return *logicServer_; }

 private:
  StandInRoad() = default;
  std::filesystem::path folder_;
  // How much of the logic server's output RelayWarnings has read.
  std::streamoff relayed_ = 0;
  std::unique_ptr<StandInProgram> loginServer_;
  std::unique_ptr<StandInProgram> logicServer_;
};

// Whether the run walks on the stand-ins: neither --logic nor --login-server given, and no
// server address setting (url.cdn, url.testCdn, login.url, login.testUrl) set by a file.
bool NamesNoServer(const Options& options, const Settings& settings);

}  // namespace Veyrun::PlayerHost

#endif
