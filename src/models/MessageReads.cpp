#include "models/MessageReads.h"

#include <nlohmann/json.hpp>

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

bool Refuse(std::string_view where, int32_t code, std::string_view reason) {
  LogMessageProblem(where, code, std::string(reason) + "; nothing changed");
  return false;
}

bool IsMessage(const Json& json, std::string_view where, int32_t code) {
  return json.is_object() || Refuse(where, code, "not a JSON object");
}

const Json* FindArray(const Json& json, const char* key, std::string_view where, int32_t code, JsonPresence presence) {
  const Json* list = JsonFields::Find(json, key);
  if (list && JsonFields::IsArray(*list)) return list;
  if (list && list->is_null() && presence == JsonPresence::OptionalNonNull) return nullptr;
  if (list || presence == JsonPresence::Required || presence == JsonPresence::Id)
    LogMessageProblem(where, code, std::string("key \"") + key + "\" " + (list ? "is not an array" : "missing"));
  return nullptr;
}

}  // namespace Veyrun::Models
