#include "core/ResponseSuccessData.h"

#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"

namespace Veyrun {
namespace {

// The key's integer, `fallback` when absent; none when present with another type.
std::optional<int32_t> ReadInt(const Json& json, const char* key, int32_t fallback) {
  auto it = json.find(key);
  if (it == json.end()) return fallback;
  if (!it->is_number_integer()) return std::nullopt;
  int64_t v = it->get<int64_t>();
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(v);
}

}  // namespace

bool ResponseSuccessData::Update(const Json& json) {
  VEYRUN_HOTFIX(&ResponseSuccessData::Update, this, json);
  auto type = ReadInt(json, "a", 0);
  auto p1 = ReadInt(json, "b", 0);
  auto request = ReadInt(json, "d", 0);
  auto c = json.find("c");
  if (!type || !p1 || !request || (c != json.end() && !c->is_string())) return false;
  successType = *type;
  param1 = *p1;
  param2 = c != json.end() ? c->get<std::string>() : std::string();
  requestId = *request;
  return true;
}

}  // namespace Veyrun
