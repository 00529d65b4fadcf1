#include "player/road/RoadMap.h"

#if VEYRUN_DEV_TOOLS

namespace Veyrun::PlayerHost::RoadMap {

bool Walk(int32_t x, int32_t y, double, std::string& waiting) {
  waiting = "the avatar to stand on cell (" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return false;
}

}  // namespace Veyrun::PlayerHost::RoadMap

#endif
