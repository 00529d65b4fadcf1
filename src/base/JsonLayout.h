#pragma once
// The declarative form of a record read from (and written to) server JSON: which key fills
// which member, as what kind, and whether the key must be there.
//
//   static const JsonLayout<RoleVo> layout = JsonLayout<RoleVo>()
//       .Int32("a", &RoleVo::templateId)
//       .Text("a4", &RoleVo::sdkRoleID, JsonPresence::OptionalNonNull)
//       .Int64("x", &RoleVo::lastAddTiLiTime);
//   std::string reason;
//   if (!layout.Read(*this, message, &reason)) … rejected, nothing changed
//
// Kinds are strict: an integer kind takes a JSON integer within its width (never a real or a
// text), a number takes an integer or a real, a flag takes true/false or 0/1, a text a string.
// Read checks every key first and writes only when all of them are well formed, so a rejected
// message leaves the record as it was. Required keys must be present; optional keys are read
// when present (and must then be well formed); optional non-null keys are read when present
// and not null.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Json.h"

namespace Veyrun {

enum class JsonKind : uint8_t {
  Int32,
  Int64,
  Number,       // double; integers or reals
  FloatNumber,  // a number through single precision
  WholeFloat,   // an integer into a float
  Text,
  Bool,    // true/false
  Flag01,  // 0/1 (or true/false)
  Int32List,
  Int64List,
  TextList,
};

enum class JsonPresence : uint8_t { Required, Optional, OptionalNonNull };

namespace JsonFields {
// The value of `key` in `obj`, null when `obj` is no object or lacks the key.
const Json* Find(const Json& obj, std::string_view key);
// Whether `value` is well formed for `kind`; `reason` says why not.
bool Check(JsonKind kind, const Json& value, std::string* reason);
// Writes a value already checked into the member at `out`, whose type belongs to `kind`.
void Store(JsonKind kind, const Json& value, void* out);
// The JSON form of the member at `in`.
Json Load(JsonKind kind, const void* in);
bool IsNull(const Json& value);
bool IsObject(const Json& value);
void Set(Json& obj, std::string_view key, Json value);
}  // namespace JsonFields

template <class T>
class JsonLayout {
 public:
  template <class V>
  using M = V T::*;
  using Member = std::variant<M<int32_t>, M<int64_t>, M<double>, M<float>, M<bool>, M<std::string>,
                              M<std::vector<int32_t>>, M<std::vector<int64_t>>, M<std::vector<std::string>>>;

  struct Field {
    const char* key;
    JsonKind kind;
    Member member;
    JsonPresence presence;
    bool written;  // part of Write's form
  };

  JsonLayout& Int32(const char* key, M<int32_t> m, JsonPresence p = JsonPresence::Required) {
    return Add(key, JsonKind::Int32, m, p);
  }
  JsonLayout& Int64(const char* key, M<int64_t> m, JsonPresence p = JsonPresence::Required) {
    return Add(key, JsonKind::Int64, m, p);
  }
  JsonLayout& Number(const char* key, M<double> m, JsonPresence p = JsonPresence::Required) {
    return Add(key, JsonKind::Number, m, p);
  }
  JsonLayout& FloatNumber(const char* key, M<float> m, JsonPresence p = JsonPresence::Required) {
    return Add(key, JsonKind::FloatNumber, m, p);
  }
  JsonLayout& WholeFloat(const char* key, M<float> m, JsonPresence p = JsonPresence::Required) {
    return Add(key, JsonKind::WholeFloat, m, p);
  }
  JsonLayout& Text(const char* key, M<std::string> m, JsonPresence p = JsonPresence::Required) {
    return Add(key, JsonKind::Text, m, p);
  }
  JsonLayout& Bool(const char* key, M<bool> m, JsonPresence p = JsonPresence::Required) {
    return Add(key, JsonKind::Bool, m, p);
  }
  JsonLayout& Flag01(const char* key, M<bool> m, JsonPresence p = JsonPresence::Required) {
    return Add(key, JsonKind::Flag01, m, p);
  }
  JsonLayout& Int32List(const char* key, M<std::vector<int32_t>> m, JsonPresence p = JsonPresence::Required) {
    return Add(key, JsonKind::Int32List, m, p);
  }
  JsonLayout& Int64List(const char* key, M<std::vector<int64_t>> m, JsonPresence p = JsonPresence::Required) {
    return Add(key, JsonKind::Int64List, m, p);
  }
  JsonLayout& TextList(const char* key, M<std::vector<std::string>> m, JsonPresence p = JsonPresence::Required) {
    return Add(key, JsonKind::TextList, m, p);
  }
  // The field added last is read but left out of Write's form.
  JsonLayout& ReadOnly() {
    fields_.back().written = false;
    return *this;
  }

  const std::vector<Field>& fields() const { return fields_; }

  // False, with `reason` naming the key, when a required key is missing or any key present is
  // malformed; `target` is then unchanged.
  bool Read(T& target, const Json& obj, std::string* reason = nullptr) const {
    if (!JsonFields::IsObject(obj)) {
      if (reason) *reason = "not a JSON object";
      return false;
    }
    std::string why;
    for (const Field& f : fields_) {
      const Json* value = JsonFields::Find(obj, f.key);
      if (!value) {
        if (f.presence != JsonPresence::Required) continue;
        if (reason) *reason = std::string("key \"") + f.key + "\" missing";
        return false;
      }
      if (f.presence == JsonPresence::OptionalNonNull && JsonFields::IsNull(*value)) continue;
      if (!JsonFields::Check(f.kind, *value, &why)) {
        if (reason) *reason = std::string("key \"") + f.key + "\": " + why;
        return false;
      }
    }
    for (const Field& f : fields_) {
      const Json* value = JsonFields::Find(obj, f.key);
      if (!value || (f.presence == JsonPresence::OptionalNonNull && JsonFields::IsNull(*value))) continue;
      std::visit([&](auto m) { JsonFields::Store(f.kind, *value, &(target.*m)); }, f.member);
    }
    return true;
  }

  // The written fields, in layout order, as a new object. Callers include the full JSON header.
  template <class J = Json>
  J Write(const T& source) const {
    J obj = J::object();
    for (const Field& f : fields_) {
      if (!f.written) continue;
      std::visit([&](auto m) { JsonFields::Set(obj, f.key, JsonFields::Load(f.kind, &(source.*m))); }, f.member);
    }
    return obj;
  }

 private:
  template <class P>
  JsonLayout& Add(const char* key, JsonKind kind, P member, JsonPresence presence) {
    fields_.push_back(Field{key, kind, member, presence, true});
    return *this;
  }

  std::vector<Field> fields_;
};

}  // namespace Veyrun
