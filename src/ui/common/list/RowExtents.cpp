#include "ui/common/list/RowExtents.h"

#include <algorithm>

namespace Veyrun {

void RowExtents::Clear() {
  values_.clear();
  tree_.clear();
}

void RowExtents::Append(int64_t extent) {
  extent = std::max<int64_t>(extent, 0);
  values_.push_back(extent);
  const int n = size();
  if (tree_.empty()) tree_.push_back(0);
  // Node n covers rows (n − lowbit(n), n]: the new extent plus the nodes below it.
  int64_t node = extent;
  for (int low = n & -n, k = 1; k < low; k <<= 1) node += tree_[static_cast<size_t>(n - k)];
  tree_.push_back(node);
}

void RowExtents::Set(int index, int64_t extent) {
  if (index < 0 || index >= size()) return;
  extent = std::max<int64_t>(extent, 0);
  int64_t delta = extent - values_[static_cast<size_t>(index)];
  if (delta == 0) return;
  values_[static_cast<size_t>(index)] = extent;
  for (int i = index + 1; i <= size(); i += i & -i) tree_[static_cast<size_t>(i)] += delta;
}

int64_t RowExtents::Prefix(int count) const {
  count = std::clamp(count, 0, size());
  int64_t sum = 0;
  for (int i = count; i > 0; i -= i & -i) sum += tree_[static_cast<size_t>(i)];
  return sum;
}

int RowExtents::FirstReaching(double distance) const {
  // The largest count whose sum stays below the distance; the row after it is the first to reach.
  int count = 0;
  int64_t sum = 0;
  int step = 1;
  while (step * 2 <= size()) step *= 2;
  for (; step > 0; step >>= 1) {
    int next = count + step;
    if (next <= size() && static_cast<double>(sum + tree_[static_cast<size_t>(next)]) < distance) {
      count = next;
      sum += tree_[static_cast<size_t>(next)];
    }
  }
  return count;
}

}  // namespace Veyrun
