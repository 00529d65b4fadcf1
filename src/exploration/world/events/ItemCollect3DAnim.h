#pragma once
// The staging of a resource's collection on the exploration map, over the collection timeline of
// the same template: a ring effect at the resource's selection marker, the avatar turning to the
// resource before the timeline starts, and the avatar let go after `moveableTime`. The timeline
// ends and removes the object by itself.

#include <memory>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Transform;
}

namespace Veyrun {

class TanSuo3DCellAnim;
class TanSuo3DResourceCell;
class TanSuo3DScene;
struct StaticTanSuoMapEventVo;

class ItemCollect3DAnim : public Engine::Behaviour {
 public:
  // ---- Fields, in the order of their table.
  float moveableTime = 1.95f;
  Engine::Ref<TanSuo3DCellAnim> cellAnim;     // template
  Engine::Ref<Engine::Transform> circleObj;  // template
  Engine::Ref<TanSuo3DResourceCell> resourceCell;
  Engine::Ref<TanSuo3DScene> nowMap;

  // Drops its delayed calls.
  void OnDestroy() override;

  virtual void Create(TanSuo3DResourceCell* resourceCell, std::shared_ptr<const StaticTanSuoMapEventVo> vo,
                      TanSuo3DScene* tansuoMap);
  virtual void PlayAnim();
};

}  // namespace Veyrun
