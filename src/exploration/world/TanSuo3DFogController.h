#pragma once
// The fog of war over the exploration map. Its drawing comes with its own issue; until then the
// scene's calls do nothing.

#include <memory>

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
};

}  // namespace Veyrun
