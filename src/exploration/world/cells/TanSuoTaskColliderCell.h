#pragma once
// A trigger on an NPC's model: the avatar walking into it finishes the NPC's task.

#include <memory>

#include "platform/engine/objects/Component.h"

namespace Veyrun::Engine {
class Collider;
}

namespace Veyrun {

struct StaticTanSuoTaskVo;

class TanSuoTaskColliderCell : public Engine::Behaviour {
 public:
  std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo;

  void Init(std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo);
  // Finishes the kept task when `other` is the avatar's collider tagged "TanSuo".
  void OnTriggerEnter(Engine::Collider* other) override;
};

}  // namespace Veyrun
