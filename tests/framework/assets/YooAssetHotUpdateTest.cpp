/*
 * Tests how the hot-fix package is downloaded, confirmed, cached and switched to a new version,
 * using a test server and folders on disk. The first fixture starts from an initialised manager
 * whose hot-fix bundle is not yet cached and records the callbacks of one update check. The second
 * restarts the manager several times while the cache stays on disk, which is how it shows what
 * survives a failed download or a start without a server. Tests pump frames until a callback
 * arrives, then often run a few more to catch a second one.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Settings.h"
#include "core/services/StandIns.h"
#include "platform/assets/detail/FileIo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "support/assets/YooAssetTestSupport.h"

namespace Veyrun::Testing {
namespace {

class YooAssetHotUpdateTest : public YooAssetTest {
 protected:
  static constexpr const char* kHotfixBundleUrl =
      "/Orlen2/Test/1/VersionBundle/HotfixPackage/HotfixPackage_main.bundle";

  void SetUp() override {
    YooAssetTest::SetUp();
    PublishStandard();
    CreateManager();
    ASSERT_EQ(InitAndWait(), std::optional<bool>(true));
    // Drops the lines written by Init, so a test sees only what its own calls log.
    log->Clear();
  }
  // Finishes are counted rather than flagged, so a second call of the callback shows up as 2.
  void Check() {
    manager->CheckHotfixUpdateDate(
        [this](int totalCount, int currentCount, int64_t totalBytes, int64_t currentBytes) {
          progress.push_back({totalCount, currentCount, totalBytes, currentBytes});
        },
        [this] { ++finished; });
  }
  std::filesystem::path CachedHotfixFiles() const { return CacheDir("HotfixPackage") / "CacheFiles"; }
  // The folder may not exist before the first download or after a test removed it, so existence is
  // checked before is_empty.
  bool HotfixCached() const {
    std::error_code ec;
    return std::filesystem::exists(CachedHotfixFiles(), ec) && !std::filesystem::is_empty(CachedHotfixFiles(), ec);
  }

  struct Progress {
    int totalCount, currentCount;
    int64_t totalBytes, currentBytes;
  };
  std::vector<Progress> progress;
  int finished = 0;
};

TEST_F(YooAssetHotUpdateTest, DownloadsReportProgressThenFinishOnceAndAreCached) {
  Check();
  // With a bundle to fetch, the finish must not come inside the call; compare the cached case
  // further down.
  EXPECT_EQ(finished, 0);
  ASSERT_TRUE(PumpUntil([&] { return finished > 0; }));
  ASSERT_FALSE(progress.empty());
  // Only the last report is checked, since the number of reports on the way depends on how the
  // data arrives.
  const Progress& last = progress.back();
  EXPECT_EQ(last.totalCount, 1);
  EXPECT_EQ(last.currentCount, 1);
  EXPECT_GT(last.totalBytes, 0);
  EXPECT_EQ(last.currentBytes, last.totalBytes);
  EXPECT_FALSE(UIManagerSeam::standIn().confirm.has_value());
  EXPECT_TRUE(HotfixCached());
  Engine::Player::RunFrames(10);
  EXPECT_EQ(finished, 1);

  // Everything cached: finished inside the call, no question even when asked to ask.
  manager->hotfixTip = true;
  progress.clear();
  Check();
  EXPECT_EQ(finished, 2);
  EXPECT_TRUE(progress.empty());
  EXPECT_FALSE(UIManagerSeam::standIn().confirm.has_value());
}

TEST_F(YooAssetHotUpdateTest, TipOrReviewAsksOnceAndWaitsForConfirm) {
  struct Case {
    bool hotfixTip;
    bool inReview;
  };
  for (Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.hotfixTip ? "hotfixTip" : "inReview");
    // Without an empty cache the check would finish inside the call and never ask, so the second
    // case would test nothing.
    std::filesystem::remove_all(CachedHotfixFiles());
    StandIns::ResetAll();
    finished = 0;
    manager->hotfixTip = c.hotfixTip;
    main->inReview = c.inReview;
    server->ResetCounts();
    Check();
    auto& ui = UIManagerSeam::standIn();
    ASSERT_TRUE(ui.confirm.has_value());
    // A single button is shown even though the cancel text is filled in as well.
    EXPECT_TRUE(ui.confirmOneButton);
    EXPECT_EQ(ui.confirm->strTitle, "提示");
    EXPECT_EQ(ui.confirm->strOK, "确认");
    EXPECT_EQ(ui.confirm->strCancel, "取消");
    EXPECT_TRUE(ui.confirm->exceptGuide);
    // Only the fixed start and end of the sentence are compared; the download size stands between
    // them and depends on the bundle.
    EXPECT_EQ(ui.confirm->desc.rfind("检测到", 0), 0u);
    EXPECT_NE(ui.confirm->desc.find("大小的资源，即将开始下载！"), std::string::npos);
    // Waiting alone must not start the download, however many frames pass; only the press below
    // does.
    Engine::Player::RunFrames(300);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(server->RequestCount(kHotfixBundleUrl), 0);
    ui.PressConfirmOK();
    ASSERT_TRUE(PumpUntil([&] { return finished > 0; }));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(HotfixCached());
  }
}

TEST_F(YooAssetHotUpdateTest, FailedFileShowsOneTipFinishesOnceAndCachesNothing) {
  server->SetNotFound(kHotfixBundleUrl);
  Check();
  ASSERT_TRUE(PumpUntil([&] { return finished > 0; }));
  Engine::Player::RunFrames(10);
  EXPECT_EQ(finished, 1);
  // One first try and three more before the file is given up. All four together lead to a single
  // tip and a single finish.
  EXPECT_EQ(server->RequestCount(kHotfixBundleUrl), 4);
  EXPECT_EQ(UIManagerSeam::standIn().tips, std::vector<std::string>{"更新下载失败"});
  EXPECT_FALSE(HotfixCached());
}

TEST_F(YooAssetHotUpdateTest, SilentDownloadLogsAndRespectsTheSwitch) {
  int calls = 0;
  manager->slienceDownload = false;
  // Both callbacks raise the same counter: with the switch off, not even the finish is reported,
  // so a caller must not wait for it.
  manager->StartSlienceDownload([&](int, int, int64_t, int64_t) { ++calls; }, [&] { ++calls; });
  Engine::Player::RunFrames(30);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(log->Contains("start to download"));

  manager->slienceDownload = true;
  int finishedAll = 0;
  // The progress callback may be null; the finish still arrives.
  manager->StartSlienceDownload(nullptr, [&] { ++finishedAll; });
  EXPECT_TRUE(log->Contains("start to download DefaultPackage:1"));
  ASSERT_TRUE(PumpUntil([&] { return finishedAll > 0; }));
  EXPECT_TRUE(log->Contains("DefaultPackage:download Succeed"));

  manager->StartSlienceDownload(nullptr, [&] { ++finishedAll; });
  // No frame is pumped before this check, so with nothing left to download the finish runs inside
  // the call.
  EXPECT_EQ(finishedAll, 2);
  EXPECT_TRUE(log->Contains("DefaultPackage:noneed to download"));
}

// Version 1 of the hot-fix package is on the device, shipped or downloaded; the server offers
// version 2, whose added bundle arrives with one byte flipped.
class HotfixVersionSwitchTest : public YooAssetTest {
 protected:
  static constexpr const char* kAddedBundle = "HotfixPackage_added.bundle";

  Assets::PackageSource Hotfix(const std::string& version, const std::string& text) const {
    Assets::PackageSource source =
        Source("HotfixPackage", version, {{std::string(kHotfixRoot) + "OnlyHotfix.txt", text}});
    // Only version 2 has the extra bundle, so the text Added tells whether version 2 is really in
    // use.
    if (version == "2")
      source.bundles.push_back(
          {kAddedBundle, {{std::string(kHotfixRoot) + "Added.txt", Assets::AssetKind::Text, "added"}}});
    return source;
  }
  void Publish(const Assets::PackageSource& source) {
    // Init covers both packages, so the default one has to be on the server as well, although
    // these tests look only at the hot-fix one.
    Write(Source("DefaultPackage", "5", {{std::string(kDefaultRoot) + "OnlyDefault.txt", "only default"}}),
          RemoteDir("DefaultPackage"));
    Write(source, RemoteDir("HotfixPackage"));
  }
  // Twice puts the byte back.
  void FlipOneByte() {
    const auto file = RemoteDir("HotfixPackage") / kAddedBundle;
    std::string bytes = *Assets::detail::ReadFile(file);
    // The manifest was written from the good bytes, so the changed bundle keeps its name and size
    // but no longer matches. XOR with 1 undoes itself when repeated.
    bytes.back() ^= 0x01;
    std::string error;
    ASSERT_TRUE(Assets::detail::WriteFileAtomic(file, bytes, &error)) << error;
  }
  void Restart() {
    if (manager) Engine::Object::Destroy(manager->gameObject());
    // The frame lets the old manager go before the next one is created. Turning asyncOn off
    // afterwards makes Text get its answer inside the call.
    Engine::Player::Step(1.0 / 60.0);
    CreateManager();
    manager->asyncOn = false;
  }
  // Init, then the hot-fix download; whether the download succeeded.
  bool StartUp(bool expectInit) {
    EXPECT_EQ(InitAndWait(), std::optional<bool>(expectInit));
    // Cleared after Init, so the result depends only on tips shown by the download. The finish
    // comes either way and cannot tell success from failure.
    UIManagerSeam::standIn().tips.clear();
    int finished = 0;
    manager->CheckHotfixUpdateDate(nullptr, [&] { ++finished; });
    EXPECT_TRUE(PumpUntil([&] { return finished > 0; }));
    return UIManagerSeam::standIn().tips.empty();
  }
  std::string Text(const std::string& path) {
    // Stays in place if no callback runs inside the call, and so differs from <null>, which means
    // a load that found no text.
    std::string text = "<no callback>";
    manager->LoadTextAsync(path, [&](std::optional<std::string> t) { text = t.value_or("<null>"); });
    return text;
  }
  // The active hot-fix version and what it shows.
  void ExpectActive(const std::string& version, const std::string& text, const std::string& added) {
    EXPECT_EQ(manager->hotfixPackage->GetPackageVersion(), version);
    EXPECT_EQ(Text("OnlyHotfix"), text);
    EXPECT_EQ(Text("Added"), added);
  }
  // A start with the server gone; it comes back afterwards.
  void StartWithoutServer() {
    ServerUp(false);
    Restart();
    StartUp(false);
  }
  void ServerUp(bool up) {
    if (!up) {
      server->Stop();
      return;
    }
    // The new server may listen at another address, so both url settings are written again. It
    // serves the same folder, so what was published is still there.
    server = std::make_unique<UpdateServer>(temp / "cdn");
    Settings::Current().Set("url.cdn", server->url() + "/");
    Settings::Current().Set("url.testCdn", server->url() + "/");
  }
};

TEST_F(HotfixVersionSwitchTest, AFailedDownloadKeepsTheOldVersionUntilAGoodOneCompletes) {
  for (bool shipped : {true, false}) {
    SCOPED_TRACE(shipped ? "version 1 shipped" : "version 1 downloaded");
    // The second round must not find a cache or shipped files from the first.
    for (const char* dir : {"cache", "shipped", "cdn/Orlen2"}) std::filesystem::remove_all(temp / dir);
    if (shipped) Write(Hotfix("1", "hotfix v1"), ShippedDir("HotfixPackage"));
    Publish(Hotfix("1", "hotfix v1"));
    Restart();
    ASSERT_TRUE(StartUp(true));
    ASSERT_EQ(Text("OnlyHotfix"), "hotfix v1");

    Publish(Hotfix("2", "hotfix v2"));
    // The flip has to follow Publish, which writes the good bundle.
    FlipOneByte();
    Restart();
    // Init succeeds because the version and manifest are intact; only the download meets the
    // changed bundle.
    EXPECT_FALSE(StartUp(true));
    EXPECT_EQ(UIManagerSeam::standIn().tips, std::vector<std::string>{"更新下载失败"});
    // The switch is all or nothing: even the changed text of OnlyHotfix stays at version 1 while
    // one bundle of version 2 is bad.
    ExpectActive("1", "hotfix v1", "<null>");

    // A restart with the server gone: still the whole of version 1.
    StartWithoutServer();
    ExpectActive("1", "hotfix v1", "<null>");

    // The server is back with the good bundle: the download resumes and version 2 takes over.
    ServerUp(true);
    FlipOneByte();
    Restart();
    EXPECT_TRUE(StartUp(true));
    ExpectActive("2", "hotfix v2", "added");

    // And it stays so without a server.
    StartWithoutServer();
    ExpectActive("2", "hotfix v2", "added");
    // Leaves the server running for the second round and for TearDown.
    ServerUp(true);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
