#pragma once
// The daily tasks (1217): every task in order of first arrival, split at first arrival into the
// daily tasks and the points tasks by the table row's kind; whether some task of the latest
// response waits to be claimed; and which tasks are unlocked (re-checked after 1001 and 1202).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

struct StaticEverydayTaskVo;

class EverydayTaskVo {
 public:
  int32_t taskId = 0;
  int32_t complateTimes = 0;
  int32_t param = 0;
  bool hadGetReward = false;
  bool open = false;  // unlocked and shown; never closes again

  // One element of "a": keys "a" to "d"; false (the task unchanged) when one is missing or
  // malformed.
  bool Update(const Json& data, std::string* reason = nullptr);
  // Opens the task when its row allows: a sharing task exactly when sharing is offered, a row
  // without a system always, any other once its system is unlocked. A task without a row stays
  // closed.
  void CheckOpen();
  // The daily-task table row of taskId, looked up on first use and kept; null without one.
  const StaticEverydayTaskVo* staticEverydayTaskVo();

 private:
  std::shared_ptr<const StaticEverydayTaskVo> _staticEveryDayTaskVo;
};

class EverydayTaskModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  using Task = std::shared_ptr<EverydayTaskVo>;

  // 1217: every element of "a" merged by its task id; a malformed element is skipped with a log
  // line. A new task without a table row is kept in taskList only, closed. A message without the
  // array "a" is rejected.
  bool Update(const Json& json);
  // Re-checks which daily tasks are open.
  void CheckOpen();
  Task GetTaskById(int32_t id) const;
  Task GetDailyTaskById(int32_t id) const;
  Task GetDailyWeeklyById(int32_t id) const;

  std::vector<Task> taskList;
  std::vector<Task> dailyTask;
  std::vector<Task> weeklyTask;  // kept for the weekly tab; nothing fills it
  std::vector<Task> jifenTask;
  bool tip = false;  // a task of the latest response is complete and unclaimed
};

}  // namespace Veyrun
