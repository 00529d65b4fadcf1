#pragma once
// Memory for the battle objects made and dropped all battle long (vectors, locks, executions):
// a dropped object's block goes back to a free list of its size instead of the heap, so a warm
// battle makes them without allocating. Each object is still built new and destroyed when its
// last holder lets go, exactly as with std::make_shared; only where its memory comes from
// changes.

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <utility>
#include <vector>

namespace Veyrun {

// The lists' guard: battles take and give blocks on every frame from one thread, where a spin
// lock costs one atomic exchange; another thread dropping an object only waits its turn.
class SpinLock {
 public:
  void lock() noexcept {
    while (flag_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
  }
  void unlock() noexcept { flag_.clear(std::memory_order_release); }

 private:
  std::atomic_flag flag_ = ATOMIC_FLAG_INIT;
};

// A free list of blocks of one size. It lives for the whole process (never destroyed), so an
// object may be dropped at any time, by any thread, even during shutdown.
template <size_t Size>
class BlockFreeList {
 public:
  static BlockFreeList& Get() {
    static BlockFreeList* blocks = new BlockFreeList;
    return *blocks;
  }
  void* Take() {
    {
      std::lock_guard<SpinLock> lock(guard_);
      if (Node* node = head_) {
        head_ = node->next;
        return node;
      }
    }
    return ::operator new(Size);
  }
  void Give(void* block) {
    std::lock_guard<SpinLock> lock(guard_);
    auto* node = static_cast<Node*>(block);
    node->next = head_;
    head_ = node;
  }

 private:
  struct Node {
    Node* next;
  };
  static_assert(Size >= sizeof(Node));
  SpinLock guard_;
  Node* head_ = nullptr;
};

// An allocator over the free lists, for std::allocate_shared (one object and its count).
template <class T>
struct BlockAllocator {
  using value_type = T;
  BlockAllocator() = default;
  template <class U>
  BlockAllocator(const BlockAllocator<U>&) noexcept {}
  T* allocate(size_t n) {
    if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
    return static_cast<T*>(BlockFreeList<sizeof(T)>::Get().Take());
  }
  void deallocate(T* p, size_t n) noexcept {
    if (n != 1) {
      ::operator delete(p);
      return;
    }
    BlockFreeList<sizeof(T)>::Get().Give(p);
  }
  template <class U>
  bool operator==(const BlockAllocator<U>&) const noexcept {
    return true;
  }
};

// A new shared T, its memory from the free lists.
template <class T, class... Args>
std::shared_ptr<T> MakeRecycled(Args&&... args) {
  return std::allocate_shared<T>(BlockAllocator<T>(), std::forward<Args>(args)...);
}

// Emptied vectors that keep their capacity, handed to the next object that needs one; lives for
// the whole process, like the block lists.
template <class V>
class SpareVectors {
 public:
  static SpareVectors& Get() {
    static SpareVectors* spares = new SpareVectors;
    return *spares;
  }
  // An empty vector, with the capacity of one given back earlier when there is one.
  V Take() {
    std::lock_guard<SpinLock> lock(guard_);
    if (spares_.empty()) return V();
    V v = std::move(spares_.back());
    spares_.pop_back();
    return v;
  }
  void Give(V&& v) {
    if (v.capacity() == 0) return;
    v.clear();
    std::lock_guard<SpinLock> lock(guard_);
    spares_.push_back(std::move(v));
  }

 private:
  SpinLock guard_;
  std::vector<V> spares_;
};

// A spare vector for one walk of a query's answers: empty when taken, given back emptied when the
// walk ends. Each lease is a vector of its own, so a walk that starts another query meanwhile
// keeps its answers.
template <class V>
class SpareVector {
 public:
  SpareVector() : v_(SpareVectors<V>::Get().Take()) {}
  ~SpareVector() { SpareVectors<V>::Get().Give(std::move(v_)); }
  SpareVector(const SpareVector&) = delete;
  SpareVector& operator=(const SpareVector&) = delete;

  V& operator*() noexcept { return v_; }
  V* operator->() noexcept { return &v_; }

 private:
  V v_;
};

}  // namespace Veyrun
