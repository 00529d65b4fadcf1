/*
 * Moves JSON values into typed C++ members and back, with a JsonKind naming the type behind each
 * untyped pointer. ReadRecord looks up a record's keys in one go, refuses the record if an id is
 * unreadable, works out which positions parallel lists must drop together, and then stores field
 * by field. Well-formed values take a short road; the rest go through ReadPresent and ReadValue,
 * which write the notes. A JsonReadWatch in the seam, if there is one, is told of lookups and
 * checks on values that belong to a Json tree.
 */
#include "base/JsonLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "base/JsonReadWatch.h"
#include "base/SeamStandIn.h"

namespace Veyrun {
template class Seam<JsonReadWatch, StandIns::JsonReadWatch>;
}  // namespace Veyrun

namespace Veyrun::JsonFields {
namespace {

// Returns false so that a check can end in `|| Fail(reason, ...)`; `reason` is written only on
// failure and may be null.
bool Fail(std::string* reason, const char* why) {
  if (reason) *reason = why;
  return false;
}

using Scalar = JsonView::Scalar;
using Type = JsonView::Scalar::Type;

constexpr int64_t kI32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kI32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t kI64Min = std::numeric_limits<int64_t>::min();
constexpr int64_t kI64Max = std::numeric_limits<int64_t>::max();

// The kind of one element of a list kind; a scalar kind is its own.
JsonKind ElementKind(JsonKind kind) {
  // ReadValue and ReadRecord tell a scalar from a list by comparing this result with the kind they
  // passed in, so a new list kind must get a case here or it would be handled as a scalar.
  switch (kind) {
    case JsonKind::Int32List:
    case JsonKind::Int32Slots: return JsonKind::Int32;
    case JsonKind::Int64List: return JsonKind::Int64;
    case JsonKind::TextList: return JsonKind::Text;
    default: return kind;
  }
}

// An empty array passes, as there is no element to refuse; a value that is no array fails before
// any element is decoded.
template <class F>
bool EveryElement(const JsonView& v, F ok) {
  if (!v.is_array()) return false;
  for (const JsonView e : v)
    if (!ok(e.Decode())) return false;
  return true;
}

// Whether the value read is well formed for the scalar `kind`.
bool ScalarFits(JsonKind kind, const Scalar& v) {
  switch (kind) {
    case JsonKind::Int32: return v.WholeIn(kI32Min, kI32Max);
    case JsonKind::Int64:
    case JsonKind::WholeFloat: return v.WholeIn(kI64Min, kI64Max);
    case JsonKind::Number:
    case JsonKind::FloatNumber: return v.IsNumber();
    case JsonKind::Text: return v.type == Type::Text;
    case JsonKind::Bool: return v.type == Type::Bool;
    // Both spellings of a flag are accepted, true/false and 1/0; a 2 is refused rather than read
    // as true.
    case JsonKind::Flag01: return v.type == Type::Bool || v.WholeIn(0, 1);
    default: return false;
  }
}

const char* ScalarMisfit(JsonKind kind) {
  switch (kind) {
    case JsonKind::Int32: return "not a 32-bit integer";
    case JsonKind::Int64: return "not a 64-bit integer";
    case JsonKind::Number:
    case JsonKind::FloatNumber: return "not a number";
    case JsonKind::WholeFloat: return "not a whole number";
    case JsonKind::Text: return "not a text";
    case JsonKind::Bool: return "not true or false";
    case JsonKind::Flag01: return "not 0 or 1";
    default: return "unknown kind";
  }
}

// Writes a scalar already checked into the member at `out`.
void StoreScalar(JsonKind kind, const Scalar& v, void* out) {
  // `out` must point to exactly the type the case casts to, since nothing here can verify it. The
  // two flag kinds both write a bool, and FloatNumber and WholeFloat both write a float.
  switch (kind) {
    case JsonKind::Int32: *static_cast<int32_t*>(out) = static_cast<int32_t>(v.AsInt64()); return;
    case JsonKind::Int64: *static_cast<int64_t*>(out) = v.AsInt64(); return;
    case JsonKind::Number: *static_cast<double*>(out) = v.real; return;
    case JsonKind::FloatNumber: *static_cast<float*>(out) = static_cast<float>(v.real); return;
    // A float holds whole numbers exactly only up to 2^24, so 16777217 passes ScalarFits as a
    // 64-bit integer and is stored as 16777216.
    case JsonKind::WholeFloat: *static_cast<float*>(out) = static_cast<float>(v.AsInt64()); return;
    case JsonKind::Text: static_cast<std::string*>(out)->assign(v.text); return;
    case JsonKind::Bool: *static_cast<bool*>(out) = v.flag; return;
    case JsonKind::Flag01: *static_cast<bool*>(out) = v.type == Type::Bool ? v.flag : v.AsInt64() == 1; return;
    default: return;
  }
}

// StoreScalar of a value that ScalarFits, in one look at the kind: false, writing nothing, when
// the value does not fit. A record's read takes this road for each of its scalars.
[[gnu::always_inline]] inline bool StoreFitting(JsonKind kind, const Scalar& v, void* out) {
  // The three kinds with their own case must accept and store just what ScalarFits and StoreScalar
  // do; a rule changed there has to be changed here too, or a record's fields would be read
  // differently from single keys.
  switch (kind) {
    case JsonKind::Int32:
      if (!v.WholeIn(kI32Min, kI32Max)) return false;
      *static_cast<int32_t*>(out) = static_cast<int32_t>(v.whole);
      return true;
    case JsonKind::Int64:
      if (!v.WholeIn(kI64Min, kI64Max)) return false;
      *static_cast<int64_t*>(out) = v.whole;
      return true;
    case JsonKind::Text:
      if (v.type != Type::Text) return false;
      static_cast<std::string*>(out)->assign(v.text);
      return true;
    default:
      if (!ScalarFits(kind, v)) return false;
      StoreScalar(kind, v, out);
      return true;
  }
}

// The elements of the list `v` of `kind` into the member at `out`, those `take(i, e)` accepts;
// `zero(i, e)` tells where a 0 goes in their place.
template <class Take, class Zero>
void StoreElements(JsonKind kind, const JsonView& v, void* out, Take take, Zero zero) {
  // `i` counts positions in the JSON list, not in the output, so it keeps advancing past refused
  // elements. `take` is asked first and `zero` only after a refusal, an order ReadValue's
  // callbacks depend on.
  size_t i = 0;
  switch (kind) {
    case JsonKind::Int32List:
    case JsonKind::Int32Slots: {
      auto& list = *static_cast<std::vector<int32_t>*>(out);
      // Old contents go first, which also discards the partial list a failed StoreEvery leaves
      // behind.
      list.clear();
      list.reserve(v.size());
      for (const JsonView e : v) {
        if (take(i, e))
          list.push_back(static_cast<int32_t>(e.Decode().AsInt64()));
        else if (zero(i, e))
          list.push_back(0);
        ++i;
      }
      return;
    }
    case JsonKind::Int64List: {
      auto& list = *static_cast<std::vector<int64_t>*>(out);
      list.clear();
      list.reserve(v.size());
      for (const JsonView e : v) {
        // Refused elements simply vanish from this kind of list, and from texts below; `zero` is
        // consulted for 32-bit lists alone.
        if (take(i, e)) list.push_back(e.Decode().AsInt64());
        ++i;
      }
      return;
    }
    case JsonKind::TextList: {
      auto& list = *static_cast<std::vector<std::string>*>(out);
      list.clear();
      list.reserve(v.size());
      for (const JsonView e : v) {
        if (take(i, e)) list.emplace_back(e.AsText());
        ++i;
      }
      return;
    }
    default: return;
  }
}

// A list whose every element is readable, stored in one pass; false at the first element that
// is not, the list then left for the caller to rebuild.
bool StoreEvery(JsonKind kind, const JsonView& v, void* out) {
  // Checks and stores with a single decode per element. For [5, "x", 7] it has already pushed 5
  // when it returns false, so after a failure the member holds neither its old nor its new value.
  switch (kind) {
    case JsonKind::Int32List:
    case JsonKind::Int32Slots: {
      auto& list = *static_cast<std::vector<int32_t>*>(out);
      list.clear();
      list.reserve(v.size());
      for (const JsonView e : v) {
        const Scalar s = e.Decode();
        if (!s.WholeIn(kI32Min, kI32Max)) return false;
        list.push_back(static_cast<int32_t>(s.whole));
      }
      return true;
    }
    case JsonKind::Int64List: {
      auto& list = *static_cast<std::vector<int64_t>*>(out);
      list.clear();
      list.reserve(v.size());
      for (const JsonView e : v) {
        const Scalar s = e.Decode();
        if (!s.WholeIn(kI64Min, kI64Max)) return false;
        list.push_back(s.whole);
      }
      return true;
    }
    case JsonKind::TextList: {
      auto& list = *static_cast<std::vector<std::string>*>(out);
      list.clear();
      list.reserve(v.size());
      for (const JsonView e : v) {
        const Scalar s = e.Decode();
        if (s.type != Type::Text) return false;
        list.emplace_back(s.text);
      }
      return true;
    }
    default: return false;
  }
}

}  // namespace

const Json* Find(const Json& obj, std::string_view key) {
  // The watcher hears of the lookup before the outcome is known, so keys that are missing, or
  // asked of something that is no object, are reported as well.
  if (JsonReadWatch* watch = JsonReadWatchSeam::Current()) watch->Looked(obj, key);
  if (!obj.is_object()) return nullptr;
  auto it = obj.find(key);
  // The pointer leads into `obj` itself and is good only while that object lives and is not
  // changed.
  return it == obj.end() ? nullptr : &*it;
}

JsonView Find(const JsonView& obj, std::string_view key) {
  if (JsonReadWatch* watch = JsonReadWatchSeam::Current())
    if (const Json* tree = obj.TreeValue()) watch->Looked(*tree, key);
  return obj.Find(key);
}

bool IsNull(const Json& value) { return value.is_null(); }
bool IsObject(const Json& value) {
  // The flag passed to Shaped says which shape was asked about: false for an object here, true for
  // an array in IsArray.
  if (JsonReadWatch* watch = JsonReadWatchSeam::Current()) watch->Shaped(value, false);
  return value.is_object();
}
bool IsArray(const Json& value) {
  if (JsonReadWatch* watch = JsonReadWatchSeam::Current()) watch->Shaped(value, true);
  return value.is_array();
}

// Judges the whole value without storing anything. One bad element fails an entire list here,
// whereas ReadValue keeps the readable ones, so a list that fails Check may still be read.
bool Check(JsonKind kind, const JsonView& v, std::string* reason) {
  if (JsonReadWatch* watch = JsonReadWatchSeam::Current())
    if (const Json* tree = v.TreeValue()) watch->Checked(*tree, kind);
  switch (kind) {
    case JsonKind::Int32List:
    case JsonKind::Int32Slots:
      return EveryElement(v, [](const Scalar& e) { return e.WholeIn(kI32Min, kI32Max); }) ||
             Fail(reason, "not an array of 32-bit integers");
    case JsonKind::Int64List:
      return EveryElement(v, [](const Scalar& e) { return e.WholeIn(kI64Min, kI64Max); }) ||
             Fail(reason, "not an array of 64-bit integers");
    case JsonKind::TextList:
      return EveryElement(v, [](const Scalar& e) { return e.type == Type::Text; }) ||
             Fail(reason, "not an array of texts");
    default: return ScalarFits(kind, v.Decode()) || Fail(reason, ScalarMisfit(kind));
  }
}

// Does no checking of its own: the value must have passed Check for the same kind. The callbacks
// take every element, so a list is stored at its full length.
void Store(JsonKind kind, const JsonView& v, void* out) {
  switch (kind) {
    case JsonKind::Int32List:
    case JsonKind::Int32Slots:
    case JsonKind::Int64List:
    case JsonKind::TextList:
      StoreElements(
          kind, v, out, [](size_t, const JsonView&) { return true; }, [](size_t, const JsonView&) { return false; });
      return;
    default: StoreScalar(kind, v.Decode(), out); return;
  }
}

// The reverse of Store, with `in` pointing to the member type that StoreScalar or StoreElements
// writes for this kind.
Json Load(JsonKind kind, const void* in) {
  switch (kind) {
    case JsonKind::Int32: return *static_cast<const int32_t*>(in);
    case JsonKind::Int64: return *static_cast<const int64_t*>(in);
    case JsonKind::Number: return *static_cast<const double*>(in);
    case JsonKind::FloatNumber: return static_cast<double>(*static_cast<const float*>(in));
    // The cast drops any fraction, so 2.9 is written as 2; the float has to lie within the 64-bit
    // integer range, as C++ leaves the conversion undefined outside it.
    case JsonKind::WholeFloat: return static_cast<int64_t>(*static_cast<const float*>(in));
    case JsonKind::Text: return *static_cast<const std::string*>(in);
    case JsonKind::Bool: return *static_cast<const bool*>(in);
    // A flag is written as the number 1 or 0, even if it was read from true or false.
    case JsonKind::Flag01: return *static_cast<const bool*>(in) ? 1 : 0;
    case JsonKind::Int32List:
    case JsonKind::Int32Slots: return *static_cast<const std::vector<int32_t>*>(in);
    case JsonKind::Int64List: return *static_cast<const std::vector<int64_t>*>(in);
    case JsonKind::TextList: return *static_cast<const std::vector<std::string>*>(in);
  }
  return nullptr;
}

// An existing key keeps its place and gets the new value, while a new key goes to the end. A null
// `obj` turns into an object; the library throws for other non-object values.
void Set(Json& obj, std::string_view key, Json value) { obj[std::string(key)] = std::move(value); }

void Note(std::string* notes, std::string_view note) {
  if (!notes) return;
  // The separator is added only between notes, so "a" followed by "b" gives "a; b".
  if (!notes->empty()) *notes += "; ";
  *notes += note;
}

// Returns false, with `out` untouched, when a scalar does not fit or a list value is no array. A
// list otherwise counts as read even if elements had to be dropped: [5, "x", 7] as Int32List gives
// [5, 7] and a note that element 1 was skipped, and as Int32Slots gives [5, 0, 7]. `leaveOut` must
// be sorted, because it is searched by bisection.
bool ReadValue(JsonKind kind, const JsonView& value, void* out, std::string_view key, std::string* notes,
               const std::vector<size_t>* leaveOut) {
  const JsonKind element = ElementKind(kind);
  if (element == kind) {
    const Scalar scalar = value.Decode();
    if (ScalarFits(kind, scalar)) {
      StoreScalar(kind, scalar, out);
      return true;
    }
    Note(notes, "key \"" + std::string(key) + "\": " + ScalarMisfit(kind));
    return false;
  }
  std::string why;
  if (!value.is_array()) {
    Note(notes, "key \"" + std::string(key) + "\": not an array");
    return false;
  }
  // With no positions to leave out, a fully readable list is finished here. If it fails, the
  // slower pass below starts over from an empty list and gathers what the notes need.
  if ((!leaveOut || leaveOut->empty()) && StoreEvery(kind, value, out)) return true;
  // The readable elements, in order; each other one is left out.
  size_t skipped = 0;
  size_t first = 0;
  size_t withPartner = 0;
  std::string firstWhy;
  const bool slots = kind == JsonKind::Int32Slots;
  // Shared by the two callbacks: the first sets it for the current element, and the second reads
  // it straight afterwards to learn whether the refusal was due to the element itself or to its
  // position in `leaveOut`.
  bool unreadable = false;
  StoreElements(
      kind, value, out,
      [&](size_t i, const JsonView& e) {
        unreadable = !Check(element, e, &why);
        if (unreadable) {
          if (skipped++ == 0) {
            first = i;
            firstWhy = why;
          }
          return false;
        }
        // Only readable elements get this far, so one that is itself bad is counted under
        // `skipped` and never a second time under `withPartner`.
        if (leaveOut && std::binary_search(leaveOut->begin(), leaveOut->end(), i)) {
          ++withPartner;
          return false;
        }
        return true;
      },
      // Asked after take refused: a slot unreadable in itself reads as 0.
      [&](size_t, const JsonView&) { return slots && unreadable; });
  const std::string name = "key \"" + std::string(key) + "\"";
  const char* fate = slots ? "read as 0" : "skipped";
  // A single bad element is named by its position; several are summed up in one note with the
  // first one's position and reason, which keeps the notes short for a long broken list.
  if (skipped == 1) {
    Note(notes, name + " element " + std::to_string(first) + " " + fate + ": " + firstWhy);
  } else if (skipped > 1) {
    Note(notes, name + ": " + std::to_string(skipped) + " elements " + fate + ", the first (" + std::to_string(first) +
                    "): " + firstWhy);
  }
  if (withPartner > 0)
    Note(notes, name + ": " + std::to_string(withPartner) + " element(s) left out with the unreadable ones in step");
  return true;
}

namespace {

// The positions of `lists`, given by their values, that hold an unreadable element; sorted, once each.
std::vector<size_t> UnreadableAmong(std::span<const std::pair<JsonView, JsonKind>> lists) {
  std::vector<size_t> positions;
  for (const auto& [value, kind] : lists) {
    // A list that is missing or no array contributes no positions, so it does not make the lists
    // beside it lose elements.
    if (!value.is_array()) continue;
    const JsonKind element = ElementKind(kind);
    size_t i = 0;
    for (const JsonView e : value) {
      if (!Check(element, e, nullptr)) positions.push_back(i);
      ++i;
    }
  }
  // Sorting serves the bisection in ReadValue, and it also brings equal positions together, as
  // std::unique removes only neighbouring duplicates. Bad elements at 2 in one list and at 1 and 2
  // in another give 1, 2, 2 and then 1, 2.
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  return positions;
}

// `value` (absent when the object lacks the key) through ReadValue, with ReadKey's rules.
bool ReadPresent(const JsonView& value, std::string_view key, JsonKind kind, void* out, JsonPresence presence,
                 std::string* notes, const std::vector<size_t>* leaveOut) {
  // Absence is noted for Required and Id alone; with other presences it returns false silently,
  // and in both cases `out` keeps what it held.
  if (!value) {
    if (presence == JsonPresence::Required || presence == JsonPresence::Id)
      Note(notes, "key \"" + std::string(key) + "\" missing");
    return false;
  }
  // Only this presence treats null like a missing key. With the others a null goes on to ReadValue
  // and is judged as any value is.
  if (presence == JsonPresence::OptionalNonNull && value.is_null()) return false;
  return ReadValue(kind, value, out, key, notes, leaveOut);
}

// Runs before any member is written, so a record with a missing or unreadable id is refused whole
// instead of being left half filled. It stops at the first bad id, and the notes name only that
// one.
bool IdsAmong(std::span<const FieldSpec> fields, const JsonView* found, std::string* notes) {
  std::string why;
  for (const FieldSpec& f : fields) {
    if (f.presence != JsonPresence::Id) continue;
    const JsonView& value = found[static_cast<size_t>(f.slot)];
    if (!value) {
      Note(notes, "key \"" + std::string(f.key) + "\" missing");
      return false;
    }
    if (!Check(f.kind, value, &why)) {
      Note(notes, "key \"" + std::string(f.key) + "\": " + why);
      return false;
    }
  }
  return true;
}

// Room for the values of a record's keys (each absent until found): on the stack for the usual
// layouts. A field reads its key's value through its slot.
class KeyValues {
 public:
  // Up to 48 keys get their views constructed in place in the raw buffer; beyond that the vector
  // supplies them and the buffer stays unused. data() tells the two apart by whether the vector is
  // empty.
  explicit KeyValues(size_t keys) {
    if (keys > kOnStack) heap_.resize(keys);
    else
      for (size_t i = 0; i < keys; ++i) new (&stack_[i * sizeof(JsonView)]) JsonView();
  }
  KeyValues(const KeyValues&) = delete;
  KeyValues& operator=(const KeyValues&) = delete;
  JsonView* data() { return heap_.empty() ? reinterpret_cast<JsonView*>(stack_) : heap_.data(); }

