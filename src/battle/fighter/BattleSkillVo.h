#pragma once
// One skill of one fighter in one battle: its table row, its effect rows, its judge level and
// the bookkeeping the judges, executions and formulas keep on it while the battle runs.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "battle/fighter/RemDmgVo.h"

namespace Veyrun {

class BaseActive;
struct StaticEffectVo;
struct StaticSkillVo;

class BattleSkillVo : public std::enable_shared_from_this<BattleSkillVo> {
 public:
  // The empty skill (judge level 2) on a new empty row; the map-effect fighter carries one.
  BattleSkillVo();
  // A skill on a table row; a null row gives the record without a row (judge level 0).
  explicit BattleSkillVo(std::shared_ptr<const StaticSkillVo> vo);
  // The replay form: "a" the row id, "b" the level. Without a row: no row, judge level 0.
  explicit BattleSkillVo(const Json& obj);

  // The row the replay form names: ids above 60000 in the main-skill table (a missing level
  // takes the id's last row), every other id in the hero-skill table by id and level. Null,
  // logged once per id, when there is none.
  static std::shared_ptr<const StaticSkillVo> GetReplaySkillRow(int32_t id, int32_t level);

  // Resets the per-battle state; only the constructors call it.
  void MakeParmClear();

  // Null only for a replay skill whose row was not found.
  std::shared_ptr<const StaticSkillVo> staticSkillVo;
  std::vector<const StaticEffectVo*> skiEffectVos;
  int32_t battleJudgeLv = 2;
  bool ifMainSkill = false;
  int32_t allUseNum = 0;
  int32_t useNumForFengNu = 0;
  int64_t oldUseFrame = -9999;
  bool BoolHds1013 = false;
  int64_t tempOldEftDmg = 0;
  int64_t tempNowEftDmg = 0;
  int64_t allDmgInThisUnit = 0;
  int64_t allDmgInThisGame = 0;
  int64_t alltrueShangHai = 0;
  int64_t alltrueZhiLiao = 0;
  int32_t tempXuLi = 0;
  int32_t tempEft_actorCamp = -1;
  int32_t tempEft_enemyCamp = -1;
  bool ifFengNu0 = false;
  bool ifFengNu1 = false;
  int32_t longWangLianJi = 0;
  int32_t nowUnitHadTakeTime = 0;
  bool ifPuGongQiangHua = false;
  int32_t buLuSiLianXuCiShu = 0;
  int32_t luoJieLianXuCiShu = 0;
  int32_t quSanBuffNum = 0;
  int64_t couldFengNuFrame = 0;
  std::vector<RemDmgVo> remDmgLongHou;
  int64_t longHouMaxAbsorbDmg = 0;
  int64_t longHouNowAbsorbDmg = 0;
  int32_t longHouLingYuRadiu = 0;
  double longHouXiShouAbsPfb = 0;
  std::vector<BaseActive*> shaShaRemList;
  std::vector<BaseActive*> kstdRemList;

 private:
  void FillEffectRows();

  // Keeps the effect table that skiEffectVos points into alive while this skill exists.
  std::shared_ptr<const void> effectRowsHold_;
};

}  // namespace Veyrun
