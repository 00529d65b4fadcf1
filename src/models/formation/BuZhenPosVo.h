#pragma once
// One occupied cell of a formation: the owned hero's unique index and its column and row.

#include <cstdint>

namespace Veyrun {

class BuZhenPosVo {
 public:
  BuZhenPosVo() = default;
  BuZhenPosVo(int32_t heroIndex, int32_t x, int32_t y) : heroIndex(heroIndex), x(x), y(y) {}

  int32_t heroIndex = 0;
  int32_t x = 0;
  int32_t y = 0;

  bool operator==(const BuZhenPosVo&) const = default;
};

}  // namespace Veyrun
