#pragma once
// The pick-up of an item on a small walkable map, over the collect timeline of the same asset: a
// ground ring at the item's choice marker, the avatar turning to the item before the timeline
// starts, and the avatar let go after `moveableTime`. The timeline ends and removes the object.

#include <memory>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Transform;
}

namespace Veyrun {

class Normal3DBaseCell;
class Normal3DCellAnim;
class Normal3DScene;
struct StaticTanSuoMapEventVo;

class NormalItemCollect3DAnim : public Engine::Behaviour {
 public:
  // ---- Fields, in declaration order.
  float moveableTime = 1.95f;
  Engine::Ref<Normal3DCellAnim> cellAnim;    // template
  Engine::Ref<Engine::Transform> circleObj;  // template
  Engine::Ref<Normal3DBaseCell> resourceCell;
  Engine::Ref<Normal3DScene> nowMap;

  // Drops its delayed calls.
  void OnDestroy() override;

  virtual void Create(Normal3DBaseCell* resourceCell, std::shared_ptr<const StaticTanSuoMapEventVo> vo,
                      Normal3DScene* tansuoMap);
  virtual void PlayAnim();
};

}  // namespace Veyrun
