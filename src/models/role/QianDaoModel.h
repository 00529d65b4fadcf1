#pragma once
// Daily sign-in (1038): the days claimed and whether today's is claimed.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class QianDaoModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1038: keys "a" and "b"; a key missing or malformed keeps its field (logged), the rest is read.
  bool Update(const Json& json);

  int32_t lingQuTianShu = 0;
  bool todyHadget = false;  // the sign-in red dot shows while false
};

}  // namespace Veyrun
