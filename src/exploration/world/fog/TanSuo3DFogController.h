#pragma once
// The fog of war over the exploration map. Its drawing comes with its own issue; until then the
// scene's calls do nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/pathfinding/Node.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

namespace AStarSpace {
class Map;
}
class TanSuo3DScene;
class TanSuoMapVo;

class TanSuo3DFogController : public Engine::Behaviour {
 public:
  // Forgets the regions opened by walking on the previous map.
  virtual void ResetWalkedOpen();
  virtual void Init(std::shared_ptr<TanSuoMapVo> mapVo, std::shared_ptr<AStarSpace::Map> mapData, TanSuo3DScene* scene);
  // Culls the fog pieces to the camera's view.
  virtual void CheckInScreen();
  // Whether the visual fog is cleared at a walk node; the drawing's fog is its own issue,
  // so until then everything counts as cleared.
  virtual bool GetNodeOpen(AStarSpace::Node node);
  // Clears the visual fog around walk node pos: the footprint, or the given offsets.
  virtual void SetPos(Engine::Vector2Int pos, const std::vector<Engine::Vector2Int>* list = nullptr);
};

}  // namespace Veyrun
