#pragma once
// What a mode's resource cell gives the walkable map's resource cell from its table row.

#include <cstdint>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "platform/engine/math/MathTypes.h"

namespace Veyrun {

struct NormalMapCellResourceData {
  static constexpr int32_t kChest = 1;
  static constexpr int32_t kItem = 2;

  Engine::Vector2Int pos;      // the grid cell
  Engine::Vector2Int realPos;  // the floor point (x, z)
  float rotation = 180;        // the model's yaw in degrees
  std::string resourcePath;    // below "Model/TanSuo2/"
  int32_t resourceType = 0;    // kChest or kItem
  std::vector<DropVo> dropVos;
  int32_t eventId = 0;  // the map event row of its animation
};

}  // namespace Veyrun
