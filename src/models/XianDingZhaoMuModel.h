#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class XianDingZhaoMuModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  explicit XianDingZhaoMuModel(int32_t modelId);

  // 1219: One limited recruitment's tasks, featured hero, rate and schedule.
  bool Update(const Json& json);
  // Under store review, moves the second recruitment's end seven days ahead.
  void InitReview();

  // 1: the first limited recruitment, 2: the second.
  int32_t modelId = 1;
};

}  // namespace Veyrun
