// The builders of fighter records: template enemies, the multi-bar boss and its bars, summons
// and puppets, the map-effect fighter; skills and attributes added to a record; the pre-battle
// adjustment by battle type.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/KuiLeiVo.h"
#include "core/DataPool.h"
#include "core/defines/AttributeDefine.h"
#include "core/defines/GameDefine.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "models/formation/BattleCeShiModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroVo.h"
#include "models/hero/SkillMainModel.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/BuffTables.h"
#include "tables/battle/PasSkiEftVo.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

using A = AttributeDefine;
using BattleMath::ToInt32;
using BattleMath::ToInt64;
using BattleMath::WrapAdd;
using BattleMath::WrapMul;

// Lower limit of viewRange for enemies, the boss and summons; heroes built by InitHero use the
// smaller limit below.
constexpr int32_t kEnemyViewRange = 142;
constexpr int32_t kHeroViewRange = 42;
constexpr int32_t kMainPlayerAnger = 3000;
// Both ends belong to the range: EnemySkills gives ids 40001 to 49999 the slot's artifact level.
constexpr int32_t kArtifactFirst = 40001;
constexpr int32_t kArtifactLast = 49999;

const StaticDataPool* Store() { return StaticDataPool::instance; }

// Logs the missing row itself, so a caller just gives up on null; builder appears in the log text
// and nowhere else.
const StaticEnemyShuXingVo* EnemyRow(int32_t id, const char* builder) {
  const StaticDataPool* store = Store();
  const StaticEnemyShuXingVo* row =
      store && store->staticEnemyShuXingPool ? store->staticEnemyShuXingPool->GetStaticDataVo(id) : nullptr;
  if (!row)
    Engine::Debug::LogError(std::string("battle: ") + builder + ": enemy " + std::to_string(id) +
                            " has no row in Config/EnemyShuXing; the fighter is not built");
  return row;
}

// The enemy's strengthening factor ×1000: a single-precision product, rounded half to even in
// double precision, back to single precision, truncated.
int64_t EnemyFactor(float qiangHuaXiShu) {
  // A factor of 1.25 gives 1250. A tie goes to the even neighbour: 0.0625 gives 62.5 and so 62,
  // while 0.1875 gives 187.5 and so 188.
  const float product = qiangHuaXiShu * 1000.0f;
  return ToInt64(static_cast<float>(std::nearbyint(static_cast<double>(product))));
}

// The value of the last attribute of that code, or 0.
double LastValueOf(const std::vector<AttributeVo>& list, int32_t code) {
  double v = 0;
  for (const AttributeVo& a : list)
    if (a.attLogic == code) v = a.attValue;
  return v;
}

// Sets the first attribute of that code in place (a bar change rewrites the boss's stats).
void SetAttribute(std::vector<AttributeVo>& list, int32_t code, double value) {
  // A code that is absent is appended, so the list need not hold all the codes beforehand. Unlike
  // AddAtbVoByAtbAndLv this replaces the value, and whatever had been added to that entry is lost.
  for (AttributeVo& a : list) {
    if (a.attLogic == code) {
      a.attValue = value;
      return;
    }
  }
  list.emplace_back(code, value);
}

const ModelSet* Models() { return ModelSet::Current(); }

// The mode percentage of the exhibits for an attribute (none without the model).
double ExhibitBonus(int32_t code) {
  const ModelSet* m = Models();
  return m && m->chenLiePinModel ? m->chenLiePinModel->GetChenLiePinShuXing(code) : 0;
}

// The towers' weakening of camp 2, as a negative percentage (none without the model).
double TowerWeakening(bool second) {
  const ModelSet* m = Models();
  if (!m) return 0;
  // jianBuff is stored as a positive amount; 20 comes back as -20, which the pre-battle adjustment
  // turns into a factor of 80 out of 100.
  if (second) return m->wujinModel2 ? -m->wujinModel2->jianBuff : 0;
  return m->wujinModel ? -m->wujinModel->jianBuff : 0;
}

// The stats of one bar of a multi-bar boss (or bar 0 making it): the eight attributes in the
// enemy order, scaled by the slot's factor in decimal arithmetic; the level suppression and the
// toughness of its template. The bar's scaled hit points.
int64_t BarStats(BattleRoleVo& vo, const StaticBattleEnemyVo& t, const EnemyBuZhenVo& slot,
                 const StaticEnemyShuXingVo& s, bool fresh) {
  const float f = slot.QiangHuaXiShu;
  // Kept as an integer for the return value; the attribute list stores the same amount as a
  // double, which is exact only up to 2^53.
  const int64_t hp = BattleRoleVo::DecimalScale(s.initHp, f);
  // Attack and the two defences are scaled and then cut to 32 bits, hit points are scaled in 64
  // bits, and the four result attributes are copied unscaled. The codes sit in the same array as
  // doubles and are cast back in the loop.
  const double values[8][2] = {
      {A::Core_Attack, static_cast<double>(static_cast<int32_t>(BattleRoleVo::DecimalScale(s.gongJi, f)))},
      {A::Phy_Defence, static_cast<double>(static_cast<int32_t>(BattleRoleVo::DecimalScale(s.wuFang, f)))},
      {A::Magic_Defence, static_cast<double>(static_cast<int32_t>(BattleRoleVo::DecimalScale(s.faFang, f)))},
      {A::Phy_Result, static_cast<double>(s.wuliZengShang)},
      {A::Magic_Result, static_cast<double>(s.moFaZengShang)},
      {A::Phy_Result_Defence, static_cast<double>(s.wuLiJianShang)},
      {A::Magic_Result_Defence, static_cast<double>(s.moFaJianShang)},
      {A::HP, static_cast<double>(hp)},
  };
  for (const auto& [code, value] : values) {
    // A fresh boss has an empty list, so the eight are appended. On a bar change they are
    // overwritten where they stand, and attributes under other codes keep their values.
    if (fresh)
      vo.atbVoList.emplace_back(static_cast<int32_t>(code), value);
    else
      SetAttribute(vo.atbVoList, static_cast<int32_t>(code), value);
  }
  vo.nianYaLv = t.nianYaLv;
  vo.nianYaXiShu = t.nianYaXiShu;
  vo.phy_RenXing = t.b_Phy_Rx;
  vo.phy_PoRen = t.b_Phy_Pr;
  vo.magic_RenXing = vo.magic_PoRen = t.b_Mag_Rx;  // the template's magic penetration is not used
  return hp;
}

