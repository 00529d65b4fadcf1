#pragma once
// The guessing event (1142): its window, the guessing coins waiting, the bets and the two
// replays, the fight to watch and the one whose result is shown; the whole last message is kept.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class BattleVideoModel;

class DravikCCCModel : public ModelBase {
 public:
  // The battle type of the event's fights.
  static constexpr int32_t kBattleType = 24;

  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;

  DravikCCCModel();

  // 1142: the event's keys "a1" to "a7" and the fight, read whole from the same object; the
  // current bet moves to lastYazhuNum first. A message with a key missing or malformed changes
  // nothing.
  bool Update(const Json& json);
  // 1016: for the event's battle type only, the reward part into battleResult.
  bool UpdateReward(const Json& json);
  // battleResult reads the last message again.
  void InitLastResult();

  int64_t preTime = 0;  // server epoch milliseconds
  int64_t startTime = 0;
  int64_t endTime = 0;
  int32_t lingquCCbi = 0;
  int32_t yaCamp = 0;      // 1 left, 2 right
  int32_t lastYaCamp = 0;  // set by the betting screen
  int32_t yazhuNum = 0;    // checked by the server
  int32_t lastYazhuNum = 0;
  int32_t buyTime = 0;
  std::shared_ptr<BattleVideoModel> battle;
  std::shared_ptr<BattleVideoModel> battleResult;
  JsonPtr lastData;
};

}  // namespace Veyrun
