#pragma once
// One fighter's battle statistics, shown by the result screens. Statistics are addressed by
// their BattleInfoDefine code: 0 to 11 are the 64-bit counters below, 12 the kill count.

#include <array>
#include <cstdint>
#include <string>

namespace Veyrun {

class BattleRoleInfo {
 public:
  // The counter of each code 0 to 11, in code order.
  static const std::array<int64_t BattleRoleInfo::*, 12> kCounters;

  BattleRoleInfo() = default;
  BattleRoleInfo(int32_t t_index, int32_t hero_id, int32_t camp, std::string h_name);

  // The statistic of that code (the kill count widened); 0 for any other code.
  int64_t GetNumByType(int32_t type) const;
  void UpdateEndHpWhenBattleEnd(int32_t endHp, int32_t initHp);
  // The weight of the kill count in the choice of the battle's best hero.
  float GetKillPercent() const;

  int32_t index = 0;
  // -1 for main players.
  int32_t heroId = 0;
  std::string heroName;
  int32_t initCamp = 0;
  int64_t heroShangHai = 0;
  int64_t heroChengShang = 0;
  int64_t heroZhiLiao = 0;
  int64_t heroPgDmg = 0;
  int64_t heroSkiDmg = 0;
  int64_t hero_HitHuDun = 0;
  int64_t hero_PG_HitHuDun = 0;
  int64_t hero_Ski_HitHuDun = 0;
  int64_t hero_AllOT_Dmg = 0;
  int64_t hero_PG_OT_Dmg = 0;
  int64_t hero_Ski_OT_Dmg = 0;
  int64_t hero_OT_ZhiLiao = 0;
  int32_t hero_killNum = 0;
  int64_t hero_endHp = 0;
  int64_t hero_initHp = 0;
};

}  // namespace Veyrun
