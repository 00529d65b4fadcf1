// The fog regions: which open, how an opening is reported, and how opened regions reach the grid.
#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"

namespace Veyrun {

void TanSuo3DScene::CheckFog() { VEYRUN_HOTFIX(&TanSuo3DScene::CheckFog, this); }

void TanSuo3DScene::OnCheckUnLockFog(const Payload& obj) { VEYRUN_HOTFIX(&TanSuo3DScene::OnCheckUnLockFog, this, obj); }

void TanSuo3DScene::UnLockFog(const Payload& obj) { VEYRUN_HOTFIX(&TanSuo3DScene::UnLockFog, this, obj); }

}  // namespace Veyrun
