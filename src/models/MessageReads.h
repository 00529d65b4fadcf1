#pragma once
// Reads shared by the models of server messages. A server that leaves out or garbles one key
// loses only that key: a list element that cannot be read is skipped, a field that cannot be
// read keeps its value (its default in a new record), and a message is refused whole only when
// it is no object or its ids (the keys that say what it updates) cannot be read. Each problem is
// one log line naming the operation, the response code and the key, e.g.
// "QingYiModel.Update: response 1212: hero 2 skipped: key \"a\" missing" or
// "RoleVo.Update: response 1001: key \"f\": not a 32-bit integer; the rest applied".

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Json.h"
#include "base/JsonLayout.h"

namespace Veyrun::Models {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// A code of 0 or less (no response of its own) is left out of the line.
void LogMessageProblem(std::string_view where, int32_t code, std::string_view problem);
// The notes of a read that kept some fields, as "<notes>; the rest applied"; nothing when empty.
void LogKept(std::string_view where, int32_t code, std::string_view notes);
// A refused message: "<reason>; nothing changed". Returns false, for `return Refuse(…)`.
bool Refuse(std::string_view where, int32_t code, std::string_view reason);

// Whether `json` is an object; refused (logged) when not.
bool IsMessage(const Json& json, std::string_view where, int32_t code);
bool IsMessage(const JsonView& json, std::string_view where, int32_t code);

// The array under `key`; null when it is missing (logged when `presence` is Required) or no
// array (logged).
const Json* FindArray(const Json& json, const char* key, std::string_view where, int32_t code,
                      JsonPresence presence = JsonPresence::Required);
JsonView FindArray(const JsonView& json, const char* key, std::string_view where, int32_t code,
                   JsonPresence presence = JsonPresence::Required);

// The whole message through `layout`: false, logged, with `target` unchanged, when it is refused
// (no object, an id unreadable); otherwise true, with the fields it kept logged.
template <class T>
bool ReadWhole(const JsonLayout<T>& layout, T& target, const JsonView& json, std::string_view where, int32_t code) {
  std::string notes;
  if (!layout.IdsReadable(json, &notes)) return Refuse(where, code, notes);
  layout.Read(target, json, &notes);
  LogKept(where, code, notes);
  return true;
}

// The value already found under `key` (null, or an absent view, when missing) through
// `read(value, notes)`, which returns false for a value it refuses. True when the value was read;
// an absent key (noted when `presence` is Required) or a refused value (noted as
// "key \"<key>\": <why>") gives false. Notes of a read value are kept.
template <class Found, class Read>
bool ReadNestedFound(const Found& value, const char* key, JsonPresence presence, std::string* notes, Read&& read) {
  if (!value) {
    if (presence == JsonPresence::Required || presence == JsonPresence::Id)
      JsonFields::Note(notes, std::string("key \"") + key + "\" missing");
    return false;
  }
  if (presence == JsonPresence::OptionalNonNull && JsonFields::IsNull(*value)) return false;
  std::string why;
  const bool read_ = read(*value, &why);
  if (!why.empty()) JsonFields::Note(notes, std::string("key \"") + key + "\": " + why);
  return read_;
}

// ReadNestedFound of the value under `key` of `json`.
template <class Read, class J = Json>
bool ReadNested(const J& json, const char* key, JsonPresence presence, std::string* notes, Read&& read) {
  return ReadNestedFound(JsonFields::Find(json, key), key, presence, notes, read);
}

// The list under `key` rebuilt from its elements through `read(record, element, notes)`, each
// into a new record (for a list of shared pointers, a new pointee, unless `read` takes the
// pointer itself and sets it): a refused element is left out
// and a kept field of an element noted, as "key \"<key>\" element <i> …". A missing key (noted
// when `presence` is Required) or a value that is no array leaves `out` as it was. True when
// `out` was rebuilt.
template <class V, class Read, class J = Json>
bool ReadList(const J& obj, const char* key, std::vector<V>& out, JsonPresence presence, std::string* notes,
              Read&& read) {
  const auto list = JsonFields::Find(obj, key);
  if (!list || (presence == JsonPresence::OptionalNonNull && JsonFields::IsNull(*list))) {
    if (!list && (presence == JsonPresence::Required || presence == JsonPresence::Id))
      JsonFields::Note(notes, std::string("key \"") + key + "\" missing");
    return false;
  }
  if (!JsonFields::IsArray(*list)) {
    JsonFields::Note(notes, std::string("key \"") + key + "\": not an array");
    return false;
  }
  std::vector<V> fresh;
  fresh.reserve(list->size());
  size_t position = 0;
  for (const auto& element : *list) {
    V record{};
    std::string why;
    bool taken;
    if constexpr (IsSharedPtr<V>::value && !std::is_invocable_v<Read&, V&, decltype(element), std::string*>) {
      record = std::make_shared<typename V::element_type>();
      taken = read(*record, element, &why);
    } else {
      taken = read(record, element, &why);
    }
    const size_t at = position++;
    if (!taken || !why.empty()) {
      const std::string name = std::string("key \"") + key + "\" element " + std::to_string(at);
      if (!taken) {
        JsonFields::Note(notes, name + " skipped: " + why);
        continue;
      }
      JsonFields::Note(notes, name + ": " + why);
    }
    fresh.push_back(std::move(record));
  }
  out = std::move(fresh);
  return true;
}

// The problems of a list's elements told at once, however long the list: the first element
// skipped and the first read in part, each with how many of the elements shared its fate, as
// "match 5 skipped: key \"j\" missing (3 of 900 matches skipped); match 7: key \"g\": key \"a\"
// missing (1 of 900 matches read in part)". A message of many bad elements so logs one line,
// not one a element.
class ElementTally {
 public:
  // `plural` names the elements in the counts ("matches").
  explicit ElementTally(std::string_view plural) : plural_(plural) {}

