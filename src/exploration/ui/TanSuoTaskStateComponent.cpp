/*
 * Stores the given camera as a tracked reference; a later call replaces the earlier one.
 */
#include "exploration/ui/TanSuoTaskStateComponent.h"

#include "base/HotFix.h"
#include "platform/engine/media/Rendering.h"

namespace Veyrun {

void TanSuoTaskStateComponent::InitCamera(Engine::Camera* cam) {
  VEYRUN_HOTFIX(&TanSuoTaskStateComponent::InitCamera, this, cam);
  nowCamera = cam;
}

}  // namespace Veyrun
