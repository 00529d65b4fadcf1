#pragma once
// Today's stamina and gold purchases (response 1021).

#include <cstdint>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class BuyGoldModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1021: both counters; a malformed message changes nothing.
  bool Update(const Json& json);

  int32_t buyTiLiTimes = 0;
  int32_t buyGoldTimes = 0;
};

}  // namespace Veyrun
