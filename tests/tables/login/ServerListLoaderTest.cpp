/*
 * Runs ServerListLoader against a test HTTP server and a simulated asset package, and checks which
 * server list it ends up with. The sources hold lists with different server ids (20 for the named
 * file, 10 for the default file, 90 for the packaged asset), so the id that arrives tells which
 * path the loader took. Most tests serve files, call Run, which pumps frames until onFinish, and
 * then read the ids, the requests and the log. The last three deal with stopping: two destroy the
 * loader while its fetch is running, and one stops the HTTP fetch directly.
 */
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"

#include "../TableTestSupport.h"

#include "base/Settings.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "platform/net/HttpClient.h"
#include "support/assets/YooAssetTestSupport.h"
#include "tables/TablesInstall.h"
#include "tables/login/ServerListLoader.h"

namespace Veyrun::Testing {
namespace {

namespace fs = std::filesystem;

// Starts with a slash because it is compared with request targets; Serve takes the slash off to
// make a path on disk.
constexpr const char* kFolder = "/Orlen2/Test/1/";

// A server list whose only server id tells which file it came from; LF lines and blank
// lines, as the list files come.
std::string ListNamed(int32_t id) {
  // A header, a blank line and one row of ten cells. The id is the only part that differs between
  // lists.
  return "platId,serverId,serverName,ip,port,payport,gameName,noteName,zhanquId,openTime\n\n0," + std::to_string(id) +
         ",S,h.example,9000,9100,g,n,1,0\n\n";
}

class ServerListLoaderTest : public YooAssetTest {
 protected:
  InstallScope InstallLayers() override { return Tables::Install(); }

  void SetUp() override {
    YooAssetTest::SetUp();
    main->applicationId = "com.game";
    main->adTag = "taptap";
    main->channelId = "7";
    main->loadServerFromServer = true;
    // Both packages are on disk before the manager is created and initialised. The asset with id
    // 90 is what the loader falls back to, and version 1 is what the forced update test compares
    // with.
    Write(Source("DefaultPackage", "1",
                 {{std::string(kDefaultRoot) + "ServerLists/ServerList_Plat_Test.txt", ListNamed(90)}}),
          ShippedDir("DefaultPackage"));
    Write(Source("HotfixPackage", "1", {}), ShippedDir("HotfixPackage"));
    CreateManager({EPlayMode::EditorSimulateMode, true, false});
    ASSERT_EQ(InitAndWait(), std::optional<bool>(true));
    // No address file is served here, so a test that wants B.csv chosen has to serve
    // ServerUrlConfig.csv itself.
    Serve("ServerList/ServerList_Plat_Test_0.csv", ListNamed(10));
    Serve("ServerList/B.csv", ListNamed(20));
  }

