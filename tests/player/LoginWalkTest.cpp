// The login road walked by the player program itself (the road of a run with --login): its content
// server a folder named by the settings file, the login-server program at --login-server and a
// scripted logic server named by the folder's server list.

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "ProgramRun.h"
#include "base/Json.h"
#include "core/defines/Opcodes.h"
#include "support/ScriptedLogicServer.h"

#if VEYRUN_DEV_TOOLS

namespace Veyrun::Testing {
namespace {

namespace fs = std::filesystem;

// The lines each step of the road logs, in the order the road takes them.
const std::vector<std::string> kSteps = {
    "[log] FirstPanel: server time ",
    "[log] LoginManager: the login server accepted the account",
    "[log] LoginManager: server 7 (S7) chosen at 127.0.0.1:",
    "[log] logicserver: dispatched 1139",
    // The login road's step that finds the main scene loaded.
    "login:16  scene MainScene\n",
};

// Where each step's line starts in `out`, in step order; npos from the first step missing on.
std::vector<size_t> StepPositions(const std::string& out) {
  std::vector<size_t> at;
  size_t from = 0;
  for (const std::string& step : kSteps) {
    from = from == std::string::npos ? from : out.find(step, from);
    at.push_back(from);
  }
  return at;
}

class LoginWalkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "veyrun-walk-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    logic = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, ScriptedLogicServer::LoginRoad());
    WriteContent();
  }
  void TearDown() override {
    if (HasFailure()) std::cerr << "player output:\n" << lastOut;
    logic.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // A file of the content folder, below the package folder of the player's build (platform 1).
  void Content(const std::string& file, const std::string& text) {
    const fs::path path = dir / "content" / "Orlen2" / "Android_NONE" / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  void WriteContent() {
    Content("packageVersion.txt", "1");
    Content("config.txt", "0\r\n");
    Content("pbz.abc", "坏、词");
    Content("1/gonggao.txt", "欢迎\r\n");
    Content("1/ServerUrlConfig.csv", "appid,serverUrl,adTag\r\ncom.veyrun.client,Walk.csv\r\n");
    Content("1/ServerList/Walk.csv",
            "platId,serverId,serverName,ip,port,payport,gameName,noteName,zhanquId\n0,7,S7,"
            "127.0.0.1," +
                std::to_string(logic->port()) + ",9100,g,n,1\n");
    std::ofstream(dir / "walk.conf") << "url.cdn = file://" << (dir / "content").string() << "/\n";
  }

  // The login-server program on a free port; its address once it has written the port.
  std::optional<std::string> StartLoginServer() {
    loginServer = ChildProgram::Start(
        {VEYRUN_LOGIN_SERVER_PATH, "--server-id", "7", "--port-file", (dir / "login.port").string()}, dir, "login");
    if (!loginServer) return std::nullopt;
    for (int i = 0; i < 500; ++i) {
      std::string port = ReadAll(dir / "login.port");
      if (!port.empty() && port.back() == '\n') return "http://127.0.0.1:" + port.substr(0, port.size() - 1);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ADD_FAILURE() << "the login server wrote no port";
    return std::nullopt;
  }

  Outcome Walk(const std::string& loginUrl, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {VEYRUN_PLAYER_PATH,
                                     "--config",
                                     (dir / "walk.conf").string(),
                                     "--prefs",
                                     (dir / "prefs.sqlite").string(),
                                     "--login-server",
                                     loginUrl,
                                     "--login",
                                     "walker"};
    args.insert(args.end(), more.begin(), more.end());
    Outcome run = RunProgram(args, dir);
    lastOut = run.out;
    return run;
  }

  std::vector<int> PktIds() const {
    std::vector<int> ids;
    for (const std::string& text : logic->Received()) {
      const int id = Json::parse(text, nullptr, false).value("pktId", -100);
      if (id != -1) ids.push_back(id);  // heartbeats aside
    }
    return ids;
  }

  fs::path dir;
  std::unique_ptr<ScriptedLogicServer> logic;
  std::optional<ChildProgram> loginServer;
  std::string lastOut;
};

TEST_F(LoginWalkTest, WalksFromTheFirstScreenToTheMainScene) {
  std::optional<std::string> loginUrl = StartLoginServer();
  ASSERT_TRUE(loginUrl);
  Outcome run = Walk(*loginUrl);
  Outcome login = loginServer->Stop();

  EXPECT_EQ(run.exit, 0) << run.err;
  const std::vector<size_t> at = StepPositions(run.out);
  for (size_t i = 0; i < kSteps.size(); ++i)
    EXPECT_NE(at[i], std::string::npos) << "no \"" << kSteps[i] << "\" after the steps before it";
  EXPECT_NE(run.out.find("[log] veyrun-player: the content folder " + (dir / "content").string() +
                         "/ is served at http://127.0.0.1:"),
            std::string::npos);
  // The clock first, then the account; the login name never reaches the player's log.
  const size_t clock = login.out.find("request /ServerTime\n");
  const size_t account = login.out.find("request /\n");
  ASSERT_NE(clock, std::string::npos) << login.out;
  EXPECT_LT(clock, account) << login.out;
  EXPECT_EQ(run.out.find("walker"), std::string::npos);
  // Logged in, then the world entered exactly once: all of it read once the player's end has
  // ended the connection here too.
  ASSERT_TRUE(logic->WaitFor([&] { return logic->Connections() > 0 && logic->Ended(logic->Connections() - 1); }));
  const std::vector<int> ids = PktIds();
  ASSERT_GE(ids.size(), 2u);
  EXPECT_EQ(ids[0], 0);
  EXPECT_EQ(ids[1], Opcodes::REQUEST_LOGIN_WORLD);
  EXPECT_EQ(std::ranges::count(ids, Opcodes::REQUEST_LOGIN_WORLD), 1);
}

TEST_F(LoginWalkTest, AMissingVersionFileStopsTheStartUpWithoutACrash) {
  fs::remove(dir / "content" / "Orlen2" / "Android_NONE" / "packageVersion.txt");
  std::optional<std::string> loginUrl = StartLoginServer();
  ASSERT_TRUE(loginUrl);
  // Well past the first launch's device test, when the version is asked for (its asset load waits
  // in real time, which a loaded machine stretches to seconds of game time), and short of the
  // first step's own 30 s.
  Outcome run = Walk(*loginUrl, {"--frames", "1500"});

  EXPECT_EQ(run.exit, 1) << run.err;
  EXPECT_NE(run.out.find("FirstPanel: packageVersion.txt was not fetched"), std::string::npos);
  EXPECT_NE(run.out.find("\nroad: stopped at step 1 of "), std::string::npos) << "nothing to tap";
  EXPECT_EQ(run.out.find("MainScene"), std::string::npos);
  EXPECT_TRUE(logic->Received().empty());
}

TEST_F(LoginWalkTest, AContentFolderThatIsNoFolderEndsTheRun) {
  std::ofstream(dir / "walk.conf") << "url.cdn = file://" << (dir / "missing").string() << "/\n";
  Outcome run = Walk("http://127.0.0.1:1", {"--frames", "2"});
  EXPECT_EQ(run.exit, 1);
  EXPECT_NE(run.out.find("[error] veyrun-player: url.cdn: " + (dir / "missing").string() + "/ is not a folder"),
            std::string::npos);
}

}  // namespace
}  // namespace Veyrun::Testing

#endif
