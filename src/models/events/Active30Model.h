#pragma once
// The 30-day event (response 1140): its start, the day the server reports and its tasks, merged
// by task id. A task whose id has no table row is held but belongs to no colour.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/TaskVo.h"

namespace Veyrun {

struct StaticActive30Vo;

class Active30Vo : public TaskVo {
 public:
  // The task's row, looked up on first use and kept; null when the table has none.
  const StaticActive30Vo* staticActive30Vo() const;

 private:
  mutable std::shared_ptr<const StaticActive30Vo> _staticActive30Vo;
};

class Active30Model : public ModelBase {
 public:
  static constexpr int64_t kDayMs = 86'400'000;

  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  using Task = std::shared_ptr<Active30Vo>;

  // 1140: the times, the day and the changed tasks; a malformed message changes nothing.
  bool Update(const Json& json);
  Task GetActive(int32_t id) const;
  // Whole days since startTime by the server clock.
  float OverDay() const;
  // The tasks of that colour in chains of equal kind and parameter, each chain in task order.
  std::vector<std::vector<Task>> GetListByColor(int32_t color) const;

  std::vector<Task> cells;
  int64_t startTime = 0;
  int64_t nowTime = 0;
  int32_t nowDay = 1;
};

}  // namespace Veyrun
