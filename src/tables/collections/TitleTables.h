#pragma once
// Title, achievement and hymn tables. Achievements are grouped by their condition kind
// (`type`), each group's category decided by its first row; the other pools keep file order.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/DropVo.h"
#include "tables/hero/AttributeVo.h"
#include "tables/pools/TablePool.h"

namespace Veyrun {

// One title.
struct StaticChengHaoVo {
  int32_t id = 0;
  std::vector<AttributeVo> atts;
  std::string icon;  // under "PicRes/ChengHao/"
  std::string name;
  std::string desc;
  std::string duihuakuang;
  bool ifShow = false;
  int32_t groupId = 0;  // tab of the title screen
  int32_t levelMax = 0;
  int64_t limitTime = 0;
  std::string descLevelUp;
  int32_t chengJiuGroupId = -1;  // achievement group leading to the title; above 0 only
  static const Tables::TableLayout<StaticChengHaoVo>& Layout();
};

class StaticChengHaoPool;
extern template class Tables::ListPool<StaticChengHaoVo, StaticChengHaoPool>;
class StaticChengHaoPool final : public Tables::ListPool<StaticChengHaoVo, StaticChengHaoPool> {
 public:
  const StaticChengHaoVo* GetStaticDataVo(int32_t id) const;
  // The titles of one tab, in file order.
  std::vector<const StaticChengHaoVo*> GetStaticDataVoByType(int32_t groupId) const;
};

// One achievement.
struct StaticChengJiuVo {
  int32_t id = 0;
  int32_t groupId = 0;    // category
  int32_t type = 0;       // condition kind
  int32_t param1 = 0;     // cell 3, before the "|"
  int32_t targetNum = 0;  // cell 3, after it: complete when the progress count reaches it
  std::vector<DropVo> reward;
  std::string name;
  std::string desc;
  std::string icon;
  int32_t titleId = 0;
  static const Tables::TableLayout<StaticChengJiuVo>& Layout();
};

class StaticChengJiuPool;
extern template class Tables::GroupedPool<StaticChengJiuVo, int32_t, &StaticChengJiuVo::type, StaticChengJiuPool>;
class StaticChengJiuPool final
    : public Tables::GroupedPool<StaticChengJiuVo, int32_t, &StaticChengJiuVo::type, StaticChengJiuPool> {
 public:
  using TypeGroup = std::vector<StaticChengJiuVo>;

  // The first row with that id, types in first-seen order, each in file order.
  const StaticChengJiuVo* GetStaticDataVo(int32_t id) const;
  // The pool's own rows of that type; null when no row has it.
  const TypeGroup* GetStaticDataVoByType(int32_t type) const;
  // The type groups whose first row has that category, in type order.
  std::vector<const TypeGroup*> GetStaticDataVoByGroup(int32_t group) const;
  // The rows of those same groups, group after group.
  std::vector<const StaticChengJiuVo*> GetStaticDataVoListByGroup(int32_t group) const;
};

// One achievement category of the overview screen.
struct StaticChengJiuZongLanVo {
  int32_t groupId = 0;
  std::string icon;
  std::string name;
  static const Tables::TableLayout<StaticChengJiuZongLanVo>& Layout();
};

class StaticChengJiuZongLanPool;
extern template class Tables::ListPool<StaticChengJiuZongLanVo, StaticChengJiuZongLanPool>;
class StaticChengJiuZongLanPool final : public Tables::ListPool<StaticChengJiuZongLanVo, StaticChengJiuZongLanPool> {
 public:
  const StaticChengJiuZongLanVo* GetStaticDataVo(int32_t groupId) const;
};

// One hymn stage of one hero.
struct StaticQunXingZanGeHeroVo {
  int32_t id = 0;     // hero template id
  int32_t level = 0;  // stage
  std::vector<AttributeVo> atts;
  std::vector<DropVo> needResources;  // cost from this stage to the next
  std::string icon;
  std::string desc;
  int32_t needLevel = 0;
  static const Tables::TableLayout<StaticQunXingZanGeHeroVo>& Layout();
};

// One level of one hymn skill.
struct StaticQunXingZanGeSkillVo {
  int32_t id = 0;  // skill id
  int32_t level = 0;
  std::vector<AttributeVo> atts;
  std::vector<DropVo> needResources;  // cost of reaching this level
  std::string icon;
  std::string desc;
  int32_t needLevel = 0;  // hymn progress of the set this level needs
  std::string name;
  static const Tables::TableLayout<StaticQunXingZanGeSkillVo>& Layout();
};

class StaticQunXingZanGeHeroPool;
extern template class Tables::ListPool<StaticQunXingZanGeHeroVo, StaticQunXingZanGeHeroPool>;
class StaticQunXingZanGeHeroPool final : public Tables::ListPool<StaticQunXingZanGeHeroVo, StaticQunXingZanGeHeroPool> {
 public:
  // Every stage row of that hero, in file order.
  std::vector<const StaticQunXingZanGeHeroVo*> GetStaticDataVo(int32_t id) const;
};

class StaticQunXingZanGeSkillPool;
extern template class Tables::ListPool<StaticQunXingZanGeSkillVo, StaticQunXingZanGeSkillPool>;
class StaticQunXingZanGeSkillPool final
    : public Tables::ListPool<StaticQunXingZanGeSkillVo, StaticQunXingZanGeSkillPool> {
 public:
  // Every level row of that skill, in file order.
  std::vector<const StaticQunXingZanGeSkillVo*> GetStaticDataVo(int32_t id) const;
};

// One hymn set: up to five heroes and four skills.
struct StaticQunXingZanGeVo {
  using HeroStages = std::vector<const StaticQunXingZanGeHeroVo*>;
  using SkillLevels = std::vector<const StaticQunXingZanGeSkillVo*>;
  // Entries in the order of the set's ids, each id once.
  using HeroDictionary = std::vector<std::pair<int32_t, HeroStages>>;
  using SkillDictionary = std::vector<std::pair<int32_t, SkillLevels>>;

  int32_t id = 0;
  std::vector<int32_t> heroId;   // cells 1-5, "0" cells left out, each id once
  std::vector<int32_t> skillId;  // cells 6-9, likewise
  std::string icon;
  std::string desc;

  // Each hero of the set with its stage rows from the store's hero pool (an empty list for a
  // hero without rows, or without a store). The rows belong to that pool: keep them no longer
  // than a frame, or hold them through the pool.
  HeroDictionary heros() const;
  // Each skill of the set with its level rows, likewise.
  SkillDictionary skills() const;

  static const Tables::TableLayout<StaticQunXingZanGeVo>& Layout();
};

class StaticQunXingZanGePool;
extern template class Tables::ListPool<StaticQunXingZanGeVo, StaticQunXingZanGePool>;
class StaticQunXingZanGePool final : public Tables::ListPool<StaticQunXingZanGeVo, StaticQunXingZanGePool> {
 public:
  const StaticQunXingZanGeVo* GetStaticDataVo(int32_t id) const;
};

}  // namespace Veyrun
