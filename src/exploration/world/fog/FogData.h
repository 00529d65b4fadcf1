#pragma once
// One changed sub-point of the fog grid and its corner bit (1, 2, 4 or 8).

#include <cstdint>

#include "platform/engine/math/MathTypes.h"

namespace Veyrun {

struct FogData {
  FogData(int32_t x, int32_t y) : pos{x, y} {}
  FogData(int32_t x, int32_t y, uint16_t type) : pos{x, y}, type(type) {}
  Engine::Vector2Int pos;
  uint16_t type = 0;
};

}  // namespace Veyrun
