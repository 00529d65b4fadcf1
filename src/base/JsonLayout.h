#pragma once
// The declarative form of a record read from (and written to) server JSON: which key fills
// which member, as what kind, and what its absence means.
//
//   static const JsonLayout<RoleVo> layout = JsonLayout<RoleVo>()
//       .Int32("a", &RoleVo::templateId)
//       .Text("a4", &RoleVo::sdkRoleID, JsonPresence::OptionalNonNull)
//       .Int64("x", &RoleVo::lastAddTiLiTime);
//   std::string notes;
//   if (!layout.Read(*this, message, &notes)) … refused, nothing changed
//   else if (!notes.empty()) … log the fields that kept their values
//
// Kinds are strict: an integer kind takes a JSON integer within its width (never a real or a
// text), a number takes an integer or a real, a flag takes true/false or 0/1, a text a string.
//
// A server may leave out or garble one key without losing the rest of its message: Read writes
// every well-formed key and leaves each other member as it was (its default in a new record, its
// current value in an update), noting why. A list keeps its readable elements and notes the
// others. Only the ids, the keys that say which record a message updates, refuse it: Read
// returns false, with the record unchanged, when the value is no object or an id is missing or
// malformed. Required keys are sent in every message, so a missing one is noted; optional keys
// may be left out; optional non-null keys may also be null.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/Json.h"
#include "base/JsonView.h"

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
  Int32Slots,  // a list whose positions mean something (formation cells): an unreadable element reads as 0
};

enum class JsonPresence : uint8_t { Required, Optional, OptionalNonNull, Id };

namespace JsonFields {
// The value of `key` in `obj`, null when `obj` is no object or lacks the key.
const Json* Find(const Json& obj, std::string_view key);
// The same of a view: absent when missing.
JsonView Find(const JsonView& obj, std::string_view key);
// Whether `value` is well formed for `kind`, every element of a list included; `reason` says why not.
bool Check(JsonKind kind, const JsonView& value, std::string* reason);
// Writes a value already checked into the member at `out`, whose type belongs to `kind`.
void Store(JsonKind kind, const JsonView& value, void* out);
// The JSON form of the member at `in`.
Json Load(JsonKind kind, const void* in);
bool IsNull(const Json& value);
bool IsObject(const Json& value);
bool IsArray(const Json& value);
inline bool IsNull(const JsonView& value) { return value.is_null(); }
// A tree's value is asked as one (a watcher hears of it); the fast document's directly.
inline bool IsObject(const JsonView& value) {
  const Json* tree = value.TreeValue();
  return tree ? IsObject(*tree) : value.is_object();
}
inline bool IsArray(const JsonView& value) {
  const Json* tree = value.TreeValue();
  return tree ? IsArray(*tree) : value.is_array();
}
void Set(Json& obj, std::string_view key, Json value);

// Appends `note` to `notes` (null: dropped), "; " between notes.
void Note(std::string* notes, std::string_view note);
// Writes `value` into the member at `out` when it is well formed for `kind`, else notes why
// under `key` and leaves the member. A list takes its readable elements and notes the rest; it
// also leaves out the positions in `leaveOut` (sorted), those of lists that run in step with it.
// False when nothing was written.
bool ReadValue(JsonKind kind, const JsonView& value, void* out, std::string_view key, std::string* notes,
               const std::vector<size_t>* leaveOut = nullptr);
// `key` of `obj` through ReadValue; an absent key (or a null one, for OptionalNonNull) writes
// nothing, noted when `presence` is Required or Id.
bool ReadKey(const JsonView& obj, std::string_view key, JsonKind kind, void* out, JsonPresence presence,
             std::string* notes, const std::vector<size_t>* leaveOut = nullptr);
// ReadKey of a value already found: `value` is the key's, absent when the object lacks it.
bool ReadFound(const JsonView& value, std::string_view key, JsonKind kind, void* out, JsonPresence presence,
               std::string* notes);

struct KeyKind {
  const char* key;
  JsonKind kind;
};
// The sorted positions at which any of the lists `lists` of `obj` holds an unreadable element.
// Lists that run in step (element i of each belongs together) leave these out of every one of
// them, so the rest stay paired.
std::vector<size_t> UnreadablePositions(const JsonView& obj, std::span<const KeyKind> lists);

// A layout's field as the generic reader sees it.
struct FieldSpec {
  std::string_view key;
  JsonKind kind;
  JsonPresence presence;
  int8_t step;       // the group of lists it runs in step with, or -1
  int16_t slot = 0;  // its key's place among the layout's keys, each held once
};
// Whether `obj` is an object whose ids among `fields` are well formed; `notes` says why not.
// `keys` holds the fields' keys, each once (FieldSpec::slot).
bool IdsReadable(std::span<const FieldSpec> fields, std::span<const std::string_view> keys, const JsonView& obj,
                 std::string* notes);
// A whole record: false, writing nothing, when IdsReadable refuses `obj`; else every field whose
// key is well formed is written through `out` (one destination per field) and each kept one
// noted, in the fields' order. One pass over the object's members finds every key.
// `keyValues`, when given, receives the value of each of `keys` (absent where missing).
bool ReadRecord(std::span<const FieldSpec> fields, std::span<const std::string_view> keys, int8_t steps,
                void* const* out, const JsonView& obj, std::string* notes, JsonView* keyValues = nullptr);

template <class V>
constexpr JsonKind KindOf() {
  if constexpr (std::is_same_v<V, int32_t>)
    return JsonKind::Int32;
  else if constexpr (std::is_same_v<V, int64_t>)
    return JsonKind::Int64;
  else if constexpr (std::is_same_v<V, double>)
    return JsonKind::Number;
  else if constexpr (std::is_same_v<V, bool>)
    return JsonKind::Bool;
  else if constexpr (std::is_same_v<V, std::string>)
    return JsonKind::Text;
  else if constexpr (std::is_same_v<V, std::vector<int32_t>>)
    return JsonKind::Int32List;
  else if constexpr (std::is_same_v<V, std::vector<int64_t>>)
    return JsonKind::Int64List;
  else if constexpr (std::is_same_v<V, std::vector<std::string>>)
    return JsonKind::TextList;
  else
    static_assert(sizeof(V) == 0, "no default kind for this type; pass one");
}

// ReadKey into a member of the kind its type implies.
template <class V>
bool ReadKey(const JsonView& obj, std::string_view key, V& out, std::string* notes,
             JsonPresence presence = JsonPresence::Required) {
  return ReadKey(obj, key, KindOf<V>(), &out, presence, notes);
}
template <class V>
bool ReadFound(const JsonView& value, std::string_view key, V& out, std::string* notes,
               JsonPresence presence = JsonPresence::Required) {
  return ReadFound(value, key, KindOf<V>(), &out, presence, notes);
}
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
    bool written;      // part of Write's form
    int8_t step = -1;  // the group of lists it runs in step with, if any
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
  JsonLayout& Int32Slots(const char* key, M<std::vector<int32_t>> m, JsonPresence p = JsonPresence::Required) {
    return Add(key, JsonKind::Int32Slots, m, p);
  }
  // The field added last is read but left out of Write's form.
  JsonLayout& ReadOnly() {
    fields_.back().written = false;
    return *this;
  }

