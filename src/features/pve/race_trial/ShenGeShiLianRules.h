#pragma once
// What every race-trial screen reads the same way: the stage to show for a race type, the
// titles, the opening countdown, the daily cut-off at 23:58 (UTC+8), the preference keys, the
// daily rewards and the breakthrough totals, and the big box the map's marker announces.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DropVo.h"

namespace Veyrun {

class ShenGeShiLianModel;
struct StaticShenGeShiLianBoxVo;
struct StaticShenGeShiLianVo;

class ShenGeShiLianRules {
 public:
  static constexpr int32_t kBattleType = 19;
  static constexpr int32_t kTypes = 4;
  static constexpr int32_t kTuPoItem = 10023;
  static constexpr int32_t kCommonItem = 5;
  static constexpr int32_t kBoxRewardUp = 121;
  static constexpr int32_t kGuideStep = 21;
  static constexpr int32_t kRankingBase = 480;
  static constexpr const char* kSkipAnimSuffix = "_ShenGeShiLianLianXuSkipAnim";

  // The row of (type, level), or null.
  static const StaticShenGeShiLianVo* Row(int32_t type, int32_t level);
  // The next stage of a race type, or its last one when the table has no next; `max` tells which.
  static const StaticShenGeShiLianVo* StageToShow(int32_t type, int32_t progress, bool* max = nullptr);
  static std::shared_ptr<const StaticShenGeShiLianVo> Hold(const StaticShenGeShiLianVo* row);

  // The list and dialog title, and the restriction line; empty for a type outside 1 to 4.
  static std::string Title(int32_t type);
  static std::string LimitText(int32_t type);

  // Seconds left as "DD天HH小时后开启", or within a day "HH小时MM分后开启" (minutes rounded up).
  static std::string CountdownText(int32_t secondsLeft);
  static std::string GetTargetTimeString(int32_t targetTime);
  static int64_t NowSeconds();
  // True from 23:58:00 to midnight at UTC+8.
  static bool InCutOff(int64_t epochSeconds);

  static std::string SkipBuZhenKey(int32_t type);
  static std::string SkipAnimKey();
  static int32_t RankingId(int32_t type);
  // Battle frames as two-digit minutes ":" two-digit seconds.
  static std::string ClearTimeText(int64_t frames);

  // The daily reward of one race type: the first boxReward item at its progress, or a zero count
  // of 10023 + type (10024 for a type outside 1 to 4) when nothing is cleared.
  static DropVo GetDrop(const ShenGeShiLianModel* model, int32_t type);
  // The breakthrough item (second boxReward item) totalled over the model's entries at their
  // progress; the entry of `loweredType` (0: none) counts one stage back.
  static DropVo TuPoTotal(const ShenGeShiLianModel* model, int32_t loweredType = 0);

  // The first box of `rows` not in `opened`, else the last row; `allOpened` when none is left.
  static const StaticShenGeShiLianBoxVo* NextBox(const std::vector<StaticShenGeShiLianBoxVo>& rows,
                                                 const std::vector<int32_t>& opened, bool* allOpened);
};

}  // namespace Veyrun
