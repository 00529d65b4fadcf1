#include "exploration/world/cells/TanSuoTaskColliderCell.h"

#include <utility>

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/exploration/ExplorationTaskTables.h"

namespace Veyrun {

void TanSuoTaskColliderCell::Init(std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo_) {
  VEYRUN_HOTFIX(&TanSuoTaskColliderCell::Init, this, staticTanSuoTaskVo_);
  staticTanSuoTaskVo = std::move(staticTanSuoTaskVo_);
}

void TanSuoTaskColliderCell::OnTriggerEnter(Engine::Collider* other) {
  VEYRUN_HOTFIX(&TanSuoTaskColliderCell::OnTriggerEnter, this, other);
}

}  // namespace Veyrun
