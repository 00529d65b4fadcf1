#pragma once
// One small walkable map as its map object describes it: size, the avatar's start, the name of
// its map text and the cells placed in it. `Init` builds it in a scene.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class Normal3DBaseCell;
class Normal3DScene;

class NormalMapData : public Engine::Behaviour {
 public:
  Engine::Vector2 realSize;        // template: floor units
  Engine::Vector2Int startPos;     // template: floor point (x, z), not a grid cell
  std::string mapDataPath;         // template: below "MapData/"
  std::vector<Engine::Ref<Normal3DBaseCell>> cells;  // template

  // Builds the map in `scene` (reset), then hands it the cells and creates each on its grid, in
  // list order, once the map is there. A map that cannot be built gets no cells.
  void Init(Normal3DScene* scene);
};

}  // namespace Veyrun
