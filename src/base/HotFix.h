#pragma once
// Hot-fix slots: every method of the game's own classes first asks its slot whether a
// replacement was installed, and if so returns the replacement's result instead of running.
//
//   void GameMain::Send(BasePacket& pkt) {
//     VEYRUN_HOTFIX(&GameMain::Send, this, pkt);
//     …
//   }
//
// A method's slot is a constant-initialised global keyed on its member pointer: a filled flag, a
// lock and the filling, nothing to construct or destroy. An empty slot costs one load and one branch.
// The macro also lists the slot, with its name text, the shape of its signature and its receiver's
// class, in the linker section "veyrun_hotfix"; the registry reads that list on first use, so scripts
// find every linked slot by name before any method ran. Methods with overloads name their slot with
// VEYRUN_HOTFIX_AS. A class template that several classes derive from (one instantiation each)
// names its methods' slots for the deriving class with VEYRUN_HOTFIX_OF, so that each class has
// slots of its own name:
//
//   template <class Self, class Logic> class View : public Logic {
//     void OnDestroy() override { VEYRUN_HOTFIX_OF(Self, &View::OnDestroy, this); … }
//   };
//   class SkillZiDanUnit final : public View<SkillZiDanUnit, SkillZiDanServer> {};  // "SkillZiDanUnit.OnDestroy"
//
// Signatures are erased: a filled slot is called through one shared function with the receiver's
// address and the addresses of the parameters. A C++ replacement (any matching callable; tests use
// lambdas) reads them back with the method's own types. Classes share shapes: R(C*, A...) and
// R(const C*, A...) are both the shape of R(A...), a table of how each parameter and the result cross
// to a script, and one marshaller reads those tables when the script bridge fills a slot.
//
// The script bridge fills a slot through FillDynamic with one type-erased function over
// DynamicValue. That function may decline (return no value, e.g. the script raised an error):
// the method's own body then runs. Slots whose parameter or result types cannot cross to a
// script refuse FillDynamic.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "base/Json.h"
#include "base/JsonView.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::HotFix {

// A game object handed to or from a script: its address as its static type, that type, and
// its life token when it is Trackable (empty otherwise: the bridge then lends it for the call only).
struct DynamicObject {
  void* ptr = nullptr;
  std::type_index type = typeid(void);
  std::shared_ptr<Engine::LifeToken> life;
};

// nil, boolean, integer, float, text, JSON, game object. A JSON argument and an object without a
// life token are lent for the call only: whoever keeps one copies it (JSON) or must not (objects).
using DynamicValue = std::variant<std::monostate, bool, int64_t, double, std::string, JsonPtr, DynamicObject>;
// No result means "not handled": the method's own body runs.
using DynamicFn = std::function<std::optional<DynamicValue>(std::span<const DynamicValue> args)>;

// A class as scripts see it: its type, and for Trackable classes the way to its life token.
struct ClassInfo {
  const std::type_info* type = nullptr;
  const Engine::Trackable* (*trackable)(const void* object) = nullptr;
};

// How a parameter or result type crosses to a script; kNone when it cannot.
struct Crossing {
  enum Kind : uint8_t {
    kNone,
    kVoid,
    kBool,
    kSigned,
    kUnsigned,
    kFloat,
    kString,
    kStringView,
    kCString,
    kJson,
    kJsonPtr,
    kJsonView,  // lent to the script as its tree
    kObject,
    kObjectPointer,
  };
  Kind kind = kNone;
  uint8_t size = 0;                 // numbers: their width in bytes
  const ClassInfo* type = nullptr;  // objects: their class
};

// An erased signature: its result and parameters, without the receiver.
struct Shape {
  Crossing result;
  bool scripted = false;  // every parameter and the result cross
  uint8_t arity = 0;
  const Crossing* params = nullptr;
};
inline constexpr size_t kMaxParams = 15;

