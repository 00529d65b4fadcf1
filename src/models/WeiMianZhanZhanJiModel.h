#pragma once
// The player's own contest fight records (1143), each with its three replays.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class BattleVideoModel;

class WeiMianZhanZhanJiVo {
 public:
  int32_t battleType = 0;
  int32_t winCamp = 0;
  std::shared_ptr<BattleVideoModel> battle1;
  std::shared_ptr<BattleVideoModel> battle2;
  std::shared_ptr<BattleVideoModel> battle3;
  int32_t attackJiFen = 0;
  int32_t attackGetJiFen = 0;
  int32_t defenceJiFen = 0;
  int32_t defenceGetJiFen = 0;
  int64_t time = 0;  // server epoch milliseconds
};

class WeiMianZhanZhanJiModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1143: the list is rebuilt from "logs". A record with a key missing or malformed is skipped
  // with a log line; a message without the array, or with a replay refused, changes nothing.
  bool Update(const Json& json);

  std::vector<std::shared_ptr<WeiMianZhanZhanJiVo>> logs;
};

}  // namespace Veyrun