// The enemy's skills: the first at level 1, artifact skills at the slot's artifact level, the
// rest at its skill level.
void EnemySkills(BattleRoleVo& vo, const StaticEnemyShuXingVo& s, const EnemyBuZhenVo& slot) {
  for (size_t i = 0; i < s.skillIds.size(); ++i) {
    const int32_t id = s.skillIds[i];
    // With skills {10001, 40005, 20003}, artifact level 3 and skill level 7, the levels are 1, 3
    // and 7. The first place wins over the id range: an artifact skill listed first is still added
    // at level 1.
    const int32_t level = i == 0 ? 1 : (id >= kArtifactFirst && id <= kArtifactLast ? slot.shenQiLv : slot.jiNengLv);
    vo.AddOneSkillByIdLv(id, level);
  }
}

// The part common to InitEnemy and InitShenHuaBoss. Camp, level, jingYingType and the battle stats
// are left to the caller, because the two builders set them differently.
void FromEnemyRow(BattleRoleVo& vo, const StaticEnemyShuXingVo& s) {
  vo.zhongzu = s.ZhongZu;
  vo.xianShouSpeed = s.suDu;
  vo.gender = s.gender;
  vo.ActorDuty = s.duty;
  vo.nuqi = s.ChuShiNuQi;
  vo.huiNuPuGong = s.PuGongHuiNu;
  vo.huiNuBeHat = s.ShouJiHuiNu;
  vo.heroName = s.name;
  vo.model = s.icon;
  vo.templateId = s.id;
  vo.color = s.color;
  vo.exc_radiu = s.modelRadiu;
}

// Has to run before attributes and skills are added, since those steps append. It leaves nuqiMax
// and viewRange alone; AddSkillRow raises the first and may replace the second.
void ClearLists(BattleRoleVo& vo) {
  vo.atbVoList.clear();
  vo.battleSkillVos.clear();
  vo.beiDongEfts.clear();
}

std::shared_ptr<BuZhenVo> FormationOf(int32_t buzhenId) {
  const ModelSet* m = Models();
  return m && m->buZhenModel ? m->buZhenModel->GetBuZhenVo(buzhenId) : nullptr;
}

}  // namespace

BattleRoleVo::MainSkills BattleRoleVo::MainSkillsOf(const BuZhenVo* formation) {
  MainSkills rows;
  const ModelSet* m = Models();
  const StaticDataPool* store = Store();
  // A null formation is accepted and gives an empty list, which InitPlayer relies on when it is
  // handed its skills directly.
  if (!formation || !m || !m->skillMainModel || !store || !store->staticMainSkillPool) return rows;
  for (int32_t id : formation->skills) {
    const SkillMainModel::Skill skill = m->skillMainModel->GetSkillVo(id);
    const StaticSkillVo* row = skill ? skill->GetStaticSkillVo() : nullptr;
    // An id without a skill or without a table row is left out, so the result can be shorter than
    // the formation's list; the order of the rest is kept.
    if (row) rows.push_back(store->staticMainSkillPool->Hold(row));
  }
  return rows;
}

BattleRoleVo::MainSkills BattleRoleVo::MainSkillsOf(const std::vector<SkillMainLevelVo>& skills) {
  MainSkills rows;
  const StaticDataPool* store = Store();
  if (!store || !store->staticMainSkillPool) return rows;
  // Here template id and level come with each entry, so the table is enough and no player model is
  // consulted.
  for (const SkillMainLevelVo& skill : skills) {
    const StaticSkillVo* row = store->staticMainSkillPool->GetStaticDataVo(skill.templateId, skill.level);
    if (row) rows.push_back(store->staticMainSkillPool->Hold(row));
  }
  return rows;
}

