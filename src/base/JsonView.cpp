/*
 * Answers type tests, reads, lookups and iteration for one JSON value, held either as a node of an
 * nlohmann tree or as an index on simdjson's tape. Nearly every method switches on `kind_`, which
 * alone says what `where_` points to, and gives both backings the same kind of answer. An absent
 * view fails every type test and reads as false, zero or empty text. Views, iterators and the text
 * they hand out point into the tree or document, which must outlive them unchanged. Lookups and
 * iteration on the document share one stepping rule, `After`, from a container's first token to
 * its closing one.
 */
#include "base/JsonView.h"

#include <nlohmann/json.hpp>
#include <simdjson.h>

namespace Veyrun {
namespace {

using simdjson::dom::document;
using simdjson::internal::tape_ref;
using simdjson::internal::tape_type;

// A count on the tape saturates here; past it, the elements are counted.
constexpr uint32_t kSaturatedCount = 0xFFFFFF;

// The cast is unchecked: `doc` must be the document itself, so this belongs under
// Backing::Document only, as `Tree` below belongs under Backing::Tree.
tape_ref Tape(const void* doc, size_t index) { return tape_ref(static_cast<const document*>(doc), index); }
const Json& Tree(const void* where) { return *static_cast<const Json*>(where); }

tape_type TypeAt(const void* doc, size_t index) { return Tape(doc, index).tape_ref_type(); }

bool IsContainer(tape_type t) { return t == tape_type::START_ARRAY || t == tape_type::START_OBJECT; }

// The tape index just past the value at `index`.
size_t After(const void* doc, size_t index) { return Tape(doc, index).after_element(); }

// The index of a container's closing token.
size_t Closing(const void* doc, size_t index) { return Tape(doc, index).matching_brace_index() - 1; }

// Copies the value at `index`, and all under it, into a tree. It recurses once per nesting level,
// so its stack use follows the depth the parser let through.
Json TreeOf(const void* doc, size_t index) {
  const tape_ref t = Tape(doc, index);
  switch (t.tape_ref_type()) {
    case tape_type::START_ARRAY: {
      Json array = Json::array();
      const size_t end = Closing(doc, index);
      for (size_t i = index + 1; i < end; i = After(doc, i)) array.push_back(TreeOf(doc, i));
      return array;
    }
    case tape_type::START_OBJECT: {
      Json object = Json::object();
      const size_t end = Closing(doc, index);
      // `i` stands on a key, which takes one tape word, with its value at `i + 1`. For
      // {"a":1,"b":2} opening at 1, the keys lie at 2 and 5, the two-word numbers at 3 and 6, and
      // the closing token at 8, where the loop ends.
      for (size_t i = index + 1; i < end;) {
        const std::string key(Tape(doc, i).get_string_view());
        // A repeated key keeps its first place and its last value, as the tree's own parse does.
        object[key] = TreeOf(doc, i + 1);
        i = After(doc, i + 1);
      }
      return object;
    }
    case tape_type::STRING: return std::string(t.get_string_view());
    // The tape keeps 5 and -5 both as INT64, while the tree's own parse stores 5 as unsigned.
    // Converting by sign gives the built tree the number types a parsed one has.
    case tape_type::INT64: {
      const int64_t n = t.next_tape_value<int64_t>();
      if (n >= 0) return static_cast<uint64_t>(n);
      return n;
    }
    case tape_type::UINT64: return t.next_tape_value<uint64_t>();
    case tape_type::DOUBLE: return t.next_tape_value<double>();
    case tape_type::TRUE_VALUE: return true;
    case tape_type::FALSE_VALUE: return false;
    default: return nullptr;
  }
}

}  // namespace

// An absent value is not null: a missing key answers false here, a key sent as null answers true.
bool JsonView::is_null() const {
  switch (kind_) {
    case Backing::Tree: return Tree(where_).is_null();
    case Backing::Document: return TypeAt(where_, index_) == tape_type::NULL_VALUE;
    case Backing::None: break;
  }
  return false;
}

bool JsonView::is_boolean() const {
  switch (kind_) {
    case Backing::Tree: return Tree(where_).is_boolean();
    case Backing::Document: {
      const tape_type t = TypeAt(where_, index_);
      return t == tape_type::TRUE_VALUE || t == tape_type::FALSE_VALUE;
    }
    case Backing::None: break;
  }
  return false;
}

bool JsonView::is_number() const { return is_number_integer() || is_number_float(); }

// True for unsigned integers too, as the tree's own test is. The tape splits integers in two
// types, so both are asked for.
bool JsonView::is_number_integer() const {
  switch (kind_) {
    case Backing::Tree: return Tree(where_).is_number_integer();
    case Backing::Document: {
      const tape_type t = TypeAt(where_, index_);
      return t == tape_type::INT64 || t == tape_type::UINT64;
    }
    case Backing::None: break;
  }
  return false;
}

// On the tape, UINT64 holds just the integers too large for int64, so a small one such as 5 is an
// INT64 and its sign has to be looked at.
bool JsonView::is_number_unsigned() const {
  switch (kind_) {
    case Backing::Tree: return Tree(where_).is_number_unsigned();
    case Backing::Document: {
      const tape_ref t = Tape(where_, index_);
      const tape_type type = t.tape_ref_type();
      return type == tape_type::UINT64 || (type == tape_type::INT64 && t.next_tape_value<int64_t>() >= 0);
    }
    case Backing::None: break;
  }
  return false;
}

bool JsonView::is_number_float() const {
  switch (kind_) {
    case Backing::Tree: return Tree(where_).is_number_float();
    case Backing::Document: return TypeAt(where_, index_) == tape_type::DOUBLE;
    case Backing::None: break;
  }
  return false;
}

bool JsonView::is_string() const {
  switch (kind_) {
    case Backing::Tree: return Tree(where_).is_string();
    case Backing::Document: return TypeAt(where_, index_) == tape_type::STRING;
    case Backing::None: break;
  }
  return false;
}

bool JsonView::is_array() const {
  switch (kind_) {
    case Backing::Tree: return Tree(where_).is_array();
    case Backing::Document: return TypeAt(where_, index_) == tape_type::START_ARRAY;
    case Backing::None: break;
  }
  return false;
}

bool JsonView::is_object() const {
  switch (kind_) {
    case Backing::Tree: return Tree(where_).is_object();
    case Backing::Document: return TypeAt(where_, index_) == tape_type::START_OBJECT;
    case Backing::None: break;
  }
  return false;
}

// Elements of an array or members of an object. Anything else is 0, tested first because the
// tree's own size() answers 1 for a number or a text. A key repeated in the document counts each
// time, as iteration visits it each time.
size_t JsonView::size() const {
  switch (kind_) {
    case Backing::Tree: {
      const Json& j = Tree(where_);
      return j.is_array() || j.is_object() ? j.size() : 0;
    }
    case Backing::Document: {
      const tape_ref t = Tape(where_, index_);
      if (!IsContainer(t.tape_ref_type())) return 0;
      const uint32_t count = t.scope_count();
      if (count < kSaturatedCount) return count;
      // The count word cannot tell 16777215 elements from more, so walking them is the one way to
      // know. This costs a pass over the whole container.
      size_t n = 0;
      for (auto it = begin(); it != end(); ++it) ++n;
      return n;
    }
    case Backing::None: break;
  }
  return 0;
}

// Strictly true/false: the number 1 reads as false here, so a 0/1 flag has to be read as a number.
bool JsonView::AsBool() const {
  switch (kind_) {
    case Backing::Tree: {
      const Json& j = Tree(where_);
      return j.is_boolean() && j.get<bool>();
    }
    case Backing::Document: return TypeAt(where_, index_) == tape_type::TRUE_VALUE;
    case Backing::None: break;
  }
  return false;
}

// Converts without a range check: 18446744073709551615 comes back as -1, and 2.9 as 2. A caller
// that must refuse such values tests the type first. A value that is no number gives 0, which
// looks the same as a real 0.
int64_t JsonView::AsInt64() const {
  switch (kind_) {
    case Backing::Tree: {
      const Json& j = Tree(where_);
      return j.is_number() ? j.get<int64_t>() : 0;
    }
    case Backing::Document: {
      const tape_ref t = Tape(where_, index_);
      switch (t.tape_ref_type()) {
        case tape_type::INT64: return t.next_tape_value<int64_t>();
        case tape_type::UINT64: return static_cast<int64_t>(t.next_tape_value<uint64_t>());
        case tape_type::DOUBLE: return static_cast<int64_t>(t.next_tape_value<double>());
        default: return 0;
      }
    }
    case Backing::None: break;
  }
  return 0;
}

// A negative integer wraps: -1 gives 18446744073709551615. `is_number_unsigned` tells the two
// apart beforehand.
uint64_t JsonView::AsUint64() const {
  switch (kind_) {
    case Backing::Tree: {
      const Json& j = Tree(where_);
      return j.is_number() ? j.get<uint64_t>() : 0;
    }
    case Backing::Document: {
      const tape_ref t = Tape(where_, index_);
      switch (t.tape_ref_type()) {
        case tape_type::INT64: return static_cast<uint64_t>(t.next_tape_value<int64_t>());
        case tape_type::UINT64: return t.next_tape_value<uint64_t>();
        case tape_type::DOUBLE: return static_cast<uint64_t>(t.next_tape_value<double>());
        default: return 0;
      }
    }
    case Backing::None: break;
  }
  return 0;
}

// Integers past 2^53 may be rounded: 9007199254740993 reads as 9007199254740992.
double JsonView::AsDouble() const {
  switch (kind_) {
    case Backing::Tree: {
      const Json& j = Tree(where_);
      return j.is_number() ? j.get<double>() : 0;
    }
    case Backing::Document: {
      const tape_ref t = Tape(where_, index_);
      switch (t.tape_ref_type()) {
        case tape_type::INT64: return static_cast<double>(t.next_tape_value<int64_t>());
        case tape_type::UINT64: return static_cast<double>(t.next_tape_value<uint64_t>());
        case tape_type::DOUBLE: return t.next_tape_value<double>();
        default: return 0;
      }
    }
    case Backing::None: break;
  }
  return 0;
}

// No copy is made: the view points at the tree's string or the document's string buffer. Empty is
// the answer both for "" and for a value that is no text; `is_string` tells which.
std::string_view JsonView::AsText() const {
  switch (kind_) {
    case Backing::Tree: {
      const Json& j = Tree(where_);
      return j.is_string() ? std::string_view(j.get_ref<const std::string&>()) : std::string_view();
    }
    case Backing::Document: {
      const tape_ref t = Tape(where_, index_);
      return t.tape_ref_type() == tape_type::STRING ? t.get_string_view() : std::string_view();
    }
    case Backing::None: break;
  }
  return {};
}

// Gets the type and the value in a single look, for a reader that would otherwise ask several type
// tests and then read. Fields that don't belong to the type found keep the defaults of Scalar, as
// all do for an absent value.
JsonView::Scalar JsonView::Decode() const {
  Scalar s;
  using T = Scalar::Type;
  switch (kind_) {
    case Backing::Tree: {
      const Json& j = Tree(where_);
      switch (j.type()) {
        case Json::value_t::null: s.type = T::Null; break;
        case Json::value_t::boolean:
          s.type = T::Bool;
          s.flag = j.get<bool>();
          break;
        case Json::value_t::number_integer:
          s.whole = j.get<int64_t>();
          s.unsignedWhole = static_cast<uint64_t>(s.whole);
          s.real = static_cast<double>(s.whole);
          // The type goes by sign, not by how the number is stored, so a signed 5 in a tree is
          // Unsigned here. For -5 it is Signed, with `whole` -5, `real` -5.0 and `unsignedWhole`
          // wrapped to 18446744073709551611.
          s.type = s.whole >= 0 ? T::Unsigned : T::Signed;
          break;
        case Json::value_t::number_unsigned:
          s.type = T::Unsigned;
          s.unsignedWhole = j.get<uint64_t>();
          // Wraps negative above the int64 maximum, so for Unsigned it is `unsignedWhole` that
          // holds the number and must be range-checked.
          s.whole = static_cast<int64_t>(s.unsignedWhole);
          s.real = static_cast<double>(s.unsignedWhole);
          break;
        case Json::value_t::number_float:
          // The integer fields stay unset, even for a real such as 2.0: a real is not turned into
          // a whole number.
          s.type = T::Real;
          s.real = j.get<double>();
          break;
        case Json::value_t::string:
          s.type = T::Text;
          s.text = j.get_ref<const std::string&>();
          break;
        case Json::value_t::array: s.type = T::Array; break;
        case Json::value_t::object: s.type = T::Object; break;
        default: break;
      }
      return s;
    }
    case Backing::Document: {
      const tape_ref t = Tape(where_, index_);
      switch (t.tape_ref_type()) {
        case tape_type::NULL_VALUE: s.type = T::Null; break;
        case tape_type::TRUE_VALUE:
          s.type = T::Bool;
          s.flag = true;
          break;
        case tape_type::FALSE_VALUE: s.type = T::Bool; break;
        case tape_type::INT64:
          s.whole = t.next_tape_value<int64_t>();
          s.unsignedWhole = static_cast<uint64_t>(s.whole);
          s.real = static_cast<double>(s.whole);
          s.type = s.whole >= 0 ? T::Unsigned : T::Signed;
          break;
        case tape_type::UINT64:
          s.type = T::Unsigned;
          s.unsignedWhole = t.next_tape_value<uint64_t>();
          // A UINT64 on the tape is past the int64 maximum, so `whole` is negative here; the type
          // Unsigned is what shows it isn't the true value.
          s.whole = static_cast<int64_t>(s.unsignedWhole);
          s.real = static_cast<double>(s.unsignedWhole);
          break;
        case tape_type::DOUBLE:
          s.type = T::Real;
          s.real = t.next_tape_value<double>();
          break;
        case tape_type::STRING:
          s.type = T::Text;
          s.text = t.get_string_view();
          break;
        case tape_type::START_ARRAY: s.type = T::Array; break;
        case tape_type::START_OBJECT: s.type = T::Object; break;
        default: break;
      }
      return s;
    }
    case Backing::None: break;
  }
  return s;
}

namespace {

// Keys are short: their lengths and first bytes settle most comparisons.
bool SameKey(std::string_view a, std::string_view b) {
  // The empty test must come before the first bytes are read, since an empty view has none. Sizes
  // are equal by then, so two empty keys match.
  return a.size() == b.size() && (a.empty() || (a[0] == b[0] && a.compare(b) == 0));
}

// The key among `count` that equals `key`, trying `next` first; `count` when none does.
size_t KeyIndex(const std::string_view* keys, size_t count, size_t next, std::string_view key) {
  // `next` equals `count` once the last key has matched, hence the range test before indexing.
  if (next < count && SameKey(keys[next], key)) return next;
  for (size_t k = 0; k < count; ++k)
    if (SameKey(keys[k], key)) return k;
  return count;
}

}  // namespace

// Finds many keys in one pass over the members. It writes only the slots of keys it meets, and
// nothing when the value is no object, so the caller passes `values` already absent. `keys` should
// be distinct, as one member fills one slot.
void JsonView::FindKeys(const std::string_view* keys, size_t count, JsonView* values) const {
  // The key expected next, on the guess that members come in the order of `keys`. With keys a, b,
  // c and members a, x, c: a matches at 0 and sets 1; x matches nothing and leaves 1; c fails
  // against b, is found by the scan at 2, and sets 3.
  size_t next = 0;
  switch (kind_) {
    case Backing::Tree: {
      const Json& j = Tree(where_);
      if (!j.is_object()) return;
      for (const auto& [key, value] : j.get_ref<const Json::object_t&>()) {
        const size_t found = KeyIndex(keys, count, next, key);
        if (found == count) continue;
        values[found] = JsonView(value);
        next = found + 1;
      }
      return;
    }
    case Backing::Document: {
      if (TypeAt(where_, index_) != tape_type::START_OBJECT) return;
      const size_t end = Closing(where_, index_);
      // Steps from value to next key, passing a nested container whole, so keys inside it are
      // never taken for this object's.
      for (size_t i = index_ + 1; i < end; i = After(where_, i + 1)) {
        const size_t found = KeyIndex(keys, count, next, Tape(where_, i).get_string_view());
        if (found == count) continue;
        // A repeated key overwrites its earlier value, so the last one counts, as in `TreeOf`.
        values[found] = JsonView(where_, i + 1);
        next = found + 1;
      }
      return;
    }
    case Backing::None: break;
  }
}

// Absent when the value is no object or lacks the key; a key holding null gives a present view
// that is null. On the document each call scans the object, so `FindKeys` is cheaper for several
// keys.
JsonView JsonView::Find(std::string_view key) const {
  switch (kind_) {
    case Backing::Tree: {
      const Json& j = Tree(where_);
      if (!j.is_object()) return {};
      auto it = j.find(key);
      return it == j.end() ? JsonView() : JsonView(*it);
    }
    case Backing::Document: {
      if (TypeAt(where_, index_) != tape_type::START_OBJECT) return {};
      // The loop runs on after a match so that the last of repeated keys wins; stopping early
      // would make the document answer differently from its tree.
      JsonView found;
      const size_t end = Closing(where_, index_);
      for (size_t i = index_ + 1; i < end; i = After(where_, i + 1))
        if (Tape(where_, i).get_string_view() == key) found = JsonView(where_, i + 1);
      return found;
    }
    case Backing::None: break;
  }
  return {};
}

// Direct in a tree, but a walk from the first element in the document. Going through a long array
// by index costs quadratic time there; the iterator does not.
JsonView JsonView::At(size_t i) const {
  switch (kind_) {
    case Backing::Tree: {
      const Json& j = Tree(where_);
      return j.is_array() && i < j.size() ? JsonView(j[i]) : JsonView();
    }
    case Backing::Document: {
      // `begin` walks objects too, so without this test an index would pick out an object's
      // member.
      if (!is_array()) return {};
      for (auto it = begin(); it != end(); ++it)
        if (i-- == 0) return *it;
      return {};
    }
    case Backing::None: break;
  }
  return {};
}

// A full copy either way. An absent value becomes a discarded tree, which is distinct from a JSON
// null.
Json JsonView::ToTree() const {
  switch (kind_) {
    case Backing::Tree: return Tree(where_);
    case Backing::Document: return TreeOf(where_, index_);
    case Backing::None: break;
  }
  return Json(Json::value_t::discarded);
}

// For a scalar or an absent value this equals `end`, so a loop over it runs no steps.
JsonView::Iterator JsonView::begin() const {
  Iterator it;
  it.kind_ = static_cast<uint8_t>(kind_);
  switch (kind_) {
    case Backing::Tree: {
      const Json& j = Tree(where_);
      if (!j.is_array() && !j.is_object()) return end();
      it.where_ = where_;
      it.object_ = j.is_object();
      // In a tree the position is an element's ordinal; in the document it is a tape index, on the
      // key when walking an object.
      it.position_ = 0;
      return it;
    }
    case Backing::Document: {
      const tape_type t = TypeAt(where_, index_);
      if (!IsContainer(t)) return end();
      it.where_ = where_;
      it.object_ = t == tape_type::START_OBJECT;
      it.position_ = index_ + 1;
      return it;
    }
    case Backing::None: break;
  }
  return it;
}

JsonView::Iterator JsonView::end() const {
  Iterator it;
  it.kind_ = static_cast<uint8_t>(kind_);
  switch (kind_) {
    case Backing::Tree: {
      const Json& j = Tree(where_);
      if (!j.is_array() && !j.is_object()) return it;
      it.where_ = where_;
      it.object_ = j.is_object();
      it.position_ = j.size();
      return it;
    }
    case Backing::Document: {
      const tape_type t = TypeAt(where_, index_);
      if (!IsContainer(t)) return it;
      it.where_ = where_;
      it.object_ = t == tape_type::START_OBJECT;
      // The closing token itself, not the index past it, because stepping over the last element
      // lands there. For [7,8] opening at 1 the positions run 2, 4, 6, and 6 is the end; an empty
      // array starts on its closing token.
      it.position_ = Closing(where_, index_);
      return it;
    }
    case Backing::None: break;
  }
  return it;
}

// Not to be used at `end`: nothing here checks the position.
JsonView JsonView::Iterator::operator*() const {
  if (static_cast<Backing>(kind_) == Backing::Tree) {
    const Json& j = Tree(where_);
    // Reaching a member by ordinal relies on the tree's object storage having random-access
    // iterators, as an insertion-ordered one does.
    if (object_) return JsonView((j.get_ref<const Json::object_t&>().begin() + static_cast<std::ptrdiff_t>(position_))->second);
    return JsonView(j[position_]);
  }
  if (static_cast<Backing>(kind_) == Backing::Document) return JsonView(where_, object_ ? position_ + 1 : position_);
  return {};
}

// Empty for array elements, though an object's member may have an empty key as well.
std::string_view JsonView::Iterator::key() const {
  if (!object_) return {};
  if (static_cast<Backing>(kind_) == Backing::Tree)
    return (Tree(where_).get_ref<const Json::object_t&>().begin() + static_cast<std::ptrdiff_t>(position_))->first;
  return Tape(where_, position_).get_string_view();
}

// Tape steps are uneven: one word for a text, two for a number, the whole extent for a container.
// In an object the step is taken from the value, since stepping from the key would stop on that
// value. The caller must stop at `end`.
JsonView::Iterator& JsonView::Iterator::operator++() {
  if (static_cast<Backing>(kind_) == Backing::Tree)
    ++position_;
  else if (static_cast<Backing>(kind_) == Backing::Document)
    position_ = After(where_, object_ ? position_ + 1 : position_);
  return *this;
}

}  // namespace Veyrun
