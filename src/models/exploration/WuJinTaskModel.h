#pragma once
// The tower event's tasks, merged by task id and kept for the login, and the event's window.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

struct StaticEverydayTaskVo;

class WuJinTaskVo {
 public:
  int32_t taskId = 0;
  int32_t complateTimes = 0;
  int32_t param = 0;
  bool hadGetReward = false;

  // One task object {"a" id, "b" progress, "c" extra value, "d" claimed}; false (the task
  // unchanged) when a key is missing or malformed.
  bool Update(const Json& json, std::string* reason = nullptr);
  // The task's row of the tower-event task table, looked up on first use and kept; a missing
  // row is looked up again next time.
  const StaticEverydayTaskVo* staticWuJinTaskVo();

 private:
  std::shared_ptr<const StaticEverydayTaskVo> _staticWuJinTaskVo;
};

class WuJinTaskModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  using Task = std::shared_ptr<WuJinTaskVo>;

  // 1222: The tower event's tasks and its start and end times; a malformed task is skipped with
  // a log line, a message with a missing or malformed key is rejected and changes nothing.
  bool Update(const Json& json);
  Task GetTaskById(int32_t id) const;

  std::vector<Task> taskList;
  int64_t startTime = 0;  // server epoch milliseconds
  int64_t endTime = 0;
};

}  // namespace Veyrun