int64_t BattleRoleVo::DecimalScale(int64_t value, float factor) {
  // Infinity and NaN have no digits to read, so they count as 0 like a zero factor.
  if (!std::isfinite(factor) || factor == 0 || value == 0) return 0;
  // "%.6e" of the exact binary value gives 7 significant digits, rounded half to even.
  char text[32];
  std::snprintf(text, sizeof text, "%.6e", static_cast<double>(factor));
  const char* e = std::strchr(text, 'e');
  if (!e) return 0;
  // The six digits after the point are taken into the mantissa, so the exponent drops by six to
  // match.
  const int32_t exponent = std::atoi(e + 1) - 6;
  __int128 mantissa = 0;
  bool negative = false;
  for (const char* c = text; c < e; ++c) {
    if (*c == '-') negative = true;
    // The decimal point matches neither test and is skipped, which leaves the seven digits as one
    // whole number.
    if (*c >= '0' && *c <= '9') mantissa = mantissa * 10 + (*c - '0');
  }
  if (negative) mantissa = -mantissa;
  // Cannot overflow: the mantissa has at most seven digits and the value 63 bits, together well
  // under 127 bits.
  __int128 product = static_cast<__int128>(value) * mantissa;
  if (exponent < 0) {
    // 10^38 is the largest power of ten that a signed 128-bit integer holds. The product is below
    // 10^26, so any larger divisor would give 0 anyway.
    if (exponent < -38) return 0;
    __int128 divisor = 1;
    for (int32_t k = 0; k < -exponent; ++k) divisor *= 10;
    product /= divisor;  // truncates toward zero
  } else {
    for (int32_t k = 0; k < exponent; ++k) {
      // Stops as soon as the product leaves the 64-bit range. Further multiplying could overflow
      // 128 bits and would not change the result, which the limits below saturate.
      if (product > std::numeric_limits<int64_t>::max() || product < std::numeric_limits<int64_t>::min()) break;
      product *= 10;
    }
  }
  if (product > std::numeric_limits<int64_t>::max()) return std::numeric_limits<int64_t>::max();
  if (product < std::numeric_limits<int64_t>::min()) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(product);
}

void BattleRoleVo::AddAtbVoByAtbAndLv(int32_t at_Logic, double at_Value) {
  VEYRUN_HOTFIX(&BattleRoleVo::AddAtbVoByAtbAndLv, this, at_Logic, at_Value);
  // Adds to the first entry of that code, so a list built through this method holds one entry per
  // code: 10 and then 5 leaves a single 15.
  for (AttributeVo& a : atbVoList) {
    if (a.attLogic == at_Logic) {
      a.attValue += at_Value;
      return;
    }
  }
  atbVoList.emplace_back(at_Logic, at_Value, 0);
}

std::shared_ptr<BattleSkillVo> BattleRoleVo::AddOneSkillByIdLv(int32_t skiId, int32_t level) {
  VEYRUN_HOTFIX(&BattleRoleVo::AddOneSkillByIdLv, this, skiId, level);
  const StaticDataPool* store = Store();
  if (!store || !store->staticSkillPool) return nullptr;
  const StaticSkillPool& pool = *store->staticSkillPool;
  // A negative level asks for the row by id alone; zero and above must match a row of exactly that
  // id and level.
  const StaticSkillVo* row = level < 0 ? pool.GetStaticDataVo(skiId) : pool.GetStaticDataVo(skiId, level);
  // Null tells the caller that nothing was added. The builders ignore it, so a skill without a row
  // is left out of the fighter. The row's own attributes are not applied here.
  return row ? AddSkillRow(pool.Hold(row)) : nullptr;
}

void BattleRoleVo::AddHeroAttributes(const std::vector<AttributeVo>& atts) {
  VEYRUN_HOTFIX(&BattleRoleVo::AddHeroAttributes, this, atts);
  for (const AttributeVo& a : atts) {
    // These four percentages are left out of atbVoList: hit points of 5000 with an HP_Percent of
    // 10 add just the 5000. The pre-battle adjustment takes percentages of these codes from the
    // model's camp effects instead.
    if (a.attLogic == A::HP_Percent || a.attLogic == A::Core_Attack_Percent || a.attLogic == A::Phy_Defence_Percent ||
        a.attLogic == A::Magic_Defence_Percent)
      continue;
    AddAtbVoByAtbAndLv(a.attLogic, a.attValue);
  }
}

// The row must not be null, as it is read at once. Skill, passives and anger limit are handled
// together here, so a caller that builds a BattleSkillVo by hand has to look after the last two
// itself.
std::shared_ptr<BattleSkillVo> BattleRoleVo::AddSkillRow(std::shared_ptr<const StaticSkillVo> row) {
  VEYRUN_HOTFIX(&BattleRoleVo::AddSkillRow, this, row);
  auto skill = std::make_shared<BattleSkillVo>(row);
  // Skills in this id range set the view range from their own distance. If several are added the
  // last one decides, and the builders apply their lower limit afterwards for that reason.
  if (row->id >= 10000 && row->id <= 19999) {
    skill->battleJudgeLv = 1;
    viewRange = row->skilDis;
  }
  battleSkillVos.push_back(skill);
  // The limit can rise but not fall: the fighter must be able to hold the anger of its costliest
  // skill.
  nuqiMax = std::max(nuqiMax, row->skillNuQi);
  // Each passive is tied to the skill it came from, and they all share that one skill object.
  for (const PasSkiEftVo& eft : row->eftVos) beiDongEfts.push_back(std::make_shared<BeiDongVo>(skill, eft));
  return skill;
}

