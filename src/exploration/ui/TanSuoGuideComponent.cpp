/*
 * Keeps the scene given to Init as a tracked reference, replacing any earlier one.
 */
#include "exploration/ui/TanSuoGuideComponent.h"

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"

namespace Veyrun {

void TanSuoGuideComponent::Init(TanSuo3DScene* scene) {
  VEYRUN_HOTFIX(&TanSuoGuideComponent::Init, this, scene);
  tansuoMap = scene;
}

}  // namespace Veyrun
