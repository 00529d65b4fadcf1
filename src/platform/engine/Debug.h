#pragma once
// The engine's debug log: plain text lines that go to every registered sink.
// Thread-safe; sinks run under the log's lock, in registration order.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Veyrun::Engine {

enum class LogType { Log, Warning, Error, Exception };

struct LogLine {
  LogType type;
  std::string text;
};

class Debug {
 public:
  using Sink = std::function<void(LogType, std::string_view)>;

  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  static void LogException(std::string_view text);
  static void Write(LogType type, std::string_view text);

  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

// Records every line logged while it lives; tests read what the code wrote.
class LogRecorder {
 public:
  LogRecorder();
  ~LogRecorder();
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  std::vector<LogLine> Lines() const;
  bool Contains(std::string_view fragment) const;
  size_t Count(std::string_view fragment) const;
  size_t CountOf(LogType type) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
  int sinkId_;
};

}  // namespace Veyrun::Engine
