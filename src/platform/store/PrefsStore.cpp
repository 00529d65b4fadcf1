#include "platform/store/PrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <filesystem>
#include <limits>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/time/WallClock.h"

namespace Veyrun::Store {
namespace {

using Engine::Debug;

// Written to user_version; a file with another number is not ours to read.
constexpr int64_t kSchemaVersion = 1;
// Another process briefly holding the write lock should not fail a save outright.
constexpr int kBusyTimeoutMs = 250;
// Opening may wait on another player creating or opening the same file at the same moment.
constexpr int kOpenBusyTimeoutMs = 2000;

constexpr const char* kKindString = "string";
constexpr const char* kKindInt = "int";
constexpr const char* kKindFloat = "float";

// No type on value: no affinity, so each row keeps the storage class it was bound with.
constexpr const char* kCreateSql =
    "CREATE TABLE prefs (key TEXT NOT NULL PRIMARY KEY, kind TEXT NOT NULL, value);"
    "PRAGMA user_version = 1;";

struct Column {
  std::string_view name;
  std::string_view type;
  int primaryKey;
};
constexpr Column kColumns[] = {{"key", "TEXT", 1}, {"kind", "TEXT", 0}, {"value", "", 0}};

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DbHandle = std::unique_ptr<sqlite3, CloseDb>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Busy: another connection holds the file for now (a second player creating or opening it).
enum class Outcome { Ready, Unreadable, Busy, Failed };

// Only these say the bytes are not a store; locks, I/O and permission errors may pass.
Outcome OutcomeOf(int rc) {
  int primary = rc & 0xff;
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return Outcome::Unreadable;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return Outcome::Busy;
  return Outcome::Failed;
}

Statement Prepare(sqlite3* db, const char* sql, unsigned flags, int& rc) {
  sqlite3_stmt* raw = nullptr;
  rc = sqlite3_prepare_v3(db, sql, -1, flags, &raw, nullptr);
  return Statement(raw);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (text == nullptr) return {};
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// Runs fixed SQL that yields one cell, read through `read`.
template <typename Read>
int QueryOne(sqlite3* db, const char* sql, Read read) {
  int rc = SQLITE_OK;
  Statement statement = Prepare(db, sql, 0, rc);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(statement.get());
  if (rc == SQLITE_ROW) {
    read(statement.get());
    return SQLITE_OK;
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int QueryInt(sqlite3* db, const char* sql, int64_t& out) {
  return QueryOne(db, sql, [&](sqlite3_stmt* s) { out = sqlite3_column_int64(s, 0); });
}

int QueryText(sqlite3* db, const char* sql, std::string& out) {
  return QueryOne(db, sql, [&](sqlite3_stmt* s) { out = ColumnText(s, 0); });
}

// Steps a reused statement once and leaves it ready, with no pointers into our strings.
int StepOnce(sqlite3_stmt* statement) {
  int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

const char* StorageName(int type) {
  switch (type) {
    case SQLITE_INTEGER: return "an integer";
    case SQLITE_FLOAT: return "a real";
    case SQLITE_TEXT: return "text";
    case SQLITE_BLOB: return "a blob";
    default: return "null";
  }
}

// Floats are kept as their bit pattern so every value, NaN and -0 included, reads back exact.
int64_t FloatBits(float value) { return std::bit_cast<uint32_t>(value); }

bool MoveAside(const std::string& path, std::string& aside, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string base = path + ".corrupt-" + std::to_string(Engine::WallClock::NowUnixMs() / 1000);
  aside = base;
  // Never overwrite a file moved aside earlier in the same second.
  for (int n = 2; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
  fs::rename(path, aside, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string from = path + suffix;
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, aside + suffix, ec);
    if (!ec) continue;
    // A log left beside the fresh store would be replayed into it, so it must go.
    const std::string renameError = ec.message();
    if (!fs::remove(from, ec)) {
      error = "cannot move or remove " + from + ": " + renameError;
      return false;
    }
  }
  return true;
}

}  // namespace

struct PrefsStore::Database {
  DbHandle handle;  // first, so the statements below are finalized before it closes
  Statement upsert;
  Statement deleteOne;
  Statement deleteAll;

  static Outcome Open(const std::string& path, Database& out, ValueMap& values, KeySet& unreadable,
                      std::string& reason);

 private:
  static Outcome CheckSchema(sqlite3* db, bool& fresh, std::string& reason);
  static Outcome Load(sqlite3* db, const std::string& path, ValueMap& values, KeySet& unreadable, std::string& reason);
  static std::optional<Value> DecodeValue(sqlite3_stmt* row, std::string& why);
};

Outcome PrefsStore::Database::CheckSchema(sqlite3* db, bool& fresh, std::string& reason) {
  auto failed = [&](int rc) {
    reason = sqlite3_errmsg(db);
    return OutcomeOf(rc);
  };
  int64_t version = 0;
  if (int rc = QueryInt(db, "PRAGMA user_version", version); rc != SQLITE_OK) return failed(rc);
  if (version == 0) {
    // Either a brand-new (or empty) file, or a database made by someone else.
    int64_t objects = 0;
    if (int rc = QueryInt(db, "SELECT count(*) FROM sqlite_schema", objects); rc != SQLITE_OK) return failed(rc);
    if (objects != 0) {
      reason = "it holds tables of another layout";
      return Outcome::Unreadable;
    }
    fresh = true;
    return Outcome::Ready;
  }
  if (version != kSchemaVersion) {
    reason = "unknown schema version " + std::to_string(version);
    return Outcome::Unreadable;
  }

  int rc = SQLITE_OK;
  Statement info = Prepare(db, "PRAGMA table_info(prefs)", 0, rc);
  if (rc != SQLITE_OK) return failed(rc);
  size_t columns = 0;
  bool matches = true;
  while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
    if (columns < std::size(kColumns)) {
      const Column& want = kColumns[columns];
      matches = matches && ColumnText(info.get(), 1) == want.name && ColumnText(info.get(), 2) == want.type &&
                sqlite3_column_int(info.get(), 5) == want.primaryKey;
    }
    ++columns;
  }
  if (rc != SQLITE_DONE) return failed(rc);
  if (!matches || columns != std::size(kColumns)) {
    reason = "its prefs table has another layout";
    return Outcome::Unreadable;
  }

  // Cheap at this size, and catches damaged pages before we trust the rows.
  std::string check;
  if (rc = QueryText(db, "PRAGMA quick_check", check); rc != SQLITE_OK) return failed(rc);
  if (check != "ok") {
    // The report can run to thousands of lines; its start is enough for the log.
    std::replace(check.begin(), check.end(), '\n', ' ');
    if (check.size() > 200) check.resize(200);
    reason = "integrity check: " + check;
    return Outcome::Unreadable;
  }
  return Outcome::Ready;
}

Outcome PrefsStore::Database::Load(sqlite3* db, const std::string& path, ValueMap& values, KeySet& unreadable,
                                   std::string& reason) {
  int rc = SQLITE_OK;
  Statement select = Prepare(db, "SELECT key, kind, value FROM prefs", 0, rc);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
      std::string key = ColumnText(select.get(), 0);
      std::string why;
      if (std::optional<Value> value = DecodeValue(select.get(), why)) {
        values.insert_or_assign(std::move(key), std::move(*value));
      } else {
        Debug::LogWarning("PrefsStore: skipped key '" + key + "' in " + path + ": " + why);
        unreadable.insert(std::move(key));
      }
    }
  }
  if (rc == SQLITE_DONE) return Outcome::Ready;
  reason = sqlite3_errmsg(db);
  return OutcomeOf(rc);
}

std::optional<PrefsStore::Value> PrefsStore::Database::DecodeValue(sqlite3_stmt* row, std::string& why) {
  const std::string kind = ColumnText(row, 1);
  const int type = sqlite3_column_type(row, 2);
  const int64_t number = sqlite3_column_int64(row, 2);
  if (kind == kKindString) {
    if (type == SQLITE_TEXT) return ColumnText(row, 2);
  } else if (kind == kKindInt) {
    if (type == SQLITE_INTEGER && number >= std::numeric_limits<int32_t>::min() &&
        number <= std::numeric_limits<int32_t>::max())
      return static_cast<int32_t>(number);
  } else if (kind == kKindFloat) {
    if (type == SQLITE_INTEGER && number >= 0 && number <= std::numeric_limits<uint32_t>::max())
      return std::bit_cast<float>(static_cast<uint32_t>(number));
  } else {
    why = "unknown kind '" + kind + "'";
    return std::nullopt;
  }
  why = "its " + kind + " value is " + StorageName(type) + (type == SQLITE_INTEGER ? " out of range" : "");
  return std::nullopt;
}

Outcome PrefsStore::Database::Open(const std::string& path, Database& out, ValueMap& values, KeySet& unreadable,
                                   std::string& reason) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  out.handle.reset(raw);  // a failed open still hands back a handle to close
  if (rc != SQLITE_OK) {
    reason = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    return OutcomeOf(rc) == Outcome::Busy ? Outcome::Busy : Outcome::Failed;
  }
  sqlite3* db = raw;
  auto failed = [&](int code) {
    reason = sqlite3_errmsg(db);
    return OutcomeOf(code);
  };
  sqlite3_busy_timeout(db, kOpenBusyTimeoutMs);
  // Until the file proves ours, closing must not checkpoint or delete its -wal and -shm:
  // they go aside with it as found.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // Check and creation in one write transaction: a second player opening the same new file
  // at the same moment waits for the first one's store instead of taking it, half made, for a
  // foreign file. Read before anything writes, so a foreign file is moved aside untouched.
  if (rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); rc != SQLITE_OK) return failed(rc);
  bool fresh = false;
  Outcome outcome = CheckSchema(db, fresh, reason);
  if (outcome == Outcome::Ready && fresh && (rc = sqlite3_exec(db, kCreateSql, nullptr, nullptr, nullptr)) != SQLITE_OK)
    outcome = failed(rc);
  if (outcome == Outcome::Ready && (rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr)) != SQLITE_OK)
    outcome = failed(rc);
  if (outcome != Outcome::Ready) {
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return outcome;
  }

  std::string mode;
  if (rc = QueryText(db, "PRAGMA journal_mode=WAL", mode); rc != SQLITE_OK) return failed(rc);
  if (mode != "wal" && mode != "memory")
    Debug::LogWarning("PrefsStore: " + path + " stays in journal mode " + mode + "; saves remain atomic");
  // FULL: a save that returned true survives power loss too; saves are seconds apart.
  if (rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr); rc != SQLITE_OK) return failed(rc);
  // Deleted and overwritten values (a password once stored, say) are zeroed, not left in free
  // space of the file.
  if (rc = sqlite3_exec(db, "PRAGMA secure_delete=ON", nullptr, nullptr, nullptr); rc != SQLITE_OK) return failed(rc);

  if (outcome = Load(db, path, values, unreadable, reason); outcome != Outcome::Ready) return outcome;

  out.upsert = Prepare(db,
                       "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                       SQLITE_PREPARE_PERSISTENT, rc);
  if (rc != SQLITE_OK) return failed(rc);
  out.deleteOne = Prepare(db, "DELETE FROM prefs WHERE key = ?1", SQLITE_PREPARE_PERSISTENT, rc);
  if (rc != SQLITE_OK) return failed(rc);
  out.deleteAll = Prepare(db, "DELETE FROM prefs", SQLITE_PREPARE_PERSISTENT, rc);
  if (rc != SQLITE_OK) return failed(rc);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  return Outcome::Ready;
}