 private:
  static constexpr size_t kOnStack = 48;
  // Raw bytes rather than an array of JsonView, so that a record of five keys constructs five
  // views and not 48.
  alignas(JsonView) unsigned char stack_[kOnStack * sizeof(JsonView)];
  std::vector<JsonView> heap_;
};
// No destructor is run for the views built in the stack buffer, which is in order only while
// JsonView has nothing to destroy.
static_assert(std::is_trivially_destructible_v<JsonView>);

// A tree's object is asked as one, so a watcher hears of it (IsObject); the document's directly.
bool ObjectForWatch(const JsonView& obj, JsonReadWatch* watch) {
  const Json* tree = obj.TreeValue();
  if (!tree) return obj.is_object();
  if (watch) watch->Shaped(*tree, false);
  return tree->is_object();
}

}  // namespace

// Gives the positions in the form ReadKey takes as `leaveOut`, for code that reads parallel lists
// key by key. Each list must then be read with the same result, or their elements would no longer
// line up.
std::vector<size_t> UnreadablePositions(const JsonView& obj, std::span<const KeyKind> lists) {
  std::vector<std::pair<JsonView, JsonKind>> values;
  for (const KeyKind& list : lists) values.emplace_back(Find(obj, list.key), list.kind);
  return UnreadableAmong(values);
}

// Returns whether `out` was written. A watcher hears first which kind was expected and then, from
// Find, that the key was looked up.
bool ReadKey(const JsonView& obj, std::string_view key, JsonKind kind, void* out, JsonPresence presence,
             std::string* notes, const std::vector<size_t>* leaveOut) {
  if (JsonReadWatch* watch = JsonReadWatchSeam::Current())
    if (const Json* tree = obj.TreeValue()) watch->Expected(*tree, key, kind);
  return ReadPresent(Find(obj, key), key, kind, out, presence, notes, leaveOut);
}

// For a value whose key was already looked up, such as one ReadRecord left in `keyValues`; the
// watcher is therefore not told of a lookup again.
bool ReadFound(const JsonView& value, std::string_view key, JsonKind kind, void* out, JsonPresence presence,
               std::string* notes) {
  return ReadPresent(value, key, kind, out, presence, notes, nullptr);
}

// Applies the same object and id tests as ReadRecord but stores no member, so it can be asked
// beforehand whether that read would be refused.
bool IdsReadable(std::span<const FieldSpec> fields, std::span<const std::string_view> keys, const JsonView& obj,
                 std::string* notes) {
  if (!ObjectForWatch(obj, JsonReadWatchSeam::Current())) {
    Note(notes, "not a JSON object");
    return false;
  }
  KeyValues found(keys.size());
  obj.FindKeys(keys.data(), keys.size(), found.data());
  return IdsAmong(fields, found.data(), notes);
}

// `out[i]` is the member for `fields[i]`, while `keys` and `keyValues` are indexed by a field's
// slot, so the two orders may differ. A field's step is its group, from 0 to `steps` - 1, or
// negative for none. False means that no member was written; true means the ids were readable,
// though other fields may have failed and left notes.
bool ReadRecord(std::span<const FieldSpec> fields, std::span<const std::string_view> keys, int8_t steps,
                void* const* out, const JsonView& obj, std::string* notes, JsonView* keyValues) {
  JsonReadWatch* watch = JsonReadWatchSeam::Current();
  if (!ObjectForWatch(obj, watch)) {
    Note(notes, "not a JSON object");
    return false;
  }
  if (watch)
    if (const Json* tree = obj.TreeValue()) {
      for (const FieldSpec& f : fields) watch->Expected(*tree, f.key, f.kind);
      // A key no field names is one the record's own code reads (Also): it is looked up here.
      for (size_t k = 0; k < keys.size(); ++k)
        if (std::none_of(fields.begin(), fields.end(),
                         [k](const FieldSpec& f) { return static_cast<size_t>(f.slot) == k; }))
          watch->Looked(*tree, keys[k]);
    }
  // The keys' values are found straight into the caller's room when it wants them.
  KeyValues room(keyValues ? 0 : keys.size());
  JsonView* found = keyValues ? keyValues : room.data();
  obj.FindKeys(keys.data(), keys.size(), found);
  if (!IdsAmong(fields, found, notes)) {
    // A refused record must not leave found values in the caller's room, so every entry is set
    // back to absent.
    if (keyValues) std::fill(keyValues, keyValues + keys.size(), JsonView());
    return false;
  }
  // All groups are settled before any field is stored, because a bad element in a later list must
  // also remove its partner from an earlier one. With [1, 2, 3] and [10, "x", 30] in one group,
  // position 1 is left out and the lists become [1, 3] and [10, 30].
  std::vector<std::vector<size_t>> leaveOut(static_cast<size_t>(steps));
  for (int8_t group = 0; group < steps; ++group) {
    std::vector<std::pair<JsonView, JsonKind>> lists;
    for (const FieldSpec& f : fields)
      if (f.step == group) lists.emplace_back(found[static_cast<size_t>(f.slot)], f.kind);
    leaveOut[static_cast<size_t>(group)] = UnreadableAmong(lists);
  }
  for (size_t i = 0; i < fields.size(); ++i) {
    const FieldSpec& f = fields[i];
    const JsonView& value = found[static_cast<size_t>(f.slot)];
    // A value that is there and well formed, the usual case, is stored here at once: a scalar,
    // or a list of readable elements that runs in step with none.
    if (value) {
      // When a store fails here nothing is noted yet; control drops to ReadPresent below, which
      // judges the value afresh and writes the note.
      if (ElementKind(f.kind) == f.kind) {
        if (StoreFitting(f.kind, value.Decode(), out[i])) continue;
      } else if (f.step < 0 && value.is_array() && StoreEvery(f.kind, value, out[i])) {
        continue;
      }
    }
    const std::vector<size_t>* skip = f.step >= 0 ? &leaveOut[static_cast<size_t>(f.step)] : nullptr;
    // The result is ignored on purpose: a field that is absent or unreadable does not fail the
    // record. Its member keeps what it held before, so defaults must be in place before the call.
    ReadPresent(value, f.key, f.kind, out[i], f.presence, notes, skip);
  }
  return true;
}

}  // namespace Veyrun::JsonFields
