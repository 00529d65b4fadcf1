#pragma once
// Rows of the sample world's generated tables (SampleWorldRole.h) found by their key.

#include <cstddef>
#include <cstdint>

namespace Veyrun::StandIn {

// The first row of `rows` whose `key` is `value`; null when none.
template <class Row, size_t N>
const Row* FindRow(const Row (&rows)[N], int32_t Row::*key, int32_t value) {
  for (const Row& row : rows)
    if (row.*key == value) return &row;
  return nullptr;
}

}  // namespace Veyrun::StandIn
