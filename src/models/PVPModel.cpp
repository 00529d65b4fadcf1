/*
 * Takes in response 1012: the scalar fields go straight into the model through one shared layout,
 * and the opponents become a new roleList. A missing or malformed roleList, or a field the layout
 * refuses, rejects the whole message, while a bad opponent costs just its own element. Rejections
 * and skips are logged under the same kWhere prefix.
 */
#include "models/PVPModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/ResponseRows.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

constexpr const char* kWhere = "PVPModel.Update: response 1012";

const JsonLayout<PVPModel>& Layout() {
  static const JsonLayout<PVPModel> layout = JsonLayout<PVPModel>()
                                                 .Int32("winTime", &PVPModel::winTime)
                                                 .Text("jjcReward", &PVPModel::jjcReward)
                                                 .Bool("todayReward", &PVPModel::todayReward)
                                                 .Int32("todayAttackTimes", &PVPModel::todayAttackTimes)
                                                 .TextList("winIds", &PVPModel::winIds)
                                                 .Int64("lastFlashTime", &PVPModel::lastFlashTime)
                                                 .Int32("loseTime", &PVPModel::loseTime)
                                                 .Int32("linkWinTime", &PVPModel::linkWinTime)
                                                 .Int32("lastJiFen", &PVPModel::lastJiFen);
  return layout;
}

}  // namespace

bool PVPModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&PVPModel::Update, this, json);
  const Json* list = JsonFields::Find(json, "roleList");
  if (!list || !list->is_array()) {
    Engine::Debug::LogError(std::string(kWhere) + ": key \"roleList\" " + (list ? "is not an array" : "missing"));
    return false;
  }
  std::string reason;
  // This reads into the live model, so the roleList check has to come before it: a message without
  // that array changes no field.
  if (!Layout().Read(*this, json, &reason)) {
    Engine::Debug::LogError(std::string(kWhere) + ": " + reason);
    return false;
  }
  // Opponents gather aside and replace roleList whole, so none carries over from an earlier
  // message; an empty array, or one whose elements are all refused, leaves the list empty.
  std::vector<std::shared_ptr<PVPRoleVo>> roles;
  size_t position = 0;
  for (const Json& element : *list) {
    auto role = std::make_shared<PVPRoleVo>();
    std::string where = std::string(kWhere) + ": key \"roleList\" element " + std::to_string(position);
    if (role->Update(element, &reason, where))
      roles.push_back(std::move(role));
    else
      Engine::Debug::LogError(where + " skipped: " + reason);
    // Refused elements count too, so the position in the log is the one in the message.
    ++position;
  }
  roleList = std::move(roles);
  return true;
}

bool PVPModel::CheckTime() const {
  VEYRUN_HOTFIX(&PVPModel::CheckTime, this);
  return true;
}

const std::vector<ResponseTable::Row> PVPModel::responseRows{
    {1012, {MSG(pvpModel, PVPModel, Update)}},  // RESPONSE_JJC_DATA
};

}  // namespace Veyrun
