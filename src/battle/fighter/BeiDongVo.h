#pragma once
// One passive of one fighter: its source skill, its effect code (PasSkiEftDefine), its
// parameters and when and how often it has fired.

#include <cstdint>
#include <memory>
#include <vector>

namespace Veyrun {

class BattleSkillVo;
class PasSkiEftVo;

class BeiDongVo {
 public:
  // No source, code 0, no parameters; the caller fills it.
  BeiDongVo();
  // A passive of skill `vo` from an effect entry; the parameters are the entry's own list.
  BeiDongVo(std::shared_ptr<BattleSkillVo> vo, const PasSkiEftVo& eft);
  // A passive without source skill; the parameters are `eftParms` itself.
  BeiDongVo(int32_t eftType, std::shared_ptr<const std::vector<double>> eftParms);

  // Source, code and parameters cleared, counters reset; cdFrame stays.
  void OnClear();

  // Parameter i; one the row lacks reads 0, logged once per row and code.
  double Parm(size_t i) const { return ParmOf(skiParms.get(), i, beiDongType); }
  static double ParmOf(const std::vector<double>* parms, size_t i, int32_t code);

  std::shared_ptr<BattleSkillVo> fromSkiVo;
  int32_t beiDongType = 0;
  // Shared with the table row it came from: never written through.
  std::shared_ptr<const std::vector<double>> skiParms;
  int32_t useCiShu = 0;
  int64_t oldTakeEftTime = -9999;
  int32_t cdFrame = 0;
};

}  // namespace Veyrun
