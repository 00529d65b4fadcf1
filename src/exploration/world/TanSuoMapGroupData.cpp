#include "exploration/world/TanSuoMapGroupData.h"

#include <utility>

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {

void TanSuoMapGroupData::Create(int32_t eachMapWidth_, int32_t eachMapHeight_,
                                std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo_, int32_t index_,
                                TanSuo3DScene* scene, Engine::Vector3 localPosition_) {
  VEYRUN_HOTFIX(&TanSuoMapGroupData::Create, this, eachMapWidth_, eachMapHeight_, staticTanSuoMapVo_, index_, scene,
                localPosition_);
  eachMapWidth = eachMapWidth_;
  eachMapHeight = eachMapHeight_;
  staticTanSuoMapVo = std::move(staticTanSuoMapVo_);
  index = index_;
  tansuoMap = scene;
  localPosition = localPosition_;
}

bool TanSuoMapGroupData::CheckInScreen() {
  VEYRUN_HOTFIX(&TanSuoMapGroupData::CheckInScreen, this);
  return false;
}

void TanSuoMapGroupData::ShowMap() { VEYRUN_HOTFIX(&TanSuoMapGroupData::ShowMap, this); }

void TanSuoMapGroupData::Hide() { VEYRUN_HOTFIX(&TanSuoMapGroupData::Hide, this); }

}  // namespace Veyrun
