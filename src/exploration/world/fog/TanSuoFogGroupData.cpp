#include "exploration/world/fog/TanSuoFogGroupData.h"

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "exploration/world/fog/TanSuo3DFogGroup.h"
#include "platform/engine/media/Rendering.h"

namespace Veyrun {

void TanSuoFogGroupData::Init(std::shared_ptr<Engine::ComputeBuffer> computeBufferColor_, int32_t realWidth_,
                              int32_t realHeight_, int32_t cellRealWidth_, int32_t cellRealHeight_,
                              int32_t groupCellWidth_, int32_t groupCellHeight_, int32_t x, int32_t y,
                              TanSuo3DScene* tansuoMap_, Engine::Transform* parent_, Engine::Vector3 localPosition_) {
  VEYRUN_HOTFIX(&TanSuoFogGroupData::Init, this, computeBufferColor_, realWidth_, realHeight_, cellRealWidth_,
                cellRealHeight_, groupCellWidth_, groupCellHeight_, x, y, tansuoMap_, parent_, localPosition_);
}

void TanSuoFogGroupData::AddData(const std::vector<FogData>& data) {
  VEYRUN_HOTFIX(&TanSuoFogGroupData::AddData, this, data);
}

bool TanSuoFogGroupData::CheckInScreen() {
  VEYRUN_HOTFIX(&TanSuoFogGroupData::CheckInScreen, this);
  return false;
}

void TanSuoFogGroupData::Show() { VEYRUN_HOTFIX(&TanSuoFogGroupData::Show, this); }

void TanSuoFogGroupData::Hide() { VEYRUN_HOTFIX(&TanSuoFogGroupData::Hide, this); }

}  // namespace Veyrun
