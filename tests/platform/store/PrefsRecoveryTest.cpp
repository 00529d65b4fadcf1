/*
 * Puts unusable content where a store should be and checks that PrefsStore::Open keeps it under a
 * new name and still returns a working, empty store. The wall clock is fixed for each test because
 * the new name contains the time in seconds. LogRecorder separates a reported recovery from a
 * silent open, and reopening the path shows that the replacement store lasts.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/time/WallClock.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/StoreTestSupport.h"

namespace Veyrun::Store {
namespace {

namespace fs = std::filesystem;
using Engine::LogRecorder;
using Engine::LogType;
using Engine::WallClock;
using Testing::ExpectHolds;
using Testing::ReadFile;
using Testing::TempDir;
using Testing::WriteFile;

// The suffix below is this time in whole seconds: 1,700,000,000,750 ms / 1000 gives 1700000000,
// with the 750 ms dropped. Change both together.
constexpr int64_t kNowMs = 1'700'000'000'750;
constexpr const char* kAsideSuffix = ".corrupt-1700000000";

// A failed statement is reported with EXPECT, so the connection is still closed before the store
// opens the file.
void MakeSqlite(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

std::string RandomBytes(size_t size) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
  return bytes;
}

class PrefsRecoveryTest : public ::testing::Test {
 protected:
  void SetUp() override { WallClock::SetFixed(kNowMs, 0); }
  void TearDown() override { WallClock::UseSystem(); }

  TempDir dir_;
  // Must stay below dir_, because members are initialized in declaration order and this one uses
  // it.
  const std::string path_ = dir_.File("prefs.db");
};

TEST_F(PrefsRecoveryTest, UnreadableFileIsMovedAsideAndAFreshStoreUsed) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
  };
  const std::vector<Case> cases = {
      {"random bytes", [](const std::string& p) { WriteFile(p, RandomBytes(8192)); }},
      {"plain text", [](const std::string& p) { WriteFile(p, "volume=3\nname=Ayla\n"); }},
      {"another program's database",
       [](const std::string& p) {
         MakeSqlite(p,
                    "CREATE TABLE settings (id INTEGER PRIMARY KEY, name TEXT);"
                    "INSERT INTO settings (name) VALUES ('volume');");
       }},
      {"prefs table of another layout",
       [](const std::string& p) {
         MakeSqlite(p,
                    "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT);"
                    "PRAGMA user_version = 1;");
       }},
      {"newer schema version",
       [](const std::string& p) {
         MakeSqlite(p,
                    "CREATE TABLE prefs (key TEXT NOT NULL PRIMARY KEY, kind TEXT NOT NULL, value);"
                    "PRAGMA user_version = 2;");
       }},
      {"store with a damaged page",
       [](const std::string& p) {
         {
           // The inner scope closes the store before its file is overwritten. The 300 values of
           // 1000 bytes take about 300 KB, so the file reaches well past the page damaged below.
           auto store = PrefsStore::Open(p);
           ASSERT_NE(store, nullptr);
           for (int i = 0; i < 300; ++i) store->SetString("k" + std::to_string(i), std::string(1000, 'v'));
         }
         std::fstream file(p, std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(2 * 4096);  // the third page: inside the table, past the header
         const std::string junk(4096, '\xab');
         file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir_.File(std::string(c.name) + ".db");
    const std::string aside = path + kAsideSuffix;
    c.make(path);
    // Written after make, so that no SQLite connection is open to change or remove them. SQLite
    // finds these files by the database's name, so left behind they would sit beside the fresh
    // store.
    WriteFile(path + "-wal", "stale log");
    WriteFile(path + "-shm", "stale index");
    const std::string original = ReadFile(path);

    // Created only now, so that nothing logged while make built the file is counted.
    LogRecorder rec;
    auto store = PrefsStore::Open(path);
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(rec.CountOf(LogType::Error), 1u);
    EXPECT_TRUE(rec.Contains(path + " is not a readable store"));
    EXPECT_TRUE(rec.Contains("moved it to " + aside));
    EXPECT_EQ(ReadFile(aside), original);
    EXPECT_EQ(ReadFile(aside + "-wal"), "stale log");
    EXPECT_TRUE(fs::exists(aside + "-shm"));  // an index SQLite rebuilds, so only its move counts

    // Some cases put these names in the old file, so finding either would mean that old content
    // leaked into the fresh store.
    EXPECT_FALSE(store->HasKey("volume"));
    EXPECT_FALSE(store->HasKey("k0"));
    store->SetInt("volume", 3);
    EXPECT_TRUE(store->Save());
    // Closing first makes the next open read from disk, and clearing the recorder drops the
    // expected recovery error, so the count of 0 covers the reopen alone.
    store.reset();
    rec.Clear();
    auto reopened = PrefsStore::Open(path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(rec.CountOf(LogType::Error), 0u);
    ExpectHolds(*reopened, "volume", int32_t{3});
  }
}

TEST_F(PrefsRecoveryTest, EmptyFileBecomesAStoreInPlace) {
  // SQLite treats a zero-length file as an empty database, so nothing needs to be moved aside.
  WriteFile(path_, "");
  LogRecorder rec;
  auto store = PrefsStore::Open(path_);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(rec.CountOf(LogType::Error), 0u);
  EXPECT_FALSE(fs::exists(path_ + kAsideSuffix));
  store->SetString("name", "Ayla");
  EXPECT_TRUE(store->Save());
}

TEST_F(PrefsRecoveryTest, SecondMoveInTheSameSecondKeepsTheFirst) {
  WriteFile(path_, "first damage");
  // The returned store is a temporary that closes at the end of this statement, before the path is
  // overwritten again.
  ASSERT_NE(PrefsStore::Open(path_), nullptr);
  WriteFile(path_, "second damage");
  LogRecorder rec;
  ASSERT_NE(PrefsStore::Open(path_), nullptr);

  EXPECT_EQ(ReadFile(path_ + kAsideSuffix), "first damage");
  // The fixed clock gives both moves the same suffix, so the second takes "-2" and the first copy
  // is not overwritten.
  const std::string second = path_ + kAsideSuffix + "-2";
  EXPECT_EQ(ReadFile(second), "second damage");
  EXPECT_TRUE(rec.Contains("moved it to " + second));
}

}  // namespace
}  // namespace Veyrun::Store
