#pragma once
// One buff, debuff or shield on one fighter; each layer of a stacking buff is its own record.
// It is present on frames startFrame to endFrame inclusive while ifWorking holds; clearing
// ifWorking switches it off early and the holder's next buff update drops it.

#include <cstdint>
#include <memory>
#include <string>

namespace Veyrun {

class BaseActive;
class BattleSkillVo;
class SupBuffVo;
struct StaticBuffVo;

class BuffVo {
 public:
  BuffVo() = default;
  // A working buff of row `staticVo` as request `subVo` asks for it.
  BuffVo(const StaticBuffVo& staticVo, const SupBuffVo& subVo);

  // Rewrites this record as the row-and-request constructor fills a new one.
  void CoverBuffVo(const StaticBuffVo& staticVo, const SupBuffVo& subVo);

  int32_t buffId = 0;
  int32_t buffType = 0;  // BuffTypeDefine
  bool ifOk = true;
  bool ifKeQuSan = false;
  int32_t buffAddType = 1;  // BuffAddTypeDefine
  int32_t maxCeng = 1;
  int64_t startFrame = -1;
  int64_t endFrame = -1;
  int32_t hadUseCiShu = 0;
  bool eftForBoss = false;
  bool ifKongZhi = false;
  bool ifSurPrise = false;
  std::string buffFxUrl;
  std::string buffFxUIUrl;
  std::string buffAudioUrl;
  int32_t buffPosStay = 0;
  int64_t remberMaxShield = 0;
  int64_t remberNowShield = 0;
  int32_t remberSusNormalAtk = 0;
  BaseActive* from_actor = nullptr;
  std::shared_ptr<BattleSkillVo> from_skiVo;
  double parm = 0;
  bool ifWorking = false;
};

}  // namespace Veyrun
