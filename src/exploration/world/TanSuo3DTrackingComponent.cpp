#include "exploration/world/TanSuo3DTrackingComponent.h"

#include "base/HotFix.h"

namespace Veyrun {

void TanSuo3DTrackingComponent::ShowEft(int32_t type, int32_t id, bool forcePlay) {
  VEYRUN_HOTFIX(&TanSuo3DTrackingComponent::ShowEft, this, type, id, forcePlay);
}

void TanSuo3DTrackingComponent::SetTracking(const std::vector<AStarSpace::Node>& nodes_) {
  VEYRUN_HOTFIX(&TanSuo3DTrackingComponent::SetTracking, this, nodes_);
}

}  // namespace Veyrun
