/*
 * Keeps one task row and reports it as finished to the exploration model when the avatar enters
 * the trigger. The row stays kept, so each further entry reports it again.
 */
#include "exploration/world/cells/TanSuoTaskColliderCell.h"

#include <utility>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/exploration/ExplorationTaskTables.h"

namespace Veyrun {

void TanSuoTaskColliderCell::Init(std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo_) {
  VEYRUN_HOTFIX(&TanSuoTaskColliderCell::Init, this, staticTanSuoTaskVo_);
  staticTanSuoTaskVo = std::move(staticTanSuoTaskVo_);
}

// Only the avatar's own collider finishes the task; NPCs and other bodies walking in do nothing.
void TanSuoTaskColliderCell::OnTriggerEnter(Engine::Collider* other) {
  VEYRUN_HOTFIX(&TanSuoTaskColliderCell::OnTriggerEnter, this, other);
  // A trigger may fire before Init has given it a task; then nothing happens.
  if (!other || !staticTanSuoTaskVo) return;
  Engine::GameObject* body = other->gameObject();
  // The tag alone is not enough: the body must also carry the avatar's cell component.
  if (!body || !body->CompareTag("TanSuo") || !body->GetComponent<TanSuo3DMainCharactorCell>()) return;
  // Without the data pool or its exploration model the entry has no effect.
  DataPool* pool = DataPool::instance;
  if (TanSuoModel* model = pool && pool->models ? pool->models->tanSuoModel.get() : nullptr)
    model->FinishTask(staticTanSuoTaskVo->id, -1, nullptr, nullptr, -1);
}

}  // namespace Veyrun
