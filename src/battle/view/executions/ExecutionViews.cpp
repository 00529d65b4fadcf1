/*
 * Fills the execution factory with the view classes of the shown battle, one per execution code.
 * The table pairs each code with a function that makes its view, and a single loop registers the
 * rows and arranges their return. BattleSkiUnitCenter hands back the maker it held for a code, and
 * that maker is registered again when the scope ends.
 */
#include "battle/view/executions/ExecutionViews.h"

#include "base/InstallScope.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "battle/view/executions/ChannelUnits.h"
#include "battle/view/executions/HitUnits.h"
#include "core/defines/SkillDefine.h"

namespace Veyrun::BattleView {

void InstallExecutionViews(InstallScope& scope) {
  using S = SkillDefine;
  struct Row {
    int32_t code;
    BattleSkiUnitCenter::ExecutionMaker maker;
  };
  // A new view needs a row here; a code without one keeps whatever maker the factory already has
  // for it.
  static constexpr Row kViews[] = {
      {S::Execute_ZhiJie, &NewExecution<SkillPuTongUnit>},
      {S::Execute_ZiDan, &NewExecution<SkillZiDanUnit>},
      {S::Execute_ZhiFei, &NewExecution<SkillZhiFeiUnit>},
      {S::Execute_BaoFengXue, &NewExecution<SkillBaoFengXueUnit>},
      {S::Execute_HuiXuanBiao, &NewExecution<SkillHuiXuanUnit>},
      {S::Execute_TuoShouBaoFengXue, &NewExecution<SkillTuoShouBaoFengXueUnit>},
      {S::Execute_AMuYinDaoJi, &NewExecution<SkillAmuLianJiUnit>},
      {S::Execute_LongWangLianDan, &NewExecution<SkillLongWangUnit>},
      {S::Execute_ShunFaZhiFei, &NewExecution<SkillTeShuZhiFeiUnit>},
      {S::Execute_ZhengYiLianJi, &NewExecution<SkillZhengYiUnit>},
      {S::Execute_XuanFengZhan, &NewExecution<SkillXuanFengZhanUnit>},
      {S::Execute_YanShiHuoJian, &NewExecution<SkillYanShiHuoJianUnit>},
      {S::Execute_LongHouChang, &NewExecution<SkillLongHouMoFaUnit>},
      {S::Execute_XueShiAOELianJi, &NewExecution<SkillXueShiLianJiUnit>},
      {S::Execute_HuoJianBaoFengXue, &NewExecution<SkillHuoJianBaoFengXueUnit>},
      {S::Execute_PaiJiPao, &NewExecution<SkillPaoJiPaoUnit>},
      {S::Execute_LongHouLianJi, &NewExecution<SkillLongHouUnit>},
      {S::Execute_ShaShaZhiLiao, &NewExecution<SkillShaShaUnit>},
      {S::Execute_WangZheLingYu, &NewExecution<SkillWZLYUnit>},
      {S::Execute_AnDongNiBFX, &NewExecution<SkillAnDongNiUnit>},
      {S::Execute_WYLZLY, &NewExecution<SkillWYLZLYUnit>},
      {S::Execute_LangRenLianDa, &NewExecution<SkillLangRenLianJiUnit>},
      {S::Execute_TuTengZhu, &NewExecution<SkillTuTengZhuUnit>},
  };
  for (const Row& row : kViews) {
    BattleSkiUnitCenter::ExecutionMaker before = BattleSkiUnitCenter::RegisterViewExecution(row.code, row.maker);
    // The closure runs long after the loop, so it copies the code and the earlier maker instead of
    // referring to the loop's variables.
    scope.OnEnd([code = row.code, before] { BattleSkiUnitCenter::RegisterViewExecution(code, before); });
  }
}

}  // namespace Veyrun::BattleView
