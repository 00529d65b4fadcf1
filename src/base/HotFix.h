#pragma once
// Hot-fix slots: every method of the game's own classes first asks its slot whether a
// replacement was installed, and if so returns the replacement's result instead of running.
//
//   void GameMain::Send(BasePacket& pkt) {
//     VEYRUN_HOTFIX(&GameMain::Send, this, pkt);
//     …
//   }
//
// The slot is registered under "Class.Method" before main and stays for the process. An empty slot costs one
// load and one branch. Slots are filled from C++ (tests, with any matching callable) and by the
// script bridge. Methods with overloads name their slot with VEYRUN_HOTFIX_AS.
//
// The script bridge fills a slot through FillDynamic with one type-erased function over
// DynamicValue. That function may decline (return no value, e.g. the script raised an error):
// the method's own body then runs. Slots whose parameter or result types cannot cross to a
// script refuse FillDynamic.

#include <atomic>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "base/Json.h"
#include "platform/engine/Trackable.h"

namespace Veyrun::HotFix {

template <class M>
struct MethodTraits;
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...)> {
  using Signature = R(C*, A...);
};
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...) const> {
  using Signature = R(const C*, A...);
};
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...) noexcept> {
  using Signature = R(C*, A...);
};
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...) const noexcept> {
  using Signature = R(const C*, A...);
};
template <class R, class... A>
struct MethodTraits<R (*)(A...)> {
  using Signature = R(A...);
};
template <class R, class... A>
struct MethodTraits<R (*)(A...) noexcept> {
  using Signature = R(A...);
};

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

// What a call through a filled slot produced; `handled` false lets the method's body run.
template <class R>
struct Outcome {
  using Stored = std::conditional_t<std::is_reference_v<R>, std::remove_reference_t<R>*, R>;
  bool handled = false;
  std::optional<Stored> value;
  R Result() && {
    if constexpr (std::is_reference_v<R>) {
      return static_cast<R>(**value);
    } else {
      return std::move(*value);
    }
  }
};
template <>
struct Outcome<void> {
  bool handled = false;
  void Result() && {}
};

namespace Dynamic {

template <class T>
using Bare = std::remove_cvref_t<T>;
template <class T>
inline constexpr bool kText = std::is_same_v<Bare<T>, std::string> || std::is_same_v<Bare<T>, std::string_view> ||
                              std::is_same_v<Bare<T>, const char*> || std::is_same_v<Bare<T>, char*>;
template <class T>
inline constexpr bool kJson = std::is_same_v<Bare<T>, Json> || std::is_same_v<Bare<T>, JsonPtr>;
template <class T>
inline constexpr bool kScalar = std::is_arithmetic_v<Bare<T>> || std::is_enum_v<Bare<T>>;
template <class T>
inline constexpr bool kObjectPointer = std::is_pointer_v<Bare<T>>&& std::is_class_v<std::remove_pointer_t<Bare<T>>>;
// Other class arguments (by value or by reference) are lent to the script as objects.
template <class T>
inline constexpr bool kObjectArgument = std::is_class_v<Bare<T>> && !kText<T> && !kJson<T>;

// Out-parameters (non-const references to texts, numbers) do not cross.
template <class T>
inline constexpr bool kArgument = kObjectPointer<T> || kObjectArgument<T> ||
                                  ((kScalar<T> || kText<T> || kJson<T>)&&(!std::is_lvalue_reference_v<T> ||
                                                                          std::is_const_v<std::remove_reference_t<T>>));
template <class R>
inline constexpr bool kResult = std::is_void_v<R> || ((kScalar<R> || std::is_same_v<R, std::string> || kJson<R> ||
                                                       kObjectPointer<R>)&&!std::is_reference_v<R>);

template <class T>
DynamicObject ObjectOf(T* object) {
  DynamicObject o;
  o.ptr = const_cast<void*>(static_cast<const void*>(object));
  o.type = typeid(std::remove_cv_t<T>);
  if constexpr (std::is_base_of_v<Engine::Trackable, std::remove_cv_t<T>>)
    if (object) o.life = static_cast<const Engine::Trackable*>(object)->lifeToken();
  return o;
}

template <class A, class P>
DynamicValue To(P&& arg) {
  using T = Bare<A>;
  if constexpr (std::is_same_v<T, bool>) {
    return static_cast<bool>(arg);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int64_t>(static_cast<T>(arg));
  } else if constexpr (std::is_integral_v<T>) {
    return static_cast<int64_t>(static_cast<T>(arg));
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<double>(static_cast<T>(arg));
  } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
    return std::string(arg ? arg : "");
  } else if constexpr (kText<A>) {
    return std::string(std::string_view(arg));
  } else if constexpr (std::is_same_v<T, JsonPtr>) {
    return JsonPtr(arg);
  } else if constexpr (std::is_same_v<T, Json>) {
    // Lent for the call: the argument outlives it.
    const Json& json = arg;
    return JsonPtr(JsonPtr(), &json);
  } else if constexpr (kObjectPointer<A>) {
    return ObjectOf(static_cast<T>(arg));
  } else {
    auto& object = arg;
    return ObjectOf(&object);
  }
}

