#pragma once
// What the handlers read of the sample world's rows (logicserver/SampleWorldRole.h) alike: a row
// found by its key, a row's rewards.

#include <cstddef>
#include <cstdint>

#include "logicserver/SampleWorldRole.h"
#include "logicserver/core/Session.h"

namespace Veyrun::StandIn {

// The first row of `rows` whose `key` is `value`; null when none.
template <class Row, size_t N>
const Row* FindRow(const Row (&rows)[N], int32_t Row::*key, int32_t value) {
  for (const Row& row : rows)
    if (row.*key == value) return &row;
  return nullptr;
}

// A row's rewards as a claim pays them (kind 0 ends a row's list).
inline Rewards RewardsOf(const SampleWorld::Reward (&drops)[4]) {
  Rewards rewards;
  for (const SampleWorld::Reward& drop : drops)
    if (drop.type != 0) rewards.push_back({drop.type, drop.id, drop.count});
  return rewards;
}

}  // namespace Veyrun::StandIn
