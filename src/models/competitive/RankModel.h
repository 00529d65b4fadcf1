#pragma once
// The last ranking asked for: its type, the player's own entry and the entries.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "base/JsonView.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/competitive/RankVo.h"

namespace Veyrun {

class RankModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  int32_t rankType = 0;                        // 1 whole server, 2 the player's level band
  std::shared_ptr<RankVo> meRank;              // null until the first ranking
  std::vector<std::shared_ptr<RankVo>> ranks;  // "roleList", in the server's order

  // 1041: one ranking; `meRank` and `ranks` become new records. False (nothing changed) when
  // a key is missing or malformed; a malformed entry of "roleList" is skipped and logged.
  bool Update(const JsonView& json);
};

}  // namespace Veyrun
