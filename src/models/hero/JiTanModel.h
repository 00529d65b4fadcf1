#pragma once
// The hero-spirit altar (1019): spirit points, opened slots and whether the altar is open.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class JiTanModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1019: keys "a" to "c"; a key missing or malformed keeps its field (logged), the rest is read.
  bool Update(const Json& json);

  int32_t yinglingNum = 0;  // picks the altar's rank row
  int32_t openNum = 6;      // slots opened; the screen offers slot openNum + 1
  bool open = false;
};

}  // namespace Veyrun
