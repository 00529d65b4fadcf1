/*
 * Applies response 1012 in two stages: the plain fields through a shared layout, then the
 * opponents, each parsed by its own PVPRoleVo. The new opponents are gathered in a local list that
 * replaces roleList at the end. Fields the challenge screen sets, such as nowPVPRoleVo, are not
 * touched here.
 */
#include "models/competitive/PVPModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {
namespace {

constexpr const char* kWhere = "PVPModel.Update";
constexpr int32_t kCode = 1012;

// The layout is built on the first call and reused; roleList is not in it because its elements
// need their own reader and log names.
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
  if (!Models::ReadWhole(Layout(), *this, json, kWhere, kCode)) return false;
  const Json* list = Models::FindArray(json, "roleList", kWhere, kCode);
  // The plain fields are already stored at this point, so the update still counts as done and the
  // earlier opponents stay.
  if (!list) return true;
  std::vector<std::shared_ptr<PVPRoleVo>> roles;
  size_t position = 0;
  Models::ForEachElement(
      *list, kWhere, kCode, "key \"roleList\" element", [&](const Json& element, std::string& notes) {
        // A new record for each opponent, so nowPVPRoleVo may go on pointing at one from the
        // earlier list without its data changing during the fight.
        auto role = std::make_shared<PVPRoleVo>();
        // The position advances before the element is read, so a skipped one still uses up its
        // number: if element 1 fails, the next is logged as 2 although it becomes roles[1].
        const std::string where =
            std::string(kWhere) + ": response 1012: key \"roleList\" element " + std::to_string(position++);
        if (!role->Update(element, &notes, where)) return false;
        roles.push_back(std::move(role));
        return true;
      });
  // Replaced in one step after the loop; an empty array from the server therefore empties the
  // list.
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
