#pragma once
// The player's preferences: string, int and float values under text keys, all held in memory
// and written to an SQLite file, only the changed keys and in one transaction per save, so a
// crash leaves the store as it was at the last save. A deleted or overwritten value is zeroed
// in the file, and a save that deletes empties the write-ahead log. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace Veyrun::Store {

class PrefsStore {
 public:
  // Opens or creates the store at `path`; ":memory:" keeps it in memory only. The check and
  // the creation are one write transaction, so another process opening the same new file at
  // the same moment finds this store (it waits up to 2 s for the other's lock).
  // A file that is not a readable store is moved aside to "<path>.corrupt-<unix seconds>"
  // (with its -wal/-shm files), logged as an error, and a fresh store is used in its place.
  // Returns nullptr only when no store can be created at `path` (logged).
  static std::unique_ptr<PrefsStore> Open(const std::string& path);
  ~PrefsStore();  // saves pending changes
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  bool HasKey(std::string_view key) const;
  // A key holds one kind at a time; reading it as another kind gives the default.
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every pending change in one transaction. On failure it rolls back, logs, keeps the
  // changes pending for the next save and returns false.
  bool Save();
  // Saves when changes are pending and the auto-save interval (default 2 s) has passed since
  // the last save made here; the first one is due at once. A failed attempt also restarts the
  // interval, so a broken disk is retried at that pace rather than every frame.
  bool SaveIfDue(double nowSeconds);
  void SetAutoSaveInterval(double seconds);
  bool HasPendingChanges() const;
  const std::string& path() const { return path_; }

  // Called inside the save transaction after each key row is written or deleted, with the
  // count so far; returning false fails the save there. The wipe of DeleteAll is no row.
  using FailPoint = std::function<bool(int rowsWritten)>;
  void SetFailPointForTests(FailPoint failPoint);

 private:
  struct Database;  // the SQLite connection and its statements
  using Value = std::variant<std::string, int32_t, float>;
  using ValueMap = std::map<std::string, Value, std::less<>>;
  using KeySet = std::set<std::string, std::less<>>;

  PrefsStore(std::string path, std::unique_ptr<Database> db, ValueMap values, KeySet unreadable);
  template <typename T>
  T Get(std::string_view key, T defaultValue) const;
  void Put(std::string_view key, Value value);
  void MarkPending(std::string_view key);

  std::string path_;
  std::unique_ptr<Database> db_;
  ValueMap values_;
  // Rows on disk the load skipped: not readable here, but still ours to delete.
  KeySet unreadable_;
  KeySet pending_;
  bool wipePending_ = false;
  double autoSaveInterval_ = 2.0;
  std::optional<double> lastSaveAt_;
  FailPoint failPoint_;
};

}  // namespace Veyrun::Store
