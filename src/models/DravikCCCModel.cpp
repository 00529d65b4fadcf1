/*
 * Tracks the guessing event of response 1142: its times, the player's stake and the fight being
 * guessed. Update checks the numbers and then the fight before storing anything else, and keeps a
 * copy of the message. InitLastResult later replays that copy into a second battle record, and
 * UpdateReward adds the reward part to the same record.
 */
#include "models/DravikCCCModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/BattleVideoModel.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

constexpr const char* kWhere = "DravikCCCModel.Update";

}  // namespace

// Two separate records: Update refreshes `battle` with each accepted message, while `battleResult`
// keeps its content until InitLastResult or UpdateReward is called.
DravikCCCModel::DravikCCCModel()
    : battle(std::make_shared<BattleVideoModel>()), battleResult(std::make_shared<BattleVideoModel>()) {}

bool DravikCCCModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&DravikCCCModel::Update, this, json);
  struct Read {
    int64_t preTime = 0, startTime = 0, endTime = 0;
    int32_t lingquCCbi = 0, yaCamp = 0, yazhuNum = 0, buyTime = 0;
  };
  static const JsonLayout<Read> layout = JsonLayout<Read>()
                                             .Int64("a1", &Read::preTime)
                                             .Int64("a2", &Read::startTime)
                                             .Int64("a3", &Read::endTime)
                                             .Int32("a4", &Read::lingquCCbi)
                                             .Int32("a5", &Read::yaCamp)
                                             .Int32("a6", &Read::yazhuNum)
                                             .Int32("a7", &Read::buyTime);
  Read read;
  if (!Models::ReadWhole(layout, read, json, kWhere, 1142)) return false;
  // The record reads whole or not at all, so a bad fight leaves everything as it was.
  if (!battle->UpdateResultFrom(json, "DravikCCCModel.Update: response 1142")) return false;
  // A copy of its own, so the message is still there for InitLastResult after the caller's JSON
  // has gone.
  lastData = std::make_shared<const Json>(json);
  preTime = read.preTime;
  startTime = read.startTime;
  endTime = read.endTime;
  lingquCCbi = read.lingquCCbi;
  yaCamp = read.yaCamp;
  // Must run before the next line overwrites the stake. With a stake of 3 and a message saying 5,
  // this keeps 3 and the stake becomes 5; the same message again makes both 5.
  lastYazhuNum = yazhuNum;
  yazhuNum = read.yazhuNum;
  buyTime = read.buyTime;
  return true;
}

bool DravikCCCModel::UpdateReward(const Json& json) {
  VEYRUN_HOTFIX(&DravikCCCModel::UpdateReward, this, json);
  const Json* type = JsonFields::Find(json, "a");
  // A reward for another battle type, or one without an integer "a", is ignored and not treated as
  // an error, hence true.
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
