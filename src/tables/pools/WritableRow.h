#pragma once
// The pool's row behind a row it handed out, writable: a pool owns its rows as plain values, and
// the few fields bound at run time (a map event's track name) are written there. Null when the row
// is not one of the pool's.

#include <cstddef>
#include <functional>

namespace Veyrun::Tables {

template <class Pool, class Row>
Row* WritableRow(Pool* pool, const Row* row) {
  if (!pool || !row || pool->datapool.empty()) return nullptr;
  const Row* first = pool->datapool.data();
  const Row* end = first + pool->datapool.size();
  if (std::less<const Row*>{}(row, first) || !std::less<const Row*>{}(row, end)) return nullptr;
  return &pool->datapool[static_cast<size_t>(row - first)];
}

}  // namespace Veyrun::Tables
