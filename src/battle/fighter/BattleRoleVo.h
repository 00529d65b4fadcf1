#pragma once
// The fighter record every battle uses: an ActiveVo with the builders of each kind of fighter.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/fighter/ActiveVo.h"

namespace Veyrun {

class BattleControl;
class BattleSkillVo;
class HeroVo;
class KuiLeiVo;
struct EnemyBuZhenVo;
struct StaticSkillVo;
struct StaticZhaoHuanVo;

class BattleRoleVo : public ActiveVo {
 public:
  // The attack of the record as built: every attack attribute summed, to a tenth, as a whole
  // number.
  int32_t GetShuXingAtk() const;

  // ---- Builders. Each expects a fresh record; a builder that returns false (a table row it
  // needs is missing, logged with its id) leaves the record half built: the caller drops it.
  // An enemy of slot `slot` of battle template `enemyVo`.
  bool InitEnemy(int32_t campType, int32_t indexId, const StaticBattleEnemyVo& enemyVo, const EnemyBuZhenVo& slot,
                 BattleControl& battleControl);
  // The multi-bar boss of that type, one battle template per bar, in camp 2.
  bool InitShenHuaBoss(int32_t shenHuaBossType, int32_t tyIndex);
  // A summon of the fighter whose record is `summoner`; with `kuiLei`, a puppet.
  void InitZhaoHuanWu(const StaticZhaoHuanVo& vo, int32_t x, int32_t y, int32_t campType, int32_t indexId,
                      const BattleRoleVo& summoner, const std::vector<AttributeVo>& atbs, const KuiLeiVo* kuiLei);
  // The map-effect fighter.
  void InitMapBattleVo();
  // A player hero at cell (x, y).
  bool InitHero(const HeroVo& heroVo, int32_t x, int32_t y, int32_t t_camp, int32_t t_index,
                BattleControl& battleControl);
  // The main player of camp `campType` with the main-skill rows `m_skis` in order; without a list
  // the learned main skills of formation `buzhenId` (one not learned is skipped). Build it after
  // the camp's other fighters are in the battle centre: it averages their toughness.
  void InitPlayer(int32_t campType, int32_t buzhenId, const std::vector<std::shared_ptr<const StaticSkillVo>>* m_skis,
                  BattleControl& battleControl);

  // Adds value to the first attribute of that code, or appends it.
  void AddAtbVoByAtbAndLv(int32_t at_Logic, double at_Value);
  // The skill of that id at that level (level below 0: its first row) with its passives; null
  // when the hero-skill table has no such row.
  std::shared_ptr<BattleSkillVo> AddOneSkillByIdLv(int32_t skiId, int32_t level);
  // The mode percentages and the side's pre-battle effects, applied to hit points, attack and
  // defences; then the start anger.
  void AddAndRegularExcHpAtkPhyDefMagDefWhenBattleBefore(BattleControl& battleControl);
  // A multi-bar boss at 0 hit points or less takes up its next bar.
  void ShenHuaBossLoseHp();

  // value × the single-precision factor in exact decimal arithmetic: the factor rounded half to
  // even to 7 significant digits, the product truncated toward zero.
  static int64_t DecimalScale(int64_t value, float factor);
};

}  // namespace Veyrun
