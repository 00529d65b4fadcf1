/*
 * Rebuilds the player's fight records from message 1143, reading each record's time here and the
 * rest through ReadFight. The loop over the elements has no early exit, so a refused replay is
 * remembered in a flag that is checked after the loop, before the new list replaces the old one.
 */
#include "models/WeiMianZhanZhanJiModel.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/BattleVideoModel.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "models/WeiMianZhanBattleModel.h"

namespace Veyrun {

bool WeiMianZhanZhanJiModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanZhanJiModel::Update, this, json);
  using V = WeiMianZhanZhanJiVo;
  static const JsonLayout<V> layout = JsonLayout<V>().Int64("j", &V::time);
  constexpr int32_t code = 1143;
  constexpr const char* where = "WeiMianZhanZhanJiModel.Update";
  const Json* list = Models::FindArray(json, "logs", where, code);
  if (!list) return false;
  const std::string replayWhere = std::string(where) + ": response " + std::to_string(code);
  std::vector<std::shared_ptr<V>> next;
  bool refused = false;
  Models::ForEachElement(*list, where, code, "record", [&](const Json& element, std::string& reason) {
    // Passes over the remaining elements once a replay is refused, so they are neither parsed nor
    // logged.
    if (refused) return true;
    auto vo = std::make_shared<V>();
    if (!layout.Read(*vo, element, &reason)) return false;
    bool replayRefused = false;
    // Points are required here, unlike in the battle message. A failure without the flag means a
    // bad field, which skips just this record.
    if (!vo->ReadFight(element, replayWhere, false, &reason, &replayRefused)) {
      if (!replayRefused) return false;
      // A record without its replays would play another fight: the list waits for a good copy.
      Models::LogMessageProblem(where, code, reason + "; the records are not kept");
      refused = true;
      // Returns true because the problem is already logged; false would report the element a
      // second time.
      return true;
    }
    next.push_back(std::move(vo));
    return true;
  });
  if (refused) return false;
  logs = std::move(next);
  return true;
}

const std::vector<ResponseTable::Row> WeiMianZhanZhanJiModel::responseRows{
    {1143, {MSG(weiMianZhanZhanJiModel, WeiMianZhanZhanJiModel, Update)}},  // RESPONSE_WEIMIANZHAN_ZHANJI
};

}  // namespace Veyrun
