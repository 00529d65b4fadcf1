#pragma once
// One request to put a buff on a fighter. The target's buff component writes the converted
// strength back into `parm`, so a request that adds several layers is one shared object.

#include <cstdint>
#include <memory>

namespace Veyrun {

class BaseActive;
class BattleSkillVo;

class SupBuffVo {
 public:
  // Resets everything but the source skill.
  void Clear();

  int32_t buffId = -1;
  std::shared_ptr<BattleSkillVo> fromSkillVo;
  BaseActive* from_actor = nullptr;
  int64_t startlifeFrme = 0;
  int64_t endlifeFrme = 0;
  // Chance in percent.
  double eftGreen = 0;
  double parm = 0;
  // Layers allowed on top of the row's maxAttch.
  int32_t excUpCeng = 0;
};

}  // namespace Veyrun
