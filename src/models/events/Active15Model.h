#pragma once
// The 15-day event (response 1082): its times, the day the server reports and its tasks, merged
// by task id. While the event runs, each role and main-task update re-checks which tasks'
// systems are open. A task whose id has no table row is held but has no day, kind or system:
// no list shows it and it never opens.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/TaskVo.h"

namespace Veyrun {

struct StaticActive15Vo;
class StaticActive15Pool;

class Active15Vo : public TaskVo {
 public:
  bool open = false;  // once true, stays true

  // Opens the task when its row's system is open (or it needs none).
  void CheckOpen();
  // The task's row, looked up on first use and kept; null when the table has none.
  const StaticActive15Vo* staticActive15Vo() const;

 private:
  mutable std::shared_ptr<const StaticActive15Vo> _staticActive15Vo;
};

class Active15Model : public ModelBase {
 public:
  static constexpr int32_t kLastDay = 15;

  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  using Task = std::shared_ptr<Active15Vo>;

  // 1082: the times, the day and the changed tasks; a malformed message changes nothing.
  bool Update(const Json& json);
  Task GetActive(int32_t id) const;
  // nowDay, brought down to 15 (in the field too) once past it.
  int32_t OverDay();
  // The tasks of that day, point boxes left out, list order.
  std::vector<Task> GetActivesByDay(int32_t day) const;
  std::vector<Task> GetActivesByType(int32_t activeType) const;
  // Re-checks which tasks are open while the server time is strictly inside the event.
  void CheckOpen();

  std::vector<Task> cells;
  int64_t startTime = 0;
  int64_t endTime = 0;
  int64_t nowTime = 0;
  int32_t nowDay = 1;
};

}  // namespace Veyrun
