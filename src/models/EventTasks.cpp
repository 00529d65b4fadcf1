/*
 * Validates an event message in full before anything is stored, then reads its times. Callers run
 * Check first, because Time and Merge index the JSON without tests of their own.
 */
#include "models/EventTasks.h"

#include <string>

#include <nlohmann/json.hpp>

#include "base/JsonLayout.h"
#include "models/TaskVo.h"
#include "platform/engine/Debug.h"

namespace Veyrun::EventTasks {

bool Check(const Json& json, int32_t code, const char* who, std::initializer_list<const char*> timeKeys) {
  std::string reason;
  auto fail = [&](const std::string& why) {
    Engine::Debug::LogError(std::string(who) + ": response " + std::to_string(code) + ": " + why + "; nothing changed");
    return false;
  };
  for (const char* key : timeKeys) {
    const Json* value = JsonFields::Find(json, key);
    if (!value) return fail(std::string("key \"") + key + "\" missing");
    if (!JsonFields::Check(JsonKind::Int64, *value, &reason))
      return fail(std::string("key \"") + key + "\": " + reason);
  }
  const Json* day = JsonFields::Find(json, "nowDay");
  if (!day) return fail("key \"nowDay\" missing");
  if (!JsonFields::Check(JsonKind::Int32, *day, &reason)) return fail("key \"nowDay\": " + reason);
  const Json* als = JsonFields::Find(json, "als");
  if (!als || !als->is_array()) return fail(std::string("key \"als\" ") + (als ? "is not an array" : "missing"));
  for (size_t i = 0; i < als->size(); ++i) {
    // Each element is tried on a throwaway record, so a bad one at position 3 rejects the message
    // before Merge could have applied positions 0 to 2.
    TaskVo probe;
    if (!probe.Update((*als)[i])) return fail("key \"als\" element " + std::to_string(i) + " is no task record");
  }
  return true;
}

// Throws if the key is missing or not a number, so pass only keys that were in Check's timeKeys.
int64_t Time(const Json& json, const char* key) { return json.at(key).get<int64_t>(); }

}  // namespace Veyrun::EventTasks
