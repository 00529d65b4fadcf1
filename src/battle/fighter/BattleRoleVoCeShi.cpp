// The test bench's heroes: a hero template at the bench's level, star and artifact cap, its
// skills at their opening levels, and the bench's toughness and strengthening.

#if VEYRUN_DEV_TOOLS

#include <algorithm>
#include <string>

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "core/DataPool.h"
#include "framework/tools/text/AITool.h"
#include "models/ModelSet.h"
#include "models/formation/BattleCeShiModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/PasSkiEftVo.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

// Bench heroes get the enemies' lower limit of 142, not the 42 that InitHero applies.
constexpr int32_t kEnemyViewRange = 142;

// Adds the row as a skill with its passives and its attribute rows.
void AddRow(BattleRoleVo& vo, const StaticSkillPool& pool, const StaticSkillVo& row) {
  vo.AddSkillRow(pool.Hold(&row));
  for (const AttributeVo& a : row.atbVos) vo.AddAtbVoByAtbAndLv(a.attLogic, a.attValue);
}

const StaticSkillPool* Skills() {
  const StaticDataPool* store = StaticDataPool::instance;
  return store ? store->staticSkillPool.get() : nullptr;
}

}  // namespace

void BattleRoleVo::AddSkillByIdHeroLvAndStarInCeShi(int32_t skiId, int32_t heroLv, int32_t heroStar) {
  VEYRUN_HOTFIX(&BattleRoleVo::AddSkillByIdHeroLvAndStarInCeShi, this, skiId, heroLv, heroStar);
  // Level 0 means the skill is not open yet at this hero level and star, and nothing is added.
  const int32_t level = AITool::GetSkillOpenLvBySkiIdHeroLvStar(skiId, heroLv, heroStar);
  const StaticSkillPool* pool = Skills();
  if (level == 0 || !pool) return;
  if (const StaticSkillVo* row = pool->GetStaticDataVo(skiId, level)) AddRow(*this, *pool, *row);
}

void BattleRoleVo::AddSQSkillByIdHeroLvAndStarInCeShi(int32_t skiId, int32_t heroLv, int32_t heroStar,
                                                      int32_t shenQiLv) {
  VEYRUN_HOTFIX(&BattleRoleVo::AddSQSkillByIdHeroLvAndStarInCeShi, this, skiId, heroLv, heroStar, shenQiLv);
  const StaticSkillPool* pool = Skills();
  // The opening level acts as a gate here; the level actually used comes from the artifact cap
  // below.
  if (AITool::GetSkillOpenLvBySkiIdHeroLvStar(skiId, heroLv, heroStar) == 0 || !pool) return;
  const StaticSkillVo* best = nullptr;
  for (const StaticSkillVo* row : pool->GetStaticDataVoList(skiId))
    if (row->openLevel <= shenQiLv && (!best || row->level >= best->level)) best = row;
  if (best) AddRow(*this, *pool, *best);
}

