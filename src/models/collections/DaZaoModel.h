#pragma once
// The forging hall's queue (1205), rebuilt from every message, and the two forging experiences.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

// One forging slot.
struct DaZaoVo {
  int32_t id = 0;
  int64_t startTime = 0;  // server ms
  int64_t endTime = 0;    // server ms
};

class DaZaoModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1205: the queue from array "a" in message order (a malformed slot is skipped with a log
  // line), then "b" and "c". A message without them is rejected and changes nothing.
  bool Update(const Json& json);

  std::vector<DaZaoVo> vos;
  int32_t xuejingExp = 0;  // blood-crystal forging
  int32_t normalExp = 0;
};

}  // namespace Veyrun
