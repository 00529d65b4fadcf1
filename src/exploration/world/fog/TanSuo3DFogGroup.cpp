#include "exploration/world/fog/TanSuo3DFogGroup.h"

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/media/Rendering.h"

namespace Veyrun {

TanSuo3DFogGroup::~TanSuo3DFogGroup() = default;

void TanSuo3DFogGroup::Awake() { VEYRUN_HOTFIX(&TanSuo3DFogGroup::Awake, this); }

void TanSuo3DFogGroup::OnDestroy() { VEYRUN_HOTFIX(&TanSuo3DFogGroup::OnDestroy, this); }

void TanSuo3DFogGroup::Init(std::shared_ptr<Engine::ComputeBuffer> computeBufferColor_, int32_t realWidth_,
                            int32_t realHeight_, int32_t cellRealWidth_, int32_t cellRealHeight_,
                            int32_t groupCellWidth, int32_t groupCellHeight, int32_t x, int32_t y,
                            TanSuo3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&TanSuo3DFogGroup::Init, this, computeBufferColor_, realWidth_, realHeight_, cellRealWidth_,
                cellRealHeight_, groupCellWidth, groupCellHeight, x, y, tansuoMap_);
}

void TanSuo3DFogGroup::AddData(const std::vector<FogData>& data) { VEYRUN_HOTFIX(&TanSuo3DFogGroup::AddData, this, data); }

bool TanSuo3DFogGroup::CheckInScreen() {
  VEYRUN_HOTFIX(&TanSuo3DFogGroup::CheckInScreen, this);
  return false;
}

void TanSuo3DFogGroup::Show() { VEYRUN_HOTFIX(&TanSuo3DFogGroup::Show, this); }

void TanSuo3DFogGroup::Hide() { VEYRUN_HOTFIX(&TanSuo3DFogGroup::Hide, this); }

void TanSuo3DFogGroup::InitTexture() { VEYRUN_HOTFIX(&TanSuo3DFogGroup::InitTexture, this); }

void TanSuo3DFogGroup::LoadAddTex() { VEYRUN_HOTFIX(&TanSuo3DFogGroup::LoadAddTex, this); }

void TanSuo3DFogGroup::OnLerp() { VEYRUN_HOTFIX(&TanSuo3DFogGroup::OnLerp, this); }

void TanSuo3DFogGroup::Unhook() { VEYRUN_HOTFIX(&TanSuo3DFogGroup::Unhook, this); }

void TanSuo3DFogGroup::ReleaseAll() { VEYRUN_HOTFIX(&TanSuo3DFogGroup::ReleaseAll, this); }

}  // namespace Veyrun
