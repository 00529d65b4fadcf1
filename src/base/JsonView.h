#pragma once
// A read-only view of one JSON value, wherever it lives: in the fast document of a server
// message (JsonMessage) or in a JSON tree. Readers written against it take both, so a model fills
// its records straight from the parsed message while the tests and scripts that build trees keep
// calling it with them. A view is two words and a tag; it never owns what it shows, which must
// outlive it.
//
// The names follow the tree's (is_string, get<T>, size, iteration over an array's elements or an
// object's values), so a reader reads alike over either. Integers keep the tree's rules: a
// non-negative integer is unsigned as well as integer, a negative one only integer (the document's
// "-0" reads as an unsigned 0, the tree's as a signed one: the same number either way). Find gives
// the last of duplicate keys, as the tree keeps it; a missing key gives an absent view, which is
// false and of no type. (Iterating a document's object visits a repeated key as often as it was
// written; the tree holds it once.)

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Json.h"

namespace Veyrun {

class JsonView {
 public:
  // Absent: no value.
  JsonView() = default;
  // A value of a tree; implicit, so a reader of views takes a tree as it is.
  JsonView(const Json& tree) : where_(&tree), kind_(Backing::Tree) {}

  explicit operator bool() const { return kind_ != Backing::None; }
  // A view reads as the tree's `const Json*` does where a reader finds a key: false when absent,
  // and * or -> give the value. So one reader template serves both.
  const JsonView& operator*() const { return *this; }
  const JsonView* operator->() const { return this; }
  bool is_null() const;
  bool is_boolean() const;
  bool is_number() const;
  bool is_number_integer() const;
  bool is_number_unsigned() const;
  bool is_number_float() const;
  bool is_string() const;
  bool is_array() const;
  bool is_object() const;
  // Elements of an array or members of an object; 0 for anything else.
  size_t size() const;
  bool empty() const { return size() == 0; }

  // Read only after the matching check: a value of another type reads as 0, false or "".
  bool AsBool() const;
  int64_t AsInt64() const;
  uint64_t AsUint64() const;
  double AsDouble() const;
  std::string_view AsText() const;

  template <class T>
  T get() const {
    if constexpr (std::is_same_v<T, bool>)
      return AsBool();
    else if constexpr (std::is_same_v<T, std::string>)
      return std::string(AsText());
    else if constexpr (std::is_same_v<T, std::string_view>)
      return AsText();
    else if constexpr (std::is_floating_point_v<T>)
      return static_cast<T>(AsDouble());
    else if constexpr (std::is_unsigned_v<T>)
      return static_cast<T>(AsUint64());
    else
      return static_cast<T>(AsInt64());
  }

  // The value read once: its type and, for a scalar, what it holds. A reader that asks several
  // questions of one value asks them of this, which costs one look at the value.
  struct Scalar {
    enum class Type : uint8_t { None, Null, Bool, Signed, Unsigned, Real, Text, Array, Object };
    Type type = Type::None;
    bool flag = false;  // Bool
    int64_t whole = 0;  // Signed (a negative integer), and Unsigned read as signed
    uint64_t unsignedWhole = 0;
    double real = 0;  // Real, and any integer as a real
    std::string_view text;

    bool IsInteger() const { return type == Type::Signed || type == Type::Unsigned; }
    bool IsNumber() const { return IsInteger() || type == Type::Real; }
    // An integer within [lo, hi] (lo <= 0 <= hi).
    bool WholeIn(int64_t lo, int64_t hi) const {
      if (type == Type::Unsigned) return unsignedWhole <= static_cast<uint64_t>(hi);
      return type == Type::Signed && whole >= lo && whole <= hi;
    }
    // AsInt64's reading.
    int64_t AsInt64() const { return type == Type::Real ? static_cast<int64_t>(real) : whole; }
  };
  Scalar Decode() const;

  // The member `key` of an object (the last one, when the key repeats); absent otherwise.
  JsonView Find(std::string_view key) const;
  // Find for each of `count` distinct keys at once, in one pass over the members: `values[k]` becomes the
  // member `keys[k]` where there is one and is left as it was where not. Members mostly come in
  // the keys' order, so each is first tried against the key after the last one found.
  void FindKeys(const std::string_view* keys, size_t count, JsonView* values) const;
  bool contains(std::string_view key) const { return static_cast<bool>(Find(key)); }
  // Element `i` of an array, absent past its end. Linear in the fast document: walk a list with
  // its iterator instead.
  JsonView At(size_t i) const;

  // The value as a tree of its own.
  Json ToTree() const;

  // Visits an array's elements, or an object's members with their keys.
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = JsonView;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = JsonView;

    Iterator() = default;
    JsonView operator*() const;
    // An object member's key; "" for an array's element.
    std::string_view key() const;
    JsonView value() const { return **this; }
    Iterator& operator++();
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return position_ == other.position_ && where_ == other.where_; }

   private:
    friend class JsonView;
    const void* where_ = nullptr;  // the container's document or tree
    size_t position_ = 0;          // document: index on its tape; tree: element index
    uint8_t kind_ = 0;
    bool object_ = false;
  };
  Iterator begin() const;
  Iterator end() const;

  // The tree the view shows a value of; null for the fast document's values and an absent view.
  const Json* TreeValue() const { return kind_ == Backing::Tree ? static_cast<const Json*>(where_) : nullptr; }

  // Whether both views show the same value of the same place (not equal contents).
  bool SamePlace(const JsonView& other) const { return where_ == other.where_ && index_ == other.index_; }

 private:
  friend class JsonMessage;
  enum class Backing : uint8_t { None, Tree, Document };
  JsonView(const void* document, size_t index) : where_(document), index_(index), kind_(Backing::Document) {}

  const void* where_ = nullptr;  // a Json, or the fast document
  size_t index_ = 0;             // the value's index on the document's tape
  Backing kind_ = Backing::None;
};

}  // namespace Veyrun
