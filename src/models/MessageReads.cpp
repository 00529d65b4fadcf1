#include "models/MessageReads.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"

namespace Veyrun::Models {

void LogMessageProblem(std::string_view where, int32_t code, std::string_view problem) {
  std::string line(where);
  if (code > 0) line += ": response " + std::to_string(code);
  Engine::Debug::LogError(line + ": " + std::string(problem));
}

const Json* FindArray(const Json& json, const char* key, std::string_view where, int32_t code) {
  const Json* list = JsonFields::Find(json, key);
  if (list && list->is_array()) return list;
  LogMessageProblem(where, code, std::string("key \"") + key + "\" " + (list ? "is not an array" : "missing"));
  return nullptr;
}

}  // namespace Veyrun::Models
