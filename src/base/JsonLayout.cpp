#include "base/JsonLayout.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace Veyrun::JsonFields {
namespace {

bool Fail(std::string* reason, const char* why) {
  if (reason) *reason = why;
  return false;
}

// An integer value within [lo, hi].
bool WholeIn(const Json& v, int64_t lo, int64_t hi) {
  if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(hi);
  if (!v.is_number_integer()) return false;
  int64_t n = v.get<int64_t>();
  return n >= lo && n <= hi;
}

constexpr int64_t kI32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kI32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t kI64Min = std::numeric_limits<int64_t>::min();
constexpr int64_t kI64Max = std::numeric_limits<int64_t>::max();

template <class F>
bool EveryElement(const Json& v, F ok) {
  if (!v.is_array()) return false;
  for (const Json& e : v)
    if (!ok(e)) return false;
  return true;
}

}  // namespace

const Json* Find(const Json& obj, std::string_view key) {
  if (!obj.is_object()) return nullptr;
  auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

bool IsNull(const Json& value) { return value.is_null(); }
bool IsObject(const Json& value) { return value.is_object(); }

bool Check(JsonKind kind, const Json& v, std::string* reason) {
  switch (kind) {
    case JsonKind::Int32: return WholeIn(v, kI32Min, kI32Max) || Fail(reason, "not a 32-bit integer");
    case JsonKind::Int64: return WholeIn(v, kI64Min, kI64Max) || Fail(reason, "not a 64-bit integer");
    case JsonKind::Number:
    case JsonKind::FloatNumber: return v.is_number() || Fail(reason, "not a number");
    case JsonKind::WholeFloat: return WholeIn(v, kI64Min, kI64Max) || Fail(reason, "not a whole number");
    case JsonKind::Text: return v.is_string() || Fail(reason, "not a text");
    case JsonKind::Bool: return v.is_boolean() || Fail(reason, "not true or false");
    case JsonKind::Flag01: return v.is_boolean() || WholeIn(v, 0, 1) || Fail(reason, "not 0 or 1");
    case JsonKind::Int32List:
      return EveryElement(v, [](const Json& e) { return WholeIn(e, kI32Min, kI32Max); }) ||
             Fail(reason, "not an array of 32-bit integers");
    case JsonKind::Int64List:
      return EveryElement(v, [](const Json& e) { return WholeIn(e, kI64Min, kI64Max); }) ||
             Fail(reason, "not an array of 64-bit integers");
    case JsonKind::TextList:
      return EveryElement(v, [](const Json& e) { return e.is_string(); }) || Fail(reason, "not an array of texts");
  }
  return Fail(reason, "unknown kind");
}

void Store(JsonKind kind, const Json& v, void* out) {
  switch (kind) {
    case JsonKind::Int32: *static_cast<int32_t*>(out) = static_cast<int32_t>(v.get<int64_t>()); return;
    case JsonKind::Int64: *static_cast<int64_t*>(out) = v.get<int64_t>(); return;
    case JsonKind::Number: *static_cast<double*>(out) = v.get<double>(); return;
    case JsonKind::FloatNumber: *static_cast<float*>(out) = static_cast<float>(v.get<double>()); return;
    case JsonKind::WholeFloat: *static_cast<float*>(out) = static_cast<float>(v.get<int64_t>()); return;
    case JsonKind::Text: *static_cast<std::string*>(out) = v.get<std::string>(); return;
    case JsonKind::Bool: *static_cast<bool*>(out) = v.get<bool>(); return;
    case JsonKind::Flag01: *static_cast<bool*>(out) = v.is_boolean() ? v.get<bool>() : v.get<int64_t>() == 1; return;
    case JsonKind::Int32List: {
      auto& list = *static_cast<std::vector<int32_t>*>(out);
      list.clear();
      for (const Json& e : v) list.push_back(static_cast<int32_t>(e.get<int64_t>()));
      return;
    }
    case JsonKind::Int64List: {
      auto& list = *static_cast<std::vector<int64_t>*>(out);
      list.clear();
      for (const Json& e : v) list.push_back(e.get<int64_t>());
      return;
    }
    case JsonKind::TextList: {
      auto& list = *static_cast<std::vector<std::string>*>(out);
      list.clear();
      for (const Json& e : v) list.push_back(e.get<std::string>());
      return;
    }
  }
}

Json Load(JsonKind kind, const void* in) {
  switch (kind) {
    case JsonKind::Int32: return *static_cast<const int32_t*>(in);
    case JsonKind::Int64: return *static_cast<const int64_t*>(in);
    case JsonKind::Number: return *static_cast<const double*>(in);
    case JsonKind::FloatNumber: return static_cast<double>(*static_cast<const float*>(in));
    case JsonKind::WholeFloat: return static_cast<int64_t>(*static_cast<const float*>(in));
    case JsonKind::Text: return *static_cast<const std::string*>(in);
    case JsonKind::Bool: return *static_cast<const bool*>(in);
    case JsonKind::Flag01: return *static_cast<const bool*>(in) ? 1 : 0;
    case JsonKind::Int32List: return *static_cast<const std::vector<int32_t>*>(in);
    case JsonKind::Int64List: return *static_cast<const std::vector<int64_t>*>(in);
    case JsonKind::TextList: return *static_cast<const std::vector<std::string>*>(in);
  }
  return nullptr;
}

void Set(Json& obj, std::string_view key, Json value) { obj[std::string(key)] = std::move(value); }

}  // namespace Veyrun::JsonFields
