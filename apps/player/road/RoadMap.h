#pragma once
// Development builds: the road's walk on a 3D map, as a finger would walk it: a tap on the ground
// of a map cell of the map shown (the exploration world or a small walkable map), seen through
// the map's camera, then the wait until the avatar stands on that cell or next to it (a tap on
// an NPC or a box walks up to it); and a finger's tap on an object of a 3D scene.

#if VEYRUN_DEV_TOOLS

#include <cstdint>
#include <string>

namespace Veyrun::PlayerHost::RoadMap {

// One try of the walk to cell (x, y), at `phase` (0 at the step's start), which it moves on: once
// the map is shown the first presses on the cell's point of the screen, the next lifts the
// finger (the tap the map hears), the later ones check where the avatar is. False, with what it
// waits for in `waiting`, until the avatar has come (the avatar may have been on its way: a walk
// to the cell it stands on passes once the tap is made).
bool Walk(int32_t x, int32_t y, int& phase, std::string& waiting);
// One try of a finger's tap on the 3D object at `path`, at `phase` (0 at the step's start): once
// the object is there and active, the first presses where the camera of the touch listener of its
// scene (its nearest ancestor's) shows it, the next lifts the finger, and the tap is made.
bool Touch(const std::string& path, int& phase, std::string& waiting);

}  // namespace Veyrun::PlayerHost::RoadMap

#endif
