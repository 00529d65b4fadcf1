/*
 * Drives PrefsStore against real SQLite files in a temporary folder and checks what a later reader
 * of the same file sees. The usual path is to set or delete values through a store, save or close
 * it, then open the path again and compare through the typed helpers, which also check that a
 * value does not answer to another kind. Stores live in inner blocks where a test needs one closed
 * before the next opens. Where the public calls cannot show enough, tests read the raw files, use
 * a plain SQLite connection, or install a fail point that sees the running row count and can abort
 * a save.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/StoreTestSupport.h"

namespace Veyrun::Store {
namespace {

using Engine::LogRecorder;
using Engine::LogType;
using Testing::ExpectHolds;
using Testing::ExpectSameValues;
using Testing::Put;
using Testing::ReadFile;
using Testing::Stored;
using Testing::TempDir;

// A second, plain connection, to see and shape the file behind the store's back.
class RawDb {
 public:
  // The checks here are EXPECT because gtest's ASSERT macros return from the function, which a
  // constructor cannot do.
  explicit RawDb(const std::string& path) { EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK); }
  // Closing also rolls back a transaction left open, which releases its locks.
  ~RawDb() { sqlite3_close(db_); }
  // Runs one or several statements separated by semicolons. SQLite allocates the error text, so it
  // is released with sqlite3_free, which accepts null when there was no error.
  void Exec(const char* sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
  }
  // Returns the first column of the first row, or -1 when the query gives no row. A query that
  // fails to prepare leaves the statement null, so the step yields no row and the result is -1,
  // which cannot pass for an expected count of 0.
  int64_t Count(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr), SQLITE_OK);
    int64_t n = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    return n;
  }

 private:
  sqlite3* db_ = nullptr;
};

class PrefsStoreTest : public ::testing::Test {
 protected:
  // Must stay declared before path_, whose initializer calls dir_.File. The fixture outlives the
  // locals of the test body, so stores held there are closed before the folder is removed.
  TempDir dir_;
  const std::string path_ = dir_.File("prefs.db");
};

TEST_F(PrefsStoreTest, ValuesOfEveryKindSurviveCloseAndReopen) {
  using Limits = std::numeric_limits<float>;
  // Strings with an embedded nul are built with an explicit length, because the plain literal
  // would end at the nul: the last key is 3 + 1 + 8 = 12 bytes. Negative zero and NaN work as
  // cases because ExpectHolds compares floats by their bits, where == would accept 0.0 for -0.0
  // and reject NaN against itself. The whole float 3.0 must come back as a float and not as an
  // int.
  const std::vector<std::pair<std::string, Stored>> cases = {
      {"name", std::string("Ayla")},
      {"empty text", std::string()},
      {"numeric text", std::string("12")},
      {"text with a nul", std::string("a\0b", 3)},
      {"unicode text", std::string("Zoë ✓ 名前")},
      {"long text", std::string(100'000, 'x')},
      {"int zero", int32_t{0}},
      {"int negative", int32_t{-1}},
      {"int min", std::numeric_limits<int32_t>::min()},
      {"int max", std::numeric_limits<int32_t>::max()},
      {"float fraction", 0.1f},
      {"float whole", 3.0f},
      {"float negative zero", -0.0f},
      {"float infinity", Limits::infinity()},
      {"float minus infinity", -Limits::infinity()},
      {"float nan", Limits::quiet_NaN()},
      {"float smallest", Limits::denorm_min()},
      {"float max", Limits::max()},
      {"", std::string("under the empty key")},
      {"quotes ' and \"", int32_t{7}},
      {"'); DROP TABLE prefs; --", std::string("kept")},
      {std::string("key\0with nul", 12), int32_t{3}},
  };
  {
    // No Save call in this block: the values reach the file only through the store's destruction.
    auto store = PrefsStore::Open(path_);
    ASSERT_NE(store, nullptr);
    for (const auto& [key, value] : cases) Put(*store, key, value);
  }  // closing saves

  auto store = PrefsStore::Open(path_);
  ASSERT_NE(store, nullptr);
  for (const auto& [key, value] : cases) ExpectHolds(*store, key, value);
  EXPECT_FALSE(store->HasKey("never set"));
  // Loading rows must not count as changing them.
  EXPECT_FALSE(store->HasPendingChanges());
}

TEST_F(PrefsStoreTest, SettingAnotherKindReplacesTheValue) {
  struct Case {
    Stored first;
    Stored second;
  };
  // The first three pairs carry the same number in different kinds, so a change test that looked
  // at the number and ignored the kind would miss the replacement.
  const std::vector<Case> cases = {
      {std::string("5"), int32_t{5}},
      {int32_t{5}, 5.0f},
      {5.0f, std::string("5")},
      {int32_t{9}, std::string("nine")},
  };
  {
    auto store = PrefsStore::Open(path_);
    ASSERT_NE(store, nullptr);
    for (size_t i = 0; i < cases.size(); ++i) Put(*store, "k" + std::to_string(i), cases[i].first);
    // Puts the first kind into the file, so the second round has to replace existing rows and not
    // just insert new ones.
    ASSERT_TRUE(store->Save());
    for (size_t i = 0; i < cases.size(); ++i) {
      Put(*store, "k" + std::to_string(i), cases[i].second);
      ExpectHolds(*store, "k" + std::to_string(i), cases[i].second);
    }
    ASSERT_TRUE(store->Save());
  }
  auto store = PrefsStore::Open(path_);
  ASSERT_NE(store, nullptr);
  for (size_t i = 0; i < cases.size(); ++i) ExpectHolds(*store, "k" + std::to_string(i), cases[i].second);
}

TEST_F(PrefsStoreTest, DeletionsPersistAfterSave) {
  {
    auto store = PrefsStore::Open(path_);
    ASSERT_NE(store, nullptr);
    store->SetInt("a", 1);
    store->SetString("b", "two");
    store->SetFloat("c", 3.5f);
    store->SetInt("d", 4);
    ASSERT_TRUE(store->Save());
    store->DeleteKey("b");
    store->DeleteKey("d");
    store->SetInt("d", 40);  // deleted and set again before the save
    // Deleting a key that does not exist must not make the following save fail.
    store->DeleteKey("never set");
    EXPECT_FALSE(store->HasKey("b"));
    ASSERT_TRUE(store->Save());
  }
  {
    auto store = PrefsStore::Open(path_);
    ASSERT_NE(store, nullptr);
    ExpectHolds(*store, "a", int32_t{1});
    EXPECT_FALSE(store->HasKey("b"));
    ExpectHolds(*store, "c", 3.5f);
    ExpectHolds(*store, "d", int32_t{40});
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("a"));
    // Set after the wipe but before the save, so the save has to apply the wipe first; the other
    // order would remove this value too.
    store->SetString("e", "after the wipe");
    ASSERT_TRUE(store->Save());
  }
  {
    auto store = PrefsStore::Open(path_);
    ASSERT_NE(store, nullptr);
    for (const char* key : {"a", "b", "c", "d"}) EXPECT_FALSE(store->HasKey(key)) << key;
    ExpectHolds(*store, "e", std::string("after the wipe"));
    // A wipe with nothing set after it must still be written by the save.
    store->DeleteAll();
    ASSERT_TRUE(store->Save());
  }
  auto store = PrefsStore::Open(path_);
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->HasKey("e"));
}

TEST_F(PrefsStoreTest, ADeletedOrOverwrittenValueLeavesNoCopyInTheFiles) {
  const std::string secret = "OLD-PASSWORD-4711";
  // The store stays open for the whole test. SQLite normally removes the -wal file when the last
  // connection closes, and ReadFile gives an empty string for a missing file, so a closed store
  // would make the searches below prove nothing about the log.
  auto store = PrefsStore::Open(path_);
  ASSERT_NE(store, nullptr);
  store->SetString("loginPassword", secret);
  store->SetString("roleData", "{\"loginPassword\":\"" + secret + "\"}");
  store->SetString("keep", "x");
  ASSERT_TRUE(store->Save());
  // A control check: the search must find the value while it is current, otherwise its later
  // absence would mean nothing.
  ASSERT_NE(ReadFile(path_ + "-wal").find(secret), std::string::npos) << "the test sees what was written";
  // Migrated away: one key deleted, the other overwritten with a shorter value.
  store->DeleteKey("loginPassword");
  store->SetString("roleData", "{}");
  ASSERT_TRUE(store->Save());
  // Both files are searched because in write-ahead mode a page can have one copy in the database
  // and another in the log.
  for (const std::string& file : {path_, path_ + "-wal"})
    EXPECT_EQ(ReadFile(file).find(secret), std::string::npos) << file << " still holds the old value";
  ExpectHolds(*store, "keep", std::string("x"));
}

TEST_F(PrefsStoreTest, SaveWritesOnlyTheKeysThatChanged) {
  auto store = PrefsStore::Open(path_);
  ASSERT_NE(store, nullptr);
  for (const char* key : {"a", "b", "c", "d"}) store->SetInt(key, 1);
  // NaN and zero are seeded for the comparison below: NaN is unequal to itself under ==, while 0.0
  // and -0.0 are equal under it. The store has to decide by bits to get both right.
  store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  store->SetFloat("zero", 0.0f);
  ASSERT_TRUE(store->Save());

  int rows = 0;
  // The callback gets the number of rows written so far and returns true to let the save go on, so
  // rows ends up as the total.
  store->SetFailPointForTests([&](int written) {
    rows = written;
    return true;
  });
  // None of these change what the file would hold.
  store->SetInt("a", 1);
  store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  store->DeleteKey("never set");
  EXPECT_FALSE(store->HasPendingChanges());

  store->SetInt("b", 2);
  store->SetFloat("zero", -0.0f);
  store->DeleteKey("c");
  EXPECT_TRUE(store->HasPendingChanges());
  ASSERT_TRUE(store->Save());
  // The three rows are b, zero and the deletion of c. The keys a, nan and d cost nothing.
  EXPECT_EQ(rows, 3);
  EXPECT_FALSE(store->HasPendingChanges());
}

// Makes a save fail part way and checks three views in turn: the store keeps its new values, the
// file keeps its old ones, and a retry writes everything without the changes being made again.
TEST_F(PrefsStoreTest, FailedSaveKeepsTheFileAndTheChangesPending) {
  struct Case {
    const char* name;
    std::function<void(PrefsStore&)> change;
    // Row count at which the fail point refuses. With 2, the call for row 1 returns true and the
    // call for row 2 returns false, so the recorded calls are 1, 2.
    int failAtRow;
  };
  const std::vector<Case> cases = {
      {"updates",
       [](PrefsStore& s) {
         s.SetInt("a", 10);
         s.SetString("b", "twenty");
         s.SetFloat("c", 30.5f);
       },
       2},
      {"deletions",
       [](PrefsStore& s) {
         s.DeleteKey("a");
         s.DeleteKey("b");
         s.SetInt("d", 4);
       },
       2},
      {"wipe then set",
       [](PrefsStore& s) {
         s.DeleteAll();
         s.SetString("e", "five");
       },
       1},
  };
  // Includes d and e, which the seed does not set, so a row that slipped into the file despite the
  // rollback would show.
  const std::vector<std::string> keys = {"a", "b", "c", "d", "e"};
  auto seed = [](PrefsStore& s) {
    s.SetInt("a", 1);
    s.SetString("b", "two");
    s.SetFloat("c", 3.5f);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir_.File(std::string(c.name) + ".db");
    // In-memory twins: what the file held before, and what the store holds after the change.
    auto old = PrefsStore::Open(":memory:");
    // Each ":memory:" connection has its own private SQLite database, so changing this twin leaves
    // the other as seeded.
    auto changed = PrefsStore::Open(":memory:");
    ASSERT_TRUE(old && changed);
    seed(*old);
    seed(*changed);
    c.change(*changed);
    {
      auto first = PrefsStore::Open(path);
      ASSERT_NE(first, nullptr);
      seed(*first);
      ASSERT_TRUE(first->Save());
    }

    auto store = PrefsStore::Open(path);
    ASSERT_NE(store, nullptr);
    c.change(*store);
    std::vector<int> calls;
    store->SetFailPointForTests([&](int rows) {
      calls.push_back(rows);
      return rows < c.failAtRow;
    });
    // Created after the stores are opened, so the error count below covers the failed save and no
    // earlier step.
    LogRecorder rec;
    EXPECT_FALSE(store->Save());
    std::vector<int> expectedCalls;
    for (int row = 1; row <= c.failAtRow; ++row) expectedCalls.push_back(row);
    EXPECT_EQ(calls, expectedCalls);
    EXPECT_EQ(rec.CountOf(LogType::Error), 1u);
    EXPECT_TRUE(rec.Contains("rolled back"));
    EXPECT_TRUE(store->HasPendingChanges());
    ExpectSameValues(*store, *changed, keys);
    {
      // A second store on the same path sees committed rows only, even though the first one is
      // still open with changes pending.
      auto reader = PrefsStore::Open(path);
      ASSERT_NE(reader, nullptr);
      ExpectSameValues(*reader, *old, keys);
    }

    // Null removes the fail point. The retry relies on the changes still pending inside the store.
    store->SetFailPointForTests(nullptr);
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(store->HasPendingChanges());
    // Closes the store before reopening, so the last comparison reads what is on disk.
    store.reset();
    auto reopened = PrefsStore::Open(path);
    ASSERT_NE(reopened, nullptr);
    ExpectSameValues(*reopened, *changed, keys);
  }
}

// Time is passed in, so no test step waits. With the default interval a save at 0.5 makes the next
// one due at 2.5: 2.4 is too early, 2.5 exactly is enough. A time earlier than the last save
// counts as due, so a clock set back from 50 to 0.5 does not block saving for a long while.
TEST_F(PrefsStoreTest, SaveIfDueSavesPendingChangesOncePerInterval) {
  struct Step {
    double now;
    bool change;
    bool saves;
  };
  struct Case {
    const char* name;
    // Without a value, the store's own default interval stays in place.
    std::optional<double> interval;
    std::vector<Step> steps;
  };
  const std::vector<Case> cases = {
      {"default two seconds",
       std::nullopt,
       {{0.0, false, false},
        {0.5, true, true},  // the first save is due at once
        {1.0, true, false},
        {2.4, false, false},
        {2.5, false, true},
        {9.0, false, false},  // nothing pending
        {9.1, true, true}}},
      {"five seconds", 5.0, {{1.0, true, true}, {5.9, true, false}, {6.0, false, true}}},
      {"zero saves every change", 0.0, {{1.0, true, true}, {1.0, true, true}}},
      {"clock went back", std::nullopt, {{50.0, true, true}, {0.5, true, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir_.File(std::string(c.name) + ".db");
    auto store = PrefsStore::Open(path);
    ASSERT_NE(store, nullptr);
    if (c.interval) store->SetAutoSaveInterval(*c.interval);
    bool pending = false;
    int32_t lastSet = 0;
    int32_t lastSaved = 0;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& step = c.steps[i];
      SCOPED_TRACE("step at " + std::to_string(step.now));
      // The value is the step index plus one, so each change differs from the one before and from
      // the 0 that a missing key reads as.
      if (step.change) store->SetInt("counter", lastSet = static_cast<int32_t>(i) + 1);
      pending = pending || step.change;
      EXPECT_EQ(store->SaveIfDue(step.now), step.saves);
      if (step.saves) {
        pending = false;
        lastSaved = lastSet;
      }
      EXPECT_EQ(store->HasPendingChanges(), pending);
      // Reads the file independently at every step. In the default case the change at 1.0 sets 3,
      // yet this reader still gets 2 until the save at 2.5.
      auto reader = PrefsStore::Open(path);
      ASSERT_NE(reader, nullptr);
      EXPECT_EQ(reader->GetInt("counter"), lastSaved);
    }
  }
}

TEST_F(PrefsStoreTest, RowsOfUnknownKindAreSkippedAndTheRestLoads) {
  {
    auto store = PrefsStore::Open(path_);
    ASSERT_NE(store, nullptr);
    store->SetInt("volume", 7);
    store->SetString("name", "Ayla");
  }
  RawDb raw(path_);
  // One row for each reason to skip: a kind the store does not know, an int row holding text, and
  // an int of 2^32, which does not fit in 32 bits.
  raw.Exec(
      "INSERT INTO prefs (key, kind, value) VALUES "
      "('gadget', 'vector', x'0001'), ('broken', 'int', 'seven'), ('huge', 'int', 4294967296)");

  LogRecorder rec;
  auto store = PrefsStore::Open(path_);
  ASSERT_NE(store, nullptr);
  for (const char* key : {"'gadget'", "'broken'", "'huge'"}) EXPECT_TRUE(rec.Contains(key)) << key;
  EXPECT_TRUE(rec.Contains("vector"));
  EXPECT_EQ(rec.CountOf(LogType::Error), 0u);
  ExpectHolds(*store, "volume", int32_t{7});
  ExpectHolds(*store, "name", std::string("Ayla"));
  EXPECT_FALSE(store->HasKey("gadget"));
  // The default of -1 tells a skipped row from a truncated one, since the low 32 bits of
  // 4294967296 are 0.
  EXPECT_EQ(store->GetInt("huge", -1), -1);

  // Skipped rows are still ours to delete.
  store->DeleteKey("gadget");
  // Unlike a key that was never in the file, a skipped row makes its deletion a real change,
  // although HasKey already says false.
  EXPECT_TRUE(store->HasPendingChanges());
  ASSERT_TRUE(store->Save());
  EXPECT_EQ(raw.Count("SELECT count(*) FROM prefs WHERE key = 'gadget'"), 0);
  // Saving must leave skipped rows alone unless they are deleted by key or by a full wipe.
  EXPECT_EQ(raw.Count("SELECT count(*) FROM prefs WHERE key = 'broken'"), 1);
  store->DeleteAll();
  ASSERT_TRUE(store->Save());
  EXPECT_EQ(raw.Count("SELECT count(*) FROM prefs"), 0);
}

TEST_F(PrefsStoreTest, OpenGivesNullWhenNoStoreCanBeCreated) {
  // The first path lies in a folder that does not exist, the second is itself a folder.
  const std::vector<std::string> paths = {dir_.File("no/such/folder/prefs.db"), dir_.path().string()};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    LogRecorder rec;
    EXPECT_EQ(PrefsStore::Open(path), nullptr);
    EXPECT_EQ(rec.CountOf(LogType::Error), 1u);
    EXPECT_TRUE(rec.Contains(path));
    EXPECT_FALSE(rec.Contains("moved it"));
  }
  // The folder given as a path must still be in place, not moved aside as a damaged file would be.
  EXPECT_TRUE(std::filesystem::is_directory(dir_.path()));
}

TEST_F(PrefsStoreTest, LockedStoreIsNeverTakenForADamagedOne) {
  {
    auto store = PrefsStore::Open(path_);
    ASSERT_NE(store, nullptr);
    store->SetInt("volume", 7);
  }
  {
    RawDb other(path_);
    // In write-ahead mode BEGIN EXCLUSIVE alone still lets others read; the exclusive locking mode
    // is what keeps the store from opening at all.
    other.Exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;");
    LogRecorder rec;
    EXPECT_EQ(PrefsStore::Open(path_), nullptr);
    EXPECT_TRUE(rec.Contains("cannot open " + path_));
    EXPECT_FALSE(rec.Contains("moved it"));
  }
  // The raw connection went out of scope above and gave up its lock, so the untouched file opens
  // again with its value.
  auto store = PrefsStore::Open(path_);
  ASSERT_NE(store, nullptr);
  ExpectHolds(*store, "volume", int32_t{7});
}

}  // namespace
}  // namespace Veyrun::Store
