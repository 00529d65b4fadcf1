/*
 * Fills a fighter record from another one, or rebuilds it in place from itself. InitActiveVo
 * copies the plain values, builds new attribute, skill and passive-effect objects, then calls
 * DeriveFromTables, which works out camps, name, model, colour and boss values from what was just
 * copied. Skills without a table row can't tell their own id and level, so the record keeps these
 * in a side list that ReplaySkillKey searches and each copy carries on.
 */
#include "battle/fighter/ActiveVo.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {

ActiveVo::ActiveVo() : initPosV2(BattleV2::New(0.0f, 0.0f)) {}

void ActiveVo::InitActiveVo(const ActiveVo& vo) {
  VEYRUN_HOTFIX(&ActiveVo::InitActiveVo, this, vo);
  // Taken first: `vo` may be this record.
  const std::vector<AttributeVo> atbs = vo.atbVoList;
  // Holding the old skills here also keeps them alive past the clear below; when vo is this
  // record, the weak references in rowlessSkills_ would otherwise expire and their ids and levels
  // be lost.
  const std::vector<std::shared_ptr<BattleSkillVo>> skills = vo.battleSkillVos;
  const ActiveVo* source = &vo;
  std::vector<RowlessSkill> rowless;

  atbVoList.clear();
  for (const AttributeVo& a : atbs) atbVoList.emplace_back(a.attLogic, a.attValue, a.addValue);

  battleSkillVos.clear();
  beiDongEfts.clear();
  for (const std::shared_ptr<BattleSkillVo>& old : skills) {
    // Empty entries are dropped, so later skills move up: skill, null, skill becomes a list of
    // two.
    if (!old) continue;
    // Only the row is handed over, so nothing else the old skill holds reaches the new one.
    auto skill = std::make_shared<BattleSkillVo>(old->staticSkillVo);
    if (skill->staticSkillVo) {
      for (const PasSkiEftVo& eft : skill->staticSkillVo->eftVos)
        beiDongEfts.push_back(std::make_shared<BeiDongVo>(skill, eft));
    } else {
      // A skill without row has no passive rows; it keeps the id and level it travels with.
      RowlessSkill key;
      key.skill = skill;
      source->ReplaySkillKey(old.get(), key.id, key.level);
      rowless.push_back(std::move(key));
    }
    battleSkillVos.push_back(std::move(skill));
  }
  // Replaced only after the loop, because source may be this record and its old keys are looked up
  // until then.
  rowlessSkills_ = std::move(rowless);

  templateId = vo.templateId;
  initCamp = vo.initCamp;
  zhongzu = vo.zhongzu;
  index = vo.index;
  initHp = vo.initHp;
  hp = vo.hp;
  gender = vo.gender;
  ActorDuty = vo.ActorDuty;
  viewRange = vo.viewRange;
  xianShouSpeed = vo.xianShouSpeed;
  nuqiMax = vo.nuqiMax;
  nuqi = vo.nuqi;
  huiNuPuGong = vo.huiNuPuGong;
  huiNuBeHat = vo.huiNuBeHat;
  huiNuMeiMiao = vo.huiNuMeiMiao;
  ifBuZhenHero = vo.ifBuZhenHero;
  infoIndex = vo.infoIndex;
  infoHeroId = vo.infoHeroId;
  ifPlayer = vo.ifPlayer;
  jingYingType = vo.jingYingType;
  ifCanMove = vo.ifCanMove;
  heroLv = vo.heroLv;
  nianYaLv = vo.nianYaLv;
  nianYaXiShu = vo.nianYaXiShu;
  allInitAtk = vo.allInitAtk;
  ifBoss = vo.ifBoss;
  const float x = vo.initPosV2 ? vo.initPosV2->x : 0.0f;
  const float y = vo.initPosV2 ? vo.initPosV2->y : 0.0f;
  // A position object shared with vo is replaced, so moving one fighter can't move the other; x
  // and y were read beforehand because vo may be this record.
  if (!initPosV2 || initPosV2 == vo.initPosV2) initPosV2 = BattleV2::New();
  initPosV2->x = x;
  initPosV2->y = y;
  ifShenHuaBoss = vo.ifShenHuaBoss;
  phy_RenXing = vo.phy_RenXing;
  phy_PoRen = vo.phy_PoRen;
  magic_RenXing = vo.magic_RenXing;
  magic_PoRen = vo.magic_PoRen;
  exc_radiu = vo.exc_radiu;
  otherAttPercent = vo.otherAttPercent;
  shenHuaBossType = vo.shenHuaBossType;
  star = vo.star;
  zhanli = vo.zhanli;
  tempLoseHpBiLi = 1;
  // Has to come last: it reads templateId, initCamp, initHp and ifBoss.
  DeriveFromTables();
}

void ActiveVo::DeriveFromTables() {
  VEYRUN_HOTFIX(&ActiveVo::DeriveFromTables, this);
  now_camp = initCamp;
  // Camp 1 faces 2; whatever else initCamp holds faces 1.
  enemy_camp = initCamp == 1 ? 2 : 1;
  bossShowHp = initHp;

  const StaticDataPool* store = StaticDataPool::instance;
  const StaticHeroVo* hero =
      store && store->staticHeroPool ? store->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
  const StaticEnemyShuXingVo* enemy = nullptr;
  // The hero table wins; enemy stats are tried only when it has no such template.
  if (!hero && store && store->staticEnemyShuXingPool)
    enemy = store->staticEnemyShuXingPool->GetStaticDataVo(templateId);
  if (hero) {
    heroName = hero->name;
    model = hero->icon;
    color = hero->color;
  } else if (enemy) {
    heroName = enemy->name;
    model = enemy->icon;
    color = enemy->color;
    if (ifBoss) bossShowHp = enemy->showBossHp;
  } else {
    heroName.clear();
    model.clear();
    color = -1;
    Engine::Debug::LogError("ActiveVo: template " + std::to_string(templateId) + " of fighter " +
                            std::to_string(index) +
                            " is in neither the hero nor the enemy-stat table; it has no name, model or colour");
  }

  bossGuanHps.clear();
  shenHuaBossEnemyVos.clear();
  hadLoseBossGuan = 0;
  allloseHp = 0;
}

void ActiveVo::ReplaySkillKey(const BattleSkillVo* skill, int32_t& id, int32_t& level) const {
  VEYRUN_HOTFIX(&ActiveVo::ReplaySkillKey, this, skill, id, level);
  id = 0;
  level = 0;
  // Without this, a null skill would match an entry whose weak reference has expired.
  if (!skill) return;
  if (skill->staticSkillVo) {
    id = skill->staticSkillVo->id;
    level = skill->staticSkillVo->level;
    return;
  }
  for (const RowlessSkill& r : rowlessSkills_) {
    std::shared_ptr<const BattleSkillVo> held = r.skill.lock();
    if (held.get() != skill) continue;
    id = r.id;
    level = r.level;
    return;
  }
}

}  // namespace Veyrun
