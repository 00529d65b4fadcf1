#include "battle/fighter/BuffVo.h"

#include <cstdint>

#include "base/HotFix.h"
#include "battle/fighter/SupBuffVo.h"
#include "tables/BuffTables.h"

namespace Veyrun {
namespace {

// Table values are 32-bit; a sum beyond the range wraps, as the battle rules' integers do.
int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

BuffVo::BuffVo(const StaticBuffVo& staticVo, const SupBuffVo& subVo) { CoverBuffVo(staticVo, subVo); }

void BuffVo::CoverBuffVo(const StaticBuffVo& staticVo, const SupBuffVo& subVo) {
  VEYRUN_HOTFIX(&BuffVo::CoverBuffVo, this, staticVo, subVo);
  *this = BuffVo();
  buffId = staticVo.buffId;
  buffType = staticVo.buffType;
  ifOk = staticVo.ifOk;
  ifKeQuSan = staticVo.ifCanQuSan;
  buffAddType = staticVo.buffAddType;
  maxCeng = WrapAdd(staticVo.maxAttch, subVo.excUpCeng);
  eftForBoss = staticVo.effectiveForBoss;
  ifKongZhi = staticVo.ifKongZhi;
  ifSurPrise = staticVo.ifSurprise;
  buffFxUrl = staticVo.url;
  buffFxUIUrl = staticVo.urlUI;
  buffPosStay = staticVo.fxPosType;
  buffAudioUrl = staticVo.urlAudio;
  startFrame = subVo.startlifeFrme;
  endFrame = subVo.endlifeFrme;
  from_actor = subVo.from_actor;
  from_skiVo = subVo.fromSkillVo;
  parm = subVo.parm;
  hadUseCiShu = 0;
  remberMaxShield = 0;
  remberNowShield = 0;
  ifWorking = true;
}

}  // namespace Veyrun
