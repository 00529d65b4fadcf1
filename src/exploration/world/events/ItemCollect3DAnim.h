#pragma once
// The staging of a resource's collection on the exploration map: its timeline with a ring effect
// at the resource. Only what the resource cell calls exists so far; the staging itself comes
// with the map-event animations.

#include <memory>

#include "platform/engine/objects/Component.h"

namespace Veyrun {

class TanSuo3DResourceCell;
class TanSuo3DScene;
struct StaticTanSuoMapEventVo;

class ItemCollect3DAnim : public Engine::Behaviour {
 public:
  virtual void Create(TanSuo3DResourceCell* resourceCell, std::shared_ptr<const StaticTanSuoMapEventVo> vo,
                      TanSuo3DScene* tansuoMap);
  virtual void PlayAnim();
};

}  // namespace Veyrun