// Runs once per fighter, after its attributes and skills are in place. It multiplies the listed
// values in place, so a second call would scale them again, and it needs the final nuqiMax to cap
// the starting anger.
void BattleRoleVo::AddAndRegularExcHpAtkPhyDefMagDefWhenBattleBefore(BattleControl& battleControl) {
  VEYRUN_HOTFIX(&BattleRoleVo::AddAndRegularExcHpAtkPhyDefMagDefWhenBattleBefore, this, battleControl);
  const BattleModel* model = battleControl.battleModel.get();
  const int32_t type = model ? model->battleType : -1;
  const bool own = initCamp == 1;
  double p = 0;
  switch (type) {
    case BattleTypeDefine::FUBEN:
      if (own) p = ExhibitBonus(A::TanSuo_Att_Percent);
      break;
    case BattleTypeDefine::EVERYDAY_FUBEN:
      // Types 2 to 5 map to four consecutive codes: type 2 reads FuBen_EXP_Att_Percent itself,
      // type 4 the code two above it. The percentage comes from the fighter's own list, not from
      // the exhibits.
      if (own && model->meiRiFuBenType >= 2 && model->meiRiFuBenType <= 5)
        p = LastValueOf(atbVoList, A::FuBen_EXP_Att_Percent + model->meiRiFuBenType - 2);
      break;
    case BattleTypeDefine::WUJIN:
      // Camp 1 is strengthened by its exhibits and camp 2 weakened by the tower; any other camp
      // stays at 0.
      p = own ? ExhibitBonus(A::WuJin_Att_Percent) : initCamp == 2 ? TowerWeakening(false) : 0;
      break;
    case BattleTypeDefine::SHENGE_SHILIAN:
      if (own) p = ExhibitBonus(A::ShenGeShiLian_Att_Percent);
      break;
#if VEYRUN_DEV_TOOLS
    case BattleTypeDefine::CESHI_ZHANDOU: {
      DataPool* pool = DataPool::instance;
      const BattleCeShiModel* m = pool && pool->models ? pool->models->battleCeShiModel.get() : nullptr;
      // The bench stores whole percentages, so 100 is taken off: 120 means +20, and 100 changes
      // nothing.
      if (m) p = (own ? m->ceShiCamp1Pfb : initCamp == 2 ? m->ceShiCamp2Pfb : 100) - 100;
      break;
    }
#endif
    case BattleTypeDefine::SHENHUASHILIAN:
      if (own) p = ExhibitBonus(A::ShenHuaShiLian_Att_Percent);
      break;
    case BattleTypeDefine::JINJIESHILIAN:
      p = own ? ExhibitBonus(A::JinJieSL_Att_Percent) : initCamp == 2 ? TowerWeakening(true) : 0;
      break;
    default: break;
  }
  // The mode's percentage is the common start and camp effects add to it instead of compounding. A
  // mode value of 10 and an HP effect of 15 make 25, a factor of 125.
  double hpP = p, atkP = p, phyP = p, magP = p;
  if (model) {
    // The effect list follows the present camp, while the mode percentage above follows initCamp.
    // The builders set both to the same value before calling.
    for (const PasSkiEftVo& e : now_camp == 1 ? model->ownExcEftVos() : model->enemyExcEftVos()) {
      // Just the first parameter counts as the value; an effect without parameters adds 0.
      const double v = e.skiParms && !e.skiParms->empty() ? (*e.skiParms)[0] : 0;
      switch (e.skiLogType) {
        case A::HP_Percent: hpP += v; break;
        case A::Core_Attack_Percent: atkP += v; break;
        case A::Phy_Defence_Percent: phyP += v; break;
        case A::Magic_Defence_Percent: magP += v; break;
        default:
          // Codes below 1000 are plain attributes and the rest become passives without a skill.
          // The additions are made ahead of the scaling loop, so one to a scaled code is
          // multiplied as well, and one to Init_NuQi joins the starting anger.
          if (e.skiLogType < 1000)
            AddAtbVoByAtbAndLv(e.skiLogType, v);
          else
            beiDongEfts.push_back(std::make_shared<BeiDongVo>(
                e.skiLogType, e.skiParms ? std::shared_ptr<const std::vector<double>>(e.skiParms)
                                         : std::make_shared<const std::vector<double>>()));
      }
    }
  }
  // The summed percentage becomes a whole number before 100 is added, so 25 gives 125 and -20
  // gives 80.
  const auto factor = [](double percent) { return static_cast<double>(WrapAdd(ToInt32(percent), 100)); };
  const double fHp = factor(hpP), fAtk = factor(atkP), fPhy = factor(phyP), fMag = factor(magP);
  // Rounds up: hit points of 1001 with +5 percent come to 1051.05 and are stored as 1052.
  const auto up = [](double x) { return static_cast<double>(ToInt64(std::ceil(x))); };
  // Stays 0 if the list has no HP entry, and the fighter then starts with 0 hit points.
  int64_t newHp = 0;
  double startAnger = 0;
  for (AttributeVo& a : atbVoList) {
    switch (a.attLogic) {
      case A::HP:
        a.attValue = up(fHp * a.attValue / 100);
        newHp = ToInt64(a.attValue);
        break;
      case A::Core_Attack: a.attValue = up(a.attValue * fAtk / 100); break;
      case A::Phy_Defence: a.attValue = up(a.attValue * fPhy / 100); break;
      case A::Magic_Defence: a.attValue = up(a.attValue * fMag / 100); break;
      // Summed rather than scaled; the entry itself stays in the list.
      case A::Init_NuQi: startAnger += a.attValue; break;
      default: break;
    }
  }
  initHp = hp = newHp;
  // The bonus tops up the template's anger, capped by the limit the skills have set. With 200 to
  // start and a limit of 1000, a bonus of 300 gives 500 and one of 900 gives 1000.
  nuqi = std::min(nuqiMax, WrapAdd(nuqi, ToInt32(startAnger)));
}

