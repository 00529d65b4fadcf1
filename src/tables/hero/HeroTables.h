#pragma once
// Hero templates and the growth tables: rank, star, guardian star and its levels, bonds, and
// the feature notices shown after a rank-up or star-up.
//
// A growth table holds one row per level; a row's cost is what the step from that level to the
// next costs, and the last row is the maximum level. Row attributes are base amounts that the
// hero calculator scales by the template's own multiplier lists.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "core/defines/GameDefine.h"
#include "tables/hero/AttributeVo.h"
#include "tables/pools/TablePool.h"

namespace Veyrun {

// One hero template ("Config/Hero").
struct StaticHeroVo {
  int32_t id = 0;
  int32_t color = 0;  // quality grade
  int32_t star = 0;
  std::string name;
  std::string juqing;                  // "$$" stands for a line break
  std::string icon;                    // base of the icon and portrait asset paths
  std::vector<AttributeVo> weiJieUp;   // multipliers of the rank attributes, per code
  std::vector<AttributeVo> xingUp;     // of the star attributes
  std::vector<AttributeVo> shenQiUp;   // of the artifact attributes
  std::vector<AttributeVo> shenHuaUp;  // of the deification attributes
  int32_t wuqiId = 0;                  // 0: none
  int32_t yifuId = 0;
  int32_t shipinId = 0;
  int32_t shouHuXingId = 0;
  int32_t skillIdPuGong = 0;
  int32_t skillIdZhuDong = 0;
  int32_t skillIdBeiDong1 = 0;
  int32_t skillIdBeiDong2 = 0;
  int32_t skillIdShenQi = 0;
  int32_t nuqi = 0;
  int32_t huinuPuGong = 0;
  int32_t huinuShouJi = 0;
  int32_t sudu = 0;
  int32_t zhongzu = 0;  // HeroZhongZu
  int32_t gender = 0;
  int32_t duty = 0;  // HeroDutyDefine
  std::string desc;
  std::string jianPing;
  int64_t suipianNeed = 0;
  int32_t suipianNum = 0;
  int32_t suipianId = 0;
  std::string shotName;
  int32_t tongyongSuiPian = 0;
  int32_t maxLevel = 0;
  bool ifTuJianGuan = false;  // listed in the codex hall and the head-picture choice
  bool showUpConfig = false;
  std::vector<std::string> showUpAudio;  // empty: no voice clips
  std::string cv;
  // Survival, single-target damage, area damage, healing, weakening, strengthening.
  std::array<int32_t, 6> rating{};

  // The next voice clip of this hero, rotating through its clips; "" when it has none.
  // The rotation lives in the store's hero pool; a row outside it always gives its first clip.
  std::string GetShowUpAudio() const;

  static const Tables::TableLayout<StaticHeroVo>& Layout();
};

class StaticHeroPool;
extern template class Tables::ListPool<StaticHeroVo, StaticHeroPool>;
class StaticHeroPool final : public Tables::ListPool<StaticHeroVo, StaticHeroPool> {
 public:
  // A uniform integer in [minInclusive, maxExclusive).
  using RandomRange = std::function<int32_t(int32_t minInclusive, int32_t maxExclusive)>;

  // The heroes of the battle test bench, filled by GetAllCanUseHero. Main thread.
  std::vector<const StaticHeroVo*> canCeShiHero;
  // Position of each row's next voice clip, parallel to datapool. Main thread.
  std::vector<int32_t> showUpAudioIndex;

  const StaticHeroVo* GetStaticDataVo(int32_t id) const;
  // The row at that position; null outside the rows.
  const StaticHeroVo* GetStaticDataVoIndex(int32_t indexId) const;
  const StaticHeroVo* GetStaticDataVoBySuiPianId(int32_t suiPianId) const;
  // Codex-hall heroes only, for the three lists below.
  std::vector<const StaticHeroVo*> GetStaticHeroVoByZhongZu(int32_t zhongzu) const;
  std::vector<const StaticHeroVo*> GetAllHero() const;
  std::vector<const StaticHeroVo*> GetStaticDataByColor(int32_t color) const;

  // Fills canCeShiHero once: every hero above 80300000 except 80400040 and 80400042.
  const std::vector<const StaticHeroVo*>& GetAllCanUseHero();
  // A random test-bench hero for a ranged or a melee slot: up to 20 draws, then the first
  // test-bench hero. Null when the test bench has no hero.
  const StaticHeroVo* GetStaticDataVoByIndex(bool ifYuanCheng, const RandomRange& random);

