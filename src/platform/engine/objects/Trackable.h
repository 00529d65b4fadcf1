#pragma once
// Weak references for objects that can go away while others still name them.
//
// A Trackable carries a shared life token; a Ref<T> keeps that token and reads empty once the
// object is gone, so "dropped when its owner is gone" is a check, never a dangling pointer.
// Main thread only, like the objects themselves.

#include <cstdint>
#include <memory>
#include <type_traits>

namespace Veyrun::Engine {

struct LifeToken {
  bool alive = true;
};

class Trackable {
 public:
  Trackable() : life_(std::make_shared<LifeToken>()) {}
  Trackable(const Trackable&) : life_(std::make_shared<LifeToken>()) {}
  Trackable& operator=(const Trackable&) { return *this; }
  virtual ~Trackable() { life_->alive = false; }

  const std::shared_ptr<LifeToken>& lifeToken() const noexcept { return life_; }

  // Lets an owner declare the object dead before its destructor chain runs.
  void MarkDead() noexcept { life_->alive = false; }

 private:
  std::shared_ptr<LifeToken> life_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object) {
    if (object) token_ = static_cast<const Trackable*>(object)->lifeToken();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : token_(other.token()), ptr_(other.Get()) {}

  T* Get() const noexcept { return (token_ && token_->alive) ? ptr_ : nullptr; }
  T* operator->() const noexcept { return Get(); }
  T& operator*() const noexcept { return *Get(); }
  explicit operator bool() const noexcept { return Get() != nullptr; }
  bool Alive() const noexcept { return Get() != nullptr; }
  void Reset() noexcept {
    token_.reset();
    ptr_ = nullptr;
  }

  // Identity survives the object's death: two refs to one object stay equal afterwards.
  const void* Identity() const noexcept { return token_.get(); }
  const std::shared_ptr<LifeToken>& token() const noexcept { return token_; }

  friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.token_ == b.token_; }

 private:
  std::shared_ptr<LifeToken> token_;
  T* ptr_ = nullptr;
};

}  // namespace Veyrun::Engine
