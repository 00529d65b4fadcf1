// A run that names no server: the player starts the stand-in login and logic servers, walks a road
// on them (the login road to the main scene here), prints each step's time, ends with the road's
// closing lines, and leaves no stand-in running however it ends.

#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramRun.h"

#if VEYRUN_DEV_TOOLS

namespace Veyrun::Testing {
namespace {

namespace fs = std::filesystem;

// Whether the process runs (a zombie has ended).
bool Runs(pid_t pid) {
  std::string stat = ReadAll("/proc/" + std::to_string(pid) + "/stat");
  const size_t name = stat.rfind(')');
  return name != std::string::npos && name + 2 < stat.size() && stat[name + 2] != 'Z' && stat[name + 2] != 'X';
}

// Whether `done` holds within `limit` of real time.
bool Await(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// The pids of the stand-ins as the player's log names them; none before that line.
std::vector<pid_t> StandInPids(const std::string& out) {
  static const std::regex line(
      R"(the road runs on the stand-ins, the login server \(pid (\d+)\) at \S+ and the logic server \(pid (\d+)\))");
  std::smatch found;
  if (!std::regex_search(out, found, line)) return {};
  return {static_cast<pid_t>(std::stol(found[1])), static_cast<pid_t>(std::stol(found[2]))};
}

// The stand-ins' folder, as the player names the content folder it serves from it.
std::optional<fs::path> StandInFolder(const std::string& out) {
  static const std::regex line(R"(the content folder (\S+)/update/ is served at)");
  std::smatch found;
  if (!std::regex_search(out, found, line)) return std::nullopt;
  return fs::path(found[1].str());
}

class StandInWalkTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (HasFailure()) std::cerr << "player output:\n" << lastOut;
  }

  std::vector<std::string> Args(std::vector<std::string> more) const {
    std::vector<std::string> args = {VEYRUN_PLAYER_PATH, "--prefs", (dir / "prefs.sqlite").string()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
  Outcome Run(std::vector<std::string> more = {}) {
    Outcome run = RunProgram(Args(std::move(more)), dir);
    lastOut = run.out;
    return run;
  }
  // A settings file of these lines; its path.
  std::string Config(const std::string& name, const std::string& lines) const {
    std::ofstream(dir / name) << lines;
    return (dir / name).string();
  }
  // A shell script of the test folder; its path.
  std::string Script(const std::string& name, const std::string& body) const {
    const fs::path path = dir / name;
    std::ofstream(path) << "#!/bin/sh\n" << body;
    chmod(path.c_str(), 0700);
    return path.string();
  }

  TempFolder folder{"veyrun-stand-in-walk"};
  const fs::path& dir = folder.path();
  std::string lastOut;
};

TEST_F(StandInWalkTest, TheUiDumpAtTheEndShowsTheMainPanelUnderTheMainScenesManager) {
  Outcome run = Run({"--road", "login", "--dump-ui"});

  EXPECT_EQ(run.exit, 0) << run.err;
  EXPECT_NE(run.out.find("login:17  see MainUIRoot/MainPanel/roleInfoBarTrans/RoleInfoBar\n"), std::string::npos);
  const size_t tree = run.out.find("UI tree at quit:\nscene MainScene\nMainUIRoot pos=(0,0,0)\n");
  ASSERT_NE(tree, std::string::npos);
  // A new account: the tab bar is open (the prologue's tab steps are behind it), and the role info
  // bar is in its place.
  for (const char* line : {"\nMainUIRoot/MainPanel/roleInfoBarTrans/RoleInfoBar pos=(0,0,0)",
                           "\nMainUIRoot/MainPanel/groupUI/selectGroup pos=(0,-600,0)\n",
                           "\nMainUIRoot/MainPanel/payRect inactive pos=(0,0,0) panel(depth=30000)\n"})
    EXPECT_NE(run.out.find(line, tree), std::string::npos) << line;
  // Its numbered requests go through the waiting indicator beside the screens; nothing has waited 5 s.
  for (const char* line : {"\nMainUIRoot/WaitingPanel pos=(0,0,0) panel(depth=6000)\n",
                           "\nMainUIRoot/WaitingPanel/objReLink inactive pos=(0,0,0)",
                           "\nMainUIRoot/WaitingPanel/objWait inactive pos=(0,0,0)"})
    EXPECT_NE(run.out.find(line, tree), std::string::npos) << line;
  // The main scene opens 3D scenes and plays sound.
  for (const char* line :
       {"\n3DSceneManager pos=(0,0,0)", "\n3DSceneManager/Scenes pos=(0,0,0)", "\nAudioManager pos=(0,0,0)"})
    EXPECT_NE(run.out.find(line, tree), std::string::npos) << line;
}

TEST_F(StandInWalkTest, ARunThatNamesNoServerWalksOnTheStandInsToTheMainScene) {
  Outcome run = Run({"--road", "login"});

  EXPECT_EQ(run.exit, 0) << run.err;
  EXPECT_NE(run.out.find("[log] LoginManager: server 1 (本地) chosen at 127.0.0.1:"), std::string::npos);
  EXPECT_NE(run.out.find("[log] logicserver: dispatched 1139"), std::string::npos);
  // Every step with its time since the start, in the road's order, as each passes; then the
  // server's record of the role and the closing line.
  static const std::regex step("\nroad: ([0-9.]+) s  login:([0-9]+)  ");
  std::vector<double> times;
  std::vector<int> lines;
  for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), step); it != std::sregex_iterator(); ++it) {
    times.push_back(std::stod((*it)[1]));
    lines.push_back(std::stoi((*it)[2]));
  }
  ASSERT_EQ(times.size(), 14u) << run.out;
  for (size_t i = 1; i < times.size(); ++i) {
    EXPECT_LE(times[i - 1], times[i]) << "step " << i + 1;
    EXPECT_LT(lines[i - 1], lines[i]) << "step " << i + 1;
  }
  static const std::regex closing(
      "\nroad: the role as the server records it: hash [0-9a-f]{16} \\([0-9]+ lines\\)\n"
      "road: the walk took [0-9.]+ s of wall time and [0-9.]+ s of CPU time\n"
      "road: the game walked in ([0-9.]+) s \\(14 steps\\)\n$");
  std::smatch walked;
  ASSERT_TRUE(std::regex_search(run.out, walked, closing))
      << run.out.substr(run.out.size() - std::min<size_t>(run.out.size(), 600));
  EXPECT_EQ(std::stod(walked[1]), times.back());

