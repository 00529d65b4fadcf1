#pragma once
// The task lists of the timed events: each message brings the changed tasks under "als", merged
// by task id into the model's list (first arrival order).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "models/KeyedMerge.h"

namespace Veyrun::EventTasks {

// Reads each task of "als" into its record, appending new ones (then `onNew(record)`); a task
// that cannot be read is skipped and a missing "als" changes no task, each logged. (The JSON type
// is a parameter so that its uses wait for the full JSON header of the file that calls this.)
template <class Vo, class J = Json>
void Merge(std::vector<std::shared_ptr<Vo>>& cells, const J& json, std::string_view where, int32_t code,
           void (*onNew)(const Vo&) = nullptr) {
  const J* als = Models::FindArray(json, "als", where, code);
  if (!als) return;
  KeyedMerge::MergeEach(
      cells, *als, [](const Vo& vo) { return vo.id; }, KeyedMerge::IdKey<int32_t>{"id"},
      [](Vo& vo, const J& element, std::string* notes) { return vo.Update(element, notes); }, {where, code, "task"},
      [onNew](std::shared_ptr<Vo>& vo) {
        if (onNew) onNew(*vo);
      });
}

}  // namespace Veyrun::EventTasks
