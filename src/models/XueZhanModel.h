#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class XueZhanModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1100: The weekly arena's state.
  bool Update(const Json& json);

  // Indexes of the player's heroes lent as assists; filled by 1100 once the weekly arena lands.
  std::vector<int32_t> zhuzhans;
};

}  // namespace Veyrun
