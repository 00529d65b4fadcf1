#pragma once
// The system unlock table: each lockable feature, its panel and the conditions under which it
// opens, and the one answer to whether it is open now.

#include <cstdint>
#include <string>
#include <vector>

#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/pools/TablePool.h"

namespace Veyrun {

// "Config/SystemOpen".
struct StaticSystemOpenVo {
  // Condition kinds; any other kind always holds.
  static constexpr int32_t kRoleLevel = 1;
  static constexpr int32_t kTaskFinished = 2;
  static constexpr int32_t kTowerFloor = 3;
  static constexpr int32_t kWuXianBoss = 6;  // never holds

  int32_t id = 0;
  // Kinds from column 1 and ids from column 2, pairwise; `num` 0 and `desc` empty.
  std::vector<StaticTanSuoTaskCondition> condition;
  int32_t panelId = 0;
  std::string name;
  std::string icon;
  std::string desc;
  int32_t flyId = -1;
  bool showPreview = false;
  int32_t jumpId = 0;
  bool showTip = false;

  // Whether every condition holds now, in order; the first that fails ends the walk and, with
  // `showTip`, shows its message as a tip. A rank row or task that a message needs but the
  // tables lack keeps the feature closed without a tip, and is logged.
  bool CheckOpen(bool showTip) const;
  // The kind-6 test: closed, with its message when `showTip`.
  bool MakeJudgeWuXianBoss(bool showTip, const StaticTanSuoTaskCondition& condit) const;

  static const Tables::TableLayout<StaticSystemOpenVo>& Layout();
};

class StaticSystemOpenPool;
extern template class Tables::ListPool<StaticSystemOpenVo, StaticSystemOpenPool>;
class StaticSystemOpenPool final : public Tables::ListPool<StaticSystemOpenVo, StaticSystemOpenPool> {
 public:
  const StaticSystemOpenVo* GetStaticDataVo(int32_t id) const;
  const StaticSystemOpenVo* GetStaticDataVoByPanel(int32_t panelId) const;
  // Every row with a kind-1 condition of exactly that level, once per such condition.
  std::vector<const StaticSystemOpenVo*> GetStaticDataVoList(int32_t level) const;
};

}  // namespace Veyrun