  void Seen() { ++seen_; }
  void Skipped(std::string_view element, std::string_view why);
  void Kept(std::string_view element, std::string_view notes);
  bool empty() const { return skipped_ == 0 && kept_ == 0; }
  // The text above; empty when no element had a problem.
  std::string Summary() const;

 private:
  std::string plural_;
  size_t seen_ = 0;
  size_t skipped_ = 0;
  size_t kept_ = 0;
  std::string firstSkipped_;
  std::string firstKept_;
};

// The tally as one line of the message ("…; the rest applied"); nothing when it is empty.
void LogTally(std::string_view where, int32_t code, const ElementTally& tally);

// Calls `apply(element, notes)` for each element of `list`, counting each in `tally` and
// telling it of an element refused (false, with the reason: "<what> <position> skipped") or
// taken with notes ("<what> <position>").
template <class Apply, class J = Json>
void TallyEachElement(const J& list, ElementTally& tally, std::string_view what, Apply&& apply) {
  size_t position = 0;
  for (const auto& element : list) {
    std::string notes;
    tally.Seen();
    const bool taken = apply(element, notes);
    if (!taken || !notes.empty()) {
      const std::string name = std::string(what) + " " + std::to_string(position);
      if (!taken)
        tally.Skipped(name, notes);
      else
        tally.Kept(name, notes);
    }
    ++position;
  }
}

// TallyEachElement for a list inside a record: the summary of its elements' problems noted in
// `notes`, for the record's reader to log with its own.
template <class Apply, class J = Json>
void NoteEachElement(const J& list, std::string_view plural, std::string_view what, std::string* notes,
                     Apply&& apply) {
  ElementTally tally(plural);
  TallyEachElement(list, tally, what, apply);
  if (!tally.empty()) JsonFields::Note(notes, tally.Summary());
}

// Calls `apply(element, notes)` for each element of `list`; an element that `apply` refuses
// (false, with the reason) is logged as "<what> <position> skipped: <reason>" and the rest go
// on; the notes of an element it took are logged as "<what> <position>: <notes>; the rest
// applied". (The JSON type is a parameter so that its uses wait for the full JSON header of the
// caller's file.)
template <class Apply, class J = Json>
void ForEachElement(const J& list, std::string_view where, int32_t code, std::string_view what, Apply&& apply) {
  size_t position = 0;
  for (const auto& element : list) {
    std::string notes;
    const bool taken = apply(element, notes);
    // The element's name is made only for a line about it.
    if (!taken)
      LogMessageProblem(where, code, std::string(what) + " " + std::to_string(position) + " skipped: " + notes);
    else if (!notes.empty())
      LogKept(where, code, std::string(what) + " " + std::to_string(position) + ": " + notes);
    ++position;
  }
}

}  // namespace Veyrun::Models
