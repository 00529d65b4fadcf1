/*
 * Fills the event's fields and the fight to watch from response 1142, and keeps a copy of that
 * message so the result replay can be filled later. Update writes battle, while battleResult
 * changes only through UpdateReward and InitLastResult. A new 1142 therefore leaves the shown
 * result alone until InitLastResult is called.
 */
#include "models/competitive/DravikCCCModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

constexpr const char* kWhere = "DravikCCCModel.Update";

}  // namespace

// Both replays are created here because the methods below use them without a null check.
DravikCCCModel::DravikCCCModel()
    : battle(std::make_shared<BattleVideoModel>()), battleResult(std::make_shared<BattleVideoModel>()) {}

bool DravikCCCModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&DravikCCCModel::Update, this, json);
  using M = DravikCCCModel;
  static const JsonLayout<M> layout = JsonLayout<M>()
                                          .Int64("a1", &M::preTime)
                                          .Int64("a2", &M::startTime)
                                          .Int64("a3", &M::endTime)
                                          .Int32("a4", &M::lingquCCbi)
                                          .Int32("a5", &M::yaCamp)
                                          .Int32("a6", &M::yazhuNum)
                                          .Int32("a7", &M::buyTime);
  if (!Models::IsMessage(json, kWhere, 1142)) return false;
  // Must come before the layout read, which overwrites yazhuNum: with 5 held and 8 arriving,
  // lastYazhuNum becomes 5 and yazhuNum 8.
  lastYazhuNum = yazhuNum;
  Models::ReadWhole(layout, *this, json, kWhere, 1142);
  battle->UpdateResultFrom(json, "DravikCCCModel.Update: response 1142");
  // A new object is made for each message, so a holder of the earlier pointer keeps the earlier
  // message unchanged.
  lastData = std::make_shared<const Json>(json);
  return true;
}

bool DravikCCCModel::UpdateReward(const Json& json) {
  VEYRUN_HOTFIX(&DravikCCCModel::UpdateReward, this, json);
  const Json* type = JsonFields::Find(json, "a");
  // A reward for another battle type, or one without an integer type, is not this model's concern
  // and counts as handled, not as a failure.
  if (!type || !type->is_number_integer() || *type != kBattleType) return true;
  return battleResult->UpdateReward(json);
}

void DravikCCCModel::InitLastResult() {
  VEYRUN_HOTFIX(&DravikCCCModel::InitLastResult, this);
  if (!lastData) {
    Engine::Debug::LogError("DravikCCCModel.InitLastResult: no response 1142 yet; the result stays");
    return;
  }
  battleResult->UpdateResultFrom(*lastData, "DravikCCCModel.InitLastResult: response 1142");
}

const std::vector<ResponseTable::Row> DravikCCCModel::responseRows{
    {1142, {MSG(dravikCCCModel, DravikCCCModel, Update)}},  // RESPONSE_CAICAI
};

}  // namespace Veyrun