  const std::vector<pid_t> pids = StandInPids(run.out);
  ASSERT_EQ(pids.size(), 2u);
  for (pid_t pid : pids) EXPECT_FALSE(Runs(pid)) << "stand-in " << pid << " outlived the player";
  const std::optional<fs::path> folder = StandInFolder(run.out);
  ASSERT_TRUE(folder);
  EXPECT_FALSE(fs::exists(*folder)) << "the stand-ins' folder stays behind";
}

// The road's steps as they passed, without their times, and the record's hash line.
std::string Walked(const std::string& out) {
  static const std::regex step("\nroad: [0-9.]+ s  ([^\n]*)");
  std::string walked;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), step); it != std::sregex_iterator(); ++it)
    walked += (*it)[1].str() + "\n";
  static const std::regex hash("\nroad: the role as the server records it: hash [0-9a-f]{16} \\([0-9]+ lines\\)\n");
  std::smatch found;
  if (std::regex_search(out, found, hash)) walked += found[0].str();
  return walked;
}

// The first command's road: the first session of a new player, walked without an error line,
// the same steps and the same role on every run.
TEST_F(StandInWalkTest, TheDefaultRoadWalksTheFirstSessionTheSameWayTwice) {
  std::string first;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    // A new player each time: no preferences store named, so each run starts from an empty one.
    Outcome walk = RunProgram({VEYRUN_PLAYER_PATH}, dir);
    lastOut = walk.out;
    EXPECT_EQ(walk.exit, 0) << walk.err;
    EXPECT_NE(walk.out.find("road: first-session, "), std::string::npos);
    static const std::regex closing("\nroad: the game walked in [0-9.]+ s \\([0-9]+ steps\\)\n$");
    EXPECT_TRUE(std::regex_search(walk.out, closing));
    for (const char* bad : {"\n[error] ", "\n[exception] "}) EXPECT_EQ(walk.out.find(bad), std::string::npos) << bad;
    // The opening story, the guide and the logout are on it.
    for (const char* step : {"opening-story:", "first-guide:", "logout:"})
      EXPECT_NE(walk.out.find(step), std::string::npos) << step;
    if (run == 0) {
      first = Walked(walk.out);
      EXPECT_NE(first.find("road: the role as the server records it: hash "), std::string::npos);
    } else {
      EXPECT_EQ(Walked(walk.out), first);
    }
  }
}

