#pragma once
// Lists of records merged by key from one message array, in two passes so a bad element changes
// nothing: CheckEach reads every element into a scratch record; MergeEach (after every check of
// the message passed) reads each into the held record of its key, or a new one appended.
// `read(record, element, reason)` returns false with the reason for a malformed element.

#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"

namespace Veyrun::KeyedMerge {

template <class Vo, class Read, class J = Json>
bool CheckEach(const J& list, Read read, std::string* reason) {
  if (!list.is_array()) {
    if (reason) *reason = "is not an array";
    return false;
  }
  size_t position = 0;
  for (const auto& element : list) {
    Vo probe;
    std::string why;
    if (!read(probe, element, &why)) {
      if (reason) *reason = "element " + std::to_string(position) + ": " + why;
      return false;
    }
    ++position;
  }
  return true;
}

// The first held record whose key equals `k`, else null.
template <class Vo, class Key, class K>
std::shared_ptr<Vo> Find(const std::vector<std::shared_ptr<Vo>>& held, Key key, const K& k) {
  for (const std::shared_ptr<Vo>& vo : held)
    if (key(*vo) == k) return vo;
  return nullptr;
}

// `onNew(record)` runs for each record appended, after it read its element.
template <class Vo, class Key, class Read, class J = Json, class OnNew = void (*)(std::shared_ptr<Vo>&)>
void MergeEach(std::vector<std::shared_ptr<Vo>>& held, const J& list, Key key, Read read, OnNew onNew = nullptr) {
  for (const auto& element : list) {
    Vo probe;
    read(probe, element, nullptr);
    std::shared_ptr<Vo> target = Find(held, key, key(probe));
    const bool fresh = !target;
    if (fresh) {
      target = std::make_shared<Vo>();
      held.push_back(target);
    }
    read(*target, element, nullptr);
    if constexpr (!std::is_pointer_v<OnNew>) {
      if (fresh) onNew(target);
    } else {
      if (fresh && onNew) onNew(target);
    }
  }
}

// Each element read into a new record, in order; false (reason set) at the first bad one.
template <class Vo, class Read, class J = Json>
bool ReadAll(const J& list, Read read, std::vector<std::shared_ptr<Vo>>& out, std::string* reason) {
  if (!CheckEach<Vo>(list, read, reason)) return false;
  std::vector<std::shared_ptr<Vo>> fresh;
  for (const auto& element : list) {
    auto vo = std::make_shared<Vo>();
    read(*vo, element, nullptr);
    fresh.push_back(std::move(vo));
  }
  out = std::move(fresh);
  return true;
}

}  // namespace Veyrun::KeyedMerge
