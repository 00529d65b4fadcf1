#pragma once
// Exhibit tables: the exhibits, the bonus tiers of their sets, their star and awakening
// levels, and the penetration-against-toughness bands that turn a difference into a damage
// percentage.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/DropVo.h"
#include "tables/hero/AttributeVo.h"
#include "tables/pools/TablePool.h"

namespace Veyrun {

struct StaticChenLiePinVo {
  int32_t id = 0;
  int32_t color = 0;  // quality 1..4
  int32_t needSuiPianNum = 0;
  int32_t suiPianNum = 0;
  int32_t suipianId = 0;  // item id of the exhibit's own fragment
  int32_t commonSuiPianId = 0;
  std::vector<int32_t> jueXingTaskId;
  std::string name;
  std::string icon;
  int32_t taozhuangId = 0;
  int32_t part = 0;  // position within the set
  static const Tables::TableLayout<StaticChenLiePinVo>& Layout();
};

class StaticChenLiePinPool;
extern template class Tables::ListPool<StaticChenLiePinVo, StaticChenLiePinPool>;
class StaticChenLiePinPool final : public Tables::ListPool<StaticChenLiePinVo, StaticChenLiePinPool> {
 public:
  const StaticChenLiePinVo* GetStaticDataVo(int32_t id) const;
  const StaticChenLiePinVo* GetStaticDataVoBySuiPianID(int32_t id) const;
  // Every exhibit of the set, in file order.
  std::vector<const StaticChenLiePinVo*> GetStaticDataVoList(int32_t taozhuangId) const;
};

// One bonus tier of a set; the tiers of a set stand together, in tier order.
struct StaticChenLiePinTaoZhuangVo {
  int32_t taozhuangId = 0;
  std::vector<int32_t> ids;  // the set's exhibits; "0" cells are no piece
  int32_t num = 0;
  int32_t xingLevel = 0;  // star level every piece must reach; 0 or less: the set-complete tier
  int32_t xing = 0;
  std::vector<AttributeVo> atts;
  std::string name;
  std::string icon;  // read only when the set has a name
  int32_t color = 0;
  std::string shotDesc;
  std::string desc;
  std::string specAttDesc;    // when set, shown instead of the generated bonus text
  std::string specDaZaoDesc;  // the set's text on the limited forging screens
  int32_t sortType = 0;       // the smithing shop's tab
  static const Tables::TableLayout<StaticChenLiePinTaoZhuangVo>& Layout();
};

class StaticChenLiePinTaoZhuangPool;
extern template class Tables::ListPool<StaticChenLiePinTaoZhuangVo, StaticChenLiePinTaoZhuangPool>;
class StaticChenLiePinTaoZhuangPool final
    : public Tables::ListPool<StaticChenLiePinTaoZhuangVo, StaticChenLiePinTaoZhuangPool> {
 public:
  // The set's first tier.
  const StaticChenLiePinTaoZhuangVo* GetStaticDataVo(int32_t id) const;
  // The first tier whose set lists the exhibit.
  const StaticChenLiePinTaoZhuangVo* GetStaticDataVoByItemId(int32_t id) const;
  std::vector<const StaticChenLiePinTaoZhuangVo*> GetAttrAddTypeTaoZhuangList(int32_t id) const;
  // The first row of every run of one set id; a leading run of set 0 is not listed, and a set
  // whose rows are split is listed once per run.
  std::vector<const StaticChenLiePinTaoZhuangVo*> GetTotalList() const;
};

// One star level of one exhibit; an exhibit's rows run from its lowest level to its top one.
struct StaticChenLiePinStarVo {
  int32_t id = 0;
  int32_t level = 0;
  int32_t sLevel = 0;
  int32_t lLevel = 0;  // stage: the number of lit stars
  std::vector<AttributeVo> atts;
  int32_t suipian = 0;
  std::vector<DropVo> needResources;  // cost of the next step
  static const Tables::TableLayout<StaticChenLiePinStarVo>& Layout();
};

class StaticChenLiePinStarPool;
extern template class Tables::ListPool<StaticChenLiePinStarVo, StaticChenLiePinStarPool>;
class StaticChenLiePinStarPool final : public Tables::ListPool<StaticChenLiePinStarVo, StaticChenLiePinStarPool> {
 public:
  const StaticChenLiePinStarVo* GetStaticDataVo(int32_t id, int32_t level) const;
  std::vector<const StaticChenLiePinStarVo*> GetStaticDataVoList(int32_t id, int32_t lLevel) const;
  std::vector<const StaticChenLiePinStarVo*> GetStaticDataVoList(int32_t id) const;

 private:
  // The rows of each id in table order, built on the first look-up after rows were added: the red
  // dots ask for every exhibit's rows on each recompute. Main thread only, as every look-up is.
  mutable std::unordered_map<int32_t, std::vector<const StaticChenLiePinStarVo*>> byId_;
  mutable const StaticChenLiePinStarVo* indexedData_ = nullptr;
  mutable size_t indexedSize_ = 0;
};

struct StaticChenLiePinJueXingVo {
  int32_t id = 0;
  int32_t level = 0;
  std::vector<AttributeVo> atts;
  int32_t suipian = 0;
  std::vector<DropVo> needResources;
  static const Tables::TableLayout<StaticChenLiePinJueXingVo>& Layout();
};

class StaticChenLiePinJueXingPool;
extern template class Tables::ListPool<StaticChenLiePinJueXingVo, StaticChenLiePinJueXingPool>;
class StaticChenLiePinJueXingPool final
    : public Tables::ListPool<StaticChenLiePinJueXingVo, StaticChenLiePinJueXingPool> {
 public:
  // By row id alone; the level is no part of the key.
  const StaticChenLiePinJueXingVo* GetStaticDataVo(int32_t id) const;
};

// One band of the penetration-against-toughness table.
struct StaticToughnessVo {
  int32_t id = 0;
  int32_t minDif = 0;
  int32_t maxDif = 0;
  double value = 0;  // percentage points per point of difference inside the band
  static const Tables::TableLayout<StaticToughnessVo>& Layout();
};

class StaticChenLiePinDianPool;
extern template class Tables::ListPool<StaticToughnessVo, StaticChenLiePinDianPool>;
class StaticChenLiePinDianPool final : public Tables::ListPool<StaticToughnessVo, StaticChenLiePinDianPool> {
 public:
  const StaticToughnessVo* GetStaticDataVo(int32_t id) const;
  // The damage percentage, 20..180, for an attacker's penetration minus its target's toughness.
  int32_t GetStaticValueByDif(int32_t dif) const;
};

}  // namespace Veyrun
