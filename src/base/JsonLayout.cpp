#include "base/JsonLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "base/JsonReadWatch.h"
#include "base/SeamStandIn.h"

namespace Veyrun {
template class Seam<JsonReadWatch, StandIns::JsonReadWatch>;
}  // namespace Veyrun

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

// The kind of one element of a list kind; a scalar kind is its own.
JsonKind ElementKind(JsonKind kind) {
  switch (kind) {
    case JsonKind::Int32List:
    case JsonKind::Int32Slots: return JsonKind::Int32;
    case JsonKind::Int64List: return JsonKind::Int64;
    case JsonKind::TextList: return JsonKind::Text;
    default: return kind;
  }
}

template <class F>
bool EveryElement(const Json& v, F ok) {
  if (!v.is_array()) return false;
  for (const Json& e : v)
    if (!ok(e)) return false;
  return true;
}

}  // namespace

const Json* Find(const Json& obj, std::string_view key) {
  if (JsonReadWatch* watch = JsonReadWatchSeam::Current()) watch->Looked(obj, key);
  if (!obj.is_object()) return nullptr;
  auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

bool IsNull(const Json& value) { return value.is_null(); }
bool IsObject(const Json& value) {
  if (JsonReadWatch* watch = JsonReadWatchSeam::Current()) watch->Shaped(value, false);
  return value.is_object();
}
bool IsArray(const Json& value) {
  if (JsonReadWatch* watch = JsonReadWatchSeam::Current()) watch->Shaped(value, true);
  return value.is_array();
}

bool Check(JsonKind kind, const Json& v, std::string* reason) {
  if (JsonReadWatch* watch = JsonReadWatchSeam::Current()) watch->Checked(v, kind);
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
    case JsonKind::Int32Slots:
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
    case JsonKind::Int32List:
    case JsonKind::Int32Slots: {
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
    case JsonKind::Int32List:
    case JsonKind::Int32Slots: return *static_cast<const std::vector<int32_t>*>(in);
    case JsonKind::Int64List: return *static_cast<const std::vector<int64_t>*>(in);
    case JsonKind::TextList: return *static_cast<const std::vector<std::string>*>(in);
  }
  return nullptr;
}

void Set(Json& obj, std::string_view key, Json value) { obj[std::string(key)] = std::move(value); }

void Note(std::string* notes, std::string_view note) {
  if (!notes) return;
  if (!notes->empty()) *notes += "; ";
  *notes += note;
}

bool ReadValue(JsonKind kind, const Json& value, void* out, std::string_view key, std::string* notes,
               const std::vector<size_t>* leaveOut) {
  std::string why;
  const JsonKind element = ElementKind(kind);
  if (element == kind) {
    if (Check(kind, value, &why)) {
      Store(kind, value, out);
      return true;
    }
    Note(notes, "key \"" + std::string(key) + "\": " + why);
    return false;
  }
  if (!value.is_array()) {
    Note(notes, "key \"" + std::string(key) + "\": not an array");
    return false;
  }
  if ((!leaveOut || leaveOut->empty()) && Check(kind, value, nullptr)) {
    Store(kind, value, out);
    return true;
  }
  // The readable elements, in order; each other one is left out.
  Json readable = Json::array();
  size_t skipped = 0;
  size_t first = 0;
  size_t withPartner = 0;
  std::string firstWhy;
  for (size_t i = 0; i < value.size(); ++i) {
    if (!Check(element, value[i], &why)) {
      if (skipped++ == 0) {
        first = i;
        firstWhy = why;
      }
      if (kind == JsonKind::Int32Slots) readable.push_back(0);
    } else if (leaveOut && std::binary_search(leaveOut->begin(), leaveOut->end(), i)) {
      ++withPartner;
    } else {
      readable.push_back(value[i]);
    }
  }
  const std::string name = "key \"" + std::string(key) + "\"";
  const char* fate = kind == JsonKind::Int32Slots ? "read as 0" : "skipped";
  if (skipped == 1) {
    Note(notes, name + " element " + std::to_string(first) + " " + fate + ": " + firstWhy);
  } else if (skipped > 1) {
    Note(notes, name + ": " + std::to_string(skipped) + " elements " + fate + ", the first (" + std::to_string(first) +
                    "): " + firstWhy);
  }
  if (withPartner > 0)
    Note(notes, name + ": " + std::to_string(withPartner) + " element(s) left out with the unreadable ones in step");
  Store(kind, readable, out);
  return true;
}

std::vector<size_t> UnreadablePositions(const Json& obj, std::span<const KeyKind> lists) {
  std::vector<size_t> positions;
  std::string why;
  for (const KeyKind& list : lists) {
    const Json* value = Find(obj, list.key);
    if (!value || !value->is_array()) continue;
    const JsonKind element = ElementKind(list.kind);
    for (size_t i = 0; i < value->size(); ++i)
      if (!Check(element, (*value)[i], &why)) positions.push_back(i);
  }
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  return positions;
}

bool ReadKey(const Json& obj, std::string_view key, JsonKind kind, void* out, JsonPresence presence, std::string* notes,
             const std::vector<size_t>* leaveOut) {
  if (JsonReadWatch* watch = JsonReadWatchSeam::Current()) watch->Expected(obj, key, kind);
  const Json* value = Find(obj, key);
  if (!value) {
    if (presence == JsonPresence::Required || presence == JsonPresence::Id)
      Note(notes, "key \"" + std::string(key) + "\" missing");
    return false;
  }
  if (presence == JsonPresence::OptionalNonNull && value->is_null()) return false;
  return ReadValue(kind, *value, out, key, notes, leaveOut);
}

}  // namespace Veyrun::JsonFields
