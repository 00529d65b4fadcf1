#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class DravikCCCModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1142: The guessing event's state; the raw message is kept.
  bool Update(const Json& json);
  // 1016: Only for the guessing event's battle type: its battle record's reward part.
  bool UpdateReward(const Json& json);
};

}  // namespace Veyrun
