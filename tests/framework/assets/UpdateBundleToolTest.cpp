/*
 * Drives the bundle updater through whole runs against a test server and a temporary folder tree.
 * The fixture points the engine's paths at that tree, collects progress and finish events as
 * strings, and presets the stored versions that decide whether shipped files are copied first. A
 * test serves or ships files, calls Run with a new tool, then reads the events, request counts,
 * copied files and PlayerPrefs. The last test leaves the updater aside and checks how the path
 * functions depend on the platform.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/Seam.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/StandIns.h"
#include "framework/assets/BundleResManager.h"
#include "framework/assets/ILegacyScripts.h"
#include "framework/assets/StreamingAssetsCopyToPersistentData.h"
#include "framework/assets/UpdateBundleTool.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "support/EntryFixture.h"
#include "support/UpdateServer.h"

namespace Veyrun {
namespace {

namespace fs = std::filesystem;
using Store::PlayerPrefs;

// Equals the value the updater stores as streamVersion after a complete first copy, so presetting
// it makes that copy look done.
constexpr const char* kOld = "version1558669527754";
// Greater than kOld by one in the last digit, which is enough to count as newer.
constexpr const char* kNew = "version1558669527755";

class UpdateBundleToolTest : public Testing::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Boot();
    std::random_device rd;
    // Two random numbers in the name keep test runs going on side by side out of each other's
    // tree, which TearDown deletes whole.
    root = fs::temp_directory_path() / ("veyrun-updater-" + std::to_string(rd()) + std::to_string(rd()));
    for (const char* dir : {"server/VersionBundle", "persistent", "streaming/AssetBundle"})
      fs::create_directories(root / dir);
    Engine::Application::SetPersistentDataPath((root / "persistent").string());
    Engine::Application::SetStreamingAssetsPath((root / "streaming").string());
    server = std::make_unique<Testing::UpdateServer>(root / "server");
    // Both events go into one list, so tests can compare their order as well as their number. A
    // progress event is kept as its payload text, for example 1#0#2.
    for (int32_t id : {GameEventTypeDefine::UPDATE_PROGRESS, GameEventTypeDefine::UPDATE_FINISH}) {
      EventCenter::instance().AddListener(
          id, CallBackFunctionWithObject::Named(nullptr, "test", [this, id](const Payload& p) {
            events.push_back(id == GameEventTypeDefine::UPDATE_FINISH ? "finish" : p.AsString());
          }));
    }
    scripts().texts.clear();
    scripts().calls.clear();
    UIManagerSeam::standIn().confirm.reset();
    // The flag is static and outlives any tool, so it is reset both here and in TearDown; left on,
    // it would make the next run copy everything again.
    UpdateBundleTool::forceUpdate = false;
  }
  void TearDown() override {
    UpdateBundleTool::forceUpdate = false;
    server.reset();
    // The manifest and the bundle strings are static too and would carry over into the next test.
    BundleResManager::assetBundleManifest.reset();
    BundleResManager::bundleStrings.clear();
    // With an error code, remove_all reports a failed deletion without throwing, so the base
    // class's TearDown still runs.
    std::error_code ec;
    fs::remove_all(root, ec);
    EntryTest::TearDown();
  }
  static RecordingLegacyScripts& scripts() { return LegacyScriptsSeam::standIn(); }

  // The name may contain folders, as in VersionBundle/a.ab, so its parent is created first. Binary
  // mode keeps the line endings exactly as the test wrote them.
  void ServeFile(const std::string& name, const std::string& text) {
    fs::create_directories((root / "server" / name).parent_path());
    std::ofstream(root / "server" / name, std::ios::binary) << text;
  }
  void ShipFile(const std::string& name, const std::string& text) {
    fs::create_directories((root / "streaming/AssetBundle" / name).parent_path());
    std::ofstream(root / "streaming/AssetBundle" / name, std::ios::binary) << text;
  }
  // A file that cannot be opened gives <missing>, which differs from the empty string of an empty
  // file.
  std::string Stored(const std::string& name) {
    std::ifstream in(root / "persistent/AssetBundle" / name, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "<missing>";
  }
  // The copy is already made: only the server part runs.
  void Installed(const std::string& maxVersion) {
    // streamVersion decides about the copy, and maxVersion is the floor for the server part:
    // version files up to and including it are not fetched.
    PlayerPrefs::SetString("streamVersion", kOld);
    PlayerPrefs::SetString("maxVersion", maxVersion);
  }
  UpdateBundleTool* NewTool() {
    auto* tool = Engine::GameObject::Create("updater")->AddComponent<UpdateBundleTool>();
    // Both addresses end in a slash because file names follow them directly: the first request
    // arrives as /versiontable.txt, with a query.
    tool->ConfigUrl = server->url() + "/";
    tool->BundleLoadUrl = server->url() + "/VersionBundle/";
    return tool;
  }
  // Runs frames until the update finished or, with `stopped`, went quiet.
  bool Run(UpdateBundleTool* tool) {
    tool->StartUpdate();
    // A confirm box ends the wait as well, so true alone does not prove a finish. The events are
    // not cleared here: before a second run in the same test they must be, or the old finish ends
    // the wait at once.
    return RunUntil([&] { return Finished() || UIManagerSeam::standIn().confirm.has_value(); });
  }
  int Finished() const { return static_cast<int>(std::count(events.begin(), events.end(), "finish")); }

  fs::path root;
  std::unique_ptr<Testing::UpdateServer> server;
  std::vector<std::string> events;
};

TEST_F(UpdateBundleToolTest, OnlyNewerVersionFilesAreFetchedAndEachBundleOnce) {
  Installed(kOld);
  // The table mixes the installed version, two newer ones and a hidden name. The list files use
  // both \r\n and \n, and either ending must leave clean names.
  ServeFile("versiontable.txt",
            std::string(kOld) + ".txt\r\n" + kNew + ".txt\r\nversion1558669527756.txt\r\n.hidden\r\n");
  ServeFile(std::string(kOld) + ".txt", "old.ab\n");
  ServeFile(std::string(kNew) + ".txt", "a.ab\r\nsub/b.ab\r\nx\r\n");
  // a.ab stands in both newer lists but must be downloaded once, which the request count below
  // confirms.
  ServeFile("version1558669527756.txt", "a.ab\nc.ab\n");
  for (const char* name : {"old.ab", "a.ab", "sub/b.ab", "c.ab"}) ServeFile(std::string("VersionBundle/") + name, name);
  ASSERT_TRUE(Run(NewTool()));
  EXPECT_EQ(server->RequestCount(std::string("/") + kOld + ".txt"), 0);
  EXPECT_EQ(server->RequestCount(std::string("/") + kNew + ".txt"), 1);
  EXPECT_EQ(server->RequestCount("/VersionBundle/old.ab"), 0);
  EXPECT_EQ(server->RequestCount("/VersionBundle/a.ab"), 1);
  // The line x in the list is not taken for a bundle, so it causes neither a request nor a failed
  // download.
  EXPECT_EQ(server->RequestCount("/VersionBundle/x"), 0);
  EXPECT_EQ(Stored("sub/b.ab"), "sub/b.ab");
  EXPECT_EQ(Stored("c.ab"), "c.ab");
  // The highest version of the table is stored, not the first newer one.
  EXPECT_EQ(PlayerPrefs::GetString("maxVersion"), "version1558669527756");
  // The version table is asked with a query no cache can answer.
  std::vector<std::string> targets = server->RequestedTargets();
  ASSERT_FALSE(targets.empty());
  // rfind with position 0 can only match at the start, so this tests for a prefix; the value after
  // the equals sign is left open.
  EXPECT_EQ(targets[0].rfind("/versiontable.txt?a=", 0), 0u) << targets[0];
}

TEST_F(UpdateBundleToolTest, ProgressCountsVersionFilesThenBundlesAndTheVersionIsStoredAtTheEnd) {
  Installed(kOld);
  ServeFile("versiontable.txt", std::string(kNew) + ".txt\n");
  ServeFile(std::string(kNew) + ".txt", "a.ab\nb.ab\n");
  ServeFile("VersionBundle/a.ab", "A");
  ServeFile("VersionBundle/b.ab", "B");
  Engine::LogRecorder log;
  ASSERT_TRUE(Run(NewTool()));
  // Reads as stage, done and total. 0#0#1 announces one version file, and 1#0#2 to 1#2#2 count the
  // two bundles from none to both. No event marks the version file as done.
  EXPECT_EQ(events, (std::vector<std::string>{"0#0#1", "1#0#2", "1#1#2", "1#2#2", "finish"}));
  EXPECT_TRUE(log.Contains("maxVersion:version1558669527755   load complate"));
  EXPECT_EQ(PlayerPrefs::GetString("maxVersion"), kNew);
  // The running game takes over the new version as well, not just the stored preference.
  EXPECT_EQ(main->resourceVersion, kNew);
  EXPECT_EQ(Stored("a.ab"), "A");
  EXPECT_EQ(Stored("b.ab"), "B");
}

TEST_F(UpdateBundleToolTest, AFailedBundleAsksForARestartAndStopsWithoutAdvancingTheVersion) {
  Installed(kOld);
  ServeFile("versiontable.txt", std::string(kNew) + ".txt\n");
  ServeFile(std::string(kNew) + ".txt", "a.ab\nb.ab\n");
  // a.ab is listed but not served, so the first download fails. b.ab could be fetched, which makes
  // its zero requests below proof that the updater stopped.
  ServeFile("VersionBundle/b.ab", "B");
  ASSERT_TRUE(Run(NewTool()));
  const auto& confirm = UIManagerSeam::standIn().confirm;
  ASSERT_TRUE(confirm.has_value());
  EXPECT_EQ(confirm->desc, "下载失败，请退出游戏，重新进入游戏");
  EXPECT_EQ(confirm->strTitle, "提示");
  // Neither button has a callback: the box only informs, and pressing it resumes nothing.
  EXPECT_FALSE(static_cast<bool>(confirm->OK));
  EXPECT_FALSE(static_cast<bool>(confirm->Cancel));
  EXPECT_TRUE(confirm->exceptGuide);
  // Extra frames after the box appears, so a download or finish that came late would still be
  // caught.
  Engine::Player::RunFrames(10, 0.05);
  EXPECT_EQ(Finished(), 0);
  EXPECT_EQ(server->RequestCount("/VersionBundle/b.ab"), 0);
  EXPECT_EQ(PlayerPrefs::GetString("maxVersion"), kOld);
}

TEST_F(UpdateBundleToolTest, AFailedVersionFileStillFinishesWithoutAdvancingTheVersion) {
  Installed(kOld);
  // The table names a version whose list file is not served, so the failure comes before any
  // bundle is known.
  ServeFile("versiontable.txt", std::string(kNew) + ".txt\n");
  Engine::LogRecorder log;
  ASSERT_TRUE(Run(NewTool()));
  EXPECT_TRUE(log.Contains("LoadUpdateConfig error"));
  EXPECT_EQ(Finished(), 1);
  // Unlike a failed bundle, this does not block the start: the game goes on with the files it has.
  // Since the stored version stays at kOld, kNew still counts as newer at the next start.
  EXPECT_EQ(PlayerPrefs::GetString("maxVersion"), kOld);
  EXPECT_EQ(std::count(scripts().calls.begin(), scripts().calls.end(), "AddLoader"), 1);
}

TEST_F(UpdateBundleToolTest, InStoreReviewOnlyTheManifestAndTheHotFixScriptsRun) {
  Installed(kOld);
  main->inReview = true;
  scripts().texts["luaHotFix/luatable.ab"] = "first#1\r\nbroken line\r\nx\r\n\r\nsecond#2#3\r\nmissing#4";
  scripts().texts["first"] = "-- one";
  scripts().texts["second"] = "-- two";
  Engine::LogRecorder log;
  ASSERT_TRUE(Run(NewTool()));
  EXPECT_EQ(server->RequestCount(), 0);
  // No progress event comes before the finish, because there is nothing to count without the
  // server.
  EXPECT_EQ(events, std::vector<std::string>{"finish"});
  EXPECT_TRUE(log.Contains("总清单文件未加载成功"));  // the manifest was looked for
  EXPECT_TRUE(log.Contains("line 2: no \"#\""));
  // The order matters: the loader is added first, then the texts are all read, and only then do
  // scripts run. The name without a text is asked for but not run.
  EXPECT_EQ(scripts().calls,
            (std::vector<std::string>{"AddLoader", "GetText luaHotFix/luatable.ab", "GetText first", "GetText second",
                                      "GetText missing", "DoScript first", "DoScript second"}));
}

TEST_F(UpdateBundleToolTest, AFirstStartCopiesTheShippedFilesBeforeAskingTheServer) {
  // The third name would climb out of the bundle folder, so it has to be refused while the other
  // two are still copied.
  ShipFile("AssetBundle_FileList.json", "a.ab\r\nsub/b.ab\r\n../escape.ab\r\n");
  ShipFile("a.ab", "shipped a");
  ShipFile("sub/b.ab", "shipped b");
  fs::create_directories(root / "persistent/AssetBundle");
  // A file from an earlier install that the shipped list does not name; the copy has to clear it
  // away.
  std::ofstream(root / "persistent/AssetBundle/stale.ab") << "stale";
  // An empty version table leaves nothing to download, so the run shows the copy alone.
  ServeFile("versiontable.txt", "");
  {
    Engine::LogRecorder log;
    ASSERT_TRUE(Run(NewTool()));
    // Three lines here, and three again for the shorter list below, so the refused name adds none.
    EXPECT_EQ(log.Count("copy stream data:"), 3u);
    // The refused name is a failed copy: the versions are not stored, so the next start copies again.
    EXPECT_TRUE(log.Contains("refused the name \"../escape.ab\""));
  }
  EXPECT_EQ(Stored("a.ab"), "shipped a");
  EXPECT_EQ(Stored("sub/b.ab"), "shipped b");
  EXPECT_EQ(Stored("stale.ab"), "<missing>");
  // Joined to persistent/AssetBundle, the refused name would have landed one level up, in
  // persistent.
  EXPECT_FALSE(fs::exists(root / "persistent/escape.ab"));
  EXPECT_EQ(PlayerPrefs::GetString("streamVersion"), "");

  ShipFile("AssetBundle_FileList.json", "a.ab\nsub/b.ab\n");
  events.clear();
  {
    Engine::LogRecorder log;
    ASSERT_TRUE(Run(NewTool()));
    EXPECT_EQ(log.Count("copy stream data:"), 3u);
    std::vector<Engine::LogLine> lines = log.Lines();
    // Searching backwards finds the last copy line, and copy.base() points one past it.
    auto copy =
        std::find_if(lines.rbegin(), lines.rend(), [](auto& l) { return l.text.find("copy stream data:") == 0; });
    auto ask = std::find_if(lines.begin(), lines.end(), [](auto& l) { return l.text.find("txt:") == 0; });
    ASSERT_NE(ask, lines.end());
    // Both sides are an index plus one, so this says that the last copy line comes before the
    // first request line. With the copy at 4 and the request at 6, 5 is less than 7; with the
    // request at 3, 5 is not less than 4.
    EXPECT_LT(std::distance(lines.begin(), copy.base()), std::distance(lines.begin(), ask) + 1);
  }
  // Both versions are stored only now, after a copy in which no name was refused.
  EXPECT_EQ(PlayerPrefs::GetString("streamVersion"), kOld);
  EXPECT_EQ(PlayerPrefs::GetString("maxVersion"), kOld);

  // The same built-in version again: nothing is copied.
  events.clear();
  {
    Engine::LogRecorder log;
    ASSERT_TRUE(Run(NewTool()));
    EXPECT_EQ(log.Count("copy stream data:"), 0u);
  }

  // forceUpdate clears both versions: everything is copied and asked again.
  ServeFile("versiontable.txt", std::string(kOld) + ".txt\n");
  // kOld would normally be skipped as already installed; with maxVersion cleared it counts as
  // newer and its list is fetched.
  ServeFile(std::string(kOld) + ".txt", "a.ab\n");
  ServeFile("VersionBundle/a.ab", "served a");
  UpdateBundleTool::forceUpdate = true;
  events.clear();
  {
    Engine::LogRecorder log;
    ASSERT_TRUE(Run(NewTool()));
    EXPECT_EQ(log.Count("copy stream data:"), 3u);
  }
  // The copy puts the shipped a.ab in place first and the download then replaces it, so the served
  // text shows that the server part ran second.
  EXPECT_EQ(Stored("a.ab"), "served a");
  EXPECT_EQ(PlayerPrefs::GetString("maxVersion"), kOld);
}

TEST_F(UpdateBundleToolTest, BundleNamesThatLeaveTheBundleFolderAreSkipped) {
  Installed(kOld);
  ServeFile("versiontable.txt", std::string(kNew) + ".txt\n");
  // Four ways out of the folder: a parent step, an absolute path, a backslash and a drive letter.
  // They are refused on any platform, also where a backslash is an ordinary character in a file
  // name.
  ServeFile(std::string(kNew) + ".txt", "../up.ab\n/abs.ab\nwin\\b.ab\nC:c.ab\nok.ab\n");
  ServeFile("VersionBundle/ok.ab", "ok");
  Engine::LogRecorder log;
  ASSERT_TRUE(Run(NewTool()));
  EXPECT_EQ(log.Count("which is no bundle path"), 4u);
  EXPECT_EQ(Stored("ok.ab"), "ok");
  // Refused names are dropped before the total is worked out: the list has five names, but the
  // bundle stage counts to 1.
  EXPECT_EQ(events, (std::vector<std::string>{"0#0#1", "1#0#1", "1#1#1", "finish"}));
  EXPECT_FALSE(fs::exists(root / "persistent/up.ab"));
}

TEST_F(UpdateBundleToolTest, PathFunctionsFollowThePlatform) {
  Engine::Application::SetStreamingAssetsPath("/content");
  Engine::Application::SetPersistentDataPath("/storage");
  Engine::Application::SetDataPath("/app.apk");
  using P = Engine::RuntimePlatform;
  using S = StreamingAssetsCopyToPersistentData;
  struct Case {
    P platform;
    const char* streamingWWW;
    const char* streamingIO;
    const char* persistentWWW;
  };
  const Case cases[] = {
      {P::IPhone, "file:///content", "/content", "file:///storage"},
      {P::Android, "/content", "jar:file:///app.apk!/assets/", "file:///storage"},
      {P::Desktop, "file:///content", "/content", "file:////storage"},
  };
  for (const Case& c : cases) {
    Engine::Application::SetPlatform(c.platform);
    EXPECT_EQ(S::GetStreamingAssetsPathForWWW(), c.streamingWWW);
    EXPECT_EQ(S::GetStreamingAssetsPathForIO(), c.streamingIO);
    EXPECT_EQ(S::GetPersistentPathForWWW(), c.persistentWWW);
    // The persistent IO path is the plain folder on all three platforms.
    EXPECT_EQ(S::GetPersistentPathForIO(), "/storage");
  }
}

}  // namespace
}  // namespace Veyrun
