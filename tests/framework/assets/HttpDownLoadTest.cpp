/*
 * Runs HttpDownLoad against a local update server and checks the saved file, progress, isDone and
 * the number of callbacks. A test puts bytes in the server's folder, may set a fault for that
 * name, starts the download and polls Running() until it ends. The server's folder and the
 * persistent data path lie side by side under one temporary base, so what was served and what was
 * saved can be compared or found missing. Results are read after Wait(), because the callback
 * comes from another thread.
 */
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "framework/assets/HttpDownLoad.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "support/EngineFixture.h"
#include "support/UpdateServer.h"

namespace Veyrun {
namespace {

namespace fs = std::filesystem;

class HttpDownLoadTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The same name can come up again in a later run, so leftovers are removed before the folders
    // are made.
    base = fs::temp_directory_path() /
           ("veyrun-download-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    fs::create_directories(base / "server");
    fs::create_directories(base / "data");
    Engine::Application::SetPersistentDataPath((base / "data").string());
    server = std::make_unique<Testing::UpdateServer>(base / "server");
  }
  void TearDown() override {
    // The download goes first, while the server, the folders and the fixture that its callback
    // captures still exist.
    download.reset();
    server.reset();
    fs::remove_all(base);
    EngineTest::TearDown();
  }
  void Serve(const std::string& name, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the whole file is on disk before
    // a request can ask for it.
    std::ofstream(base / "server" / name, std::ios::binary) << bytes;
  }
  std::string Saved(const std::string& name) {
    std::ifstream in(base / "data" / name, std::ios::binary);
    // A missing file also reads as an empty string, so a test that expects empty content has to
    // check Exists() as well.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists(const std::string& name) { return fs::exists(base / "data" / name); }
  // Starts the download of /name into `save`, counting callbacks.
  bool Start(const std::string& name, const std::string& save) {
    return download->DownLoad(server->url() + "/" + name, save, [this] {
      ++callbacks;
      callbackOnWorker = std::this_thread::get_id() != mainThread;
    });
  }
  // Returns false only when the download still runs after 10 seconds, so a hang becomes a failed
  // assertion instead of a stuck test run.
  bool Wait() {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (download->Running()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  fs::path base;
  std::unique_ptr<Testing::UpdateServer> server;
  std::unique_ptr<HttpDownLoad> download = std::make_unique<HttpDownLoad>();
  // Written inside the download's callback and read by the test thread, hence atomic.
  std::atomic<int> callbacks{0};
  std::atomic<bool> callbackOnWorker{false};
  // Taken while the fixture is constructed, which happens on the thread that runs the test body.
  std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(HttpDownLoadTest, AWholeFileCompletesAndCallsBackOnTheWorker) {
  std::string bytes;
  // The step of 7 is odd, so the low byte takes all 256 values before it repeats (0, 7, ... 252,
  // 3, ...). The 1024 bytes therefore include zeros and line breaks, which a text-mode write or a
  // C string would damage.
  for (int i = 0; i < 1024; ++i) bytes += static_cast<char>(i * 7);
  Serve("a.bin", bytes);
  // Nobody has created the folder "down" under the data path, so the download has to make it.
  ASSERT_TRUE(Start("a.bin", "down/a.bin"));
  ASSERT_TRUE(Wait());
  EXPECT_EQ(download->progress.load(), 1.0f);
  EXPECT_TRUE(download->isDone);
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(callbackOnWorker);
  EXPECT_EQ(Saved("down/a.bin"), bytes);
  // One matching GET is enough. Other requests may be in the list too.
  bool ranged = false;
  for (const auto& request : server->Requests())
    ranged = ranged || (request.method == "GET" && request.range == "bytes=0-");
  EXPECT_TRUE(ranged);
}

TEST_F(HttpDownLoadTest, BodiesWithoutALengthOrEmptyAreReadToTheirEnd) {
  struct Case {
    const char* name;
    std::string bytes;
    bool chunked;
  };
  const Case cases[] = {
      {"chunked", std::string(5000, 'c'), true},
      {"empty", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases share one download object and one counter, so the count starts again for each.
    callbacks = 0;
    Serve(c.name, c.bytes);
    server->SetChunked(std::string("/") + c.name, c.chunked);
    ASSERT_TRUE(Start(c.name, c.name));
    ASSERT_TRUE(Wait());
    EXPECT_TRUE(download->isDone);
    EXPECT_EQ(download->progress.load(), 1.0f);
    EXPECT_EQ(callbacks, 1);
    // Needed for the empty case, where Saved() gives "" whether or not the file was written.
    EXPECT_TRUE(Exists(c.name));
    EXPECT_EQ(Saved(c.name), c.bytes);
  }
}

TEST_F(HttpDownLoadTest, IncompleteAnswersLeaveTheOldFileAndNeverCallBack) {
  struct Case {
    const char* name;
    std::function<void(Testing::UpdateServer&)> fault;
  };
  const Case cases[] = {
      {"not found", [](Testing::UpdateServer& s) { s.SetNotFound("/f.bin"); }},
      {"dropped connection", [](Testing::UpdateServer& s) { s.SetDropAfter("/f.bin", 1500); }},
      {"shorter than announced", [](Testing::UpdateServer& s) { s.SetHeadLength("/f.bin", 4000); }},
      {"longer than announced", [](Testing::UpdateServer& s) { s.SetHeadLength("/f.bin", 2000); }},
      {"longer than announced, no length on the body",
       [](Testing::UpdateServer& s) {
         // The body carries no length here, so the announced 2000 is the only number the 3000
         // received bytes can be held against.
         s.SetChunked("/f.bin");
         s.SetHeadLength("/f.bin", 2000);
       }},
  };
  // With 3000 bytes served, a drop after 1500 and announced lengths of 4000 and 2000 all disagree
  // with the real body.
  Serve("f.bin", std::string(3000, 'n'));
  std::ofstream(base / "data" / "f.bin") << "old";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The faults all hit the same path, so one left over from the previous case would blur which
    // fault is being tested.
    server->ClearFaults();
    c.fault(*server);
    Engine::LogRecorder log;
    ASSERT_TRUE(Start("f.bin", "f.bin"));
    ASSERT_TRUE(Wait());
    EXPECT_FALSE(download->isDone);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(log.Contains("without the whole file"));
    EXPECT_EQ(Saved("f.bin"), "old");
  }
  // Only f.bin itself may be left: a partial file under another name would raise the count to 2.
  EXPECT_EQ(std::distance(fs::directory_iterator(base / "data"), fs::directory_iterator()), 1);
}

TEST_F(HttpDownLoadTest, CloseStopsASlowBodyWithoutACallback) {
  Serve("slow.bin", std::string(64 * 1024, 's'));
  // At 1024 bytes per 200 ms the 64 KiB body needs about 12.8 seconds, so ending within 2 seconds
  // of Close() shows that the transfer was cut short.
  server->SetSlowBody("/slow.bin", 1024, std::chrono::milliseconds(200));
  ASSERT_TRUE(Start("slow.bin", "slow.bin"));
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Waits for the first progress, so that Close() arrives in the middle of the body and not before
  // it.
  while (download->progress.load() == 0.0f && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  auto closed = std::chrono::steady_clock::now();
  download->Close();
  ASSERT_TRUE(Wait());
  EXPECT_LT(std::chrono::steady_clock::now() - closed, std::chrono::seconds(2));
  EXPECT_GT(download->progress.load(), 0.0f);
  EXPECT_LT(download->progress.load(), 1.0f);
  EXPECT_FALSE(download->isDone);
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(Exists("slow.bin"));
}

TEST_F(HttpDownLoadTest, ASecondDownloadWhileOneRunsIsRefused) {
  Serve("slow.bin", std::string(4096, 's'));
  Serve("b.bin", "b");
  // Four pieces at 50 ms each keep the first download running while the second is tried.
  server->SetSlowBody("/slow.bin", 1024, std::chrono::milliseconds(50));
  ASSERT_TRUE(Start("slow.bin", "slow.bin"));
  Engine::LogRecorder log;
  EXPECT_FALSE(Start("b.bin", "b.bin"));
  EXPECT_TRUE(log.Contains("still running"));
  ASSERT_TRUE(Wait());
  // The one callback belongs to slow.bin; the refused start adds none.
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(Saved("slow.bin"), std::string(4096, 's'));
  EXPECT_FALSE(Exists("b.bin"));
  // Once it has ended the object takes the next one.
  ASSERT_TRUE(Start("b.bin", "b.bin"));
  ASSERT_TRUE(Wait());
  EXPECT_EQ(Saved("b.bin"), "b");
}

TEST_F(HttpDownLoadTest, SaveNamesOutsideTheDataFolderAreRefusedBeforeAnyRequest) {
  Serve("x.bin", "x");
  // Covers climbing out, an absolute path, a backslash, a drive prefix, a climb hidden behind a
  // folder ("a/../../x.bin" ends one level above the data folder) and an empty name.
  for (const char* name : {"../x.bin", "/tmp/x.bin", "a\\x.bin", "C:x.bin", "a/../../x.bin", ""}) {
    SCOPED_TRACE(name);
    Engine::LogRecorder log;
    // Start() itself still returns true. The refusal shows afterwards, in isDone and the log.
    ASSERT_TRUE(Start("x.bin", name));
    ASSERT_TRUE(Wait());
    EXPECT_FALSE(download->isDone);
    EXPECT_TRUE(log.Contains("refused"));
  }
  // "link/y.bin" looks harmless as text but leads into the server's folder, so a check of the
  // characters alone would let it through.
  fs::create_directory_symlink(base / "server", base / "data" / "link");
  ASSERT_TRUE(Start("x.bin", "link/y.bin"));
  ASSERT_TRUE(Wait());
  EXPECT_FALSE(fs::exists(base / "server" / "y.bin"));
  // Counts over all the names above, the link included.
  EXPECT_EQ(server->RequestCount(), 0);
}

TEST_F(HttpDownLoadTest, GetLengthIsTheAnnouncedLengthOrMinusOne) {
  Serve("len.bin", std::string(321, 'l'));
  Serve("chunked.bin", "abc");
  // A chunked answer announces no length, which gives the same -1 as a missing file.
  server->SetChunked("/chunked.bin");
  EXPECT_EQ(HttpDownLoad::GetLength(server->url() + "/len.bin"), 321);
  EXPECT_EQ(HttpDownLoad::GetLength(server->url() + "/chunked.bin"), -1);
  EXPECT_EQ(HttpDownLoad::GetLength(server->url() + "/missing.bin"), -1);
}

}  // namespace
}  // namespace Veyrun