bool BattleRoleVo::InitEnemy(int32_t campType, int32_t indexId, const StaticBattleEnemyVo& enemyVo,
                             const EnemyBuZhenVo& slot, BattleControl& battleControl) {
  VEYRUN_HOTFIX(&BattleRoleVo::InitEnemy, this, campType, indexId, enemyVo, slot, battleControl);
  const StaticEnemyShuXingVo* row = EnemyRow(slot.enemyHeroId, "InitEnemy");
  // Nothing has been written yet, so a failed build leaves the record as it was.
  if (!row) return false;
  const StaticEnemyShuXingVo& s = *row;
  initCamp = now_camp = campType;
  enemy_camp = campType == 1 ? 2 : 1;
  heroLv = slot.weijie;
  index = indexId;
  FromEnemyRow(*this, s);
  jingYingType = s.JingYingType;
  ifBoss = s.ifBoss;
  const int64_t k = EnemyFactor(slot.QiangHuaXiShu);
  // Integer arithmetic in thousandths, truncated: attack 333 with a factor of 1250 is 416250 /
  // 1000 = 416. The multi-bar boss scales through DecimalScale instead, so the two can differ by
  // rounding.
  const auto scaled = [k](int64_t v) { return static_cast<double>(WrapMul(k, v) / 1000); };
  ClearLists(*this);
  atbVoList.emplace_back(A::Core_Attack, scaled(s.gongJi));
  atbVoList.emplace_back(A::Phy_Defence, scaled(s.wuFang));
  atbVoList.emplace_back(A::Magic_Defence, scaled(s.faFang));
  atbVoList.emplace_back(A::Phy_Result, s.wuliZengShang);
  atbVoList.emplace_back(A::Magic_Result, s.moFaZengShang);
  atbVoList.emplace_back(A::Phy_Result_Defence, s.wuLiJianShang);
  atbVoList.emplace_back(A::Magic_Result_Defence, s.moFaJianShang);
  atbVoList.emplace_back(A::HP, scaled(s.initHp));
  EnemySkills(*this, s, slot);
  // Placed after the skills because they set nuqiMax, and before bossShowHp because it computes
  // initHp.
  AddAndRegularExcHpAtkPhyDefMagDefWhenBattleBefore(battleControl);
  hp = initHp;
  // A boss shows the figure from its table row, which need not equal its real hit points; other
  // enemies show the adjusted ones.
  bossShowHp = ifBoss ? s.showBossHp : initHp;
  // Has to follow EnemySkills, which may set a shorter range: 141 becomes 142, while 200 stays.
  if (viewRange <= kEnemyViewRange - 1) viewRange = kEnemyViewRange;
  nianYaLv = enemyVo.nianYaLv;
  nianYaXiShu = enemyVo.nianYaXiShu;
  initPosV2 = std::make_shared<BattleV2>(static_cast<float>(slot.x), static_cast<float>(slot.y));
  infoIndex = index;
  // On the player's side the record reports the row's hero id, on the other side the enemy
  // template's own id.
  infoHeroId = campType == 1 ? s.heroId : templateId;
  phy_RenXing = enemyVo.b_Phy_Rx;
  phy_PoRen = enemyVo.b_Phy_Pr;
  magic_RenXing = magic_PoRen = enemyVo.b_Mag_Rx;  // the template's magic penetration is not used
  return true;
}