namespace Dynamic {

template <class T>
using Bare = std::remove_cvref_t<T>;
template <class T>
inline constexpr bool kText = std::is_same_v<Bare<T>, std::string> || std::is_same_v<Bare<T>, std::string_view> ||
                              std::is_same_v<Bare<T>, const char*> || std::is_same_v<Bare<T>, char*>;
template <class T>
inline constexpr bool kJson = std::is_same_v<Bare<T>, Json> || std::is_same_v<Bare<T>, JsonPtr>;
template <class T>
inline constexpr bool kView = std::is_same_v<Bare<T>, JsonView>;
template <class T>
inline constexpr bool kScalar = std::is_arithmetic_v<Bare<T>> || std::is_enum_v<Bare<T>>;
template <class T>
inline constexpr bool kObjectPointer = std::is_pointer_v<Bare<T>>&& std::is_class_v<std::remove_pointer_t<Bare<T>>>;
// Other class arguments (by value or by reference) are lent to the script as objects.
template <class T>
inline constexpr bool kObjectArgument = std::is_class_v<Bare<T>> && !kText<T> && !kJson<T> && !kView<T>;

// Out-parameters (non-const references to texts, numbers) do not cross.
template <class T>
inline constexpr bool kArgument = kObjectPointer<T> || kObjectArgument<T> ||
                                  ((kScalar<T> || kText<T> || kJson<T> || kView<T>)&&(!std::is_lvalue_reference_v<T> ||
                                                                          std::is_const_v<std::remove_reference_t<T>>));
template <class R>
inline constexpr bool kResult = std::is_void_v<R> || ((kScalar<R> || std::is_same_v<R, std::string> || kJson<R> ||
                                                       kObjectPointer<R>)&&!std::is_reference_v<R>);

template <class T>
const Engine::Trackable* TrackableOf(const void* object) {
  return static_cast<const T*>(object);
}

template <class T>
consteval ClassInfo ClassOf() {
  if constexpr (std::is_base_of_v<Engine::Trackable, T>) {
    return {&typeid(T), &TrackableOf<T>};
  } else {
    return {&typeid(T), nullptr};
  }
}
// One per class, shared by all its methods' slots. Hidden: the slot list names it from assembly.
template <class T>
[[gnu::visibility("hidden")]] inline constexpr ClassInfo kClass = ClassOf<T>();

template <class T>
consteval Crossing NumberCrossing() {
  if constexpr (std::is_same_v<T, bool>) {
    return {Crossing::kBool, 1};
  } else if constexpr (std::is_enum_v<T>) {
    return NumberCrossing<std::underlying_type_t<T>>();
  } else if constexpr (std::is_integral_v<T>) {
    static_assert(sizeof(T) <= sizeof(int64_t));
    return {std::is_signed_v<T> ? Crossing::kSigned : Crossing::kUnsigned, sizeof(T)};
  } else {
    return {Crossing::kFloat, sizeof(T)};
  }
}

template <class A>
consteval Crossing ParamCrossing() {
  using T = Bare<A>;
  if constexpr (!kArgument<A>) {
    return {};
  } else if constexpr (kScalar<A>) {
    return NumberCrossing<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    return {Crossing::kString};
  } else if constexpr (std::is_same_v<T, std::string_view>) {
    return {Crossing::kStringView};
  } else if constexpr (kText<A>) {
    return {Crossing::kCString};
  } else if constexpr (std::is_same_v<T, JsonPtr>) {
    return {Crossing::kJsonPtr};
  } else if constexpr (std::is_same_v<T, Json>) {
    return {Crossing::kJson};
  } else if constexpr (kView<A>) {
    return {Crossing::kJsonView};
  } else if constexpr (kObjectPointer<A>) {
    return {Crossing::kObjectPointer, 0, &kClass<std::remove_cv_t<std::remove_pointer_t<T>>>};
  } else {
    return {Crossing::kObject, 0, &kClass<T>};
  }
}

// The result kinds are a subset of the parameter kinds.
template <class R>
consteval Crossing ResultCrossing() {
  if constexpr (!kResult<R>) {
    return {};
  } else if constexpr (std::is_void_v<R>) {
    return {Crossing::kVoid};
  } else {
    return ParamCrossing<R>();
  }
}

}  // namespace Dynamic

