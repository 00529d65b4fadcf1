#pragma once
// Three row records defined with their pools that take no part in loading: the common table
// (the store creates it empty and no asset fills it), and the achievement and sweep-price
// tables, which the store has no field for.

#include <cstdint>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "tables/pools/TablePool.h"

namespace Veyrun {

struct StaticCommonVo {
  int32_t id = 0;
  int32_t param1 = 0;
  int32_t param2 = 0;
  int32_t param3 = 0;
  int32_t param4 = 0;
  std::string desc;
  static const Tables::TableLayout<StaticCommonVo>& Layout();
};

class StaticCommonPool;
extern template class Tables::ListPool<StaticCommonVo, StaticCommonPool>;
class StaticCommonPool final : public Tables::ListPool<StaticCommonVo, StaticCommonPool> {
 public:
  const StaticCommonVo* GetStaticDataVo(int32_t id) const;
};

struct StaticAchievementVo {
  int32_t id = 0;
  int32_t groupId = 0;
  int32_t type = 0;
  int32_t param1 = 0;     // cell 3, before the "|"
  int32_t targetNum = 0;  // cell 3, after it
  std::vector<DropVo> reward;
  std::string name;
  std::string desc;
  std::string icon;
  int32_t titleId = 0;
  static const Tables::TableLayout<StaticAchievementVo>& Layout();
};

class StaticAchievementPool;
extern template class Tables::ListPool<StaticAchievementVo, StaticAchievementPool>;
class StaticAchievementPool final : public Tables::ListPool<StaticAchievementVo, StaticAchievementPool> {
 public:
  const StaticAchievementVo* GetStaticDataVo(int32_t id) const;
  const StaticAchievementVo* GetStaticDataVoByTitle(int32_t id) const;
  std::vector<const StaticAchievementVo*> GetStaticDataVoByType(int32_t type) const;
};

struct StaticGameLevelSaoDangVo {
  int32_t time = 0;
  int32_t times = 0;
  int32_t rmb = 0;
  static const Tables::TableLayout<StaticGameLevelSaoDangVo>& Layout();
};

class StaticGameLevelSaoDangPool;
extern template class Tables::ListPool<StaticGameLevelSaoDangVo, StaticGameLevelSaoDangPool>;
class StaticGameLevelSaoDangPool final : public Tables::ListPool<StaticGameLevelSaoDangVo, StaticGameLevelSaoDangPool> {
 public:
  const StaticGameLevelSaoDangVo* GetStaticDataVo(int32_t id) const;
};

}  // namespace Veyrun