// Builds the fighter from bar 0 and stores hit points and template of every bar for
// ShenHuaBossLoseHp. All bars are checked first; a false return after the table check leaves the
// record partly filled, so the caller must not use it.
bool BattleRoleVo::InitShenHuaBoss(int32_t shenHuaBossType, int32_t tyIndex) {
  VEYRUN_HOTFIX(&BattleRoleVo::InitShenHuaBoss, this, shenHuaBossType, tyIndex);
  const StaticDataPool* store = Store();
  if (!store || !store->staticShenHuaBossPool || !store->staticBattleEnemyPool) {
    Engine::Debug::LogError("battle: InitShenHuaBoss: no boss or battle table; boss " +
                            std::to_string(shenHuaBossType) + " is not built");
    return false;
  }
  ifBoss = ifShenHuaBoss = true;
  // Count of lost bars, which also serves as the index of the current one; it has to start at 0
  // together with the two emptied lists.
  hadLoseBossGuan = 0;
  bossGuanHps.clear();
  shenHuaBossEnemyVos.clear();
  for (const StaticShenHuaBossVo* bar : store->staticShenHuaBossPool->GetStaticDataVo(shenHuaBossType)) {
    const StaticBattleEnemyVo* t = bar ? store->staticBattleEnemyPool->GetStaticDataVoById(bar->battleId) : nullptr;
    const StaticEnemyShuXingVo* s =
        t && !t->buZhenVos.empty() ? EnemyRow(t->buZhenVos[0].enemyHeroId, "InitShenHuaBoss") : nullptr;
    if (!s) {
      Engine::Debug::LogError("battle: InitShenHuaBoss: boss " + std::to_string(shenHuaBossType) + " bar " +
                              std::to_string(bossGuanHps.size()) + " has no template or enemy; not built");
      return false;
    }
    // Template and hit points are pushed as a pair once the bar is known to be complete, so one
    // index fits both lists.
    shenHuaBossEnemyVos.push_back(store->staticBattleEnemyPool->Hold(t));
    // The same scaling as in BarStats, so the stored amount equals the initHp the bar gets when it
    // comes up.
    bossGuanHps.push_back(DecimalScale(s->initHp, t->buZhenVos[0].QiangHuaXiShu));
  }
  if (shenHuaBossEnemyVos.empty()) {
    Engine::Debug::LogError("battle: InitShenHuaBoss: boss " + std::to_string(shenHuaBossType) +
                            " has no rows in Config/ShenHuaBoss; not built");
    return false;
  }
  const StaticBattleEnemyVo& t = *shenHuaBossEnemyVos[0];
  const EnemyBuZhenVo& slot = t.buZhenVos[0];
  // Cannot be null here: the loop above has already found this row for bar 0.
  const StaticEnemyShuXingVo& s = *EnemyRow(slot.enemyHeroId, "InitShenHuaBoss");
  initPosV2 = std::make_shared<BattleV2>(static_cast<float>(slot.x), static_cast<float>(slot.y));
  infoIndex = index = tyIndex;
  infoHeroId = slot.enemyHeroId;
  initCamp = now_camp = 2;
  enemy_camp = 1;
  FromEnemyRow(*this, s);
  jingYingType = 2;
  heroLv = slot.weijie;
  ClearLists(*this);
  const int64_t barHp = BarStats(*this, t, slot, s, true);
  EnemySkills(*this, s, slot);
  // The boss does not pass through the pre-battle adjustment, so mode percentages and camp effects
  // leave its stats alone.
  initHp = hp = bossShowHp = barHp;
  if (viewRange <= kEnemyViewRange - 1) viewRange = kEnemyViewRange;
  return true;
}

// Moves the boss on to the next bar once its hit points are used up. With bars {100, 80, 60} and
// hp at -130, adding 100 gives -30 and adding 80 gives 50; two bars are lost, so the third
// supplies the stats, with hp 50 out of an initHp of 60.
void BattleRoleVo::ShenHuaBossLoseHp() {
  VEYRUN_HOTFIX(&BattleRoleVo::ShenHuaBossLoseHp, this);
  // Does nothing while hit points remain, so it can be called after any damage.
  if (!ifShenHuaBoss || hp > 0 || bossGuanHps.empty() || shenHuaBossEnemyVos.empty()) return;
  const int32_t last = static_cast<int32_t>(std::min(bossGuanHps.size(), shenHuaBossEnemyVos.size())) - 1;
  // The bar just lost is added back, as the rules have it; past the last bar its value repeats.
  while (hp <= 0 && hadLoseBossGuan < last) {
    // Excess damage carries over because the bar is added to the negative remainder rather than
    // replacing it.
    hp = WrapAdd(hp, bossGuanHps[static_cast<size_t>(std::max(hadLoseBossGuan, 0))]);
    hadLoseBossGuan += 1;
  }
  if (hp <= 0) {
    // The last bar's repeats in one step; a last bar that cannot lift hp ends the walk: the boss dies.
    const int64_t bar = bossGuanHps[static_cast<size_t>(last)];
    // hp stays at or below 0 and the stats of the former bar are kept.
    if (bar <= 0) return;
    // With hp at -130 and a last bar of 60, n is 130 / 60 + 1 = 3 and hp becomes 50; at exactly 0
    // one repeat is enough. In 128 bits, as negating the lowest 64-bit value would overflow.
    const __int128 n = -static_cast<__int128>(hp) / bar + 1;  // the fewest repeats that lift hp above 0
    hp = static_cast<int64_t>(hp + n * bar);
    hadLoseBossGuan =
        static_cast<int32_t>(std::min<__int128>(hadLoseBossGuan + n, std::numeric_limits<int32_t>::max()));
  }
  // The count may run past the last bar through repeats, so the index is held at the last
  // template.
  const StaticBattleEnemyVo& t = *shenHuaBossEnemyVos[static_cast<size_t>(std::min(hadLoseBossGuan, last))];
  if (t.buZhenVos.empty()) return;
  const EnemyBuZhenVo& slot = t.buZhenVos[0];
  const StaticEnemyShuXingVo* s = EnemyRow(slot.enemyHeroId, "ShenHuaBossLoseHp");
  if (!s) return;
  heroLv = slot.weijie;
  huiNuPuGong = s->PuGongHuiNu;
  huiNuBeHat = s->ShouJiHuiNu;
  // Sets the new bar's maximum and rewrites the eight attributes; hp keeps what the walk left, and
  // skills, passives and anger carry over.
  initHp = bossShowHp = BarStats(*this, t, slot, *s, false);
}

