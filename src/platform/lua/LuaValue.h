#pragma once
// Values that cross between C++ and the script environment.
//
// Integers and floats stay apart (a Lua integer is an int64_t, a float a double). Tables cross
// as JSON (arrays 1-based on the Lua side). Game objects cross as userdata over a weak
// reference: once the object is gone, using the userdata raises a script error. Functions
// cross as references into the environment that made them; a reference outliving its
// environment reads empty.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Lua {

using JsonValue = std::shared_ptr<const nlohmann::ordered_json>;

struct Nil {
  friend bool operator==(Nil, Nil) { return true; }
};

// A game object as its static type, with the token that says whether it still lives.
struct ObjectValue {
  void* ptr = nullptr;
  std::type_index type = typeid(void);
  std::shared_ptr<Engine::LifeToken> life;

  template <class T>
  static ObjectValue Of(T* object) {
    static_assert(std::is_base_of_v<Engine::Trackable, T>, "only Trackable objects can be held weakly");
    ObjectValue v;
    v.ptr = const_cast<void*>(static_cast<const void*>(object));
    v.type = typeid(std::remove_cv_t<T>);
    if (object) v.life = static_cast<const Engine::Trackable*>(object)->lifeToken();
    return v;
  }
  bool Alive() const noexcept { return ptr && life && life->alive; }
  // The object when it lives and is of class T exactly, else nullptr.
  template <class T>
  T* As() const noexcept {
    return (Alive() && type == typeid(T)) ? static_cast<T*>(ptr) : nullptr;
  }
};

struct FunctionCore;
class State;

// A script function kept alive by the environment's registry.
class FunctionRef {
 public:
  FunctionRef() = default;
  bool Valid() const noexcept;
  explicit operator bool() const noexcept { return Valid(); }

 private:
  friend class State;
  friend struct Access;
  std::shared_ptr<FunctionCore> core_;
};

using Value = std::variant<Nil, bool, int64_t, double, std::string, JsonValue, ObjectValue, FunctionRef>;

// A table of the environment (the globals, a module table, a metatable).
struct TableCore;
class TableRef {
 public:
  TableRef() = default;
  bool Valid() const noexcept;
  explicit operator bool() const noexcept { return Valid(); }

 private:
  friend class State;
  friend struct Access;
  std::shared_ptr<TableCore> core_;
};

// The outcome of running script code: never an exception.
struct Status {
  bool ok = true;
  std::string message;    // "chunk:3: attempt to call a nil value"
  std::string traceback;  // "stack traceback:\n\t…"
  explicit operator bool() const noexcept { return ok; }
  // Message and traceback as one log text.
  std::string Describe() const;
};

struct CallResult {
  Status status;
  std::vector<Value> values;
};

// What a C++ function gives back to the script: values, or an error raised in the script.
struct NativeReply {
  std::vector<Value> values;
  std::optional<std::string> error;

  NativeReply() = default;
  NativeReply(std::vector<Value> v) : values(std::move(v)) {}
  static NativeReply Fail(std::string message) {
    NativeReply r;
    r.error = std::move(message);
    return r;
  }
};

// A member's value as scripts see it: integers, floats, flags and texts as themselves, lists of
// them as arrays, a game object (in place or by shared_ptr) as userdata, null as nil.
JsonValue ScriptArray(const std::vector<int64_t>& values);
JsonValue ScriptArray(const std::vector<double>& values);
JsonValue ScriptArray(const std::vector<std::string>& values);
template <class V>
Value ScriptValueOf(const V& value) {
  if constexpr (std::is_same_v<V, bool>) {
    return Value(value);
  } else if constexpr (std::is_integral_v<V>) {
    return Value(static_cast<int64_t>(value));
  } else if constexpr (std::is_floating_point_v<V>) {
    return Value(static_cast<double>(value));
  } else if constexpr (std::is_same_v<V, std::string>) {
    return Value(value);
  } else if constexpr (std::is_base_of_v<Engine::Trackable, V>) {
    return Value(ObjectValue::Of(&value));
  } else if constexpr (requires {
                         value.get();
                         typename V::element_type;
                       }) {
    using E = typename V::element_type;
    static_assert(std::is_base_of_v<Engine::Trackable, E>, "only Trackable objects cross as userdata");
    return Value(ObjectValue::Of(value.get()));
  } else {
    using E = typename V::value_type;
    if constexpr (std::is_same_v<E, std::string>) {
      return Value(ScriptArray(value));
    } else if constexpr (std::is_floating_point_v<E>) {
      return Value(ScriptArray(std::vector<double>(value.begin(), value.end())));
    } else {
      static_assert(std::is_integral_v<E>, "a list field holds numbers or texts");
      return Value(ScriptArray(std::vector<int64_t>(value.begin(), value.end())));
    }
  }
}

// Readers for native function arguments: an absent argument reads as nil.
const Value& Arg(std::span<const Value> args, size_t index);
std::optional<std::string> ArgString(std::span<const Value> args, size_t index);
std::optional<int64_t> ArgInteger(std::span<const Value> args, size_t index);
// Integers and integral floats; anything else is empty.
const char* TypeName(const Value& v);

}  // namespace Veyrun::Lua
