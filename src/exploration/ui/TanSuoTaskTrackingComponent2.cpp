/*
 * Stores the given scene as a tracked reference in `tanSuoMap`; a later call replaces it.
 */
#include "exploration/ui/TanSuoTaskTrackingComponent2.h"

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"

namespace Veyrun {

void TanSuoTaskTrackingComponent2::Init(TanSuo3DScene* scene) {
  VEYRUN_HOTFIX(&TanSuoTaskTrackingComponent2::Init, this, scene);
  tanSuoMap = scene;
}

}  // namespace Veyrun