bool IntegerOf(const DynamicValue& v, int64_t& out);
bool InRange(int64_t v, int64_t lo, uint64_t hi);
void ReportBadResult(const std::string& slot, std::string_view expected);
void ReportUnsupported(const std::string& slot);

template <class R>
bool From(const DynamicValue& v, R& out, const std::string& slot) {
  if constexpr (std::is_same_v<R, bool>) {
    if (const bool* b = std::get_if<bool>(&v)) return out = *b, true;
    ReportBadResult(slot, "a boolean");
  } else if constexpr (std::is_integral_v<R> || std::is_enum_v<R>) {
    using I = typename std::conditional_t<std::is_enum_v<R>, std::underlying_type<R>, std::type_identity<R>>::type;
    int64_t n = 0;
    if (IntegerOf(v, n) && InRange(n, static_cast<int64_t>(std::numeric_limits<I>::min()),
                                   static_cast<uint64_t>(std::numeric_limits<I>::max())))
      return out = static_cast<R>(static_cast<I>(n)), true;
    ReportBadResult(slot, "an integer in range");
  } else if constexpr (std::is_floating_point_v<R>) {
    if (const double* d = std::get_if<double>(&v)) return out = static_cast<R>(*d), true;
    if (const int64_t* i = std::get_if<int64_t>(&v)) return out = static_cast<R>(*i), true;
    ReportBadResult(slot, "a number");
  } else if constexpr (std::is_same_v<R, std::string>) {
    if (const std::string* s = std::get_if<std::string>(&v)) return out = *s, true;
    ReportBadResult(slot, "a string");
  } else if constexpr (std::is_same_v<R, JsonPtr>) {
    if (const JsonPtr* j = std::get_if<JsonPtr>(&v)) return out = *j, true;
    if (std::holds_alternative<std::monostate>(v)) return out = nullptr, true;
    ReportBadResult(slot, "a JSON value");
  } else if constexpr (std::is_same_v<R, Json>) {
    if (const JsonPtr* j = std::get_if<JsonPtr>(&v); j && *j) return out = **j, true;
    ReportBadResult(slot, "a JSON value");
  } else {
    static_assert(kObjectPointer<R>);
    using T = std::remove_cv_t<std::remove_pointer_t<R>>;
    if (std::holds_alternative<std::monostate>(v)) return out = nullptr, true;
    const DynamicObject* o = std::get_if<DynamicObject>(&v);
    if (o && o->type == typeid(T) && (!o->life || o->life->alive)) return out = static_cast<R>(o->ptr), true;
    ReportBadResult(slot, "a live object of the result's class");
  }
  return false;
}

}  // namespace Dynamic

class SlotBase {
 public:
  // Registers the slot under `name`, or under the name of the member-pointer `expression`.
  SlotBase(std::string_view text, bool isExpression, std::type_index signature);
  virtual ~SlotBase();
  SlotBase(const SlotBase&) = delete;
  SlotBase& operator=(const SlotBase&) = delete;

  const std::string& name() const noexcept { return name_; }
  std::type_index signature() const noexcept { return signature_; }
  bool Filled() const noexcept { return filled_.load(std::memory_order_acquire); }
  virtual void Clear() = 0;
  // Fills the slot with a type-erased replacement; false (and a log line) when a parameter or
  // the result cannot cross to a script.
  virtual bool FillDynamic(DynamicFn fn) = 0;

 protected:
  std::atomic<bool> filled_{false};
  mutable std::mutex mutex_;

 private:
  std::string name_;
  std::type_index signature_;
};

template <class Sig>
class Slot;

template <class R, class... A>
class Slot<R(A...)> final : public SlotBase {
 public:
  using Fn = std::function<R(A...)>;
  Slot(std::string_view text, bool isExpression) : SlotBase(text, isExpression, typeid(R(A...))) {}

  static constexpr bool kDynamic = (Dynamic::kArgument<A> && ...) && Dynamic::kResult<R>;

  void Fill(Fn fn) {
    std::lock_guard lock(mutex_);
    fn_ = fn ? std::make_shared<const Fn>(std::move(fn)) : nullptr;
    dynamic_ = nullptr;
    filled_.store(fn_ != nullptr, std::memory_order_release);
  }
  void Clear() override { Fill(nullptr); }

