#include "ui/battle/formation/scene/ShadowPlane.h"

#include "base/HotFix.h"
#include "core/services/IQualityConfig.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {

void ShadowPlane::Init() {
  VEYRUN_HOTFIX(&ShadowPlane::Init, this);
  if (Engine::GameObject* shown = blob.Get()) shown->SetActive(QualityConfigSeam::Get().shadowQuality() < kRealShadowQuality);
}

}  // namespace Veyrun
