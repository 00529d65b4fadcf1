#pragma once
// The battle pass (1225): level, experience, tasks, the claimed free and paid reward levels,
// whether the paid pass is owned; and the once-a-month notice mark kept on the device.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonView.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/TaskVo.h"

namespace Veyrun {

struct StaticEverydayTaskVo;

class ZhanLingTaskVo : public TaskVo {
 public:
  // The task's row of the pass task table, looked up on first use and kept; null without one.
  const StaticEverydayTaskVo* staticEverydayTaskVo() const;

 private:
  mutable std::shared_ptr<const StaticEverydayTaskVo> _staticEverydayTaskVo;
};

// A progress record {"id", "num", "param", "lqNum"}.
class ZhanLingVo {
 public:
  // False (unchanged) when a key is missing or malformed.
  bool Update(const JsonView& json, std::string* reason = nullptr);

  int32_t id = 0;
  int32_t num = 0;
  int32_t param = 0;
  int32_t lingqu = 0;
};

class ZhanLingModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1225: tasks, level, experience, reward levels and the pass. A key missing or malformed keeps
  // its field and the rest is read; a malformed task is skipped with a log line.
  bool Update(const JsonView& json);
  // clickTip: whether this month's mark is still unset on the device.
  void CheckClickTip();
  // Clears the notice and sets this month's mark.
  void SetClickTip();
  // The device key of this month's mark: login "_" server id "_zhanLingClickTip" month.
  static std::string ClickTipKey();

  std::vector<std::shared_ptr<ZhanLingTaskVo>> tasks;
  int32_t level = 0;
  int32_t exp = 0;
  std::vector<int32_t> normalRewards;
  std::vector<int32_t> rmbRewards;
  bool pay = false;
  int64_t openTime = 1'725'120'000'000;  // 2024-09-01 00:00 at UTC+8
  bool clickTip = false;
};

}  // namespace Veyrun
