#include "battle/view/effects/FlightEffects.h"

#include "base/HotFix.h"
#include "battle/space/BatTool.h"

namespace Veyrun {

void BulletSkill::Create(std::weak_ptr<BaseActive> actor, std::weak_ptr<BaseActive> defence, const std::string& fxUrl,
                         int32_t flyNeedFrames) {
  VEYRUN_HOTFIX(&BulletSkill::Create, this, actor, defence, fxUrl, flyNeedFrames);
  atkActor = std::move(actor);
  target = std::move(defence);
  bulFxUrl = fxUrl;
  allFlyTime = BatTool::normalFrameTime * static_cast<float>(flyNeedFrames);
}

void PaiJiPaoSkill::Create(Engine::Vector3 startFlyV3, Engine::Vector3 endFlyV3, int32_t flyNeedFrames) {
  VEYRUN_HOTFIX(&PaiJiPaoSkill::Create, this, startFlyV3, endFlyV3, flyNeedFrames);
  startV3 = startFlyV3;
  endPos = endFlyV3;
  allFlyTime = BatTool::normalFrameTime * static_cast<float>(flyNeedFrames);
}

void NvYaoBullet::Create(std::weak_ptr<BaseActive> actor, std::weak_ptr<BaseActive> defence) {
  VEYRUN_HOTFIX(&NvYaoBullet::Create, this, actor, defence);
  atkActor = std::move(actor);
  target = std::move(defence);
}

void ZhiFeiSkill::Create(Engine::Vector3 st_Pos, Engine::Vector3 end_Pos, int32_t fly_fm) {
  VEYRUN_HOTFIX(&ZhiFeiSkill::Create, this, st_Pos, end_Pos, fly_fm);
  startPos = st_Pos;
  endPos = end_Pos;
  allFlyTime = BatTool::normalFrameTime * static_cast<float>(fly_fm);
}

void PingPangSkill::Create(Engine::Vector3 st_Pos, Engine::Vector3 guaiWan_Pos, int32_t flyAllFrames) {
  VEYRUN_HOTFIX(&PingPangSkill::Create, this, st_Pos, guaiWan_Pos, flyAllFrames);
  startPos = st_Pos;
  guaiDianPos = guaiWan_Pos;
  allFlyTime = BatTool::normalFrameTime * static_cast<float>(flyAllFrames);
}

}  // namespace Veyrun
