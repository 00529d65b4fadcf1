#pragma once
// The unlock announcements and button tips already shown (1081). Each message appends; nothing
// is ever removed, so an id sent twice stands twice. Only what the server sends is appended.

#include <cstdint>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class OpenSystemModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1081: appends "openIds", "guankaIds" and "openBtns", in that order; a message missing one, or
  // with one malformed, is rejected and appends nothing.
  bool Update(const Json& json);

  std::vector<int32_t> openIds;
  std::vector<int32_t> guankaIds;  // stage ids sent with the announcements
  std::vector<int32_t> openBtns;
};

}  // namespace Veyrun
