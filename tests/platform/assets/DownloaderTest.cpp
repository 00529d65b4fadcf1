/*
 * Publishes small signed packages to a fake server and checks how a downloader fetches, retries,
 * limits, pauses and cancels. Start publishes the bundles and makes their manifest known to the
 * package; a downloader created after that covers the bundles not yet cached. Fetches run on
 * worker threads while the test thread keeps calling the package's Update. Closing the fake server
 * holds its answers back, which lets a test act while fetches are known to be in flight.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "AssetTestSupport.h"
#include "platform/assets/Manifest.h"
#include "platform/assets/Package.h"
#include "platform/engine/Debug.h"
#include "support/EngineFixture.h"

namespace Veyrun::Assets {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Testing::FakeServer;
using Testing::TempDir;

// Each bundle holds one text file with its own content, so bundle 0 is b0.bundle with "file 0"
// inside. The number of bundles is therefore the number of files a first download has to fetch.
PackageSource ManyBundles(int count) {
  PackageSource s{"Pkg", "v1", 32, {}, {}};
  for (int i = 0; i < count; ++i)
    s.bundles.push_back({"b" + std::to_string(i) + ".bundle",
                         {{"Assets/F/f" + std::to_string(i) + ".txt", AssetKind::Text, "file " + std::to_string(i)}}});
  return s;
}

class DownloaderTest : public Veyrun::Testing::EngineTest {
 protected:
  // A failed ASSERT in here returns from Start only; the calling test carries on after it.
  void Start(int bundles) {
    std::string error;
    ASSERT_TRUE(WritePackage(ManyBundles(bundles), server.path(), Testing::TestKey().privateKeyHex, &error));
    package = std::make_unique<Package>("Pkg");
    package->Initialize(
        {shipped.path(), cache.path(), {fake.base(), fake.base()}, fake.fetch(), Testing::TestKey().publicKeyHex, 32});
    auto op = package->UpdatePackageManifest("v1");
    // The operation advances through Update, so it is polled here; 5000 passes of at least 1 ms
    // bound the wait instead of letting a stuck update hang the test.
    for (int i = 0; i < 5000 && !op->IsDone(); ++i) {
      package->Update();
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(op->Status(), OperationStatus::Succeed);
  }
  // Returns false both for a failed download and for one still unfinished after 10000 passes, so a
  // test expecting failure also checks the log or the request count.
  bool Run(ResourceDownloader& d) {
    d.BeginDownload();
    for (int i = 0; i < 10000 && !d.IsDone(); ++i) {
      package->Update();
      std::this_thread::sleep_for(1ms);
    }
    return d.Status() == OperationStatus::Succeed;
  }
  // Cached bundles are stored under their SHA-256, so this gives the cache file name to look for.
  // The bundle must be in the published v1 manifest, since neither the parse result nor the lookup
  // is checked.
  std::string ShaOf(const std::string& bundle) {
    auto m = ParseManifest(*detail::ReadFile(server.path() / ManifestFileName("Pkg", "v1")), nullptr);
    return m->FindBundle(bundle)->sha256;
  }
  void TearDown() override {
    package.reset();
    EngineTest::TearDown();
  }

  TempDir server, shipped, cache;
  // Needs the server folder, so it is declared after it. The package comes later still and is
  // destroyed before the server it fetches from.
  FakeServer fake{server.path()};
  std::unique_ptr<Package> package;
  Engine::LogRecorder log;
};

TEST_F(DownloaderTest, DownloadsWhatIsMissingReportsProgressThenNothingIsLeft) {
  Start(4);
  auto d = package->CreateResourceDownloader(10, 3);
  EXPECT_EQ(d->TotalDownloadCount(), 4);
  EXPECT_GT(d->TotalDownloadBytes(), 0);
  std::vector<int> counts;
  int64_t lastBytes = 0;
  bool finished = false;
  d->SetProgressCallback([&](int total, int current, int64_t totalBytes, int64_t bytes) {
    EXPECT_EQ(total, 4);
    EXPECT_EQ(totalBytes, d->TotalDownloadBytes());
    counts.push_back(current);
    lastBytes = bytes;
  });
  d->SetFinishedCallback([&](bool ok) { finished = ok; });
  ASSERT_TRUE(Run(*d)) << d->Error();
  // Progress is reported once per finished file with a rising count, even though all four fetches
  // may overlap under the limit of 10.
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(lastBytes, d->TotalDownloadBytes());
  EXPECT_TRUE(finished);
  EXPECT_EQ(package->CreateResourceDownloader(10, 3)->TotalDownloadCount(), 0);
  EXPECT_NE(package->LoadAssetSync("Assets/F/f2")->Get<TextAsset>(), nullptr);
}

TEST_F(DownloaderTest, ABadFileIsRetriedThenFailsAndIsNeverCached) {
  struct Case {
    const char* name;
    // Points to the FakeServer method that damages the file, so one loop can cover both a wrong
    // hash and a wrong size.
    void (FakeServer::*spoil)(const std::string&);
    int retries;
  };
  // Retries come on top of the first attempt: 3 retries make 4 requests, 0 make 1 and 5 make 6.
  for (const Case& c : {Case{"hash", &FakeServer::Corrupt, 3}, Case{"size", &FakeServer::Truncate, 0},
                        Case{"hash, 5 retries", &FakeServer::Corrupt, 5}}) {
    SCOPED_TRACE(c.name);
    // The package of the previous pass is destroyed before its cache is deleted and a new one is
    // started.
    TearDown();
    fs::remove_all(cache.path() / "Pkg");
    Start(1);
    (fake.*c.spoil)("b0.bundle");
    // The fake server lives through all passes and keeps counting, so only the difference belongs
    // to this pass.
    const int before = fake.requestsFor("b0.bundle");
    auto d = package->CreateResourceDownloader(10, c.retries);
    bool finishedOk = true;
    d->SetFinishedCallback([&](bool ok) { finishedOk = ok; });
    EXPECT_FALSE(Run(*d));
    EXPECT_FALSE(finishedOk);
    EXPECT_EQ(fake.requestsFor("b0.bundle") - before, 1 + c.retries);
    EXPECT_FALSE(fs::exists(cache.path() / "Pkg" / "CacheFiles" / ShaOf("b0.bundle")));
    EXPECT_TRUE(log.Contains("failed after " + std::to_string(1 + c.retries) + " attempts"));
    // Nothing half-written is left either.
    if (fs::exists(cache.path() / "Pkg" / "CacheFiles")) {
      EXPECT_TRUE(fs::is_empty(cache.path() / "Pkg" / "CacheFiles"));
    }
  }
}

TEST_F(DownloaderTest, NeverMoreFetchesAtOnceThanTheLimit) {
  Start(12);
  // With 12 bundles there is more work than either limit allows at once. A limit of 3 applies as
  // given, while 25 is cut down to the downloader's own maximum.
  for (int limit : {3, 25}) {
    fs::remove_all(cache.path() / "Pkg" / "CacheFiles");
    FakeServer local(server.path());
    // A fresh server per limit so the high-water mark is this run's.
    Package p("Pkg");
    TempDir c2;
    p.Initialize(
        {shipped.path(), c2.path(), {local.base(), local.base()}, local.fetch(), Testing::TestKey().publicKeyHex, 32});
    auto op = p.UpdatePackageManifest("v1");
    while (!op->IsDone()) {
      p.Update();
      std::this_thread::sleep_for(1ms);
    }
    auto d = p.CreateResourceDownloader(limit, 0);
    EXPECT_LE(d->MaxConcurrency(), ResourceDownloader::kMaxConcurrency);
    d->BeginDownload();
    while (!d->IsDone()) {
      p.Update();
      std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(d->Status(), OperationStatus::Succeed);
    // The bound is min(3, 10) = 3 in the first pass and min(25, 10) = 10 in the second.
    EXPECT_LE(local.maxInFlight(), std::min(limit, 10));
  }
}

// The server answers only once the download is stopping, so every answer arrives too late.
TEST_F(DownloaderTest, CancellingMidDownloadJoinsAndCachesNothingMore) {
  Start(6);
  // Closed only after Start, which needs the same server to answer for the manifest.
  fake.Close();
  auto d = package->CreateResourceDownloader(2, 0);
  int progress = 0;
  d->SetProgressCallback([&](int, int, int64_t, int64_t) { ++progress; });
  d->BeginDownload();
  // Both workers must be waiting on the server before the count is taken; otherwise a fetch that
  // starts late would look like one begun after the cancel.
  fake.WaitForInFlight(2);
  const int requested = fake.requests();
  // Cancel blocks this thread until the workers are joined, so the server has to be opened from
  // another one. The thread holds its own copy of d.
  std::thread opener([this, d] {
    while (!d->Stopping()) std::this_thread::yield();
    fake.Open();
  });
  d->Cancel();  // what destruction does: joins the two workers once their fetches return
  opener.join();
  EXPECT_EQ(d->Status(), OperationStatus::Failed);
  d.reset();
  // The other four files were never asked for.
  EXPECT_EQ(fake.requests(), requested);
  package->Update();
  EXPECT_EQ(progress, 0);
  if (fs::exists(cache.path() / "Pkg" / "CacheFiles")) {
    EXPECT_TRUE(fs::is_empty(cache.path() / "Pkg" / "CacheFiles"));
  }
}

// A server that never answers holds nothing up: the cancel cuts both fetches short.
TEST_F(DownloaderTest, CancellingCutsTheFetchesInFlightShort) {
  Start(6);
  fake.Close();
  auto d = package->CreateResourceDownloader(2, 0);
  d->BeginDownload();
  fake.WaitForInFlight(2);
  const int requested = fake.requests();
  // Written by this thread and read by the watchdog, hence atomic.
  std::atomic<bool> cancelled{false};
  // Opens the server only if the cancel is still waiting after a long while, so a fault fails
  // the test instead of hanging it.
  std::thread watchdog([&] {
    // 200 waits of 50 ms give the cancel about 10 seconds.
    for (int i = 0; i < 200 && !cancelled; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    fake.Open();
  });
  d->Cancel();
  // Must be read before cancelled is set, because that lets the watchdog open the server and would
  // hide whether Cancel returned without its help.
  const bool beforeTheServerOpened = !fake.IsOpen();
  EXPECT_EQ(fake.requests(), requested);
  cancelled = true;
  watchdog.join();
  EXPECT_TRUE(beforeTheServerOpened);
  EXPECT_EQ(d->Status(), OperationStatus::Failed);
}

// The two files in flight when the pause comes finish; no other file starts until the resume.
TEST_F(DownloaderTest, APauseLetsTheFilesInFlightFinishAndStartsNoMoreUntilResumed) {
  Start(6);
  fake.Close();
  auto d = package->CreateResourceDownloader(2, 0);
  const int before = fake.requests();
  d->BeginDownload();
  fake.WaitForInFlight(2);
  d->Pause();
  EXPECT_TRUE(d->Paused());
  fake.Open();
  for (int i = 0; i < 200 && d->CurrentDownloadCount() < 2; ++i) {
    package->Update();
    std::this_thread::sleep_for(1ms);
  }
  // Keeps updating for a while after both files are counted, so that a third fetch started in
  // spite of the pause would show in the request count.
  for (int i = 0; i < 50; ++i) {
    package->Update();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(fake.requests(), before + 2);
  EXPECT_EQ(d->CurrentDownloadCount(), 2);
  EXPECT_EQ(d->Status(), OperationStatus::Processing);
  d->Resume();
  for (int i = 0; i < 10000 && !d->IsDone(); ++i) {
    package->Update();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(d->Status(), OperationStatus::Succeed);
  EXPECT_EQ(d->CurrentDownloadCount(), 6);
}

TEST_F(DownloaderTest, DestroyingThePackageStopsItsDownloaders) {
  Start(3);
  fake.Close();
  auto d = package->CreateResourceDownloader(3, 0);
  d->BeginDownload();
  fake.WaitForInFlight(1);
  // Destroying the package may wait for fetches that the closed server holds, so another thread
  // opens it once the downloader is stopping.
  std::thread opener([this, d] {
    while (!d->Stopping()) std::this_thread::yield();
    fake.Open();
  });
  package.reset();
  opener.join();
  // The test's own handle keeps the downloader alive after its package is gone, and its final
  // status can still be read.
  EXPECT_EQ(d->Status(), OperationStatus::Failed);
  if (fs::exists(cache.path() / "Pkg" / "CacheFiles")) {
    EXPECT_TRUE(fs::is_empty(cache.path() / "Pkg" / "CacheFiles"));
  }
}

}  // namespace
}  // namespace Veyrun::Assets
