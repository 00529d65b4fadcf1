#pragma once
// Codex tables: what the player earns for obtaining heroes and exhibits and for each listed
// level they reach. Every row carries one reward, chosen by its `rewardType`: 1 attributes that
// the codex adds to every hero once claimed (`rewardAtts`), 2 items (`rewardItems`), anything
// else nothing. The reward member that the type does not choose stays empty.

#include <cstdint>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "tables/hero/AttributeVo.h"
#include "tables/pools/TablePool.h"

namespace Veyrun {

// Hero level entries: one codex reward for a level of one group of a hero.

struct StaticTuJianHeroWeiJieVo {
  int32_t heroId = 0;
  int32_t level = 0;  // rank
  int32_t rewardType = 0;
  std::vector<AttributeVo> rewardAtts;
  std::vector<DropVo> rewardItems;
  std::string desc;
  static const Tables::TableLayout<StaticTuJianHeroWeiJieVo>& Layout();
};

struct StaticTuJianHeroXingJiVo {
  int32_t heroId = 0;
  int32_t level = 0;  // star level
  int32_t rewardType = 0;
  std::vector<AttributeVo> rewardAtts;
  std::vector<DropVo> rewardItems;
  std::string desc;
  static const Tables::TableLayout<StaticTuJianHeroXingJiVo>& Layout();
};

struct StaticTuJianHeroZhuangBeiVo {
  int32_t heroId = 0;
  int32_t level = 0;  // equipment enhancement level
  int32_t rewardType = 0;
  std::vector<AttributeVo> rewardAtts;
  std::vector<DropVo> rewardItems;
  std::string desc;
  static const Tables::TableLayout<StaticTuJianHeroZhuangBeiVo>& Layout();
};

struct StaticTuJianHeroShenHuaVo {
  int32_t heroId = 0;
  int32_t level = 0;  // deification level
  int32_t rewardType = 0;
  std::vector<AttributeVo> rewardAtts;
  std::vector<DropVo> rewardItems;
  std::string desc;
  static const Tables::TableLayout<StaticTuJianHeroShenHuaVo>& Layout();
};

struct StaticTuJianHeroShouHuXingVo {
  int32_t heroId = 0;
  int32_t level = 0;  // guardian star level
  std::string desc;
  int32_t rewardType = 0;
  std::vector<AttributeVo> rewardAtts;
  std::vector<DropVo> rewardItems;
  static const Tables::TableLayout<StaticTuJianHeroShouHuXingVo>& Layout();
};

// Obtain entries: the reward for owning a hero or an exhibit.

struct StaticTuJianHeroVo {
  int32_t heroId = 0;
  int32_t rewardType = 0;
  std::vector<AttributeVo> rewardAtts;
  std::vector<DropVo> rewardItems;
  std::string desc;
  static const Tables::TableLayout<StaticTuJianHeroVo>& Layout();
};

struct StaticTuJianChenLiePinVo {
  int32_t id = 0;  // exhibit id
  int32_t rewardType = 0;
  std::vector<AttributeVo> rewardAtts;
  std::vector<DropVo> rewardItems;
  std::string desc;
  static const Tables::TableLayout<StaticTuJianChenLiePinVo>& Layout();
};

// Exhibit level entries: star and awakening levels of an exhibit; no text.

struct StaticTuJianChenLiePinShengXingVo {
  int32_t id = 0;
  int32_t level = 0;  // star level
  int32_t rewardType = 0;
  std::vector<AttributeVo> rewardAtts;
  std::vector<DropVo> rewardItems;
  static const Tables::TableLayout<StaticTuJianChenLiePinShengXingVo>& Layout();
};

struct StaticTuJianChenLiePinJueXingVo {
  int32_t id = 0;
  int32_t level = 0;  // awakening level
  int32_t rewardType = 0;
  std::vector<AttributeVo> rewardAtts;
  std::vector<DropVo> rewardItems;
  static const Tables::TableLayout<StaticTuJianChenLiePinJueXingVo>& Layout();
};

// The list lookups give the hero's rows in file order; the single-row lookups the first row of
// that hero at that level.

class StaticTuJianHeroWeiJiePool;
extern template class Tables::ListPool<StaticTuJianHeroWeiJieVo, StaticTuJianHeroWeiJiePool>;
class StaticTuJianHeroWeiJiePool final : public Tables::ListPool<StaticTuJianHeroWeiJieVo, StaticTuJianHeroWeiJiePool> {
 public:
  std::vector<const StaticTuJianHeroWeiJieVo*> GetStaticDataVo(int32_t heroId) const;
  const StaticTuJianHeroWeiJieVo* GetStaticDataVoByWeiJie(int32_t heroId, int32_t weiJie) const;
};

class StaticTuJianHeroXingJiPool;
extern template class Tables::ListPool<StaticTuJianHeroXingJiVo, StaticTuJianHeroXingJiPool>;
class StaticTuJianHeroXingJiPool final : public Tables::ListPool<StaticTuJianHeroXingJiVo, StaticTuJianHeroXingJiPool> {
 public:
  std::vector<const StaticTuJianHeroXingJiVo*> GetStaticDataVo(int32_t heroId) const;
  const StaticTuJianHeroXingJiVo* GetStaticDataVoByXingJi(int32_t heroId, int32_t xingji) const;
};

class StaticTuJianHeroZhuangBeiPool;
extern template class Tables::ListPool<StaticTuJianHeroZhuangBeiVo, StaticTuJianHeroZhuangBeiPool>;
class StaticTuJianHeroZhuangBeiPool final
    : public Tables::ListPool<StaticTuJianHeroZhuangBeiVo, StaticTuJianHeroZhuangBeiPool> {
 public:
  std::vector<const StaticTuJianHeroZhuangBeiVo*> GetStaticDataVo(int32_t heroId) const;
  const StaticTuJianHeroZhuangBeiVo* GetStaticDataVoByLevel(int32_t heroId, int32_t qiangHuaLevel) const;
};

class StaticTuJianHeroShenHuaPool;
extern template class Tables::ListPool<StaticTuJianHeroShenHuaVo, StaticTuJianHeroShenHuaPool>;
class StaticTuJianHeroShenHuaPool final
    : public Tables::ListPool<StaticTuJianHeroShenHuaVo, StaticTuJianHeroShenHuaPool> {
 public:
  std::vector<const StaticTuJianHeroShenHuaVo*> GetStaticDataVo(int32_t heroId) const;
  const StaticTuJianHeroShenHuaVo* GetStaticDataVoByLevel(int32_t heroId, int32_t shenQuQiangHuaLevel) const;
};

class StaticTuJianHeroShouHuXingPool;
extern template class Tables::ListPool<StaticTuJianHeroShouHuXingVo, StaticTuJianHeroShouHuXingPool>;
class StaticTuJianHeroShouHuXingPool final
    : public Tables::ListPool<StaticTuJianHeroShouHuXingVo, StaticTuJianHeroShouHuXingPool> {
 public:
  std::vector<const StaticTuJianHeroShouHuXingVo*> GetStaticDataVo(int32_t heroId) const;
  const StaticTuJianHeroShouHuXingVo* GetStaticDataVoByLevel(int32_t heroId, int32_t xingZuoQiangHuaLevel) const;
};

class StaticTuJianHeroPool;
extern template class Tables::ListPool<StaticTuJianHeroVo, StaticTuJianHeroPool>;
class StaticTuJianHeroPool final : public Tables::ListPool<StaticTuJianHeroVo, StaticTuJianHeroPool> {
 public:
  const StaticTuJianHeroVo* GetStaticDataVo(int32_t heroId) const;
};

class StaticTuJianChenLiePinPool;
extern template class Tables::ListPool<StaticTuJianChenLiePinVo, StaticTuJianChenLiePinPool>;
class StaticTuJianChenLiePinPool final : public Tables::ListPool<StaticTuJianChenLiePinVo, StaticTuJianChenLiePinPool> {
 public:
  const StaticTuJianChenLiePinVo* GetStaticDataVo(int32_t id) const;
};

class StaticTuJianChenLiePinShengXingPool;
extern template class Tables::ListPool<StaticTuJianChenLiePinShengXingVo, StaticTuJianChenLiePinShengXingPool>;
class StaticTuJianChenLiePinShengXingPool final
    : public Tables::ListPool<StaticTuJianChenLiePinShengXingVo, StaticTuJianChenLiePinShengXingPool> {
 public:
  // Every row of the exhibit, in file order.
  std::vector<const StaticTuJianChenLiePinShengXingVo*> GetStaticDataVo(int32_t id) const;
};

class StaticTuJianChenLiePinJueXingPool;
extern template class Tables::ListPool<StaticTuJianChenLiePinJueXingVo, StaticTuJianChenLiePinJueXingPool>;
class StaticTuJianChenLiePinJueXingPool final
    : public Tables::ListPool<StaticTuJianChenLiePinJueXingVo, StaticTuJianChenLiePinJueXingPool> {
 public:
  // Every row of the exhibit, in file order.
  std::vector<const StaticTuJianChenLiePinJueXingVo*> GetStaticDataVo(int32_t id) const;
};

}  // namespace Veyrun
