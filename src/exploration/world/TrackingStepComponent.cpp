#include "exploration/world/TrackingStepComponent.h"

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"

namespace Veyrun {

void TrackingStepComponent::Init(int32_t cellWidth, int32_t cellHeight, std::function<void()> reTrack,
                                 TanSuo3DScene* scene) {
  VEYRUN_HOTFIX(&TrackingStepComponent::Init, this, cellWidth, cellHeight, reTrack, scene);
}

}  // namespace Veyrun
