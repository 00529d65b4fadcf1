#include "exploration/world/cells/TanSuoEffect.h"

#include "base/HotFix.h"
#include "platform/engine/objects/GameObject.h"
#include "exploration/world/TanSuo3DScene.h"

namespace Veyrun {

void TanSuoEffect::Init(TanSuo3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&TanSuoEffect::Init, this, tansuoMap_);
  tansuoMap = tansuoMap_;
}

bool TanSuoEffect::CheckInScreen() {
  VEYRUN_HOTFIX(&TanSuoEffect::CheckInScreen, this);
  return true;
}

void TanSuoEffect::OnDestroy() { VEYRUN_HOTFIX(&TanSuoEffect::OnDestroy, this); }

void TanSuoEffect::OnFrame() { VEYRUN_HOTFIX(&TanSuoEffect::OnFrame, this); }

void TanSuoEffectGroup::Init(TanSuo3DScene* tansuoMap_) { VEYRUN_HOTFIX(&TanSuoEffectGroup::Init, this, tansuoMap_); }

void TanSuoEffectGroup::Start() { VEYRUN_HOTFIX(&TanSuoEffectGroup::Start, this); }

}  // namespace Veyrun
