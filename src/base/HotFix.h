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

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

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

  void Fill(Fn fn) {
    std::lock_guard lock(mutex_);
    fn_ = fn ? std::make_shared<const Fn>(std::move(fn)) : nullptr;
    filled_.store(fn_ != nullptr, std::memory_order_release);
  }
  void Clear() override { Fill(nullptr); }

  // Out of line and cold, so the empty-slot path of every method stays a load and a branch.
  template <class... P>
  [[gnu::noinline, gnu::cold]] R Call(P&&... args) const {
    std::shared_ptr<const Fn> fn;
    {
      std::lock_guard lock(mutex_);
      fn = fn_;
    }
    if (!fn) {
      if constexpr (std::is_void_v<R>) {
        return;
      } else {
        return R{};
      }
    }
    return (*fn)(std::forward<P>(args)...);
  }

 private:
  std::shared_ptr<const Fn> fn_;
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

#define VEYRUN_HOTFIX(method, ...)                                                        \
  if (VEYRUN_HOTFIX_SLOT_(method, #method, true).Filled()) [[unlikely]] \
  return VEYRUN_HOTFIX_SLOT_(method, #method, true).Call(__VA_ARGS__)

// For overloaded methods: `method` is a cast to the exact member pointer type, `name` the slot.
#define VEYRUN_HOTFIX_AS(method, name, ...)                                 \
  if (VEYRUN_HOTFIX_SLOT_(method, name, false).Filled()) [[unlikely]] \
  return VEYRUN_HOTFIX_SLOT_(method, name, false).Call(__VA_ARGS__)

#define VEYRUN_HOTFIX_FILL(method, ...) VEYRUN_HOTFIX_SLOT_(method, #method, true).Fill(__VA_ARGS__)
