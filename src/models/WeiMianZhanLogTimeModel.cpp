/*
 * Rebuilds the list of past seasons from message 1137 and finds a season by its number. Update
 * collects the readable elements in a new list and then swaps it in, so a message without the
 * "logs" array leaves the old list standing, while an empty array clears it.
 */
#include "models/WeiMianZhanLogTimeModel.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool WeiMianZhanLogTimeModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanLogTimeModel::Update, this, json);
  using V = WeiMianZhanLogTimeVo;
  static const JsonLayout<V> layout = JsonLayout<V>().Int32("a", &V::jie).Int64("b", &V::startTime);
  constexpr const char* where = "WeiMianZhanLogTimeModel.Update";
  const Json* list = Models::FindArray(json, "logs", where, 1137);
  if (!list) return false;
  std::vector<std::shared_ptr<V>> next;
  Models::ForEachElement(*list, where, 1137, "month", [&](const Json& element, std::string& reason) {
    auto vo = std::make_shared<V>();
    if (!layout.Read(*vo, element, &reason)) return false;
    next.push_back(std::move(vo));
    return true;
  });
  logs = std::move(next);
  return true;
}

// The first match wins if a number is repeated. The caller shares ownership, so its entry outlives
// the next Update, which replaces the list with new objects.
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
