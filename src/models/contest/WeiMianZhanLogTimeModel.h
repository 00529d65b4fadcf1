#pragma once
// The contest's past months of the zone (1137): contest number and start time of each.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class WeiMianZhanLogTimeVo {
 public:
  int32_t jie = 0;
  int64_t startTime = 0;  // server epoch milliseconds
};

class WeiMianZhanLogTimeModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1137: the list is rebuilt from "logs"; an entry without a readable "a" is skipped and a key
  // that cannot be read keeps its default, with a log line; a message without the array
  // changes nothing.
  bool Update(const Json& json);
  std::shared_ptr<WeiMianZhanLogTimeVo> GetLog(int32_t jie) const;

  std::vector<std::shared_ptr<WeiMianZhanLogTimeVo>> logs;
};

}  // namespace Veyrun
