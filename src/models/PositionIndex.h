#pragma once
// Positions in a list found by their keys, without a copy of any key or an allocation per entry.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Veyrun::KeyedMerge {

// Positions 0 … n−1 of some list found by their keys, `keyAt(i)` giving the key at position i
// (a text or an integer): an open table of positions, sized once for the list and what it may
// grow by, so no key is copied and no entry allocated. The first position of a key is kept.
template <class KeyAt>
class PositionIndex {
 public:
  // A capacity of 0 makes an index that holds nothing and must not be asked.
  PositionIndex(KeyAt keyAt, size_t capacity) : keyAt_(std::move(keyAt)) {
    if (capacity == 0) return;
    size_t size = 16;
    while (size < 2 * capacity) size *= 2;
    slots_.assign(size, kEmpty);
    mask_ = size - 1;
  }
  // Position `i`, unless its key is held already.
  void Add(size_t i) {
    size_t slot = Home(keyAt_(i));
    for (; slots_[slot] != kEmpty; slot = (slot + 1) & mask_)
      if (keyAt_(slots_[slot]) == keyAt_(i)) return;
    slots_[slot] = static_cast<uint32_t>(i);
  }
  // The first position of `key`, or −1.
  template <class K>
  std::ptrdiff_t Find(const K& key) const {
    for (size_t slot = Home(key); slots_[slot] != kEmpty; slot = (slot + 1) & mask_)
      if (keyAt_(slots_[slot]) == key) return static_cast<std::ptrdiff_t>(slots_[slot]);
    return -1;
  }

 private:
  static constexpr uint32_t kEmpty = 0xFFFFFFFF;
  template <class K>
  size_t Home(const K& key) const {
    if constexpr (std::is_integral_v<K>)
      return static_cast<size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> 20) & mask_;
    else
      return std::hash<std::string_view>{}(std::string_view(key)) & mask_;
  }

  KeyAt keyAt_;
  std::vector<uint32_t> slots_;
  size_t mask_ = 0;
};

}  // namespace Veyrun::KeyedMerge