template <class R, class... A>
struct [[gnu::visibility("hidden")]] ShapeOf {
  static_assert(sizeof...(A) <= kMaxParams, "raise kMaxParams");
  static constexpr Crossing kParams[sizeof...(A) + 1] = {Dynamic::ParamCrossing<A>()..., Crossing{}};
  static constexpr Shape kShape{Dynamic::ResultCrossing<R>(),
                                Dynamic::ResultCrossing<R>().kind != Crossing::kNone &&
                                    ((Dynamic::ParamCrossing<A>().kind != Crossing::kNone) && ...),
                                sizeof...(A), kParams};
};

// A replacement installed in a slot. Counted by the slot and by the calls in flight: replacing or
// clearing it never frees it under a running call.
class Filling {
 public:
  Filling() = default;
  Filling(const Filling&) = delete;
  Filling& operator=(const Filling&) = delete;
  virtual ~Filling() = default;
  // Answers a call from the receiver's and parameters' addresses, constructing the result in
  // `result`; false when it declined and the method's body runs.
  virtual bool Call(void* self, void* const* args, void* result) = 0;

 private:
  friend class Slot;
  int refs_ = 1;  // under its slot's lock
};

// A method's slot. Constant-initialised and never destroyed: filling it is the only thing that allocates.
class Slot {
 public:
  constexpr Slot() noexcept = default;
  Slot(const Slot&) = delete;
  Slot& operator=(const Slot&) = delete;

  bool Filled() const noexcept { return filled_.load(std::memory_order_acquire); }
  // Installs `filling` (none clears the slot).
  void Fill(std::unique_ptr<Filling> filling);
  void Clear() { Fill(nullptr); }

  // The cold path of every method whose slot is filled: runs the filling, if any; false when
  // there is none or it declined.
  [[gnu::cold]] bool Call(void* self, void* const* args, void* result);

 private:
  // Held only to read or swap `filling_` and to count a call in or out, so a spin is enough.
  void Lock() noexcept;
  void Unlock() noexcept { busy_.clear(std::memory_order_release); }
  void Release(Filling* filling);

  std::atomic<bool> filled_{false};
  std::atomic_flag busy_;
  Filling* filling_ = nullptr;
};

// The slot of `Method`, shared by every translation unit. Hidden: the slot list names it from assembly.
template <auto Method>
[[gnu::visibility("hidden")]] inline constinit Slot slotOf;

template <class T>
void* AddressOf(T& value) noexcept {
  return const_cast<void*>(static_cast<const volatile void*>(std::addressof(value)));
}

// Where a filled slot's replacement constructs the method's result.
template <class R>
class Outcome {
  using Stored = std::conditional_t<std::is_reference_v<R>, std::remove_reference_t<R>*, R>;

 public:
  Outcome() noexcept {}
  void* address() noexcept { return storage_; }
  R Take() && {
    Stored* value = std::launder(reinterpret_cast<Stored*>(storage_));
    if constexpr (std::is_reference_v<R>) {
      return static_cast<R>(**value);
    } else if constexpr (std::is_trivially_copyable_v<R>) {
      return *value;
    } else {
      return MoveOut(value);
    }
  }

 private:
  // Out of line so each method's cold path is a call, not an inlined move and destruction.
  [[gnu::cold, gnu::noinline]] static R MoveOut(Stored* value) {
    R out(std::move(*value));
    value->~R();
    return out;
  }
  alignas(Stored) unsigned char storage_[sizeof(Stored)];
};
template <>
class Outcome<void> {
 public:
  void* address() noexcept { return nullptr; }
  void Take() && {}
};

