/*
 * Rebuilds the forging queue from a message and reads the two experience values beside it. One
 * layout describes a slot and another the model's own fields; both reads add to the same notes,
 * which are logged together at the end.
 */
#include "models/collections/DaZaoModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

namespace {

constexpr const char* kWhere = "DaZaoModel.Update";

}  // namespace

bool DaZaoModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&DaZaoModel::Update, this, json);
  // The same letters mean different things at each level: "b" and "c" inside a slot are its times,
  // while "b" and "c" of the message are the experiences read by expLayout.
  static const JsonLayout<DaZaoVo> slotLayout = JsonLayout<DaZaoVo>()
                                                    .Int32("a", &DaZaoVo::id, JsonPresence::Id)
                                                    .Int64("b", &DaZaoVo::startTime)
                                                    .Int64("c", &DaZaoVo::endTime);
  static const JsonLayout<DaZaoModel> expLayout =
      JsonLayout<DaZaoModel>().Int32("b", &DaZaoModel::xuejingExp).Int32("c", &DaZaoModel::normalExp);
  if (!Models::IsMessage(json, kWhere, 1205)) return false;
  std::string notes;
  Models::ReadList(
      json, "a", vos, JsonPresence::Required, &notes,
      [](DaZaoVo& slot, const Json& element, std::string* why) { return slotLayout.Read(slot, element, why); });
  expLayout.Read(*this, json, &notes);
  Models::LogKept(kWhere, 1205, notes);
  return true;
}

const std::vector<ResponseTable::Row> DaZaoModel::responseRows{
    {1205, {MSG(daZaoModel, DaZaoModel, Update)}},  // RESPONSE_DAZAOGUAN
};

}  // namespace Veyrun
