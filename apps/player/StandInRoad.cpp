#include "player/StandInRoad.h"

#if VEYRUN_DEV_TOOLS

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>

#include "base/NumberParse.h"
#include "base/OutsideText.h"
#include "base/Settings.h"
#include "platform/engine/Debug.h"

namespace Veyrun::PlayerHost {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// How long a program may take to name its port, and to end once asked.
constexpr std::chrono::seconds kPortTime{10};
constexpr std::chrono::seconds kStopTime{5};
constexpr std::chrono::milliseconds kPoll{10};
// The logic server's record of its roles, in the stand-ins' folder.
constexpr const char* kRecordFile = "logic-server.record";
// The link cuts a road orders, which the logic server reads before each request.
constexpr const char* kCutsFile = "logic-server.cuts";

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// "exit status N" or "signal N", as waitpid reported the end.
std::string Ending(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}

// Waits for `pid` until `deadline`; true, with its status, when it ended.
bool AwaitEnd(pid_t pid, Clock::time_point deadline, int* status) {
  while (true) {
    const pid_t done = waitpid(pid, status, WNOHANG);
    if (done == pid || (done == -1 && errno != EINTR)) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPoll);
  }
}

void Stop(pid_t pid) {
  int status = 0;
  kill(pid, SIGTERM);
  if (AwaitEnd(pid, Clock::now() + kStopTime, &status)) return;
  kill(pid, SIGKILL);
  AwaitEnd(pid, Clock::now() + kStopTime, &status);
}

// The child's side of the start, between fork and exec: only calls that are safe there.
[[noreturn]] void BecomeProgram(pid_t parent, int out, int null, int report, char* const argv[]) {
  // SIGTERM when the player's thread that started it ends, however it ends.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) _exit(127);  // the player ended before that was set
  dup2(null, STDIN_FILENO);
  dup2(out, STDOUT_FILENO);
  execv(argv[0], argv);
  const int error = errno;
  ssize_t ignored = write(report, &error, sizeof error);
  (void)ignored;
  _exit(127);
}

// The port a whole port file names ("N\n"); 0 while it names none.
uint16_t PortIn(const fs::path& file) {
  std::string text = ReadAll(file);
  if (text.empty() || text.back() != '\n') return 0;
  text.pop_back();
  int32_t port = 0;
  if (!NumberParse::Int32(text, port) || port < 1 || port > 65535) return 0;
  return static_cast<uint16_t>(port);
}

// The server list of the sample content, naming the logic server on this machine.
std::string ServerList(uint16_t logicPort) {
  return "platId,serverId,serverName,ip,port,payport,gameName,noteName,zhanquId\n0," +
         std::to_string(StandInRoad::kServerId) + ",本地,127.0.0.1," + std::to_string(logicPort) + ",0,veyrun,本地,1\n";
}

}  // namespace

std::unique_ptr<StandInProgram> StandInProgram::Start(const std::string& role, const std::string& program,
                                                      const std::vector<std::string>& args, const fs::path& folder,
                                                      const std::function<bool()>& cancelled, std::string* error) {
  const std::string name = "the " + role + " stand-in " + EscapeForLog(program);
  const fs::path portFile = folder / (role + ".port");
  std::vector<std::string> all = {program};
  all.insert(all.end(), args.begin(), args.end());
  all.insert(all.end(), {"--port-file", portFile.string()});
  std::vector<char*> argv;
  for (std::string& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);

  // Everything the child needs is made before the fork.
  const int out = open((folder / (role + ".out")).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const int null = open("/dev/null", O_RDONLY | O_CLOEXEC);
  std::array<int, 2> report{-1, -1};
  if (out < 0 || null < 0 || pipe2(report.data(), O_CLOEXEC) != 0) {
    *error = "cannot start " + name + ": " + std::strerror(errno);
    for (int fd : {out, null, report[0], report[1]})
      if (fd >= 0) close(fd);
    return nullptr;
  }
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) BecomeProgram(parent, out, null, report[1], argv.data());
  const int forkError = errno;
  close(out);
  close(null);
  close(report[1]);
  // The report pipe closes unread on a successful exec.
  int execError = 0;
  ssize_t got = -1;
  if (pid > 0) {
    do {
      got = read(report[0], &execError, sizeof execError);
    } while (got == -1 && errno == EINTR);
  }
  close(report[0]);
  if (pid < 0 || got == static_cast<ssize_t>(sizeof execError)) {
    if (pid > 0) waitpid(pid, nullptr, 0);
    *error = "cannot start " + name + ": " + std::strerror(pid < 0 ? forkError : execError);
    return nullptr;
  }

  const auto deadline = Clock::now() + kPortTime;
  while (true) {
    if (const uint16_t port = PortIn(portFile); port != 0)
      return std::unique_ptr<StandInProgram>(new StandInProgram(pid, port));
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      *error = name + " ended (" + Ending(status) + ") before it named its port";
      return nullptr;
    }
    if (cancelled()) {
      Stop(pid);
      *error = "interrupted while " + name + " started";
      return nullptr;
    }
    if (Clock::now() >= deadline) {
      Stop(pid);
      *error = name + " named no port within " + std::to_string(kPortTime.count()) + " s; stopped";
      return nullptr;
    }
    std::this_thread::sleep_for(kPoll);
  }
}

