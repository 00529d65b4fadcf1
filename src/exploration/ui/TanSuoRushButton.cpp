#include "exploration/ui/TanSuoRushButton.h"

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"

namespace Veyrun {

void TanSuoRushButton::Init(TanSuo3DScene* scene) {
  VEYRUN_HOTFIX(&TanSuoRushButton::Init, this, scene);
  tanSuo3DScene = scene;
}

}  // namespace Veyrun
