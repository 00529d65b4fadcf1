/*
 * Replaces the forging slots and both experience values with those of response 1205. Everything is
 * read into locals first and stored at the end, so a missing list or a bad experience value leaves
 * the model as it was.
 */
#include "models/DaZaoModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

namespace {

constexpr const char* kWhere = "DaZaoModel.Update";

struct Experience {
  int32_t xuejingExp = 0;
  int32_t normalExp = 0;
};

}  // namespace

bool DaZaoModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&DaZaoModel::Update, this, json);
  static const JsonLayout<DaZaoVo> slotLayout =
      JsonLayout<DaZaoVo>().Int32("a", &DaZaoVo::id).Int64("b", &DaZaoVo::startTime).Int64("c", &DaZaoVo::endTime);
  // The same letters mean different things by level: "b" is an experience value at the top of the
  // message but a start time inside a slot.
  static const JsonLayout<Experience> expLayout =
      JsonLayout<Experience>().Int32("b", &Experience::xuejingExp).Int32("c", &Experience::normalExp);
  const Json* list = Models::FindArray(json, "a", kWhere, 1205);
  Experience exp;
  if (!list || !Models::ReadWhole(expLayout, exp, json, kWhere, 1205)) return false;
  std::vector<DaZaoVo> slots;
  // A slot joins `slots` only after it has been read whole; otherwise the callback returns false
  // with the reason filled in.
  Models::ForEachElement(*list, kWhere, 1205, "slot", [&slots](const Json& element, std::string& reason) {
    DaZaoVo slot;
    if (!slotLayout.Read(slot, element, &reason)) return false;
    slots.push_back(slot);
    return true;
  });
  // Replaces instead of merging, so an empty array leaves no slots.
  vos = std::move(slots);
  xuejingExp = exp.xuejingExp;
  normalExp = exp.normalExp;
  return true;
}

const std::vector<ResponseTable::Row> DaZaoModel::responseRows{
    {1205, {MSG(daZaoModel, DaZaoModel, Update)}},  // RESPONSE_DAZAOGUAN
};

}  // namespace Veyrun
