#pragma once
// The smithing mini-game's state (1224): every key is read on each update.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class DaTieModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1224: keys "a" to "h"; a key missing or malformed keeps its field (logged), the rest is read.
  bool Update(const Json& json);

  int32_t luhuo = 0;  // furnace heat, out of 200
  bool inGame = false;
  bool free = false;
  // Set by the smithing screen to gameTime + 1 when it reports a game's end.
  int32_t sendGameTime = 0;
  int32_t gameTime = 0;  // the first two games are the tutorial's
  int32_t totalTie = 0;
  int32_t beishu = 1;  // reward multiplier
  int32_t zsBuyTime = 0;
  int32_t jjBuyTime = 0;
};

}  // namespace Veyrun
