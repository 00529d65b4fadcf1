/*
 * Drives the PackageDownloader singleton against an update server and checks when it pauses,
 * resumes, retries and counts as finished. The server decides the course of a test: a delayed
 * bundle keeps the download running, a not-found answer makes it fail, and an untouched one lets
 * it finish. Network changes and consent are acted on in a player frame, so tests set them and
 * then step one. Replacing the download is seen by comparing downloaderOperation with the earlier
 * pointer.
 */
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "base/LocalStorage.h"
#include "framework/assets/IPlayerFacts.h"
#include "framework/assets/PackageDownloader.h"
#include "platform/engine/Application.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsStore.h"
#include "support/assets/YooAssetTestSupport.h"

namespace Veyrun::Testing {
namespace {

using Engine::Application;
using Engine::NetworkReachability;
using Status = Assets::OperationStatus;

// The default package is published on the update server only, so its one bundle is missing.
class PackageDownloaderTest : public YooAssetTest {
 protected:
  void SetUp() override {
    YooAssetTest::SetUp();
    PlayerFactsSeam::standIn() = {};
    PublishStandard();
    CreateManager();
    ASSERT_EQ(InitAndWait(), std::optional<bool>(true));
    // Drops the lines written while the manager started, so log checks see the test's own lines.
    log->Clear();
  }
  void TearDown() override {
    server->Stop();  // cuts the held answers short, so the workers join at once
    YooAssetTest::TearDown();
  }
  std::string BundlePath() const {
    // The bundle's path relative to the server root, with forward slashes and a leading one.
    // Delays, faults and request counts are all keyed by this string.
    return "/" + std::filesystem::relative(RemoteDir("DefaultPackage") / "DefaultPackage_main.bundle", server->root())
                     .generic_string();
  }
  // The bundle's answer is held back, so the download stays running.
  PackageDownloader* Running() {
    // Set before the start, or the bundle could arrive before the delay applies.
    server->SetDelay(BundlePath(), std::chrono::seconds(30));
    PackageDownloader* d = PackageDownloader::Instance();
    d->CreateDownloader();
    d->StartDownload();
    return d;
  }
  static void Frame() { Engine::Player::Step(1.0 / 60.0); }
  static void On(NetworkReachability r) { Application::SetInternetReachability(r); }
};

TEST_F(PackageDownloaderTest, ConsentIsReadFromTheDeviceAndKeptAcrossAReopen) {
  EXPECT_FALSE(PackageDownloader::Instance()->allowYiDongXiaZai);
  Engine::Object::Destroy(PackageDownloader::Instance()->gameObject());
  // The old instance is destroyed and a frame stepped before the stored value changes, so the true
  // read below must come from a new instance that looked at storage.
  Frame();
  localStorage::setItem("AllowDownloadYiDongXiaZai", "true");
  EXPECT_TRUE(PackageDownloader::Instance()->allowYiDongXiaZai);

  const auto file = temp / "prefs.sqlite";
  Store::PlayerPrefs::Use(Store::PrefsStore::Open(file.string()));
  PackageDownloader::Instance()->SetAllowAutPause(true);
  Store::PlayerPrefs::Save();  // as the frame hook does before the process ends
  // Opening the file again replaces the store in use, so the value can only come from what Save()
  // wrote.
  Store::PlayerPrefs::Use(Store::PrefsStore::Open(file.string()));
  EXPECT_EQ(localStorage::getItem("AllowDownloadYiDongXiaZai"), "true");
  // Withdrawn consent has to be stored as "false" too, over the earlier "true".
  PackageDownloader::Instance()->SetAllowAutPause(false);
  Store::PlayerPrefs::Save();
  Store::PlayerPrefs::Use(Store::PrefsStore::Open(file.string()));
  EXPECT_EQ(localStorage::getItem("AllowDownloadYiDongXiaZai"), "false");
}

TEST_F(PackageDownloaderTest, WithoutConsentCarrierDataPausesAndWiFiResumes) {
  PackageDownloader* d = Running();
  ASSERT_TRUE(d->init);
  // Only reported here; the pause comes with the next frame, which looks at the network.
  On(NetworkReachability::ReachableViaCarrierDataNetwork);
  Frame();
  EXPECT_TRUE(d->pausing);
  EXPECT_TRUE(d->autoPuase);
  EXPECT_TRUE(d->saveTip);
  EXPECT_TRUE(d->downloaderOperation->Paused());
  On(NetworkReachability::ReachableViaLocalAreaNetwork);
  Frame();
  EXPECT_FALSE(d->pausing);
  EXPECT_FALSE(d->saveTip);
  EXPECT_FALSE(d->downloaderOperation->Paused());

  // A pause by the player is never lifted by the supervision.
  d->PauseDownload(false);
  // The network is still local here, the state that lifted the automatic pause above after one
  // frame. Five frames without a change show that the player's pause is treated differently.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_TRUE(d->pausing);
}

TEST_F(PackageDownloaderTest, ConsentGivenKeepsDownloadingOnCarrierData) {
  PackageDownloader* d = Running();
  d->SetAllowAutPause(true);
  On(NetworkReachability::ReachableViaCarrierDataNetwork);
  // Several frames, so that a pause arriving later than the first one is caught as well.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_FALSE(d->pausing);
  // Withdrawn while on carrier data: paused on the next frame.
  d->SetAllowAutPause(false);
  // Withdrawing consent does not pause by itself, so nothing has changed until the frame is
  // stepped.
  EXPECT_FALSE(d->pausing);
  Frame();
  EXPECT_TRUE(d->pausing);
}

TEST_F(PackageDownloaderTest, AFailureRestartsOnlyAfterFiveSecondsAndIgnoresPauseAndResume) {
  // Stays in force until ClearFaults(), so each attempt before that fails.
  server->SetNotFound(BundlePath());
  PackageDownloader* d = PackageDownloader::Instance();
  d->CreateDownloader();
  d->StartDownload();
  // Kept to recognise a restart, which puts a new operation in place of this one.
  const Assets::ResourceDownloader* first = d->downloaderOperation.get();
  // A single pump may run past the failure straight into the restart, so either one ends the wait.
  ASSERT_TRUE(PumpUntil([&] { return d->downloaderOperation.get() != first || d->Failed(); }));
  // Pause and resume are tried only while the failed operation is still in place; after a restart
  // they would act on a running download.
  if (d->downloaderOperation.get() == first) {
    EXPECT_FALSE(d->downloadFinish);  // a failure is no finish
    d->PauseDownload(false);
    d->ResumeDownload();
    EXPECT_FALSE(d->pausing);
  }
  ASSERT_TRUE(PumpUntil([&] { return d->downloaderOperation.get() != first; }));
  const float restarted = d->lastRetryTime;
  EXPECT_FLOAT_EQ(restarted, Engine::Time::realtimeSinceStartup());
  const Assets::ResourceDownloader* second = d->downloaderOperation.get();
  ASSERT_TRUE(PumpUntil([&] { return d->downloaderOperation.get() != second; }));
  // Measured from one restart to the next: if the first came at 6.0 s, the second must come later
  // than 11.0 s.
  EXPECT_GT(d->lastRetryTime, restarted + 5);
  EXPECT_FALSE(d->downloadFinish);

  // Once the file is there, the next restart finishes the download.
  server->ClearFaults();
  ASSERT_TRUE(PumpUntil([&] { return d->downloadFinish; }));
}

TEST_F(PackageDownloaderTest, TheEndOfLoadingDecidesByAccountAndFiles) {
  auto& facts = PlayerFactsSeam::standIn();
  struct Case {
    const char* name;
    std::vector<int32_t> tasks;
    int32_t level;
    bool expected;
  };
  // Holds the bundle back, so that each case finds its new download still processing.
  server->SetDelay(BundlePath(), std::chrono::seconds(30));
  // Level 30 without the task still counts as new, while 31 does not, and the finished task alone
  // is enough at level 0. The result differs, yet a new download is started in all three cases.
  for (const Case& c :
       {Case{"new account", {}, 30, true}, Case{"task done", {11000013}, 0, false}, Case{"tower 31", {}, 31, false}}) {
    SCOPED_TRACE(c.name);
    facts.finishedTaskIds = c.tasks;
    facts.wuJinNowLevel = c.level;
    PackageDownloader* d = PackageDownloader::Instance();
    const Assets::ResourceDownloader* before = d->downloaderOperation.get();
    EXPECT_EQ(d->CheckWhenLoadEnd(), c.expected);
    EXPECT_NE(d->downloaderOperation.get(), before);
    EXPECT_EQ(d->downloaderOperation->Status(), Status::Processing);
    EXPECT_FALSE(d->downloadFinish);
  }
}

// Real time, bounded: whether `done` came true within `limit`.
bool WithinRealTime(std::chrono::seconds limit, const std::function<bool()>& done) {
  // Uses the real clock and steps no frames, since the conditions waited for depend on other
  // threads and not on engine time.
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

TEST_F(PackageDownloaderTest, AReplacedDownloadIsCancelledWithoutWaitingForItsFileInFlight) {
  PackageDownloader* d = Running();
  // A second pointer to the operation, so it can still be asked about its state after the
  // downloader has let go of it.
  Assets::ResourceDownloaderPtr old = d->downloaderOperation;
  // Waits until the request has reached the server. Without this the replacement might happen with
  // no file in flight.
  ASSERT_TRUE(WithinRealTime(std::chrono::seconds(10), [&] { return server->RequestCount(BundlePath()) > 0; }));
  d->CreateDownloader();
  EXPECT_TRUE(old->Stopping());
  EXPECT_NE(d->downloaderOperation, old);
  // The server holds its answer for 30 s; the stop cuts the request short.
  EXPECT_TRUE(WithinRealTime(std::chrono::seconds(10), [&] { return old->WorkersIdle(); }));
}

TEST_F(PackageDownloaderTest, NothingToFetchCountsAsFinishedAtOnce) {
  PackageDownloader* d = PackageDownloader::Instance();
  d->CreateDownloader();
  d->StartDownload();
  ASSERT_TRUE(PumpUntil([&] { return d->downloadFinish; }));
  EXPECT_FLOAT_EQ(d->GetProgress(), 1.0f);
  EXPECT_EQ(d->GetCurrentDownloadBytes(), d->GetTotalDownloadBytes());
  log->Clear();
  // This finished task gave false while a bundle was missing. With all files present the answer is
  // true regardless of the account.
  PlayerFactsSeam::standIn().finishedTaskIds = {11000013};
  EXPECT_TRUE(d->CheckWhenLoadEnd());
  EXPECT_TRUE(d->downloadFinish);
  EXPECT_TRUE(log->Contains("DefaultPackage:noneed to download"));
  EXPECT_TRUE(d->CheckManHuangGuide());
}

}  // namespace
}  // namespace Veyrun::Testing