bool BattleRoleVo::InitCeShiByCeShiVo(const CeShiHeroVo& ceShiHeroVo, int32_t indexId, BattleControl& battleControl) {
  VEYRUN_HOTFIX(&BattleRoleVo::InitCeShiByCeShiVo, this, ceShiHeroVo, indexId, battleControl);
  const DataPool* data = DataPool::instance;
  const BattleCeShiModel* bench = data && data->models ? data->models->battleCeShiModel.get() : nullptr;
  const StaticHeroVo* row = ceShiHeroVo.staticHeroVo.get();
  // Checked before any field is written, so a failed build leaves the record unchanged.
  if (!bench || !row) {
    Engine::Debug::LogError("battle: InitCeShiByCeShiVo: slot " + std::to_string(ceShiHeroVo.posId) +
                            (row ? " without bench settings" : " has no hero row") + "; the fighter is not built");
    return false;
  }
  const StaticHeroVo& t = *row;
  const BattleCeShiModel& m = *bench;
  const StaticDataPool* store = StaticDataPool::instance;
  heroLv = m.ceShiWeiJie;
  const int32_t star = m.ceShiXing;
  int32_t shenQi = 0;
  // Needs a colour of at least 3, level 46 and star 25; otherwise the artifact level stays 0.
  if (t.color > 2 && heroLv > 45 && star > 24 && store && store->staticHeroShenQiUpPool)
    shenQi = store->staticHeroShenQiUpPool->GetStaticHeroShenQiMaxLevel();
  // The bench can lower the table's maximum but not raise it: 30 with a setting of 12 gives 12.
  shenQi = std::min(shenQi, m.ceShiMaxShenQi);
  int32_t shenHua = 0, shouHuXing = 0;
  // Both upgrades open at level 101 and then count at the table's maximum, with no bench setting
  // to limit them.
  if (t.color >= 3 && heroLv >= 101 && store) {
    if (store->staticShenHuaPool) shenHua = store->staticShenHuaPool->GetStaticShenHuaMaxLevel();
    if (store->staticHeroShouHuXingLevelPool)
      shouHuXing = store->staticHeroShouHuXingLevelPool->GetStaticShouHuXingMaxLevel();
  }
  // Weapon, clothing and ornament in that order, as InitStaticData receives them below; without
  // the table all three stay 0.
  int32_t equip[3] = {};
  if (store && store->staticEquipPool) {
    const int32_t ids[3] = {t.wuqiId, t.yifuId, t.shipinId};
    for (int32_t i = 0; i < 3; ++i) equip[i] = store->staticEquipPool->GetStaticEquipMaxLvByIdAndLv(ids[i], heroLv);
  }
  index = indexId;
  // Positions from 20 up belong to camp 2.
  initCamp = now_camp = ceShiHeroVo.posId >= 20 ? 2 : 1;
  enemy_camp = initCamp == 1 ? 2 : 1;
  zhongzu = t.zhongzu;
  xianShouSpeed = t.sudu;
  gender = t.gender;
  ActorDuty = t.duty;
  nuqi = t.nuqi;
  huiNuPuGong = t.huinuPuGong;
  huiNuBeHat = t.huinuShouJi;
  heroName = t.name;
  model = t.icon;
  templateId = t.id;
  color = t.color;
  // Set before the skills, which can still raise it.
  nuqiMax = 1000;
  nianYaLv = 0;
  nianYaXiShu = 1;
  atbVoList.clear();
  battleSkillVos.clear();
  beiDongEfts.clear();
  // A throwaway hero that turns level, star and equipment into attributes; only its atts are taken
  // over.
  HeroVo scratch;
  scratch.InitStaticData(t.id, indexId, heroLv, star, shenQi, shenHua, shouHuXing, equip[0], equip[1], equip[2]);
  AddHeroAttributes(scratch.atts);
  AddOneSkillByIdLv(t.skillIdPuGong, 1);
  AddSkillByIdHeroLvAndStarInCeShi(t.skillIdBeiDong1, heroLv, star);
  AddSkillByIdHeroLvAndStarInCeShi(t.skillIdBeiDong2, heroLv, star);
  AddSkillByIdHeroLvAndStarInCeShi(t.skillIdZhuDong, heroLv, star);
  AddSQSkillByIdHeroLvAndStarInCeShi(t.skillIdShenQi, heroLv, star, shenQi);
  // The bench counts the attribute rows of its own skills twice: once above, once here.
  for (const auto& skill : battleSkillVos)
    for (const AttributeVo& a : skill->staticSkillVo->atbVos) AddAtbVoByAtbAndLv(a.attLogic, a.attValue);
  // The settings hold four values per camp, camp 1 from index 0 and camp 2 from index 4, so eight
  // are needed. Both toughness values come first, then both penetration values.
  const size_t base = initCamp == 1 ? 0 : 4;
  phy_RenXing = m.ceShiToughnessDatas[base];
  magic_RenXing = m.ceShiToughnessDatas[base + 1];
  phy_PoRen = m.ceShiToughnessDatas[base + 2];
  magic_PoRen = m.ceShiToughnessDatas[base + 3];
  // Comes after every attribute addition, so the skills' doubled rows are scaled too. The
  // toughness fields above keep the bench's values, as this step does not write them.
  AddAndRegularExcHpAtkPhyDefMagDefWhenBattleBefore(battleControl);
  bossShowHp = initHp;
  if (viewRange <= kEnemyViewRange - 1) viewRange = kEnemyViewRange;
  // Five positions to a row: position 23 stands at x 3, y 4.
  initPosV2 =
      std::make_shared<BattleV2>(static_cast<float>(ceShiHeroVo.posId % 5), static_cast<float>(ceShiHeroVo.posId / 5));
  exc_radiu = 0;
  infoIndex = index;
  infoHeroId = templateId;
  return true;
}

}  // namespace Veyrun

#endif
