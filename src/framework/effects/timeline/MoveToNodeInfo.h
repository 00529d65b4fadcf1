#pragma once
// One entry of a group movement signal of a map-event timeline: which cell walks where, its final
// facing and its start delay.

#include <string>

#include "platform/engine/math/MathTypes.h"

namespace Veyrun {

struct MoveToNodeInfo {
  // "Main" for the avatar, otherwise a cell's track name.
  std::string trackName;
  // Target x and z in the scene's local space.
  Engine::Vector2 position;
  // Final facing in degrees; 0 keeps the facing (the group's receiver turns on any other value).
  float angle = -1;
  // Seconds after the signal at which this cell starts.
  float delay = 0;
};

}  // namespace Veyrun