TEST_F(StandInWalkTest, ANamedServerTurnsTheStandInsOff) {
  const std::vector<std::vector<std::string>> cases = {
      {"--logic", "ws://127.0.0.1:1"},
      {"--login-server", "http://127.0.0.1:1"},
      {"--config", Config("cdn.conf", "url.cdn = http://127.0.0.1:1/\n")},
      {"--config", Config("test-cdn.conf", "url.testCdn = http://127.0.0.1:1/\n")},
      {"--config", Config("login.conf", "login.url = http://127.0.0.1:1\n")},
      {"--config", Config("test-login.conf", "login.testUrl = http://127.0.0.1:1\n")},
  };
  for (std::vector<std::string> args : cases) {
    SCOPED_TRACE(args[0] + " " + args[1]);
    args.insert(args.end(), {"--frames", "2"});
    Outcome run = Run(args);
    EXPECT_EQ(run.exit, 0);
    EXPECT_EQ(run.out.find("stand-ins"), std::string::npos);
    EXPECT_EQ(run.out.find("\nroad: "), std::string::npos) << "no road walked";
  }
}

TEST_F(StandInWalkTest, AStandInThatDoesNotStartEndsTheRunWithItsReason) {
  // A login server that says who it is, then runs as the real one does.
  const std::string login = Script(
      "login.sh", "echo $$ > '" + (dir / "login.pid").string() + "'\nexec '" VEYRUN_LOGIN_SERVER_PATH "' \"$@\"\n");
  struct Case {
    std::string settings;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"standIns.loginServer = " + (dir / "missing").string() + "\n",
       "cannot start the login-server stand-in " + (dir / "missing").string() + ": No such file or directory"},
      {"standIns.loginServer = " + Script("fails.sh", "exit 3\n") + "\n",
       "the login-server stand-in " + (dir / "fails.sh").string() + " ended (exit status 3) before it named its port"},
      {"standIns.loginServer = " + login + "\nstandIns.logicServer = " + (dir / "missing").string() + "\n",
       "cannot start the logic-server stand-in " + (dir / "missing").string() + ": No such file or directory"},
      {"standIns.loginServer = " + login + "\nstandIns.logicServer = " + Script("crash.sh", "kill -SEGV $$\n") + "\n",
       "the logic-server stand-in " + (dir / "crash.sh").string() + " ended (signal 11) before it named its port"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    fs::remove(dir / "login.pid");
    Outcome run = Run({"--config", Config("fail.conf", c.settings), "--frames", "600"});
    EXPECT_EQ(run.exit, 1);
    EXPECT_NE(run.out.find("[error] veyrun-player: no server is named, and the stand-ins did not start: " + c.error),
              std::string::npos);
    EXPECT_EQ(run.out.find("FirstPanel"), std::string::npos) << "the game did not start";
    // The login server that had started is stopped again.
    if (const std::string pid = ReadAll(dir / "login.pid"); !pid.empty()) {
      EXPECT_FALSE(Runs(static_cast<pid_t>(std::stol(pid)))) << "the login server outlived the player";
    }
  }
}

TEST_F(StandInWalkTest, TheStandInsEndWithThePlayerHoweverItEnds) {
  // The login server's program in the logic server's place (given only the port file of the
  // logic server's arguments): the road stops at the logic login, so the run lasts until the
  // signal.
  const std::string impostor = Script("impostor.sh",
                                      "while [ $# -gt 0 ]; do case \"$1\" in --port-file) port=\"$2\"; shift 2;; "
                                      "*) shift;; esac; done\nexec '" VEYRUN_LOGIN_SERVER_PATH "' --port-file \"$port\"\n");
  const std::string stall = Config("stall.conf", "standIns.logicServer = " + impostor + "\n");
  for (int signal : {SIGINT, SIGTERM, SIGKILL}) {
    SCOPED_TRACE(strsignal(signal));
    std::optional<ChildProgram> player = ChildProgram::Start(Args({"--config", stall}), dir, "run");
    ASSERT_TRUE(player);
    std::vector<pid_t> pids;
    ASSERT_TRUE(Await([&] {
      const std::string out = player->Output();
      pids = StandInPids(out);
      return !pids.empty() && StandInFolder(out);
    }));
    for (pid_t pid : pids) EXPECT_TRUE(Runs(pid));
    Outcome run = player->Stop(signal);
    lastOut = run.out;

    for (pid_t pid : pids)
      EXPECT_TRUE(Await([&] { return !Runs(pid); })) << "stand-in " << pid << " outlived the player";
    if (signal == SIGKILL) {
      // A killed player can neither sum up nor remove the stand-ins' folder.
      std::error_code ec;
      if (std::optional<fs::path> folder = StandInFolder(run.out)) fs::remove_all(*folder, ec);
      continue;
    }
    EXPECT_EQ(run.exit, 1) << "the road did not arrive";
    EXPECT_NE(run.out.find("\nroad: stopped at step "), std::string::npos);
  }
}

}  // namespace
}  // namespace Veyrun::Testing

#endif
