#pragma once
// What the handlers read of the sample world's rows (logicserver/SampleWorldRole.h) alike.

#include "logicserver/SampleWorldRole.h"
#include "logicserver/core/Session.h"

namespace Veyrun::StandIn {

// A row's rewards as a claim pays them (kind 0 ends a row's list).
inline Rewards RewardsOf(const SampleWorld::Reward (&drops)[4]) {
  Rewards rewards;
  for (const SampleWorld::Reward& drop : drops)
    if (drop.type != 0) rewards.push_back({drop.type, drop.id, drop.count});
  return rewards;
}

}  // namespace Veyrun::StandIn
