#pragma once
// The offering altar's growth track (1226): its level and the experience within it.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class MuShenModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1226: keys "a" and "b"; a key missing or malformed keeps its field (logged), the rest is read.
  bool Update(const Json& json);

  int32_t level = 0;
  int32_t exp = 0;
};

}  // namespace Veyrun