  bool FillDynamic(DynamicFn fn) override {
    if constexpr (!kDynamic) {
      Dynamic::ReportUnsupported(name());
      return false;
    } else {
      std::lock_guard lock(mutex_);
      fn_ = nullptr;
      dynamic_ = fn ? std::make_shared<const DynamicFn>(std::move(fn)) : nullptr;
      filled_.store(dynamic_ != nullptr, std::memory_order_release);
      return true;
    }
  }

  // Out of line and cold, so the empty-slot path of every method stays a load and a branch.
  template <class... P>
  [[gnu::noinline, gnu::cold]] Outcome<R> TryCall(P&&... args) const {
    std::shared_ptr<const Fn> fn;
    std::shared_ptr<const DynamicFn> dynamic;
    {
      std::lock_guard lock(mutex_);
      fn = fn_;
      dynamic = dynamic_;
    }
    Outcome<R> outcome;
    if (fn) {
      outcome.handled = true;
      if constexpr (std::is_void_v<R>) {
        (*fn)(std::forward<P>(args)...);
      } else if constexpr (std::is_reference_v<R>) {
        outcome.value = &(*fn)(std::forward<P>(args)...);
      } else {
        outcome.value.emplace((*fn)(std::forward<P>(args)...));
      }
      return outcome;
    }
    if constexpr (kDynamic) {
      if (!dynamic) return outcome;
      const DynamicValue argv[sizeof...(A) + 1] = {Dynamic::To<A>(std::forward<P>(args))..., DynamicValue()};
      std::optional<DynamicValue> result = (*dynamic)(std::span<const DynamicValue>(argv, sizeof...(A)));
      if (!result) return outcome;
      if constexpr (std::is_void_v<R>) {
        outcome.handled = true;
      } else {
        R value{};
        if (Dynamic::From(*result, value, name())) {
          outcome.handled = true;
          outcome.value.emplace(std::move(value));
        }
      }
    }
    return outcome;
  }

  // The replacement's result, or R{} when nothing handled the call.
  template <class... P>
  R Call(P&&... args) const {
    Outcome<R> outcome = TryCall(std::forward<P>(args)...);
    if constexpr (!std::is_void_v<R>) {
      if (!outcome.handled) return R{};
    }
    return std::move(outcome).Result();
  }

 private:
  std::shared_ptr<const Fn> fn_;
  std::shared_ptr<const DynamicFn> dynamic_;
};

// Every slot of the process, by name; the slots themselves are static objects.
class Registry {
 public:
  static Registry& Instance();

  void Register(SlotBase* slot);
  void Unregister(SlotBase* slot);
  // Every slot of that name (one per overload).
  std::vector<SlotBase*> Find(std::string_view name);
  std::vector<std::string> Names();
  void ClearAll();

 private:
  std::mutex mutex_;
  std::map<std::string, std::vector<SlotBase*>, std::less<>> slots_;
};

// "&Veyrun::GameMain::Send" → "GameMain.Send": the last class and the method.
std::string SlotName(std::string_view expression);

// A string literal as a template argument, so each method's slot is a static of its own.
template <size_t N>
struct FixedString {
  char data[N]{};
  constexpr FixedString(const char (&text)[N]) {
    for (size_t i = 0; i < N; ++i) data[i] = text[i];
  }
};

// One slot per method, at a fixed address: testing it is a single load and branch. Its
// registration runs before main, so scripts find every slot by name from the start.
template <auto Method, FixedString Text, bool IsExpression>
struct SlotHolder {
  using Sig = typename MethodTraits<decltype(Method)>::Signature;
  static inline Slot<Sig> slot{Text.data, IsExpression};
};

}  // namespace Veyrun::HotFix

#define VEYRUN_HOTFIX_SLOT_(method, text, isExpression) \
  ::Veyrun::HotFix::SlotHolder<method, ::Veyrun::HotFix::FixedString(text), isExpression>::slot

// A replacement that declines (a failed script) lets the body below run.
#define VEYRUN_HOTFIX_RUN_(slotRef, ...)                                          \
  if (slotRef.Filled()) [[unlikely]]                                              \
    if (auto veyrunHotFix_ = slotRef.TryCall(__VA_ARGS__); veyrunHotFix_.handled) \
  return std::move(veyrunHotFix_).Result()

#define VEYRUN_HOTFIX(method, ...) VEYRUN_HOTFIX_RUN_(VEYRUN_HOTFIX_SLOT_(method, #method, true), __VA_ARGS__)

// For overloaded methods: `method` is a cast to the exact member pointer type, `name` the slot.
#define VEYRUN_HOTFIX_AS(method, name, ...) VEYRUN_HOTFIX_RUN_(VEYRUN_HOTFIX_SLOT_(method, name, false), __VA_ARGS__)

#define VEYRUN_HOTFIX_FILL(method, ...) VEYRUN_HOTFIX_SLOT_(method, #method, true).Fill(__VA_ARGS__)