std::unique_ptr<PrefsStore> PrefsStore::Open(const std::string& path) {
  auto db = std::make_unique<Database>();
  ValueMap values;
  KeySet unreadable;
  std::string reason;
  // The busy handler does not cover every moment of another player's creation (a switch of the
  // journal mode, a first read of a new write-ahead log), so a busy open starts over for a while.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kOpenBusyTimeoutMs);
  auto open = [&] {
    Outcome result = Database::Open(path, *db, values, unreadable, reason);
    while (result == Outcome::Busy && std::chrono::steady_clock::now() < deadline) {
      db = std::make_unique<Database>();
      values.clear();
      unreadable.clear();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      result = Database::Open(path, *db, values, unreadable, reason);
    }
    return result;
  };
  Outcome outcome = open();
  if (outcome == Outcome::Unreadable) {
    db = std::make_unique<Database>();  // closes the file before it moves
    values.clear();
    unreadable.clear();
    std::string aside;
    std::string moveError;
    if (!MoveAside(path, aside, moveError)) {
      Debug::LogError("PrefsStore: " + path + " is not a readable store (" + reason +
                      ") and cannot be moved aside: " + moveError);
      return nullptr;
    }
    Debug::LogError("PrefsStore: " + path + " is not a readable store (" + reason + "); moved it to " + aside +
                    " and started a fresh store");
    outcome = open();
  }
  if (outcome != Outcome::Ready) {
    Debug::LogError("PrefsStore: cannot open " + path + ": " + reason);
    return nullptr;
  }
  return std::unique_ptr<PrefsStore>(new PrefsStore(path, std::move(db), std::move(values), std::move(unreadable)));
}

