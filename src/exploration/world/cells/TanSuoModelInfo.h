#pragma once
// Per-model settings kept on a map model's template, read by the cell once its model has loaded.

#include <cstdint>

#include "platform/engine/objects/Component.h"
#include "tables/reader/CellReaders.h"

namespace Veyrun {

class TanSuoModelInfo : public Engine::Behaviour {
 public:
  // Screen-test extents of the cell.
  float left = -100;
  float right = 100;
  float up = 100;
  float down = -100;
  // Offset from the cell's node to the node the avatar walks to; zero: the row's open position.
  Tables::IntPair eventPos;
  // Followers are looked at again every this many node changes of their leader.
  int32_t followIndex = 2;
  int32_t actionRadius = 18;
};

}  // namespace Veyrun
