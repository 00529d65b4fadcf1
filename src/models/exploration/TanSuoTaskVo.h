#pragma once
// One active exploration task and the client's evaluation of its conditions.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "tables/exploration/ExplorationTaskTables.h"

namespace Veyrun {

class TanSuoConditionVo {
 public:
  StaticTanSuoTaskCondition condition;
  int32_t lastProgress = -1;  // -1: never evaluated
  int32_t progress = 0;
  bool finish = false;
  bool hideItem = false;
  bool tipFinish = false;  // no further progress tip
};

class TanSuoTaskVo {
 public:
  // One task object of response 1202: "a" id, "b" progress, "c" the second progress when
  // present; false with the reason, nothing changed, when it is no object or "a" cannot be
  // read. Another key that cannot be read keeps its field, noted in `reason`.
  bool Update(const Json& json, std::string* reason = nullptr);
  // Evaluates every condition, sets `finish`, and shows a progress tip for each condition of
  // kinds 3 to 5 that rose since its last evaluation and has not been reached before.
  void CheckFinish();
  // The task's table row, looked up on first use and kept; null without one.
  const StaticTanSuoTaskVo* staticTanSuoTaskVo();

  int32_t id = 0;
  int32_t progress = 0;
  int32_t progress2 = 0;
  bool checkedSelfTalk = false;
  bool finish = false;
  // One entry per condition of the row, built on the first evaluation.
  std::vector<TanSuoConditionVo> conditionResults;

 private:
  // The progress of one condition now; `index` is its place in the row.
  int32_t ConditionProgress(const TanSuoConditionVo& entry, size_t index) const;

  std::shared_ptr<const StaticTanSuoTaskVo> _staticTanSuoTaskVo;
  bool conditionsBuilt_ = false;
  bool rowMissingLogged_ = false;
};

}  // namespace Veyrun
