#pragma once
// The chat emotes the player has unlocked (response 1136, the whole list each time).

#include <cstdint>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class BiaoQingModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1136: "a" replaces the list; a malformed message changes nothing.
  bool Update(const Json& json);

  std::vector<int32_t> jieSuoList;
};

}  // namespace Veyrun
