#include "exploration/world/TanSuo3DMapGroup.h"

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/assets/AssetHandle.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {

void TanSuo3DMapGroup::Awake() { VEYRUN_HOTFIX(&TanSuo3DMapGroup::Awake, this); }

void TanSuo3DMapGroup::OnDestroy() { VEYRUN_HOTFIX(&TanSuo3DMapGroup::OnDestroy, this); }

void TanSuo3DMapGroup::Create(int32_t eachMapWidth, int32_t eachMapHeight,
                              std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo_, int32_t index_,
                              TanSuo3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&TanSuo3DMapGroup::Create, this, eachMapWidth, eachMapHeight, staticTanSuoMapVo_, index_, tansuoMap_);
}

void TanSuo3DMapGroup::ShowMap() { VEYRUN_HOTFIX(&TanSuo3DMapGroup::ShowMap, this); }

void TanSuo3DMapGroup::Hide() { VEYRUN_HOTFIX(&TanSuo3DMapGroup::Hide, this); }

bool TanSuo3DMapGroup::CheckInScreen() {
  VEYRUN_HOTFIX(&TanSuo3DMapGroup::CheckInScreen, this);
  return false;
}

void TanSuo3DMapGroup::BtnClick(Engine::GameObject* btn) { VEYRUN_HOTFIX(&TanSuo3DMapGroup::BtnClick, this, btn); }

}  // namespace Veyrun
