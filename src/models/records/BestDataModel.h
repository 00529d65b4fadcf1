#pragma once
// The two best clears of one stage (the fastest and the lowest-power one), asked with GetData
// and answered by response 1215.

#include <cstdint>
#include <memory>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class BattleInfoVo;

class BestDataModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  int32_t systemType = 0;                      // a BattleTypeDefine value
  int32_t id = 0;                              // the stage id
  std::shared_ptr<BattleInfoVo> fastInfoVo;    // null until the first 1215
  std::shared_ptr<BattleInfoVo> zhanliInfoVo;  // null until the first 1215

  // 1215: replaces both records, each stamped with this response's system type. A record sent
  // as null (a stage nobody has cleared) leaves that record null. False (the model unchanged)
  // when a key is missing or malformed.
  bool Update(const Json& json);
  // Asks the server for the best records of stage `id` of system `systemType`.
  void GetData(int32_t systemType, int32_t id);
};

}  // namespace Veyrun
