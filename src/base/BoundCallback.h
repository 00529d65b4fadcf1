#pragma once
// A callback bound to a target object and one of its operations.
//
// Two callbacks are equal when they name the same target and the same operation, so a caller
// removes a listener by building an equal callback instead of keeping a handle. When the
// target is a Trackable, the callback reads as empty once the target is gone.

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "base/Payload.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

// Identity of an operation: a member function, or a name for a free-standing callable.
struct OperationKey {
  const std::type_info* type = nullptr;
  std::array<unsigned char, 16> bits{};
  std::string name;

  friend bool operator==(const OperationKey& a, const OperationKey& b) {
    if (a.type != b.type && !(a.type && b.type && *a.type == *b.type)) return false;
    return a.bits == b.bits && a.name == b.name;
  }
};

template <class... Args>
class BoundCallback {
 public:
  using Fn = std::function<void(Args...)>;

  BoundCallback() = default;

  // target->method(args…)
  template <class T, class C>
  static BoundCallback Make(T* target, void (C::*method)(Args...)) {
    static_assert(std::is_base_of_v<C, T>, "the method must belong to the target");
    static_assert(sizeof(method) <= 16, "member function pointer too large");
    BoundCallback cb;
    cb.Bind(target);
    cb.op_.type = &typeid(method);
    std::memcpy(cb.op_.bits.data(), &method, sizeof(method));
    cb.fn_ = std::make_shared<const Fn>([target, method](Args... args) { (target->*method)(args...); });
    return cb;
  }

  // A callable bound to `target` (which may be null) under the name `operation`.
  template <class T, class F>
  static BoundCallback Named(T* target, std::string_view operation, F&& fn) {
    BoundCallback cb;
    cb.Bind(target);
    cb.op_.name = std::string(operation);
    cb.fn_ = std::make_shared<const Fn>(std::forward<F>(fn));
    return cb;
  }

  template <class F>
  static BoundCallback Named(std::nullptr_t, std::string_view operation, F&& fn) {
    return Named(static_cast<const Engine::Trackable*>(nullptr), operation, std::forward<F>(fn));
  }

  // Nothing to call, or the target is gone.
  bool Empty() const noexcept { return !fn_ || (life_ && !life_->alive); }
  explicit operator bool() const noexcept { return !Empty(); }
  const void* target() const noexcept { return target_; }
  const OperationKey& operation() const noexcept { return op_; }

  void operator()(Args... args) const {
    if (Empty()) return;
    std::shared_ptr<const Fn> keep = fn_;  // the call may drop this callback
    (*keep)(args...);
  }

  // For dispatchers that must survive the callback removing itself mid-call.
  std::shared_ptr<const Fn> SharedFn() const noexcept { return Empty() ? nullptr : fn_; }

  friend bool operator==(const BoundCallback& a, const BoundCallback& b) {
    return a.target_ == b.target_ && a.op_ == b.op_;
  }

 private:
  template <class T>
  void Bind(T* target) {
    target_ = static_cast<const void*>(target);
    if constexpr (std::is_base_of_v<Engine::Trackable, T>) {
      if (target) life_ = static_cast<const Engine::Trackable*>(target)->lifeToken();
    }
  }

  const void* target_ = nullptr;
  std::shared_ptr<Engine::LifeToken> life_;
  OperationKey op_;
  std::shared_ptr<const Fn> fn_;
};

// Listener of the event bus and button callback of dialogs: one untyped payload.
using CallBackFunctionWithObject = BoundCallback<const Payload&>;
// A payload and an integer id; used by the array listener containers.
using CallBackFunction = BoundCallback<const Payload&, int32_t>;
// A delayed call's callback; equal as bus listeners are.
using TimeLineCall = BoundCallback<const Payload&>;
// A frame hook's action.
using FrameAction = BoundCallback<>;

}  // namespace Veyrun
