#pragma once
// The goal tasks that drive the main screen's goal guide (1218), in order of first arrival.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

struct StaticMuBiaoTaskVo;

class MuBiaoTaskVo {
 public:
  int32_t id = 0;
  int32_t num = 0;  // progress
  int32_t param = 0;
  bool hadGetReward = false;

  // One element of "a": keys "a" to "d"; false (the task unchanged) when one is missing or
  // malformed.
  bool Update(const Json& data, std::string* reason = nullptr);
  // The goal-task table row of id, looked up on first use and kept; null without one.
  const StaticMuBiaoTaskVo* staticMuBiaoTaskVo();

 private:
  std::shared_ptr<const StaticMuBiaoTaskVo> _staticMuBiaoTaskVo;
};

class MuBiaoTaskModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  using Task = std::shared_ptr<MuBiaoTaskVo>;

  // 1218: every element of "a" merged by its id; a malformed element is skipped with a log line.
  // A message without the array "a" is rejected.
  bool Update(const Json& json);
  Task GetTaskById(int32_t id) const;
  // Whether the goal still gets its pointer guide: its row's repeatTime is 0 or less, or fewer
  // than repeatTime goals before it (in this model's order) with the same guide are claimed.
  // False without the goal or its row.
  bool ShowGuide(int32_t id) const;

  std::vector<Task> tasks;
};

}  // namespace Veyrun