// A parameter read back from its address with the method's own type.
template <class A>
decltype(auto) ParamAt(void* address) {
  using T = std::remove_reference_t<A>;
  if constexpr (std::is_rvalue_reference_v<A>) {
    return std::move(*static_cast<T*>(address));
  } else {
    return static_cast<T&>(*static_cast<T*>(address));
  }
}

// A method's signature: `Self` is its receiver (C* or const C*), void for a static method.
template <class R, class Self, class... A>
struct Signature {
  using Result = R;
  using ShapeType = ShapeOf<R, A...>;
  static constexpr bool kMember = !std::is_void_v<Self>;
  static constexpr const ClassInfo* kReceiver = [] {
    if constexpr (kMember) {
      return &Dynamic::kClass<std::remove_cv_t<std::remove_pointer_t<Self>>>;
    } else {
      return static_cast<const ClassInfo*>(nullptr);
    }
  }();

  template <class P>
  using Passed = std::conditional_t<std::is_rvalue_reference_v<P>, P, std::remove_reference_t<P>&>;
  template <class F>
  static constexpr bool Accepts() {
    if constexpr (kMember) {
      return std::is_invocable_r_v<R, F&, Self, Passed<A>...>;
    } else {
      return std::is_invocable_r_v<R, F&, Passed<A>...>;
    }
  }

  // A method hands its slot its own receiver and parameters, in order; the replacement reads
  // them back by address with these types.
  template <class... P>
  [[gnu::always_inline]] static bool Enter(Slot& slot, void* result, P&&... passed) {
    if constexpr (kMember) {
      return EnterMember(slot, result, std::forward<P>(passed)...);
    } else {
      return Pass(slot, nullptr, result, passed...);
    }
  }

  template <class F>
  static void Run(F& fn, void* self, void* const* args, void* result) {
    [&]<size_t... I>(std::index_sequence<I...>) {
      auto call = [&]() -> decltype(auto) {
        if constexpr (kMember) {
          return std::invoke(fn, static_cast<Self>(self), ParamAt<A>(args[I])...);
        } else {
          return std::invoke(fn, ParamAt<A>(args[I])...);
        }
      };
      if constexpr (std::is_void_v<R>) {
        call();
      } else if constexpr (std::is_reference_v<R>) {
        R&& value = call();
        *static_cast<std::remove_reference_t<R>**>(result) = std::addressof(value);
      } else {
        ::new (result) R(call());
      }
    }
    (std::index_sequence_for<A...>{});
  }

 private:
  template <class S, class... P>
  [[gnu::always_inline]] static bool EnterMember(Slot& slot, void* result, S self, P&&... passed) {
    const Self receiver = self;
    return Pass(slot, const_cast<void*>(static_cast<const void*>(receiver)), result, passed...);
  }
  template <class... P>
  [[gnu::always_inline]] static bool Pass(Slot& slot, void* self, void* result, P&... passed) {
    static_assert(sizeof...(P) == sizeof...(A), "pass the method's parameters, in order");
    static_assert((std::is_same_v<Dynamic::Bare<P>, Dynamic::Bare<A>> && ...),
                  "pass the method's parameters, in order");
    if constexpr (sizeof...(P) == 0) {
      return slot.Call(self, nullptr, result);
    } else {
      void* const args[] = {AddressOf(passed)...};
      return slot.Call(self, args, result);
    }
  }
};

template <class M>
struct MethodTraits;
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...)> : Signature<R, C*, A...> {};
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...) const> : Signature<R, const C*, A...> {};
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...) noexcept> : Signature<R, C*, A...> {};
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...) const noexcept> : Signature<R, const C*, A...> {};
template <class R, class... A>
struct MethodTraits<R (*)(A...)> : Signature<R, void, A...> {};
template <class R, class... A>
struct MethodTraits<R (*)(A...) noexcept> : Signature<R, void, A...> {};

