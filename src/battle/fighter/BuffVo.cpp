/*
 * Fills a buff record from its table row and the request that applies it; construction and reuse
 * run the same code, so both give the same result.
 */
#include "battle/fighter/BuffVo.h"

#include <cstdint>

#include "base/HotFix.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/SupBuffVo.h"
#include "tables/battle/BuffTables.h"

namespace Veyrun {
BuffVo::BuffVo(const StaticBuffVo& staticVo, const SupBuffVo& subVo) { CoverBuffVo(staticVo, subVo); }

void BuffVo::CoverBuffVo(const StaticBuffVo& staticVo, const SupBuffVo& subVo) {
  VEYRUN_HOTFIX(&BuffVo::CoverBuffVo, this, staticVo, subVo);
  // Every field written in place: a reused record keeps its text storage.
  buffId = staticVo.buffId;
  buffType = staticVo.buffType;
  ifOk = staticVo.ifOk;
  ifKeQuSan = staticVo.ifCanQuSan;
  buffAddType = staticVo.buffAddType;
  // The request can raise the row's layer limit: 3 in the row and 2 extra give 5.
  maxCeng = BattleMath::WrapAdd(staticVo.maxAttch, subVo.excUpCeng);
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
  // Use count and shield amounts belong to the previous buff of a reused record and must not leak
  // into the new one.
  hadUseCiShu = 0;
  remberMaxShield = 0;
  remberNowShield = 0;
  remberSusNormalAtk = 0;
  ifWorking = true;
}

}  // namespace Veyrun