  // The next voice clip of `hero`, a row of this pool; "" when it has none.
  std::string GetShowUpAudio(const StaticHeroVo& hero);
  bool Owns(const StaticHeroVo* row) const;
};

// One hero rank level ("Config/HeroClass").
struct StaticHeroWeiJieVo {
  int32_t level = 0;
  int32_t sLevel = 0;
  int32_t lLevel = 0;
  std::string name;
  std::vector<AttributeVo> atts;
  std::vector<DropVo> needResources;  // cost of the next rank-up
  int32_t openLevel = 0;              // main-character rank needed before the next rank-up
  static const Tables::TableLayout<StaticHeroWeiJieVo>& Layout();
};

class StaticHeroWeiJiePool;
extern template class Tables::ListPool<StaticHeroWeiJieVo, StaticHeroWeiJiePool>;
class StaticHeroWeiJiePool final : public Tables::ListPool<StaticHeroWeiJieVo, StaticHeroWeiJiePool> {
 public:
  // Levels above 140 are looked up as 140.
  const StaticHeroWeiJieVo* GetStaticDataVo(int32_t level) const;
  std::vector<const StaticHeroWeiJieVo*> GetStaticDataVoLevel(int32_t lLevel) const;
};

// One star level ("Config/HeroStar").
struct StaticHeroShengXingVo {
  int32_t level = 0;
  int32_t sLevel = 0;
  int32_t lLevel = 0;
  std::vector<AttributeVo> atts;
  int32_t suipian = 0;                // fragments for the next star-up
  std::vector<DropVo> needResources;  // the rest of its cost
  static const Tables::TableLayout<StaticHeroShengXingVo>& Layout();
};

class StaticHeroShengXingPool;
extern template class Tables::ListPool<StaticHeroShengXingVo, StaticHeroShengXingPool>;
class StaticHeroShengXingPool final : public Tables::ListPool<StaticHeroShengXingVo, StaticHeroShengXingPool> {
 public:
  const StaticHeroShengXingVo* GetStaticDataVo(int32_t level) const;
  std::vector<const StaticHeroShengXingVo*> GetStaticDataVoLevel(int32_t lLevel) const;
  // Fragments still needed from `star` to the last row: the sum over levels >= star.
  int32_t GetNeedSuiPian(int32_t star) const;
};

// One guardian star ("Config/HeroSign").
struct StaticHeroShouHuXingVo {
  int32_t id = 0;
  std::vector<AttributeVo> atts;  // with per-level increments
  std::vector<ExtraAttributeVo> extraAtts;
  int32_t bossId = 0;
  static const Tables::TableLayout<StaticHeroShouHuXingVo>& Layout();
};

class StaticHeroShouHuXingPool;
extern template class Tables::ListPool<StaticHeroShouHuXingVo, StaticHeroShouHuXingPool>;
class StaticHeroShouHuXingPool final : public Tables::ListPool<StaticHeroShouHuXingVo, StaticHeroShouHuXingPool> {
 public:
  const StaticHeroShouHuXingVo* GetStaticDataVo(int32_t id) const;
};

// One guardian-star level ("Config/HeroSignUp").
struct StaticHeroShouHuXingLevelVo {
  int32_t level = 0;
  int32_t sLevel = 0;
  int32_t lLevel = 0;
  std::vector<DropVo> needResources;  // every race pays it
  std::vector<DropVo> renzuCost;      // and each race its own
  std::vector<DropVo> shouzuCost;
  std::vector<DropVo> yiwangCost;
  std::vector<DropVo> feilunCost;

  // The common cost followed by the race's own; the common cost alone for any other race.
  std::vector<DropVo> GetNeedResource(int32_t zhongzu) const;

  static const Tables::TableLayout<StaticHeroShouHuXingLevelVo>& Layout();
};

class StaticHeroShouHuXingLevelPool;
extern template class Tables::ListPool<StaticHeroShouHuXingLevelVo, StaticHeroShouHuXingLevelPool>;
class StaticHeroShouHuXingLevelPool final
    : public Tables::ListPool<StaticHeroShouHuXingLevelVo, StaticHeroShouHuXingLevelPool> {
 public:
  const StaticHeroShouHuXingLevelVo* GetStaticDataVo(int32_t level) const;
  std::vector<const StaticHeroShouHuXingLevelVo*> GetStaticDataVoList(int32_t lLevel) const;
  // The level of the last row; 0 for an empty table.
  int32_t GetStaticShouHuXingMaxLevel() const;
};

// One bond of a hero.
struct StaticHeroQingYiChildVo {
  int32_t index = 0;  // 1 to 4: the column group it came from
  std::string name;
  std::vector<int32_t> heros;  // partner hero template ids
  std::vector<AttributeVo> atts;
};

// The bonds of one hero ("Config/QingYi"): four column groups of name, partners and bonus;
// a group whose partners are "0#0" is no bond.
struct StaticHeroQingYiVo {
  int32_t templateId = 0;
  std::vector<StaticHeroQingYiChildVo> atts;  // the bonds that exist, in column order
  static const Tables::TableLayout<StaticHeroQingYiVo>& Layout();
};

class StaticHeroQingYiPool;
extern template class Tables::ListPool<StaticHeroQingYiVo, StaticHeroQingYiPool>;
class StaticHeroQingYiPool final : public Tables::ListPool<StaticHeroQingYiVo, StaticHeroQingYiPool> {
 public:
  const StaticHeroQingYiVo* GetStaticDataVo(int32_t templateId) const;
};

// One feature notice shown after a growth step ("Config/HeroSystemOpen").
struct StaticHeroSystemOpenVo {
  int32_t level = 0;  // rank level; -1: any
  int32_t id = 0;
  std::string name;
  std::string desc;
  std::string icon;
  int32_t color = 0;  // lowest quality grade it applies to
  int32_t xing = 0;   // star level; -1: any
  static const Tables::TableLayout<StaticHeroSystemOpenVo>& Layout();
};

class StaticHeroSystemOpenPool;
extern template class Tables::ListPool<StaticHeroSystemOpenVo, StaticHeroSystemOpenPool>;
class StaticHeroSystemOpenPool final : public Tables::ListPool<StaticHeroSystemOpenVo, StaticHeroSystemOpenPool> {
 public:
  // Growth events of GetStaticDataVo.
  static constexpr int32_t kRankUp = 1;
  static constexpr int32_t kStarUp = 2;

  // The notices due after a rank-up (`type` 1) or star-up (2) to rank `level` and star `xing`
  // of a hero of grade `color`; none for any other type.
  std::vector<const StaticHeroSystemOpenVo*> GetStaticDataVo(int32_t type, int32_t level, int32_t xing,
                                                             int32_t color) const;
};

}  // namespace Veyrun