template <class M, class F>
class TypedFilling final : public Filling {
 public:
  explicit TypedFilling(F fn) : fn_(std::move(fn)) {}
  bool Call(void* self, void* const* args, void* result) override {
    MethodTraits<M>::Run(fn_, self, args, result);
    return true;
  }

 private:
  F fn_;
};

template <class F>
inline constexpr bool kNullable = std::is_pointer_v<F> || std::is_member_pointer_v<F>;
template <class S>
inline constexpr bool kNullable<std::function<S>> = true;

// A method's slot as C++ fills it: with any callable taking the receiver (for methods) and the
// parameters, and returning the method's result.
template <auto Method>
class MethodSlot {
  using Traits = MethodTraits<decltype(Method)>;

 public:
  bool Filled() const noexcept { return slotOf<Method>.Filled(); }
  void Clear() const { slotOf<Method>.Clear(); }
  void Fill(std::nullptr_t) const { Clear(); }
  template <class F>
  requires(Traits::template Accepts<std::decay_t<F>>()) void Fill(F&& fn) const {
    using Fn = std::decay_t<F>;
    if constexpr (kNullable<Fn>) {
      if (!fn) return Clear();
    }
    slotOf<Method>.Fill(std::make_unique<TypedFilling<decltype(Method), Fn>>(std::forward<F>(fn)));
  }
};

// A listed slot, as scripts and tests find it by name.
class RegisteredSlot {
 public:
  RegisteredSlot(Slot& slot, std::string name, const Shape& shape, const ClassInfo* receiver)
      : slot_(&slot), name_(std::move(name)), shape_(&shape), receiver_(receiver) {}

  const std::string& name() const noexcept { return name_; }
  bool Filled() const noexcept { return slot_->Filled(); }
  void Clear() { slot_->Clear(); }
  // Fills the slot with a type-erased replacement; false (and a log line) when a parameter or
  // the result cannot cross to a script.
  bool FillDynamic(DynamicFn fn);

 private:
  friend class Registry;
  Slot* slot_;
  std::string name_;
  const Shape* shape_;
  const ClassInfo* receiver_;
};

// Every listed slot of the process, by name; read once from the slot list, fixed afterwards.
class Registry {
 public:
  static Registry& Instance();

  // Every slot of that name (one per overload).
  std::vector<RegisteredSlot*> Find(std::string_view name);
  std::vector<std::string> Names();
  void ClearAll();

 private:
  friend class Slot;
  Registry();
  void NoteFilled(Slot* slot);

  std::vector<RegisteredSlot> slots_;  // by name
  std::mutex mutex_;
  std::vector<Slot*> filled_;  // every slot filled since the last ClearAll, listed or not
};

// "&Veyrun::GameMain::Send" → "GameMain.Send": the last class and the method. A plain name stays.
std::string SlotName(std::string_view expression);

// The names VEYRUN_HOTFIX_OF lists, made by the compiler.
namespace Naming {

template <size_t N>
struct Text {
  char chars[N]{};
  constexpr Text(const char (&text)[N]) {
    for (size_t i = 0; i < N; ++i) chars[i] = text[i];
  }
  constexpr std::string_view view() const { return {chars, N - 1}; }
};

// A class's own name, without its namespaces, as the compiler spells this function's signature:
// "… [with T = Veyrun::SkillZiDanUnit; …]" (GCC) or "… [T = Veyrun::SkillZiDanUnit]" (clang).
template <class T>
consteval std::string_view ClassName() {
  const std::string_view signature = __PRETTY_FUNCTION__;
  const size_t begin = signature.find("T = ") + 4;
  std::string_view name = signature.substr(begin, signature.find_first_of(";]", begin) - begin);
  name = name.substr(0, name.find('<'));
  const size_t last = name.rfind("::");
  return last == std::string_view::npos ? name : name.substr(last + 2);
}

// "&View::OnDestroy" → "OnDestroy".
consteval std::string_view MethodName(std::string_view expression) {
  const size_t last = expression.rfind("::");
  expression = last == std::string_view::npos ? expression : expression.substr(last + 2);
  while (!expression.empty() && expression.back() == ' ') expression.remove_suffix(1);
  return expression;
}

template <size_t N>
struct SlotText {
  char text[N]{};
};

template <class Class, Text Expression>
consteval auto Join() {
  constexpr std::string_view cls = ClassName<Class>();
  constexpr std::string_view method = MethodName(Expression.view());
  SlotText<cls.size() + method.size() + 2> out;
  size_t at = 0;
  for (char c : cls) out.text[at++] = c;
  out.text[at++] = '.';
  for (char c : method) out.text[at++] = c;
  out.text[at] = '\0';
  return out;
}

}  // namespace Naming

