#pragma once
// The drag tutorial's overlay on the formation grid: a range of cells it covers and the marks
// on the start and end cells of the move the player is asked to make. The tutorial runs exactly
// while the overlay's object is shown; the asset authors it hidden.

#include <array>
#include <cstdint>
#include <memory>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Transform;
}

namespace Veyrun {

struct StaticBuZhenGuideVo;

class BuZhenMoveGuide : public Engine::Behaviour {
 public:
  using Pos = std::array<int32_t, 2>;  // x, y

  float blockSize = 2.5f;  // one cell's edge
  Engine::Ref<Engine::Transform> groupRange;
  Engine::Ref<Engine::Transform> quadRange;  // a unit quad centred on its origin, under groupRange
  Engine::Ref<Engine::Transform> groupMovePoint1;
  Engine::Ref<Engine::Transform> groupMovePoint2;
  std::shared_ptr<const StaticBuZhenGuideVo> staticBuZhenGuideVo;

  void StartGuide(std::shared_ptr<const StaticBuZhenGuideVo> record);
  void EndGuide();
  void SetBlockRange(int32_t camp, Pos pos, int32_t width, int32_t height);
  void SetMovePoint(Pos start, Pos end);
  // Shown: the tutorial's move is the only one accepted.
  bool Running() const;
};

}  // namespace Veyrun