PrefsStore::PrefsStore(std::string path, std::unique_ptr<Database> db, ValueMap values, KeySet unreadable)
    : path_(std::move(path)), db_(std::move(db)), values_(std::move(values)), unreadable_(std::move(unreadable)) {}

PrefsStore::~PrefsStore() {
  if (HasPendingChanges()) Save();
}

bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

template <typename T>
T PrefsStore::Get(std::string_view key, T defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const T* value = std::get_if<T>(&it->second);
  return value != nullptr ? *value : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value != nullptr ? *value : std::string(defaultValue);
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t defaultValue) const { return Get<int32_t>(key, defaultValue); }

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const { return Get<float>(key, defaultValue); }

void PrefsStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }
void PrefsStore::SetInt(std::string_view key, int32_t value) { Put(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Put(key, value); }

void PrefsStore::Put(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    const float* oldFloat = std::get_if<float>(&it->second);
    const float* newFloat = std::get_if<float>(&value);
    // Bits, not ==, so NaN counts as unchanged and -0 as a change.
    const bool same =
        oldFloat != nullptr && newFloat != nullptr ? FloatBits(*oldFloat) == FloatBits(*newFloat) : it->second == value;
    if (same) return;  // memory already holds what a save would write
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  MarkPending(key);
}

void PrefsStore::DeleteKey(std::string_view key) {
  if (auto it = values_.find(key); it != values_.end()) {
    values_.erase(it);
  } else if (auto skipped = unreadable_.find(key); skipped != unreadable_.end()) {
    unreadable_.erase(skipped);
  } else {
    return;
  }
  MarkPending(key);
}

void PrefsStore::DeleteAll() {
  if (values_.empty() && unreadable_.empty()) return;  // the file will hold no rows already
  values_.clear();
  unreadable_.clear();
  pending_.clear();
  wipePending_ = true;
}

void PrefsStore::MarkPending(std::string_view key) {
  if (auto skipped = unreadable_.find(key); skipped != unreadable_.end()) unreadable_.erase(skipped);
  if (pending_.find(key) == pending_.end()) pending_.emplace(key);
}

bool PrefsStore::HasPendingChanges() const { return wipePending_ || !pending_.empty(); }

bool PrefsStore::Save() {
  if (!HasPendingChanges()) return true;
  sqlite3* db = db_->handle.get();
  std::string failure;
  int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) failure = sqlite3_errmsg(db);

  if (failure.empty() && wipePending_ && (rc = StepOnce(db_->deleteAll.get())) != SQLITE_OK)
    failure = sqlite3_errmsg(db);

  int rowsWritten = 0;
  bool deleted = wipePending_;
  for (auto key = pending_.begin(); failure.empty() && key != pending_.end(); ++key) {
    auto entry = values_.find(*key);
    deleted = deleted || entry == values_.end();
    sqlite3_stmt* statement = entry == values_.end() ? db_->deleteOne.get() : db_->upsert.get();
    rc = BindText(statement, 1, *key);
    if (rc == SQLITE_OK && entry != values_.end()) {
      const Value& value = entry->second;
      if (const auto* text = std::get_if<std::string>(&value)) {
        rc = BindText(statement, 2, kKindString);
        if (rc == SQLITE_OK) rc = BindText(statement, 3, *text);
      } else if (const auto* number = std::get_if<int32_t>(&value)) {
        rc = BindText(statement, 2, kKindInt);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int64(statement, 3, *number);
      } else {
        rc = BindText(statement, 2, kKindFloat);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int64(statement, 3, FloatBits(std::get<float>(value)));
      }
    }
    rc = rc == SQLITE_OK ? StepOnce(statement) : rc;
    if (rc != SQLITE_OK) {
      sqlite3_reset(statement);
      sqlite3_clear_bindings(statement);
      failure = "key '" + *key + "': " + sqlite3_errmsg(db);
      break;
    }
    ++rowsWritten;
    if (failPoint_ && !failPoint_(rowsWritten))
      failure = "test fail point stopped it after row " + std::to_string(rowsWritten);
  }

  if (failure.empty() && (rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr)) != SQLITE_OK)
    failure = sqlite3_errmsg(db);
  if (!failure.empty()) {
    // Some errors end the transaction themselves; a COMMIT that failed leaves it open.
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    Debug::LogError("PrefsStore: save of " + path_ + " failed (" + failure +
                    "); rolled back, the changes stay pending");
    return false;
  }
  pending_.clear();
  wipePending_ = false;
  // The write-ahead log still holds the pages as they were before: after a deletion they go
  // into the file (zeroed) and the log is emptied. Another reader may hold it back; the next
  // deleting save tries again.
  if (deleted) sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
  return true;
}

bool PrefsStore::SaveIfDue(double nowSeconds) {
  if (!HasPendingChanges()) return false;
  // A clock that went back (a new session's clock, say) makes a save due rather than stall.
  if (lastSaveAt_ && nowSeconds >= *lastSaveAt_ && nowSeconds - *lastSaveAt_ < autoSaveInterval_) return false;
  lastSaveAt_ = nowSeconds;
  return Save();
}

void PrefsStore::SetAutoSaveInterval(double seconds) { autoSaveInterval_ = seconds > 0.0 ? seconds : 0.0; }

void PrefsStore::SetFailPointForTests(FailPoint failPoint) { failPoint_ = std::move(failPoint); }

}  // namespace Veyrun::Store
