#pragma once
// A light that only counts how often it was started and stopped.

#include "framework/effects/AttackLightConfig.h"

namespace Veyrun::Testing {

class CountingLight final : public LightBase {
 public:
  int started = 0;
  int stopped = 0;
  void StartPlay() override { ++started; }
  void StopPlay() override { ++stopped; }
};

}  // namespace Veyrun::Testing
