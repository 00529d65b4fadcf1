/*
 * Turns read failures into log lines and holds the checks that tell whether a message or a list
 * can be read at all. Refusals, kept notes and tallies all end in LogMessageProblem, the one place
 * here that writes to the log, so the form of the line is settled there. ElementTally stores
 * counts and the first problem of each kind, so its texts do not pile up with the length of a
 * list.
 */
#include "models/MessageReads.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"

namespace Veyrun::Models {

void LogMessageProblem(std::string_view where, int32_t code, std::string_view problem) {
  std::string line(where);
  if (code > 0) line += ": response " + std::to_string(code);
  Engine::Debug::LogError(line + ": " + std::string(problem));
}

void LogKept(std::string_view where, int32_t code, std::string_view notes) {
  if (!notes.empty()) LogMessageProblem(where, code, std::string(notes) + "; the rest applied");
}

void ElementTally::Skipped(std::string_view element, std::string_view why) {
  VEYRUN_HOTFIX(&ElementTally::Skipped, this, element, why);
  // The count is compared before it is raised, so only the first skipped element builds a text;
  // later ones just add to the count.
  if (skipped_++ == 0) firstSkipped_ = std::string(element) + " skipped: " + std::string(why);
}

void ElementTally::Kept(std::string_view element, std::string_view notes) {
  VEYRUN_HOTFIX(&ElementTally::Kept, this, element, notes);
  if (kept_++ == 0) firstKept_ = std::string(element) + ": " + std::string(notes);
}

std::string ElementTally::Summary() const {
  VEYRUN_HOTFIX(&ElementTally::Summary, this);
  // The total comes from seen_, so Seen has to be called once for each element. With 5 seen, 2
  // kept and the plural "heroes", the text ends in "(2 of 5 heroes read in part)".
  const std::string of = " of " + std::to_string(seen_) + " " + plural_;
  std::string text;
  if (skipped_ > 0) text = firstSkipped_ + " (" + std::to_string(skipped_) + of + " skipped)";
  if (kept_ > 0) {
    if (!text.empty()) text += "; ";
    text += firstKept_ + " (" + std::to_string(kept_) + of + " read in part)";
  }
  return text;
}

void LogTally(std::string_view where, int32_t code, const ElementTally& tally) {
  if (!tally.empty()) LogKept(where, code, tally.Summary());
}

bool Refuse(std::string_view where, int32_t code, std::string_view reason) {
  LogMessageProblem(where, code, std::string(reason) + "; nothing changed");
  return false;
}

bool IsMessage(const Json& json, std::string_view where, int32_t code) {
  // Refuse returns false in every case, so its line is logged, and the result is false, just for a
  // non-object.
  return json.is_object() || Refuse(where, code, "not a JSON object");
}

bool IsMessage(const JsonView& json, std::string_view where, int32_t code) {
  return json.is_object() || Refuse(where, code, "not a JSON object");
}

namespace {

template <class J>
auto FindArrayIn(const J& json, const char* key, std::string_view where, int32_t code, JsonPresence presence)
    -> decltype(JsonFields::Find(json, key)) {
  const auto list = JsonFields::Find(json, key);
  if (list && JsonFields::IsArray(*list)) return list;
  // An explicit null passes quietly only under OptionalNonNull. Under plain Optional it falls
  // through and is logged as not an array, although a missing key stays quiet there.
  if (list && list->is_null() && presence == JsonPresence::OptionalNonNull) return {};
  if (list || presence == JsonPresence::Required || presence == JsonPresence::Id)
    LogMessageProblem(where, code, std::string("key \"") + key + "\" " + (list ? "is not an array" : "missing"));
  return {};
}

}  // namespace

const Json* FindArray(const Json& json, const char* key, std::string_view where, int32_t code, JsonPresence presence) {
  return FindArrayIn(json, key, where, code, presence);
}

JsonView FindArray(const JsonView& json, const char* key, std::string_view where, int32_t code, JsonPresence presence) {
  return FindArrayIn(json, key, where, code, presence);
}

}  // namespace Veyrun::Models
