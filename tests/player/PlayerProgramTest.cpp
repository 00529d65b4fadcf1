// The player program itself, for what only its main shows: exit codes and what goes to which
// stream.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramRun.h"

namespace Veyrun {
namespace {

namespace fs = std::filesystem;
using Testing::Outcome;

// Each test works in a new folder that holds its settings, its preferences store and the captured
// output, so nothing carries over from one test to the next.
class PlayerProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so the pattern must be a writable
    // string, not a literal.
    std::string pattern = (fs::temp_directory_path() / "veyrun-player-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    // The error_code overload keeps a failed removal from throwing out of the teardown.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // Runs the player in the temporary folder with `args`.
  Outcome Player(const std::vector<std::string>& args) {
    // The program's path goes first because RunProgram starts the first element. The folder is
    // also the working directory, which is how a veyrun.conf written there is found without
    // --config.
    std::vector<std::string> all = {VEYRUN_PLAYER_PATH};
    all.insert(all.end(), args.begin(), args.end());
    return Testing::RunProgram(all, dir);
  }
  // Only names the store and creates nothing, so whether the file exists after a run tells how far
  // the player got.
  std::string Prefs() const { return (dir / "prefs.sqlite").string(); }

  fs::path dir;
};

TEST_F(PlayerProgramTest, HelpAndBadLinesExitWithTheirCodes) {
  Outcome help = Player({"--help"});
  EXPECT_EQ(help.exit, 0);
  // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
  EXPECT_EQ(help.out.rfind("usage: veyrun-player", 0), 0u) << help.out;
  EXPECT_TRUE(help.err.empty());

  // The value starts with digits on purpose: a reader that stopped at the first letter would
  // accept it as 12.
  Outcome bad = Player({"--frames", "12abc"});
  EXPECT_EQ(bad.exit, 2);
  EXPECT_TRUE(bad.out.empty()) << bad.out;
  EXPECT_EQ(bad.err.rfind("veyrun-player: --frames: \"12abc\" is not a whole number\nusage:", 0), 0u) << bad.err;
}

TEST_F(PlayerProgramTest, UnusableFilesEndTheRunWithAnError) {
  fs::create_directory(dir / "folder");
  {
    std::ofstream binary(dir / "binary.conf", std::ios::binary);
    // The first line is a valid setting, so the file must be refused for what follows. The byte
    // 0xff never occurs in UTF-8, and the control bytes before it serve the last check of the loop
    // below.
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
    // The --config cases get a usable store, so the settings file is all that can fail. The
    // --prefs cases already name the store under test.
    if (args[0] != "--prefs") args.insert(args.end(), {"--prefs", Prefs()});
    // The frame limit ends the run even if the bad file is accepted; the exit code check then
    // fails without waiting for the time limit.
    args.insert(args.end(), {"--frames", "2"});
    Outcome run = Player(args);
    // An unusable file gives code 1 and a message on stdout, unlike a bad command line, which
    // gives 2 and writes to stderr.
    EXPECT_EQ(run.exit, 1) << c.logged;
    EXPECT_NE(run.out.find(c.logged), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find_first_of("\x01\x02\x7f\x1b"), std::string::npos) << "no raw control bytes reach the log";
  }
}

TEST_F(PlayerProgramTest, ASettingWithoutASoundReadingEndsTheRunBeforeItStartsNamingTheKey) {
  struct Case {
    std::string settings;
    std::string named;  // on stderr, after "veyrun-player: settings: FILE line N: "
  };
  // The cases are a word outside a fixed set, a path to no file and a value that is too long: 1 <<
  // 20 is 1048576, the size quoted in the message.
  const std::vector<Case> cases = {
      {"net.logicScheme = gopher\n", "net.logicScheme: \"gopher\" is neither ws nor wss"},
      {"net.caFile = " + (dir / "missing.pem").string() + "\n",
       "net.caFile: \"" + (dir / "missing.pem").string() + "\": no such file"},
      {"net.keyCode = " + std::string(1 << 20, 'k') + "\n",
       "net.keyCode: a value of 1048576 bytes is longer than the 256 a key may have"},
  };
  const std::string conf = (dir / "bad.conf").string();
  for (const Case& c : cases) {
    std::ofstream(conf) << "login.url = http://127.0.0.1:1\n" << c.settings;
    Outcome run = Player({"--config", conf, "--prefs", Prefs(), "--frames", "2"});
    EXPECT_EQ(run.exit, 2) << c.named;
    EXPECT_NE(run.err.find("veyrun-player: settings: " + conf + " line 2: " + c.named), std::string::npos) << run.err;
    // The long key is made of nothing but this letter, so four in a row would mean that part of it
    // was quoted.
    EXPECT_EQ(run.err.find("kkkk"), std::string::npos) << "a key stays out of the messages";
    EXPECT_FALSE(fs::exists(Prefs())) << "refused before anything ran";
  }
}

TEST_F(PlayerProgramTest, AFramedRunSavesAndWarnsAboutFlagsWithoutEffect) {
  {
    std::ofstream conf(dir / "veyrun.conf");
    // The login server named keeps the stand-ins off.
    conf << "net.maxMessageBytes = 0\nlogin.password = ab#cd\nlogin.url = http://127.0.0.1:1\n";
  }
  Outcome run = Player({"--prefs", Prefs(), "--frames", "3", "--answer-delay", "1"});
  EXPECT_EQ(run.exit, 0) << run.out;
  EXPECT_NE(run.out.find("[warning] veyrun-player: --answer-delay has no effect without --answer"), std::string::npos);
  // Unlike the refused settings above, a number out of range is only reported: the run goes on
  // with 16777216 (16 * 1024 * 1024) and still exits with 0.
  EXPECT_NE(run.out.find("veyrun.conf line 1: net.maxMessageBytes: 0 is outside"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("net.maxMessageBytes = 16777216"), std::string::npos);
  EXPECT_EQ(run.out.find("ab#cd"), std::string::npos) << "a secret stays hidden";
  EXPECT_TRUE(fs::exists(Prefs()));
}

#if VEYRUN_DEV_TOOLS
TEST_F(PlayerProgramTest, DumpUiPrintsTheTreeOfTheStartSceneAtQuit) {
  // The update server named keeps the stand-ins off.
  std::ofstream(dir / "veyrun.conf") << "url.cdn = http://127.0.0.1:8080/\n";
  // The dump shows the state at quit, so 30 frames must be enough for the login scene to open and
  // its request to raise the waiting indicator.
  Outcome run = Player({"--prefs", Prefs(), "--frames", "30", "--dump-ui"});
  EXPECT_EQ(run.exit, 0) << run.out;
  // The login scene, its first screen waiting for the servers; the entry object and the asset
  // system outlive it.
  EXPECT_NE(run.out.find("UI tree at quit:\nscene StartScene\nUIRoot pos=(0,0,0)\nUIRoot/Camera pos=(0,0,0)\n"),
            std::string::npos)
      << run.out;
  // The lines are matched as one piece, so the child must come directly after its parent.
  EXPECT_NE(run.out.find("FirstPanel pos=(0,0,0)\nFirstPanel/objQuilo pos=(0,0,0)\n"), std::string::npos);
  // The login request goes through the login scene's waiting indicator.
  EXPECT_NE(run.out.find("\nUIRoot/WaitingPanel pos=(0,0,0) panel(depth=6000)\nUIRoot/WaitingPanel/objReLink inactive"),
            std::string::npos);
  EXPECT_NE(run.out.find("scene DontDestroyOnLoad\nGameMain pos=(0,0,0)\nYooAsset pos=(0,0,0)\n"), std::string::npos);
}
#endif

}  // namespace
}  // namespace Veyrun
