/*
 * Stores one fighter's battle counters and looks them up by numeric code. A code from 0 to 11
 * picks a member pointer by its position in a table, while the 32-bit kill count is answered
 * apart. The kill count also selects a weight, with a fixed fallback outside the weight table.
 */
#include "battle/fighter/BattleRoleInfo.h"

#include <utility>

#include "base/HotFix.h"

namespace Veyrun {
namespace {

// Weights of 0 to 7 kills; any other count weighs kOtherKillPercent, so 8 or more kills weigh
// less than 7. The server picks the same hero, so the table stays as it is.
constexpr std::array<float, 8> kKillPercents{1.0f, 1.2f, 1.6f, 2.5f, 4.0f, 7.0f, 15.0f, 35.0f};
constexpr float kOtherKillPercent = 20.0f;
constexpr int32_t kKillCode = 12;

}  // namespace

// The position is the code, so reordering or inserting an entry changes what GetNumByType returns.
// The order differs from the field declarations: code 0 is hero_AllOT_Dmg.
const std::array<int64_t BattleRoleInfo::*, 12> BattleRoleInfo::kCounters{
    &BattleRoleInfo::hero_AllOT_Dmg,   &BattleRoleInfo::heroChengShang,    &BattleRoleInfo::heroZhiLiao,
    &BattleRoleInfo::heroPgDmg,        &BattleRoleInfo::heroSkiDmg,        &BattleRoleInfo::hero_HitHuDun,
    &BattleRoleInfo::hero_PG_HitHuDun, &BattleRoleInfo::hero_Ski_HitHuDun, &BattleRoleInfo::heroShangHai,
    &BattleRoleInfo::hero_PG_OT_Dmg,   &BattleRoleInfo::hero_Ski_OT_Dmg,   &BattleRoleInfo::hero_OT_ZhiLiao};

BattleRoleInfo::BattleRoleInfo(int32_t t_index, int32_t hero_id, int32_t camp, std::string h_name)
    : index(t_index), heroId(hero_id), heroName(std::move(h_name)), initCamp(camp) {}

int64_t BattleRoleInfo::GetNumByType(int32_t type) const {
  VEYRUN_HOTFIX(&BattleRoleInfo::GetNumByType, this, type);
  if (type >= 0 && type < static_cast<int32_t>(kCounters.size())) return this->*kCounters[static_cast<size_t>(type)];
  if (type == kKillCode) return hero_killNum;
  return 0;
}

void BattleRoleInfo::UpdateEndHpWhenBattleEnd(int32_t endHp, int32_t initHp) {
  VEYRUN_HOTFIX(&BattleRoleInfo::UpdateEndHpWhenBattleEnd, this, endHp, initHp);
  hero_endHp = endHp;
  hero_initHp = initHp;
}

float BattleRoleInfo::GetKillPercent() const {
  VEYRUN_HOTFIX(&BattleRoleInfo::GetKillPercent, this);
  // The lower bound matters because the count is signed and becomes an index: 3 kills give 2.5, a
  // negative count the fallback.
  if (hero_killNum >= 0 && hero_killNum < static_cast<int32_t>(kKillPercents.size()))
    return kKillPercents[static_cast<size_t>(hero_killNum)];
  return kOtherKillPercent;
}

}  // namespace Veyrun