  void Serve(const std::string& file, const std::string& text) {
    // The leading slash has to go: joining a path that starts at the root would discard temp /
    // "cdn" and write outside the test's folder.
    fs::path path = temp / "cdn" / (std::string(kFolder).substr(1) + file);
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  // Leaves Begin to the caller, so that fetch, onFinish and the expected version can be set first.
  // The object is kept in loaderObject for the test to destroy.
  ServerListLoader* CreateLoader() {
    loaderObject = Engine::GameObject::Create("First");
    return loaderObject->AddComponent<ServerListLoader>();
  }

  // Sets onFinish before Begin, so that an early end cannot be missed, then pumps until it has
  // been called. The loader returned is still alive, and its results can be read until
  // loaderObject is destroyed.
  ServerListLoader* Run(int32_t expectedVersion = 0) {
    ServerListLoader* loader = CreateLoader();
    loader->expectedPackageVersion = expectedVersion;
    bool finished = false;
    loader->onFinish = [&] { finished = true; };
    loader->Begin();
    EXPECT_TRUE(PumpUntil([&] { return finished; }));
    EXPECT_EQ(loader->step(), ServerListLoader::Step::Done);
    return loader;
  }

  // Gives -1 when there is no pool at all, which keeps a missing list apart from an empty one.
  static std::vector<int32_t> Ids(const ServerListLoader* loader) {
    std::vector<int32_t> ids;
    if (!loader->serverListPool()) return {-1};
    for (const StaticServerListVo* row : loader->serverListPool()->serverList) ids.push_back(row->serverId);
    return ids;
  }

  Engine::GameObject* loaderObject = nullptr;
};

TEST_F(ServerListLoaderTest, TheListComesFromTheNamedFileTheDefaultFileOrTheAsset) {
  struct Case {
    const char* name;
    bool fromServer;
    const char* addresses;  // null: the address file is missing
    bool listMissing;
    int32_t id;  // 20 the named file, 10 the default file, 90 the asset
    const char* logged;
  };
  // In the first case A.csv stands in an earlier row, but that row has no tag, so the row tagged
  // taptap wins. A missing address file still leads to the default list, whereas a named list that
  // fails leads to the asset and not to the default list.
  const Case cases[] = {
      {"the build's row", true, "appid,serverUrl,adTag\r\ncom.game,A.csv\r\ncom.game,B.csv,taptap\r\n", false, 20,
       nullptr},
      {"no row for the build", true, "appid,serverUrl\r\ncom.other,B.csv\r\n", false, 10, nullptr},
      {"no address file", true, nullptr, false, 10, "ServerUrlConfig.csv not fetched"},
      {"the named file fails", true, "h\r\ncom.game,B.csv,taptap\r\n", true, 90, "B.csv not fetched"},
      {"the flag is clear", false, "h\r\ncom.game,B.csv,taptap\r\n", false, 90, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    main->loadServerFromServer = c.fromServer;
    // The address file of the case before would otherwise still be served when addresses is null.
    fs::remove(temp / "cdn" / "Orlen2/Test/1/ServerUrlConfig.csv");
    if (c.addresses) Serve("ServerUrlConfig.csv", c.addresses);
    // Called with false as well as true, so that the setting of one case does not last into the
    // next.
    server->SetNotFound(std::string(kFolder) + "ServerList/B.csv", c.listMissing);
    server->ResetCounts();
    log->Clear();

    ServerListLoader* loader = Run();
    EXPECT_EQ(Ids(loader), (std::vector<int32_t>{c.id}));
    if (c.logged) {
      EXPECT_TRUE(log->Contains(c.logged));
    }
    if (c.fromServer) {
      std::vector<std::string> targets = server->RequestedTargets();
      ASSERT_GE(targets.size(), 2u);
      // Only the start is compared, as the value after ?a= is not fixed by the test.
      EXPECT_EQ(targets[0].rfind(std::string(kFolder) + "ServerUrlConfig.csv?a=", 0), 0u) << targets[0];
      // When B.csv is missing the id is 90, yet B.csv must still have been the second request.
      const std::string list =
          std::string(kFolder) + (c.id == 10 ? "ServerList/ServerList_Plat_Test_0.csv" : "ServerList/B.csv");
      EXPECT_EQ(targets[1].rfind(list + "?a=", 0), 0u) << targets[1];
      // The logged address has to end with the file name, so a line that includes the ?a= query
      // does not count.
      bool listLogged = false;
      for (const Engine::LogLine& line : log->Lines())
        listLogged =
            listLogged || (line.text.starts_with("ServerListLoader: server list http") && line.text.ends_with(list));
      EXPECT_TRUE(listLogged) << "the list's address is logged before it is fetched";
    } else {
      EXPECT_EQ(server->RequestCount(), 0);
    }
    Engine::Object::Destroy(loaderObject);
    Engine::Player::Step(1.0 / 60.0);
  }
}

TEST_F(ServerListLoaderTest, AListNameThatCouldLeaveItsFolderCountsAsNoRow) {
  const char* names[] = {"../B.csv", "x/B.csv", "sub\\B.csv", "B.csv?x=1", "B.csv#x", "u@B.csv", "B\x01.csv", ".."};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(ServerListLoader::IsUsableListName(name));
    Serve("ServerUrlConfig.csv", std::string("h\r\ncom.game,") + name + ",taptap\r\n");
    log->Clear();
    ServerListLoader* loader = Run();
    // B.csv is being served with id 20, so getting 10 shows that the refused name led to the
    // default list.
    EXPECT_EQ(Ids(loader), (std::vector<int32_t>{10}));
    EXPECT_TRUE(log->Contains("is not a file name"));
    Engine::Object::Destroy(loaderObject);
    Engine::Player::Step(1.0 / 60.0);
  }
  EXPECT_TRUE(ServerListLoader::IsUsableListName("ServerList_Plat_Test_2.csv"));
  EXPECT_TRUE(ServerListLoader::IsUsableListName(""));
}

TEST_F(ServerListLoaderTest, AListOverTheSizeCapIsAFailedFetch) {
  Serve("ServerUrlConfig.csv", "h\r\ncom.game,B.csv,taptap\r\n");
  // The list is 116 bytes long and the cap becomes 115, one too few. The address file has 26 bytes
  // and still passes, so it is the list fetch that fails and the asset that is used.
  Settings::Current().Set("tables.maxServerFileBytes", std::to_string(ListNamed(20).size() - 1));
  ServerListLoader* loader = Run();
  EXPECT_EQ(Ids(loader), (std::vector<int32_t>{90}));
  // The cap is raised again so that the small one does not stay in the settings.
  Settings::Current().Set("tables.maxServerFileBytes", "1048576");
}

TEST_F(ServerListLoaderTest, TheForcedUpdateIsCheckedOnlyForAnOlderPackage) {
  // With the flag clear the list comes from the asset, which leaves the forced update check as the
  // only reason for a request.
  main->loadServerFromServer = false;
  struct Case {
    const char* name;
    int32_t expected;
    const char* file;  // null: missing
    const char* url;   // null: no forced update
  };
  // The package has version 1, so an expected version of 2 asks for the file and 1 does not. A row
  // can match by tag (taptap) or by channel (7), but it counts only when it is enabled.
  const Case cases[] = {
      {"enabled row", 2, "platId,desc,channelId,url,enable\r\n0,d,taptap,https://get.example/,1\r\n",
       "https://get.example/"},
      {"disabled row", 2, "h\r\n0,d,7,https://get.example/,0\r\n", nullptr},
      {"another channel only", 2, "h\r\n0,d,huawei,https://get.example/,1\r\n", nullptr},
      {"no file", 2, nullptr, nullptr},
      {"package up to date", 1, "h\r\n0,d,7,https://get.example/,1\r\n", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(temp / "cdn" / "Orlen2/Test/1/ForceUpdate.csv");
    if (c.file) Serve("ForceUpdate.csv", c.file);
    server->ResetCounts();
    ServerListLoader* loader = Run(c.expected);
    EXPECT_EQ(Ids(loader), (std::vector<int32_t>{90}));
    // Also 1 in the case with no file: the request is made, fails, and the loader still finishes.
    EXPECT_EQ(server->RequestCount(std::string(kFolder) + "ForceUpdate.csv"), c.expected > 1 ? 1 : 0);
    if (!c.url) {
      EXPECT_EQ(loader->forceUpdate(), nullptr);
    } else {
      ASSERT_NE(loader->forceUpdate(), nullptr);
      EXPECT_EQ(loader->forceUpdate()->url, c.url);
    }
    Engine::Object::Destroy(loaderObject);
    Engine::Player::Step(1.0 / 60.0);
  }
}

TEST_F(ServerListLoaderTest, DestroyingTheLoaderMidFetchJoinsTheWorkerAndEndsNothing) {
  // Atomic because the fetch runs on a worker while the test thread pumps frames.
  std::atomic<bool> entered{false};
  std::atomic<bool> release{false};
  ServerListLoader* loader = CreateLoader();
  loader->fetch = [&](const std::string&, std::shared_ptr<Net::HttpStop>) -> std::optional<std::string> {
    entered = true;
    while (!release) std::this_thread::yield();
    // A usable answer on purpose: were it still handled after the destruction, the loader could go
    // on and finish.
    return std::string("h\r\ncom.game,B.csv,taptap\r\n");
  };
  bool finished = false;
  loader->onFinish = [&] { finished = true; };
  loader->Begin();
  // Waits until the worker is inside fetch, otherwise the destruction might come before there is
  // anything to join.
  ASSERT_TRUE(PumpUntil([&] { return entered.load(); }));
  Tables::Testing::DestroyWhileBusy(loaderObject, release);
  for (int i = 0; i < 5; ++i) Engine::Player::Step(1.0 / 60.0);
  EXPECT_FALSE(finished);
}

// A fetch that waits on its stop: destroying the loader must not wait for the server.
TEST_F(ServerListLoaderTest, DestroyingTheLoaderStopsAFetchThatWouldNotEnd) {
  std::atomic<bool> entered{false};
  std::atomic<bool> stopped{false};
  ServerListLoader* loader = CreateLoader();
  loader->fetch = [&](const std::string&, std::shared_ptr<Net::HttpStop> stop) -> std::optional<std::string> {
    // Nothing but the stop ends this loop, so a loader that is destroyed without stopping its
    // fetch would leave the worker spinning.
    entered = true;
    while (!stop->Stopped()) std::this_thread::yield();
    stopped = true;
    return std::nullopt;
  };
  bool finished = false;
  loader->onFinish = [&] { finished = true; };
  loader->Begin();
  ASSERT_TRUE(PumpUntil([&] { return entered.load(); }));
  Engine::Object::Destroy(loaderObject);
  Engine::Player::Step(1.0 / 60.0);
  EXPECT_TRUE(stopped);
  // A few more frames give a late onFinish the chance to show itself.
  for (int i = 0; i < 5; ++i) Engine::Player::Step(1.0 / 60.0);
  EXPECT_FALSE(finished);
}

// The default fetch hands its stop to the HTTP client. A fetch its owner stopped (a player that
// quits on the login screen) is no failure to report.
TEST_F(ServerListLoaderTest, TheHttpFetchEndsAsAFailureOnceStopped) {
  const std::string url = server->url() + kFolder + "ServerList/B.csv";
  auto stop = std::make_shared<Net::HttpStop>();
  EXPECT_EQ(ServerListLoader::HttpFetch(url, stop), std::optional<std::string>(ListNamed(20)));
  Engine::LogRecorder log;
  // The same address has just been fetched with success, so the failure that follows can only come
  // from the stop.
  stop->Stop();
  EXPECT_EQ(ServerListLoader::HttpFetch(url, stop), std::nullopt);
  for (const Engine::LogLine& line : log.Lines()) EXPECT_NE(line.type, Engine::LogType::Error) << line.text;
  // Unstopped, a fetch that fails says so.
  EXPECT_EQ(ServerListLoader::HttpFetch(server->url() + kFolder + "ServerList/Missing.csv",
                                        std::make_shared<Net::HttpStop>()),
            std::nullopt);
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_EQ(log.Lines().back().type, Engine::LogType::Error);
}

}  // namespace
}  // namespace Veyrun::Testing
