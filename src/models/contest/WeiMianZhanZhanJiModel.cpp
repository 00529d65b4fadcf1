/*
 * Turns the "logs" array of response 1143 into a fresh list of fight records. Update checks the
 * message, then KeyedMerge::ReadAll runs the reader given here on the elements: the layout takes
 * the time, and ReadFight, inherited from the fight class, takes the rest of the same element.
 */
#include "models/contest/WeiMianZhanZhanJiModel.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "models/contest/WeiMianZhanBattleModel.h"
#include "models/records/BattleVideoModel.h"

namespace Veyrun {

bool WeiMianZhanZhanJiModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanZhanJiModel::Update, this, json);
  using V = WeiMianZhanZhanJiVo;
  static const JsonLayout<V> layout = JsonLayout<V>().Int64("j", &V::time);
  constexpr int32_t code = 1143;
  constexpr const char* where = "WeiMianZhanZhanJiModel.Update";
  if (!Models::IsMessage(json, where, code)) return false;
  const Json* list = Models::FindArray(json, "logs", where, code);
  if (!list) return true;
  const std::string replayWhere = std::string(where) + ": response " + std::to_string(code);
  // The result replaces the whole list, so records from an earlier message are not merged; a
  // shared pointer taken before still holds its old record.
  logs = KeyedMerge::ReadAll<V>(*list,
                                [&replayWhere](V& vo, const Json& element, std::string* notes) {
                                  // The fight is read only when the layout accepted the element.
                                  return layout.Read(vo, element, notes) &&
                                         vo.ReadFight(element, replayWhere, false, notes);
                                },
                                {where, code, "record"});
  return true;
}

const std::vector<ResponseTable::Row> WeiMianZhanZhanJiModel::responseRows{
    {1143, {MSG(weiMianZhanZhanJiModel, WeiMianZhanZhanJiModel, Update)}},  // RESPONSE_WEIMIANZHAN_ZHANJI
};

}  // namespace Veyrun
