#pragma once
// The limited forging event (1223): the featured equipment set and rate, the event dungeon's
// progress and claimed battles, the window, and its tasks sorted into daily and point tasks on
// arrival.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

struct StaticXianShiDaZaoTaskVo;

class XianShiDaZaoTaskVo {
 public:
  // The row of taskId in the forging task table, kept once found; a missing row is looked up
  // again on the next use.
  const StaticXianShiDaZaoTaskVo* staticXianShiDaZaoTaskVo() const;

  int32_t taskId = 0;
  int32_t complateTimes = 0;
  int32_t param = 0;
  bool hadGetReward = false;

 private:
  mutable std::shared_ptr<const StaticXianShiDaZaoTaskVo> staticVo_;
};

class XianShiDaZaoModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  using Task = std::shared_ptr<XianShiDaZaoTaskVo>;

  // 1223: as the limited recruitment's response, with the featured set in "b". A missing or
  // malformed key changes nothing.
  bool Update(const Json& json);
  // The first task of taskList with that id, else null.
  Task GetDailyTaskById(int32_t id) const;

  std::vector<Task> taskList;
  std::vector<Task> dailyTask;
  std::vector<Task> jifenTask;
  int32_t nowTaoZhuangId = 0;
  int32_t nowRate = 0;
  int32_t nowBattleId = 1;
  std::vector<int32_t> lingquBattleId;
  int64_t preTime = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;
  int32_t openLevel = 150;
  int32_t showDaZaoRate = 10;
};

}  // namespace Veyrun
