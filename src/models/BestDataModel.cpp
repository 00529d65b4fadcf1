/*
 * Asks the server for the best clears of a stage and holds the answer. GetData sends the system
 * type and stage id; response 1215 comes back to Update through the row table at the end. Update
 * checks the whole message into locals before it touches a member, so a rejected one leaves the
 * previous stage's data intact. An accepted one replaces that data, so the model holds one stage
 * at a time.
 */
#include "models/BestDataModel.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "core/GameMain.h"
#include "core/packets/AccountPackets.h"
#include "models/BattleInfoVo.h"
#include "models/ResponseRows.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

// Null and missing are different cases. A null value returns true with `out` untouched, so the
// caller's empty pointer comes to mean "no record"; a missing key or a malformed record returns
// false with `reason` set.
bool ReadRecord(const Json& stage, const char* key, int32_t type, std::shared_ptr<BattleInfoVo>& out,
                std::string& reason) {
  const Json* value = JsonFields::Find(stage, key);
  if (!value) {
    reason = std::string("key \"a\".\"") + key + "\" missing";
    return false;
  }
  if (value->is_null()) return true;
  auto record = std::make_shared<BattleInfoVo>();
  std::string why;
  if (!record->Update(type, *value, &why)) {
    reason = std::string("key \"a\".\"") + key + "\": " + why;
    return false;
  }
  out = std::move(record);
  return true;
}

}  // namespace

bool BestDataModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&BestDataModel::Update, this, json);
  std::string reason;
  // Captures `reason` by reference, so it logs the text assigned just before each call.
  auto fail = [&]() {
    Engine::Debug::LogError("BestDataModel.Update: response 1215: " + reason);
    return false;
  };
  const Json* type = JsonFields::Find(json, "b");
  const Json* stage = JsonFields::Find(json, "a");
  std::string why;
  if (!type) {
    reason = "key \"b\" missing";
    return fail();
  }
  if (!JsonFields::Check(JsonKind::Int32, *type, &why)) {
    reason = "key \"b\": " + why;
    return fail();
  }
  if (!stage || !JsonFields::IsObject(*stage)) {
    reason = stage ? "key \"a\": not a JSON object" : "key \"a\" missing";
    return fail();
  }
  const Json* stageId = JsonFields::Find(*stage, "a");
  if (!stageId) {
    reason = "key \"a\".\"a\" missing";
    return fail();
  }
  if (!JsonFields::Check(JsonKind::Int32, *stageId, &why)) {
    reason = "key \"a\".\"a\": " + why;
    return fail();
  }
  const int32_t newType = type->get<int32_t>();
  std::shared_ptr<BattleInfoVo> fast;
  std::shared_ptr<BattleInfoVo> lowPower;
  // The second record is read only if the first succeeded, so `reason` describes the first
  // failure.
  if (!ReadRecord(*stage, "b", newType, fast, reason) || !ReadRecord(*stage, "c", newType, lowPower, reason)) {
    return fail();
  }
  // Nothing below can reject the message, so type, stage and both records change together. A null
  // record arrives here as an empty pointer and clears the one left by the previous stage.
  systemType = newType;
  id = stageId->get<int32_t>();
  fastInfoVo = std::move(fast);
  zhanliInfoVo = std::move(lowPower);
  return true;
}

void BestDataModel::GetData(int32_t type, int32_t stageId) {
  VEYRUN_HOTFIX(&BestDataModel::GetData, this, type, stageId);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("BestDataModel.GetData: no entry object; the request is not sent");
    return;
  }
  BestDataPacket packet;
  packet.operate = type;
  packet.id = stageId;
  main->Send(packet);
}

const std::vector<ResponseTable::Row> BestDataModel::responseRows{
    {1215, {MSG(bestDataModel, BestDataModel, Update)}},  // RESPONSE_BESTDATA
};

}  // namespace Veyrun
