// The player program itself, for what only its main shows: exit codes and what goes to which
// stream.

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace Veyrun {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int exit = -1;
  std::string out;
  std::string err;
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class PlayerProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "veyrun-player-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // Runs the player in the temporary folder with `args`.
  Outcome Player(const std::vector<std::string>& args) {
    std::vector<std::string> all = {VEYRUN_PLAYER_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string out = (dir / "stdout").string();
    const std::string err = (dir / "stderr").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    Outcome run;
    pid_t pid = -1;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
      ADD_FAILURE() << "cannot start " << argv[0];
      return run;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) == -1 && errno == EINTR) {
    }
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(out);
    run.err = ReadAll(err);
    return run;
  }
  std::string Prefs() const { return (dir / "prefs.sqlite").string(); }

  fs::path dir;
};

TEST_F(PlayerProgramTest, HelpAndBadLinesExitWithTheirCodes) {
  Outcome help = Player({"--help"});
  EXPECT_EQ(help.exit, 0);
  EXPECT_EQ(help.out.rfind("usage: veyrun-player", 0), 0u) << help.out;
  EXPECT_TRUE(help.err.empty());

  Outcome bad = Player({"--frames", "12abc"});
  EXPECT_EQ(bad.exit, 2);
  EXPECT_TRUE(bad.out.empty()) << bad.out;
  EXPECT_EQ(bad.err.rfind("veyrun-player: --frames: \"12abc\" is not a whole number\nusage:", 0), 0u) << bad.err;
}

TEST_F(PlayerProgramTest, UnusableFilesEndTheRunWithAnError) {
  fs::create_directory(dir / "folder");
  {
    std::ofstream binary(dir / "binary.conf", std::ios::binary);
    binary << "net.logicScheme = ws\n\x01\x02\x7f\x1b[2J\xff";
  }
  struct Case {
    std::vector<std::string> args;
    std::string logged;
  };
  const std::vector<Case> cases = {
      {{"--config", (dir / "folder").string()}, "settings: cannot read " + (dir / "folder").string()},
      {{"--config", (dir / "missing.conf").string()}, "no such file"},
      {{"--config", (dir / "binary.conf").string()}, "is not a text file (invalid UTF-8 at byte"},
      {{"--prefs", (dir / "folder").string()}, "no preferences store at " + (dir / "folder").string()},
      {{"--prefs", (dir / "no" / "such" / "p.sqlite").string()}, "no preferences store at"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    if (args[0] != "--prefs") args.insert(args.end(), {"--prefs", Prefs()});
    args.insert(args.end(), {"--frames", "2"});
    Outcome run = Player(args);
    EXPECT_EQ(run.exit, 1) << c.logged;
    EXPECT_NE(run.out.find(c.logged), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find_first_of("\x01\x02\x7f\x1b"), std::string::npos) << "no raw control bytes reach the log";
  }
}

TEST_F(PlayerProgramTest, AFramedRunSavesAndWarnsAboutFlagsWithoutEffect) {
  {
    std::ofstream conf(dir / "veyrun.conf");
    conf << "net.maxMessageBytes = 0\nlogin.password = ab#cd\n";
  }
  Outcome run = Player({"--prefs", Prefs(), "--frames", "3", "--login", "bob"});
  EXPECT_EQ(run.exit, 0) << run.out;
  EXPECT_NE(run.out.find("[warning] veyrun-player: --login has no effect without --logic"), std::string::npos);
  EXPECT_NE(run.out.find("veyrun.conf line 1: net.maxMessageBytes: 0 is outside"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("net.maxMessageBytes = 16777216"), std::string::npos);
  EXPECT_EQ(run.out.find("ab#cd"), std::string::npos) << "a secret stays hidden";
  EXPECT_TRUE(fs::exists(Prefs()));
}

#if VEYRUN_DEV_TOOLS
TEST_F(PlayerProgramTest, DumpUiPrintsTheTreeOfTheStartSceneAtQuit) {
  Outcome run = Player({"--prefs", Prefs(), "--frames", "30", "--dump-ui"});
  EXPECT_EQ(run.exit, 0) << run.out;
  EXPECT_NE(run.out.find("UI tree at quit:\nscene StartScene\nscene DontDestroyOnLoad\nGameMain pos=(0,0,0)\n"),
            std::string::npos)
      << run.out;
}
#endif

}  // namespace
}  // namespace Veyrun
