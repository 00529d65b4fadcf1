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
class BuZhenVo;
class HeroVo;
class SkillMainLevelVo;
struct CeShiHeroVo;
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
#if VEYRUN_DEV_TOOLS
  // A hero of the battle test bench, at the levels of its settings.
  // False (logged) without a hero row or bench settings.
  bool InitCeShiByCeShiVo(const CeShiHeroVo& ceShiHeroVo, int32_t indexId, BattleControl& battleControl);
  // The skill at its opening level for that hero level and star (nothing when it is not open
  // or has no row), with its passives and attribute rows.
  void AddSkillByIdHeroLvAndStarInCeShi(int32_t skiId, int32_t heroLv, int32_t heroStar);
  // As above, at the highest level whose openLevel is at most shenQiLv (the later of equals).
  void AddSQSkillByIdHeroLvAndStarInCeShi(int32_t skiId, int32_t heroLv, int32_t heroStar, int32_t shenQiLv);
#endif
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
  // A hero's attributes in order, its percentages (11, 13, 15, 19) left out.
  void AddHeroAttributes(const std::vector<AttributeVo>& atts);
  // The skill of that id at that level (level below 0: its first row) with its passives; null
  // when the hero-skill table has no such row.
  std::shared_ptr<BattleSkillVo> AddOneSkillByIdLv(int32_t skiId, int32_t level);
  // A skill on that row, judge level row id / 10000 (1 for a normal attack, which also sets the
  // view range), with its passives; the anger cap rises to the row's.
  std::shared_ptr<BattleSkillVo> AddSkillRow(std::shared_ptr<const StaticSkillVo> row);
  // The mode percentages and the side's pre-battle effects, applied to hit points, attack and
  // defences; then the start anger.
  void AddAndRegularExcHpAtkPhyDefMagDefWhenBattleBefore(BattleControl& battleControl);
  // A multi-bar boss at 0 hit points or less takes up its next bar.
  void ShenHuaBossLoseHp();

  using MainSkills = std::vector<std::shared_ptr<const StaticSkillVo>>;
  // The main-skill rows of a formation's skill ids the player has learned, in order.
  static MainSkills MainSkillsOf(const BuZhenVo* formation);
  // The main-skill table rows of those skills at their levels, in order; unknown ones skipped.
  static MainSkills MainSkillsOf(const std::vector<SkillMainLevelVo>& skills);

  // value × the single-precision factor in exact decimal arithmetic: the factor rounded half to
  // even to 7 significant digits, the product truncated toward zero.
  static int64_t DecimalScale(int64_t value, float factor);
};

}  // namespace Veyrun