void BattleRoleVo::InitZhaoHuanWu(const StaticZhaoHuanVo& vo, int32_t x, int32_t y, int32_t campType, int32_t indexId,
                                  const BattleRoleVo& summoner, const std::vector<AttributeVo>& atbs,
                                  const KuiLeiVo* kuiLei) {
  VEYRUN_HOTFIX(&BattleRoleVo::InitZhaoHuanWu, this, vo, x, y, campType, indexId, summoner, atbs, kuiLei);
  initCamp = now_camp = campType;
  enemy_camp = campType == 1 ? 2 : 1;
  index = indexId;
  color = 1;
  templateId = vo.zhaoHuanId;
  zhongzu = vo.zhongZu;
  xianShouSpeed = vo.speed;
  gender = vo.xingBie;
  ActorDuty = vo.zhiYe;
  ifCanMove = vo.ifCouldMove;
  nuqi = vo.nuQiAtFirst;
  huiNuPuGong = vo.huiNuPuGong;
  huiNuBeHat = vo.huiNuShouJi;
  heroName = "召唤物" + std::to_string(indexId);
  model = vo.url;
  // Level, suppression and toughness come from the summoner, as a summon's own row is not asked
  // for them.
  heroLv = summoner.heroLv;
  nianYaLv = summoner.nianYaLv;
  nianYaXiShu = summoner.nianYaXiShu;
  phy_RenXing = summoner.phy_RenXing;
  phy_PoRen = summoner.phy_PoRen;
  magic_RenXing = summoner.magic_RenXing;
  magic_PoRen = summoner.magic_PoRen;
  atbVoList.clear();
  // The caller passes finished attributes. They are copied with their addValue and not scaled
  // again, since no pre-battle adjustment follows.
  for (const AttributeVo& a : atbs) atbVoList.emplace_back(a.attLogic, a.attValue, a.addValue);
  battleSkillVos.clear();
  beiDongEfts.clear();
  // Set before the skills are added, so that a skill needing more anger can raise it.
  nuqiMax = 100;
  // A puppet takes its look and its single attack from kuiLei and ignores the summon's skill list.
  // That attack is built by hand, so its passives are not added; if its row is missing, the anger
  // values set above remain.
  if (kuiLei) {
    ifKLZHW = true;
    model = kuiLei->model;
    const StaticDataPool* store = Store();
    const StaticSkillVo* row =
        store && store->staticSkillPool ? store->staticSkillPool->GetStaticDataVo(kuiLei->puGongId, 1) : nullptr;
    if (row) {
      auto skill = std::make_shared<BattleSkillVo>(store->staticSkillPool->Hold(row));
      skill->battleJudgeLv = 1;
      viewRange = row->skilDis;
      battleSkillVos.push_back(std::move(skill));
      nuqiMax = 1000;
      nuqi = 0;
    }
  } else {
    ifKLZHW = false;
    // Only the pairs present in both lists.
    const size_t n = std::min(vo.skillIds.size(), vo.skillLeves.size());
    for (size_t i = 0; i < n; ++i) AddOneSkillByIdLv(vo.skillIds[i], vo.skillLeves[i]);
  }
  for (const AttributeVo& a : atbVoList) {
    // With several HP entries the last one decides; with none, the hit points are left untouched.
    if (a.attLogic == A::HP) initHp = hp = bossShowHp = ToInt64(a.attValue);
  }
  if (viewRange <= kEnemyViewRange - 1) viewRange = kEnemyViewRange;
  initPosV2 = std::make_shared<BattleV2>(static_cast<float>(x), static_cast<float>(y));
  exc_radiu = 0;
  infoIndex = index;
  infoHeroId = templateId;
}

bool BattleRoleVo::InitHero(const HeroVo& heroVo, int32_t x, int32_t y, int32_t t_camp, int32_t t_index,
                            BattleControl& battleControl) {
  VEYRUN_HOTFIX(&BattleRoleVo::InitHero, this, heroVo, x, y, t_camp, t_index, battleControl);
  const StaticHeroVo* row = heroVo.staticHeroVo();
  if (!row) {
    Engine::Debug::LogError("battle: InitHero: hero " + std::to_string(heroVo.templateId) +
                            " has no row in Config/Hero; the fighter is not built");
    return false;
  }
  const StaticHeroVo& t = *row;
  heroLv = heroVo.level;
  initCamp = now_camp = t_camp;
  enemy_camp = t_camp == 1 ? 2 : 1;
  index = t_index;
  templateId = t.id;
  color = t.color;
  zhongzu = t.zhongzu;
  xianShouSpeed = t.sudu;
  ActorDuty = t.duty;
  gender = t.gender;
  nuqi = t.nuqi;
  huiNuPuGong = t.huinuPuGong;
  huiNuBeHat = t.huinuShouJi;
  heroName = t.name;
  model = t.icon;
  nianYaLv = 0;
  nianYaXiShu = 1;
  ClearLists(*this);
  AddHeroAttributes(heroVo.atts);
  // The ordinary attack is added at level 1 whatever the hero's level; the other skills come with
  // their own levels, and those not open are skipped.
  AddOneSkillByIdLv(t.skillIdPuGong, 1);
  for (const SkillLevelVo& skill : heroVo.skills)
    if (skill.open) AddOneSkillByIdLv(skill.templateId, skill.level);
  AddAndRegularExcHpAtkPhyDefMagDefWhenBattleBefore(battleControl);
  // Summed from the list after the adjustment, so that toughness added by camp effects is
  // included. The fields are zeroed first because several entries may contribute.
  phy_RenXing = phy_PoRen = magic_RenXing = magic_PoRen = 0;
  for (const AttributeVo& a : atbVoList) {
    const int32_t v = ToInt32(a.attValue);
    switch (a.attLogic) {
      case A::Phy_RenXing: phy_RenXing = WrapAdd(phy_RenXing, v); break;
      case A::Phy_PoRen: phy_PoRen = WrapAdd(phy_PoRen, v); break;
      case A::Magic_RenXing: magic_RenXing = WrapAdd(magic_RenXing, v); break;
      case A::Magic_PoRen: magic_PoRen = WrapAdd(magic_PoRen, v); break;
      default: break;
    }
  }
  bossShowHp = initHp;
  if (viewRange <= kHeroViewRange - 1) viewRange = kHeroViewRange;
  initPosV2 = std::make_shared<BattleV2>(static_cast<float>(x), static_cast<float>(y));
  exc_radiu = 0;
  infoIndex = index;
  infoHeroId = templateId;
  return true;
}