  // The list fields named run in step: element i of each belongs with element i of the others,
  // so a position unreadable in one is left out of all (see UnreadablePositions).
  JsonLayout& InStep(std::initializer_list<const char*> keys) {
    const auto group = static_cast<int8_t>(steps_);
    ++steps_;
    for (const char* key : keys)
      for (size_t i = 0; i < fields_.size(); ++i)
        if (std::string_view(fields_[i].key) == key) fields_[i].step = specs_[i].step = group;
    return *this;
  }

  // A key the record's own code reads: Read hands its value back (absent when missing), found in
  // the same pass over the object as the fields' keys. It is no field: Write leaves it out.
  JsonLayout& Also(const char* key) {
    also_.push_back(SlotOf(key));
    return *this;
  }

  const std::vector<Field>& fields() const { return fields_; }

  // Whether `obj` is an object whose ids are all well formed; `notes` says why not.
  bool IdsReadable(const JsonView& obj, std::string* notes = nullptr) const {
    return JsonFields::IdsReadable(specs_, keys_, obj, notes);
  }

  // False, with `target` unchanged and `notes` saying why, when `obj` is no object or an id
  // cannot be read. Otherwise every well-formed key is written and each key kept is noted.
  // `also`, when given, receives the values of the keys named by Also, in their order.
  bool Read(T& target, const JsonView& obj, std::string* notes = nullptr, JsonView* also = nullptr) const {
    constexpr size_t kOnStack = 48;
    void* onStack[kOnStack];
    std::vector<void*> onHeap;
    void** out = onStack;
    if (fields_.size() > kOnStack) {
      onHeap.resize(fields_.size());
      out = onHeap.data();
    }
    for (size_t i = 0; i < fields_.size(); ++i)
      out[i] = std::visit([&](auto m) -> void* { return &(target.*m); }, fields_[i].member);
    if (!also || also_.empty()) return JsonFields::ReadRecord(specs_, keys_, steps_, out, obj, notes);
    // Only as many values made as the layout has keys: a record reads this once per element.
    static_assert(std::is_trivially_destructible_v<JsonView>, "the values on the stack are never ended");
    constexpr size_t kKeysOnStack = 16;
    alignas(JsonView) unsigned char keysOnStack[kKeysOnStack * sizeof(JsonView)];
    std::vector<JsonView> keysOnHeap;
    JsonView* keyValues = reinterpret_cast<JsonView*>(keysOnStack);
    if (keys_.size() > kKeysOnStack) {
      keysOnHeap.resize(keys_.size());
      keyValues = keysOnHeap.data();
    } else {
      std::uninitialized_default_construct_n(keyValues, keys_.size());
    }
    const bool read = JsonFields::ReadRecord(specs_, keys_, steps_, out, obj, notes, keyValues);
    for (size_t k = 0; k < also_.size(); ++k) also[k] = keyValues[static_cast<size_t>(also_[k])];
    return read;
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
    specs_.push_back(JsonFields::FieldSpec{key, kind, presence, -1, SlotOf(key)});
    return *this;
  }
  // The place of `key` among the keys, each held once.
  int16_t SlotOf(std::string_view key) {
    size_t slot = 0;
    while (slot < keys_.size() && keys_[slot] != key) ++slot;
    if (slot == keys_.size()) keys_.push_back(key);
    return static_cast<int16_t>(slot);
  }

  std::vector<Field> fields_;
  std::vector<JsonFields::FieldSpec> specs_;
  std::vector<std::string_view> keys_;
  std::vector<int16_t> also_;
  int8_t steps_ = 0;
};

}  // namespace Veyrun
