#pragma once
// The player's own contest fight records (1143), each with its three replays.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/contest/WeiMianZhanBattleModel.h"

namespace Veyrun {

class WeiMianZhanZhanJiVo : public WeiMianZhanFight {
 public:
  int64_t time = 0;  // server epoch milliseconds
};

class WeiMianZhanZhanJiModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1143: the list is rebuilt from "logs"; a key or replay a record cannot give stays empty,
  // with a log line, and a message without the array changes nothing.
  bool Update(const Json& json);

  std::vector<std::shared_ptr<WeiMianZhanZhanJiVo>> logs;
};

}  // namespace Veyrun
