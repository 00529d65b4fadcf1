#pragma once
// The extents of a list's rows along its scroll axis with their running sums: appending,
// changing one extent and the sum of the first rows in O(log n), and the first row whose far
// edge reaches a distance in O(log n). Extents are never negative (a negative one counts as 0).

#include <cstdint>
#include <vector>

namespace Veyrun {

class RowExtents {
 public:
  void Clear();
  void Append(int64_t extent);
  // Replaces the extent of row `index`.
  void Set(int index, int64_t extent);
  int64_t Get(int index) const { return values_[static_cast<size_t>(index)]; }
  int size() const { return static_cast<int>(values_.size()); }
  // The sum of the extents of rows 0 to count−1.
  int64_t Prefix(int count) const;
  // The first row i whose far edge, the sum of rows 0 to i, is at least `distance`; size() when
  // no row reaches it.
  int FirstReaching(double distance) const;

 private:
  std::vector<int64_t> values_;
  std::vector<int64_t> tree_;  // 1-based partial sums
};

}  // namespace Veyrun
