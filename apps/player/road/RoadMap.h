#pragma once
// Development builds: the road's walk on a 3D map, as a finger would: a tap on the ground of a
// map cell in the shown map (the exploration world or a small walkable map), then the wait until
// the avatar stands on that cell.

#if VEYRUN_DEV_TOOLS

#include <cstdint>
#include <string>

namespace Veyrun::PlayerHost::RoadMap {

// One try of the walk to cell (x, y), `elapsed` game seconds after the step began: taps the
// ground there once the map is shown, then holds until the avatar's cell is (x, y). False, with
// what it waits for in `waiting`, until then.
bool Walk(int32_t x, int32_t y, double elapsed, std::string& waiting);

}  // namespace Veyrun::PlayerHost::RoadMap

#endif