// "Class.Method", for a method given as "&Template::Method". Hidden: the slot list names it from assembly.
template <class Class, Naming::Text Expression>
struct [[gnu::visibility("hidden")]] SlotNameOf {
  static constexpr auto kText = Naming::Join<Class, Expression>();
};

}  // namespace Veyrun::HotFix

#define VEYRUN_HOTFIX_SLOT_(method) ::Veyrun::HotFix::MethodSlot<method>()

// One entry of the slot list: the slot, its name text, its shape, its receiver's class. GCC 12 drops
// section attributes on templated variables and will not mix COMDAT and plain objects in one named
// section, so the entry is written by the assembler; the registry reads the same four words.
#define VEYRUN_HOTFIX_LIST_(method, text)                                                         \
  asm volatile(                                                                                   \
      ".pushsection veyrun_hotfix,\"awR\",@progbits\n\t.balign 8\n\t.quad %c0, %c1, %c2, %c3\n\t" \
      ".popsection"                                                                               \
      :                                                                                           \
      : "i"(&::Veyrun::HotFix::slotOf<method>), "i"(text),                                        \
        "i"(&::Veyrun::HotFix::MethodTraits<decltype(method)>::ShapeType::kShape),                \
        "i"(::Veyrun::HotFix::MethodTraits<decltype(method)>::kReceiver))

// A replacement that declines (a failed script) lets the body below run.
#define VEYRUN_HOTFIX_RUN_(method, text, ...)                                                                        \
  VEYRUN_HOTFIX_LIST_(method, text);                                                                                 \
  if (::Veyrun::HotFix::slotOf<method>.Filled()) [[unlikely]]                                                        \
    if (::Veyrun::HotFix::Outcome<typename ::Veyrun::HotFix::MethodTraits<decltype(method)>::Result> veyrunHotFix_;  \
        ::Veyrun::HotFix::MethodTraits<decltype(method)>::Enter(::Veyrun::HotFix::slotOf<method>,                    \
                                                                veyrunHotFix_.address() __VA_OPT__(, ) __VA_ARGS__)) \
  return std::move(veyrunHotFix_).Take()

#define VEYRUN_HOTFIX(method, ...) VEYRUN_HOTFIX_RUN_(method, #method __VA_OPT__(, ) __VA_ARGS__)

// For overloaded methods: `method` is a cast to the exact member pointer type, `name` the slot.
#define VEYRUN_HOTFIX_AS(method, name, ...) VEYRUN_HOTFIX_RUN_(method, name __VA_OPT__(, ) __VA_ARGS__)

// For a method of a class template that each `Class` derives from: the slot is "Class.Method".
// (GCC reads a string literal among asm operands as asm text, so the name is named first.)
#define VEYRUN_HOTFIX_OF(Class, method, ...)                              \
  using veyrunHotFixName_ = ::Veyrun::HotFix::SlotNameOf<Class, #method>; \
  VEYRUN_HOTFIX_RUN_(method, veyrunHotFixName_::kText.text __VA_OPT__(, ) __VA_ARGS__)

#define VEYRUN_HOTFIX_FILL(method, ...) VEYRUN_HOTFIX_SLOT_(method).Fill(__VA_ARGS__)
