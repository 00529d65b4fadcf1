#pragma once
// Reads shared by the models of server messages: each problem is one log line naming the
// operation, the response code and the key, e.g.
// "QingYiModel.Update: response 1212: key \"a\" missing".

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "base/JsonLayout.h"

namespace Veyrun::Models {

// A code of 0 or less (no response of its own) is left out of the line.
void LogMessageProblem(std::string_view where, int32_t code, std::string_view problem);

// The array under `key`; null, logged, when it is missing or no array.
const Json* FindArray(const Json& json, const char* key, std::string_view where, int32_t code);

// The whole message through `layout`; false, logged, with `target` unchanged, when a key is
// missing or malformed.
template <class T>
bool ReadWhole(const JsonLayout<T>& layout, T& target, const Json& json, std::string_view where, int32_t code) {
  std::string reason;
  if (layout.Read(target, json, &reason)) return true;
  LogMessageProblem(where, code, reason);
  return false;
}

// The value under `key` through `read(value, why)`: an absent key fails when `required` (and is
// passed over otherwise); a refused value fails as "key \"<key>\": <why>".
template <class Read, class J = Json>
bool ReadNested(const J& json, const char* key, bool required, std::string* reason, Read&& read) {
  const J* value = JsonFields::Find(json, key);
  if (!value) {
    if (required && reason) *reason = std::string("key \"") + key + "\" missing";
    return !required;
  }
  std::string why;
  if (read(*value, &why)) return true;
  if (reason) *reason = std::string("key \"") + key + "\": " + why;
  return false;
}

// Calls `apply(element)` for each element of `list`; an element that `apply` refuses (false,
// with the reason) is logged as "<what> <position> skipped: <reason>" and the rest go on. (The
// JSON type is a parameter so that its uses wait for the full JSON header of the caller's file.)
template <class Apply, class J = Json>
void ForEachElement(const J& list, std::string_view where, int32_t code, std::string_view what, Apply&& apply) {
  size_t position = 0;
  for (const auto& element : list) {
    std::string reason;
    if (!apply(element, reason))
      LogMessageProblem(where, code, std::string(what) + " " + std::to_string(position) + " skipped: " + reason);
    ++position;
  }
}

}  // namespace Veyrun::Models
