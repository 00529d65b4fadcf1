#pragma once
// Membership and counting over lists, by the element type's equality. Header-only: include it
// only where it is used.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "base/HotFix.h"

namespace Veyrun {

class ListTool {
 public:
  // True when every element of `items` is in `list` (so for an empty `items`).
  template <class T>
  static bool ContainsAll(const std::vector<T>& list, const std::vector<T>& items) {
    VEYRUN_HOTFIX_AS((&ListTool::ContainsAll<T>), "ListTool.ContainsAll", list, items);
    for (const T& item : items)
      if (std::find(list.begin(), list.end(), item) == list.end()) return false;
    return true;
  }

  // True when at least one element of `items` is in `list` (never for an empty `items`).
  template <class T>
  static bool ContainsOne(const std::vector<T>& list, const std::vector<T>& items) {
    VEYRUN_HOTFIX_AS((&ListTool::ContainsOne<T>), "ListTool.ContainsOne", list, items);
    for (const T& item : items)
      if (std::find(list.begin(), list.end(), item) != list.end()) return true;
    return false;
  }

  // The number of elements for which `method` is true; none without a predicate.
  template <class T>
  static int32_t GetCount(const std::vector<T>& list,
                          const std::type_identity_t<std::function<bool(const T&)>>& method) {
    VEYRUN_HOTFIX_AS((&ListTool::GetCount<T>), "ListTool.GetCount", list, method);
    if (!method) return 0;
    int32_t count = 0;
    for (const T& item : list)
      if (method(item)) ++count;
    return count;
  }
};

}  // namespace Veyrun
