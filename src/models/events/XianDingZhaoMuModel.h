#pragma once
// One of the two limited recruitment events (1219 for model 1, 1220 for model 2): the featured
// hero and rate, the event dungeon's progress and claimed battles, the window, and its tasks
// sorted into daily and point tasks on arrival. Model 2 keeps a store-review end time.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

struct StaticXianDingZhaoMuTaskVo;

class XianDingZhaoMuTaskVo {
 public:
  explicit XianDingZhaoMuTaskVo(int32_t modelId = 1) : modelId(modelId) {}

  // The row of taskId in model 1's or model 2's task table, kept once found; a missing row is
  // looked up again on the next use.
  const StaticXianDingZhaoMuTaskVo* staticXianDingZhaoMuTaskVo() const;

  int32_t taskId = 0;
  int32_t complateTimes = 0;  // progress count
  int32_t param = 0;
  bool hadGetReward = false;
  int32_t modelId = 1;

 private:
  mutable std::shared_ptr<const StaticXianDingZhaoMuTaskVo> staticVo_;
};

class XianDingZhaoMuModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  using Task = std::shared_ptr<XianDingZhaoMuTaskVo>;
  static constexpr int64_t kReviewLength = 604800000;  // seven days, ms

  explicit XianDingZhaoMuModel(int32_t modelId);

  // 1219 / 1220: tasks merged by id (a new one sorted once by its row), then "b" to "g" and "h"
  // when present; model 2 under store review keeps its review end. A missing or malformed key
  // changes nothing.
  bool Update(const Json& json);
  // The first task of taskList with that id, else null.
  Task GetDailyTaskById(int32_t id) const;
  // Model 2 under store review: the end moves seven days past the server time now.
  void InitReview();

  int32_t modelId = 1;
  std::vector<Task> taskList;
  std::vector<Task> dailyTask;
  std::vector<Task> jifenTask;
  int32_t nowHeroId = 0;
  int32_t nowRate = 0;
  int32_t nowBattleId = 1;
  std::vector<int32_t> lingquBattleId;
  int64_t preTime = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;
  int32_t xd1OpenLevel = 100;
  int32_t xd2OpenLevel = 3;
  int64_t inReviewEndTime = 0;

 private:
  bool Reviewing() const;
};

}  // namespace Veyrun
