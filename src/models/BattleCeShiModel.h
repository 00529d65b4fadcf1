#pragma once
// The battle test bench's settings. A shell until the test bench lands.

#include <array>
#include <cstdint>
#include <vector>

#include "core/ModelBase.h"

namespace Veyrun {

class BattleCeShiModel : public ModelBase {
 public:
  // The bench's heroes of each camp; their record type comes with the bench.
  std::vector<int32_t> heroesCamp1;
  std::vector<int32_t> heroesCamp2;
  std::array<int32_t, 3> camp1MainSkiIds{};
  std::array<int32_t, 3> camp2MainSkiIds{};
  int32_t ceShiPveBattleId = -1;
  int32_t ceShiWeiJie = 1;
  int32_t ceShiCamp1Pfb = 100;
  int32_t ceShiCamp2Pfb = 100;
  int32_t ceShiMainSkiLv = 1;
  std::array<int32_t, 8> ceShiToughnessDatas{};
};

}  // namespace Veyrun
