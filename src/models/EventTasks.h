#pragma once
// The task lists of the timed events: each message brings the changed tasks under "als", merged
// by task id into the model's list (first arrival order).

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "base/Json.h"

namespace Veyrun::EventTasks {

// Whether `json` holds the whole-number keys of `timeKeys` and "nowDay", and "als" as an array
// of task records; logs the first problem with the response code.
bool Check(const Json& json, int32_t code, const char* who, std::initializer_list<const char*> timeKeys);
// The value of a key that Check accepted.
int64_t Time(const Json& json, const char* key);

// Reads each task of "als" into its record, appending new ones. (The JSON type is a parameter so
// that its uses wait for the full JSON header of the file that calls this.)
template <class Vo, class J = Json>
void Merge(std::vector<std::shared_ptr<Vo>>& cells, const J& json, void (*onNew)(const Vo&) = nullptr) {
  for (const auto& element : json.at("als")) {
    std::shared_ptr<Vo> vo;
    const int32_t id = element.at("id").template get<int32_t>();
    for (const std::shared_ptr<Vo>& cell : cells)
      if (cell->id == id) {
        vo = cell;
        break;
      }
    const bool fresh = !vo;
    if (fresh) {
      vo = std::make_shared<Vo>();
      cells.push_back(vo);
    }
    vo->Update(element);
    if (fresh && onNew) onNew(*vo);
  }
}

}  // namespace Veyrun::EventTasks