void BattleRoleVo::InitPlayer(int32_t campType, int32_t buzhenId,
                              const std::vector<std::shared_ptr<const StaticSkillVo>>* m_skis,
                              BattleControl& battleControl) {
  VEYRUN_HOTFIX(&BattleRoleVo::InitPlayer, this, campType, buzhenId, m_skis, battleControl);
  heroLv = 0;
  initCamp = now_camp = campType;
  enemy_camp = campType == 1 ? 2 : 1;
  xianShouSpeed = -1;
  zhongzu = -1;
  // Negative indices mark the two players: -1 for camp 1, -2 for any other.
  index = campType == 1 ? -1 : -2;
  huiNuPuGong = huiNuBeHat = 0;
  gender = ActorDuty = -1;
  huiNuMeiMiao = 100;
  templateId = -1;
  heroName = "玩家" + std::to_string(campType);
  model = "";
  ClearLists(*this);
  // A fixed amount; the player record does not go through the pre-battle adjustment.
  initHp = hp = 999999;
  color = 5;
  // Skills handed in take precedence, even an empty list; the formation is looked up only when
  // m_skis is null.
  const std::shared_ptr<BuZhenVo> formation = m_skis ? nullptr : FormationOf(buzhenId);
  const MainSkills fromFormation = MainSkillsOf(formation.get());
  {
    for (const std::shared_ptr<const StaticSkillVo>& row : m_skis ? *m_skis : fromFormation) {
      if (!row) continue;
      // AddSkillRow is bypassed, so these skills change neither the view range nor the anger
      // limit, both fixed below. The rows' attributes are added here as well, which AddSkillRow
      // does not do.
      auto skill = std::make_shared<BattleSkillVo>(row);
      skill->ifMainSkill = true;
      battleSkillVos.push_back(skill);
      for (const AttributeVo& a : row->atbVos) AddAtbVoByAtbAndLv(a.attLogic, a.attValue);
      for (const PasSkiEftVo& eft : row->eftVos) beiDongEfts.push_back(std::make_shared<BeiDongVo>(skill, eft));
    }
  }
  nuqiMax = kMainPlayerAnger;
  initPosV2 = std::make_shared<BattleV2>(2.0f, campType == 1 ? -1.0f : 8.0f);
  nianYaXiShu = 1;
  nianYaLv = 0;
  viewRange = 9999;
  ifPlayer = true;
  nuqi = 0;
  infoIndex = index;
  infoHeroId = templateId;
  // The battle centre must exist by now, as it is used without a check. The flag in the four calls
  // picks physical (true) or magic (false).
  const BattleCenter& centre = *battleControl.battleCenter;
  phy_PoRen = centre.GetEquipCampActorAtbPoRenAverageValue(campType, true);
  magic_PoRen = centre.GetEquipCampActorAtbPoRenAverageValue(campType, false);
  phy_RenXing = centre.GetEquipCampActorAtbRenXingAverageValue(campType, true);
  magic_RenXing = centre.GetEquipCampActorAtbRenXingAverageValue(campType, false);
}

// Makes a bystander of camp 0 with no skills or attributes. It shares index -1 and position with
// the player of camp 1, so ifPlayer is what tells the two apart.
void BattleRoleVo::InitMapBattleVo() {
  VEYRUN_HOTFIX(&BattleRoleVo::InitMapBattleVo, this);
  heroLv = 0;
  now_camp = enemy_camp = initCamp = 0;
  xianShouSpeed = -1;
  gender = ActorDuty = -1;
  huiNuPuGong = huiNuBeHat = 0;
  huiNuMeiMiao = 100;
  heroName = "地图效果";
  model = "";
  templateId = -1;
  zhongzu = -1;
  index = -1;
  ClearLists(*this);
  initHp = hp = 999999;
  nuqiMax = 0;
  color = 5;
  initPosV2 = std::make_shared<BattleV2>(2.0f, -1.0f);
  nianYaLv = 0;
  nianYaXiShu = 1;
  viewRange = 9999;
  nuqi = 0;
  ifPlayer = false;
  infoIndex = -1;
  infoHeroId = 80100001;
}

}  // namespace Veyrun
