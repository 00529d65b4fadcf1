#pragma once
// Resumable routines: C++ coroutines that the engine resumes once per rendered frame, after
// the Update callbacks, while their behaviour is alive and its object active.
//
//   Routine Fade() { co_await NextFrame{}; co_await WaitForSeconds{0.5f}; co_await Other(); }
//
// A routine started with Behaviour::StartCoroutine runs its first part at once. Awaiting another
// routine runs that one's first part at once too and resumes the caller when it has finished.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

namespace Veyrun::Engine {

using RoutineId = uint64_t;

struct NextFrame {};
struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
// A condition to wait on, trivially copyable and destructible: GCC 12 destroys the
// temporaries of a co_await operand twice, so nothing awaited may own anything. A small
// trivially copyable callable (capturing pointers, references or `this`) is kept by value;
// any other callable must be a named object that outlives the wait, and is kept by address:
//
//   co_await WaitUntil{[this] { return ready; }};
//   auto done = [this, name] { return Finished(name); };  // owns a string: name it
//   co_await WaitUntil{done};
class Condition {
 public:
  Condition() = default;
  template <class F>
  requires std::is_trivially_copyable_v<std::decay_t<F>> &&(sizeof(std::decay_t<F>) <= 32) &&
      std::is_invocable_r_v<bool, const std::decay_t<F>&> Condition(F&& f) {  // NOLINT: implicit on purpose
    using D = std::decay_t<F>;
    new (storage_) D(f);
    call_ = [](const void* p) { return static_cast<bool>((*static_cast<const D*>(p))()); };
  }
  template <class F>
  requires(!(std::is_trivially_copyable_v<F> && sizeof(F) <= 32)) && std::is_invocable_r_v<bool, const F&> Condition(
                                                                         const F& f) {  // NOLINT
    *reinterpret_cast<const F**>(storage_) = &f;
    call_ = [](const void* p) { return static_cast<bool>((**static_cast<const F* const*>(p))()); };
  }
  template <class F>
  requires(!(std::is_trivially_copyable_v<std::decay_t<F>> && sizeof(std::decay_t<F>) <= 32)) &&
      (!std::is_lvalue_reference_v<F>)Condition(F&&) = delete;  // a temporary that owns state: name it first

  explicit operator bool() const noexcept { return call_ != nullptr; }
  bool operator()() const { return call_(storage_); }

 private:
  alignas(std::max_align_t) unsigned char storage_[32]{};
  bool (*call_)(const void*) = nullptr;
};
static_assert(std::is_trivially_copyable_v<Condition> && std::is_trivially_destructible_v<Condition>);

struct WaitUntil {
  Condition condition;
};
struct WaitWhile {
  Condition condition;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    enum class Wait { None, Frame, GameTime, RealTime, Until, While, Child };
    Wait wait = Wait::None;
    int64_t frame = 0;
    double until = 0;
    Condition condition;
    Handle child;  // owned while awaited

    promise_type() = default;
    promise_type(const promise_type&) = delete;
    ~promise_type() {
      if (child) child.destroy();
    }
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitForSeconds wait);
    std::suspend_always await_transform(WaitForSecondsRealtime wait);
    std::suspend_always await_transform(WaitUntil wait);
    std::suspend_always await_transform(WaitWhile wait);

    struct ChildAwaiter {
      Handle child;
      bool await_ready() const noexcept { return false; }
      bool await_suspend(Handle parent) noexcept;
      void await_resume() const noexcept {}
    };
    ChildAwaiter await_transform(Routine routine) { return ChildAwaiter{routine.Release()}; }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.Release()) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const noexcept { return static_cast<bool>(handle_); }
  bool Done() const noexcept { return !handle_ || handle_.done(); }

  // Engine side: resume once if what it waits for has come; true when the routine has finished.
  bool Step();

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle Release() noexcept {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  Handle handle_;
};

}  // namespace Veyrun::Engine
