/*
 * Keeps the list of past months with their start times, replaced as a whole by each message that
 * carries it and searched by contest number.
 */
#include "models/contest/WeiMianZhanLogTimeModel.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

// Returns true for a readable message even when it has no "logs" array; the old list then stays.
bool WeiMianZhanLogTimeModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanLogTimeModel::Update, this, json);
  using V = WeiMianZhanLogTimeVo;
  static const JsonLayout<V> layout = JsonLayout<V>().Int32("a", &V::jie, JsonPresence::Id).Int64("b", &V::startTime);
  constexpr const char* where = "WeiMianZhanLogTimeModel.Update";
  if (!Models::IsMessage(json, where, 1137)) return false;
  if (const Json* list = Models::FindArray(json, "logs", where, 1137)) {
    // New entry objects take the place of the old ones, so a pointer from an earlier GetLog keeps
    // the old values and has to be fetched again.
    logs = KeyedMerge::ReadAll<V>(
        *list, [](V& vo, const Json& element, std::string* notes) { return layout.Read(vo, element, notes); },
        {where, 1137, "month"});
  }
  return true;
}

// Linear search; the first entry with the number wins, and null means the month is not listed.
std::shared_ptr<WeiMianZhanLogTimeVo> WeiMianZhanLogTimeModel::GetLog(int32_t jie) const {
  VEYRUN_HOTFIX(&WeiMianZhanLogTimeModel::GetLog, this, jie);
  for (const auto& vo : logs)
    if (vo->jie == jie) return vo;
  return nullptr;
}

const std::vector<ResponseTable::Row> WeiMianZhanLogTimeModel::responseRows{
    {1137, {MSG(weiMianZhanLogTimeModel, WeiMianZhanLogTimeModel, Update)}},  // RESPONSE_WEIMIANZHAN_LOG_TIME
};

}  // namespace Veyrun
