#include "models/records/BestDataModel.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "core/GameMain.h"
#include "core/packets/AccountPackets.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "models/records/BattleInfoVo.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

// The clear under `key` of the stage object as a new record (null for a null value); without
// one (noted) the model keeps its record.
void ReadRecord(const Json& stage, const char* key, int32_t type, std::shared_ptr<BattleInfoVo>& out,
                std::string& notes) {
  const Json* value = JsonFields::Find(stage, key);
  if (value && value->is_null()) {
    out = nullptr;
    return;
  }
  std::string why;
  Models::ReadNested(stage, key, JsonPresence::Required, &why, [&](const Json& clear, std::string* problems) {
    auto record = std::make_shared<BattleInfoVo>();
    if (!record->Update(type, clear, problems)) return false;
    out = std::move(record);
    return true;
  });
  if (!why.empty()) JsonFields::Note(&notes, "key \"a\": " + why);
}

}  // namespace

bool BestDataModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&BestDataModel::Update, this, json);
  constexpr const char* kWhere = "BestDataModel.Update";
  // The system type "b" and the stage id "a"."a" say whose records these are.
  struct Ids {
    int32_t systemType = 0;
    int32_t id = 0;
  } ids;
  static const JsonLayout<Ids> top = JsonLayout<Ids>().Int32("b", &Ids::systemType, JsonPresence::Id);
  static const JsonLayout<Ids> stageLayout = JsonLayout<Ids>().Int32("a", &Ids::id, JsonPresence::Id);
  std::string reason;
  if (!top.Read(ids, json, &reason)) return Models::Refuse(kWhere, 1215, reason);
  const Json* stage = JsonFields::Find(json, "a");
  if (!stage) return Models::Refuse(kWhere, 1215, "key \"a\" missing");
  if (!stageLayout.Read(ids, *stage, &reason)) return Models::Refuse(kWhere, 1215, "key \"a\": " + reason);
  std::string notes;
  systemType = ids.systemType;
  id = ids.id;
  ReadRecord(*stage, "b", systemType, fastInfoVo, notes);
  ReadRecord(*stage, "c", systemType, zhanliInfoVo, notes);
  Models::LogKept(kWhere, 1215, notes);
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
