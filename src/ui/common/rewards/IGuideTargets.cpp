/*
 * Looks up a guide target's transform by id, with null for an unknown id, and holds the seam's one
 * explicit instantiation.
 */
#include "ui/common/rewards/IGuideTargets.h"

#include "base/SeamStandIn.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

Engine::Transform* StandIns::GuideTargets::GetMuBiaoTrasnform(int32_t id, int32_t /*param*/) {
  auto at = targets.find(id);
  return at == targets.end() ? nullptr : at->second.Get();
}

template class Seam<IGuideTargets, StandIns::GuideTargets>;

}  // namespace Veyrun