StandInProgram::~StandInProgram() { Stop(pid_); }

std::unique_ptr<StandInRoad> StandInRoad::Start(const Settings& settings, const std::function<bool()>& cancelled,
                                                std::string* error) {
  std::unique_ptr<StandInRoad> road(new StandInRoad());
  std::string pattern = (fs::temp_directory_path() / "veyrun-stand-ins-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    *error = "cannot make a folder for the stand-ins in " + EscapeForLog(fs::temp_directory_path().string()) + ": " +
             std::strerror(errno);
    return nullptr;
  }
  road->folder_ = pattern;
  road->loginServer_ =
      StandInProgram::Start("login-server", settings.Get("standIns.loginServer"),
                            {"--server-id", std::to_string(kServerId)}, road->folder_, cancelled, error);
  if (!road->loginServer_) return nullptr;
  road->logicServer_ = StandInProgram::Start(
      "logic-server", settings.Get("standIns.logicServer"),
      {"--record", (road->folder_ / kRecordFile).string(), "--cuts", (road->folder_ / kCutsFile).string()},
      road->folder_, cancelled, error);
  if (!road->logicServer_) return nullptr;

  // The shipped update-server files, with the list that names the logic server just started.
  const fs::path content = road->folder_ / "update";
  std::error_code ec;
  fs::copy(VEYRUN_PLAYER_UPDATE_FILES, content, fs::copy_options::recursive, ec);
  const fs::path list = content / "Orlen2" / "Android_NONE" / "1" / "ServerList" / "Local.csv";
  if (!ec) fs::create_directories(list.parent_path(), ec);
  if (!ec && !(std::ofstream(list, std::ios::binary) << ServerList(road->logicServer_->port())))
    ec = std::make_error_code(std::errc::io_error);
  if (ec) {
    *error = "cannot write the stand-ins' content folder " + EscapeForLog(content.string()) + ": " + ec.message();
    return nullptr;
  }
  return road;
}

StandInRoad::~StandInRoad() {
  logicServer_.reset();
  loginServer_.reset();
  std::error_code ec;
  if (!folder_.empty()) fs::remove_all(folder_, ec);
}

void StandInRoad::RelayWarnings() {
  std::ifstream out(folder_ / "logic-server.out", std::ios::binary);
  if (!out.seekg(relayed_)) return;
  static constexpr std::string_view kWarning = "[warning] ";
  static constexpr std::string_view kLedger = "[ledger] ";
  for (std::string line; std::getline(out, line);) {
    if (out.eof()) break;  // a line still being written: read again, whole, next time
    relayed_ = out.tellg();
    if (line.starts_with(kWarning)) Engine::Debug::LogWarning(EscapeForLog(line.substr(kWarning.size())));
    if (line.starts_with(kLedger))
      Engine::Debug::Log("logicserver ledger " + EscapeForLog(line.substr(kLedger.size())));
  }
}

bool StandInRoad::OrderCut(const std::string& when, int32_t code, std::string* why) {
  const fs::path file = folder_ / kCutsFile;
  // Whole lines, appended: the server reads the orders that grew since it last read.
  std::ofstream out(file, std::ios::binary | std::ios::app);
  if (out << when << " " << code << "\n" << std::flush) return true;
  *why = "cannot write the cut order to " + EscapeForLog(file.string());
  return false;
}

std::string StandInRoad::Record() const { return ReadAll(folder_ / kRecordFile); }

std::string StandInRoad::contentSetting() const { return "file://" + (folder_ / "update").string() + "/"; }

std::string StandInRoad::loginUrl() const { return "http://127.0.0.1:" + std::to_string(loginServer_->port()); }

bool NamesNoServer(const Options& options, const Settings& settings) {
  if (!options.logicIp.empty() || !options.loginServer.empty()) return false;
  for (const char* key : {"url.cdn", "url.testCdn", "login.url", "login.testUrl"})
    if (settings.Has(key)) return false;
  return true;
}

}  // namespace Veyrun::PlayerHost

#endif
