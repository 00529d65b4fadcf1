#pragma once
// Equipment, gem, artifact, deification and item tables: the growth steps of a hero's equipment
// pieces, artifact and deification, the artifacts with their unlock tasks, the deification-trial
// bosses, the gems and every bag item. Growth rows follow the level / tier / step convention: a
// row's cost is the step to the next level and the last row is the maximum.

#include <cstdint>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "tables/hero/AttributeVo.h"
#include "tables/pools/TablePool.h"

namespace Veyrun {

// One level of one equipment piece ("Config/HeroEquip").
struct StaticEquipVo {
  int32_t id = 0;  // a hero template's wuqiId, yifuId or shipinId
  int32_t level = 0;
  int32_t sLevel = 0;
  int32_t lLevel = 0;
  std::vector<AttributeVo> atts;
  std::vector<DropVo> needResources;
  std::string icon;
  std::string desc;
  std::string weijieDesc;
  std::vector<int32_t> attOpenLevels;  // "|"-separated; "" is none
  int32_t openLevel = 0;               // hero rank level required before the next level
  static const Tables::TableLayout<StaticEquipVo>& Layout();
};

class StaticEquipPool;
extern template class Tables::GroupedPool<StaticEquipVo, int32_t, &StaticEquipVo::id, StaticEquipPool>;
// Rows grouped by equipment id, each group in file order; an id's last row is its highest level.
class StaticEquipPool final : public Tables::GroupedPool<StaticEquipVo, int32_t, &StaticEquipVo::id, StaticEquipPool> {
 public:
  // The id's own rows (shared, read-only); an empty list when the id has none.
  const std::vector<StaticEquipVo>& GetStaticDataVoList(int32_t id) const;
  const StaticEquipVo* GetStaticDataVo(int32_t id, int32_t level) const;
  // The highest level whose openLevel is below nowWeiJie; null when the id has no rows or its
  // first row already asks for more than nowWeiJie.
  const StaticEquipVo* GetStaticDataVoByNowWeiJie(int32_t id, int32_t nowWeiJie) const;
  int32_t GetStaticEquipMaxLv(int32_t id) const;
  // From the last row back, the level of the first row whose openLevel is below weiJieLv; 0 for none.
  int32_t GetStaticEquipMaxLvByIdAndLv(int32_t id, int32_t weiJieLv) const;
};

// One artifact level ("Config/HeroShenQi").
struct StaticHeroShenQiUpVo {
  int32_t level = 0;
  int32_t sLevel = 0;
  int32_t lLevel = 0;
  std::vector<AttributeVo> atts;  // scaled by the hero's shenQiUp multipliers
  std::vector<DropVo> needResources;
  int32_t openLevel = 0;
  static const Tables::TableLayout<StaticHeroShenQiUpVo>& Layout();
};

class StaticHeroShenQiUpPool;
extern template class Tables::ListPool<StaticHeroShenQiUpVo, StaticHeroShenQiUpPool>;
class StaticHeroShenQiUpPool final : public Tables::ListPool<StaticHeroShenQiUpVo, StaticHeroShenQiUpPool> {
 public:
  const StaticHeroShenQiUpVo* GetStaticDataVo(int32_t level) const;
  std::vector<const StaticHeroShenQiUpVo*> GetStaticDataVoLevel(int32_t lLevel) const;
  int32_t GetStaticHeroShenQiMaxLevel() const;
  // The greatest level among rows whose openLevel is below weiJieLv; 0 for none.
  int32_t GetStaticHeroShenQiMaxLevelByWeiJieLv(int32_t weiJieLv) const;
};

// One hero's artifact ("Config/HeroShenQiSkill").
struct StaticShenQiVo {
  int32_t templateId = 0;
  int32_t weijie = 0;
  int32_t skillId = 0;  // third "|" field of cell 2
  std::vector<int32_t> taskIds;
  std::string name;
  std::string desc;
  std::string icon;
  std::string desc2;
  int32_t skillParam1 = 0;  // no column fills these
  int32_t skillParam2 = 0;
  static const Tables::TableLayout<StaticShenQiVo>& Layout();
};

class StaticShenQiPool;
extern template class Tables::ListPool<StaticShenQiVo, StaticShenQiPool>;
class StaticShenQiPool final : public Tables::ListPool<StaticShenQiVo, StaticShenQiPool> {
 public:
  const StaticShenQiVo* GetStaticDataVo(int32_t templateId) const;
};

// One artifact unlock task ("Config/ShenQiTask").
struct StaticShenQiTaskVo {
  int32_t id = 0;
  int32_t type = 0;    // kind 45 offers no button that leads to the task
  int32_t target = 0;  // second "|" field of cell 2
  std::string desc;
  std::string icon;
  static const Tables::TableLayout<StaticShenQiTaskVo>& Layout();
};

class StaticShenQiTaskPool;
extern template class Tables::ListPool<StaticShenQiTaskVo, StaticShenQiTaskPool>;
class StaticShenQiTaskPool final : public Tables::ListPool<StaticShenQiTaskVo, StaticShenQiTaskPool> {
 public:
  const StaticShenQiTaskVo* GetStaticDataVo(int32_t id) const;
};

// One deification level ("Config/ShenHua").
struct StaticShenHuaVo {
  int32_t level = 0;
  int32_t sLevel = 0;
  int32_t lLevel = 0;
  int32_t weijie = 0;             // hero rank level required before the next level
  std::vector<AttributeVo> atts;  // scaled by the hero's shenHuaUp multipliers
  std::vector<DropVo> needResources;
  std::string desc;
  static const Tables::TableLayout<StaticShenHuaVo>& Layout();
};

class StaticShenHuaPool;
extern template class Tables::ListPool<StaticShenHuaVo, StaticShenHuaPool>;
class StaticShenHuaPool final : public Tables::ListPool<StaticShenHuaVo, StaticShenHuaPool> {
 public:
  const StaticShenHuaVo* GetStaticDataVo(int32_t level) const;
  std::vector<const StaticShenHuaVo*> GetStaticDataVoList(int32_t lLevel) const;
  int32_t GetStaticShenHuaMaxLevel() const;
};

// One stage of a deification-trial boss ("Config/ShenHuaBoss").
struct StaticShenHuaBossVo {
  int32_t id = 0;
  int32_t type = 0;  // boss number; its rows are its stages in file order
  std::string desc;
  int32_t battleId = 0;
  std::vector<DropVo> reward;
  int32_t zhongzu = 0;  // the race the formation is limited to
  int32_t hp = 0;
  std::string icon;  // under "ShenHuaShiLian/"
  int32_t time = 0;
  int32_t challengeTime = 0;
  static const Tables::TableLayout<StaticShenHuaBossVo>& Layout();
};

class StaticShenHuaBossPool;
extern template class Tables::ListPool<StaticShenHuaBossVo, StaticShenHuaBossPool>;
class StaticShenHuaBossPool final : public Tables::ListPool<StaticShenHuaBossVo, StaticShenHuaBossPool> {
 public:
  // The stages of one boss, in file order.
  std::vector<const StaticShenHuaBossVo*> GetStaticDataVo(int32_t type) const;
};

// One gem ("Config/BaoShi").
struct StaticBaoShiVo {
  int32_t id = 0;
  std::string name;
  std::string icon;
  int32_t part = 0;
  int32_t attId = 0;
  std::string desc;
  int32_t xilianId = 0;        // item id of the reroll reagent
  int32_t xilianNum = 0;       // reagents per reroll
  int32_t xilianExtraNum = 0;  // more reagents with the extra option
  int32_t color = 0;           // quality grade 1 to 6
  int32_t nextBaoShi = 0;
  static const Tables::TableLayout<StaticBaoShiVo>& Layout();
};

class StaticBaoShiPool;
extern template class Tables::ListPool<StaticBaoShiVo, StaticBaoShiPool>;
class StaticBaoShiPool final : public Tables::ListPool<StaticBaoShiVo, StaticBaoShiPool> {
 public:
  const StaticBaoShiVo* GetStaticDataVo(int32_t id) const;
};

// One bag item ("Config/item").
struct StaticItemVo {
  int32_t recordId = 0;
  int32_t subType = 0;
  std::string itemReward;       // cell 2 as written
  std::vector<DropVo> rewards;  // cell 2 as a reward string
  int32_t useLevel = 0;
  std::string name;
  std::string desc;
  std::string icon;
  int32_t sellPrice = 0;
  bool canUse = false;
  bool canSell = false;
  int32_t needItem = 0;
  int32_t color = 1;
  bool canLianZhi = false;
  int32_t needItemNum = 0;
  int32_t lianzhiExp = 0;
  std::string flyEffect;               // under "UI/PublicPanel/ItemEft/"
  std::vector<std::string> getMethod;  // one entry per "#" part; "" is none
  int32_t itemType = 0;                // no column fills these
  int32_t itemId = 0;
  int32_t itemValue = 0;
  static const Tables::TableLayout<StaticItemVo>& Layout();
};

class StaticItemPool;
extern template class Tables::ListPool<StaticItemVo, StaticItemPool>;
class StaticItemPool final : public Tables::ListPool<StaticItemVo, StaticItemPool> {
 public:
  const StaticItemVo* GetStaticDataVo(int32_t id) const;
};

}  // namespace Veyrun
