#pragma once
// The size of a battle field and its grid, as the formation screens load it. A shell until the
// battle grid lands: it holds the sizes of a fresh model and no navigation mesh yet.

#include <array>
#include <cstdint>
#include <vector>

#include "core/ModelBase.h"

namespace Veyrun {

class BattleMapModel : public ModelBase {
 public:
  int32_t now_W = 5;
  int32_t now_L = 8;
  // (x, y, passable) cells, filled only while a mesh is being built.
  std::vector<std::array<int32_t, 3>> nowMapData;
  int32_t nowUseMapId = -1;
  std::array<float, 2> putV2{0, 0};
};

}  // namespace Veyrun
