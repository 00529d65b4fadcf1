/*
 * Passes each log line to the registered sinks, on the thread that logs and under one process-wide
 * lock. LogRecorder is such a sink: it copies lines into its own list, which has a separate lock,
 * so reading it does not hold up the table.
 */
#include "platform/engine/Debug.h"

#include <utility>

namespace Veyrun::Engine {
namespace {

struct SinkTable {
  // Recursive, so a sink that itself logs or changes the table does not deadlock on its own
  // thread.
  std::recursive_mutex mutex;
  std::vector<std::pair<int, Debug::Sink>> sinks;
  int nextId = 1;
};

SinkTable& Sinks() {
  // Built on first use, so code that logs during static initialization finds a ready table.
  static SinkTable table;
  return table;
}

}  // namespace

void Debug::Log(std::string_view text) { Write(LogType::Log, text); }
void Debug::LogWarning(std::string_view text) { Write(LogType::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogType::Error, text); }
void Debug::LogException(std::string_view text) { Write(LogType::Exception, text); }

void Debug::Write(LogType type, std::string_view text) {
  auto& table = Sinks();
  std::lock_guard lock(table.mutex);
  for (auto& [id, sink] : table.sinks) sink(type, text);
}

int Debug::AddSink(Sink sink) {
  auto& table = Sinks();
  std::lock_guard lock(table.mutex);
  // Ids count up from 1 and are not handed out again after removal.
  int id = table.nextId++;
  table.sinks.emplace_back(id, std::move(sink));
  return id;
}

// Waits for a Write on another thread to end; an unknown id changes nothing.
void Debug::RemoveSink(int id) {
  auto& table = Sinks();
  std::lock_guard lock(table.mutex);
  std::erase_if(table.sinks, [id](const auto& entry) { return entry.first == id; });
}

// The sink holds this recorder's address. The mutex and the list are declared before sinkId_, so
// both exist when the first line can arrive.
LogRecorder::LogRecorder()
    : sinkId_(Debug::AddSink([this](LogType type, std::string_view text) {
        std::lock_guard lock(mutex_);
        lines_.push_back({type, std::string(text)});
      })) {}

// Unregisters before the members are destroyed, so no later line reaches them.
LogRecorder::~LogRecorder() { Debug::RemoveSink(sinkId_); }

std::vector<LogLine> LogRecorder::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

bool LogRecorder::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds 1, and an empty fragment
// matches every line.
size_t LogRecorder::Count(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  size_t n = 0;
  for (const auto& line : lines_)
    if (line.text.find(fragment) != std::string::npos) ++n;
  return n;
}

size_t LogRecorder::CountOf(LogType type) const {
  std::lock_guard lock(mutex_);
  size_t n = 0;
  for (const auto& line : lines_)
    if (line.type == type) ++n;
  return n;
}

void LogRecorder::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace Veyrun::Engine
