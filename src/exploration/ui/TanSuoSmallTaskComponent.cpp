/*
 * Keeps the given exploration scene as a tracked reference; a later call replaces it.
 */
#include "exploration/ui/TanSuoSmallTaskComponent.h"

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"

namespace Veyrun {

void TanSuoSmallTaskComponent::Init(TanSuo3DScene* scene) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskComponent::Init, this, scene);
  tanSuo3DScene = scene;
}

}  // namespace Veyrun
