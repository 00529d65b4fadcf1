/*
 * Rebuilds the ladder state from message 1017 in two stages: first the scalar fields, then the
 * list of levels. Each list element becomes a record with its own optional best clear, and lookups
 * scan the resulting list by level number.
 */
#include "models/bosses/WuXianBossModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool WuXianBossVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&WuXianBossVo::Update, this, json, reason);
  static const JsonLayout<WuXianBossVo> layout =
      JsonLayout<WuXianBossVo>().Int32("a", &WuXianBossVo::level, JsonPresence::Id);
  if (!layout.Read(*this, json, reason)) return false;
  // The clear is filled in a new object and moved in only after it was read in full, so a
  // half-read one never replaces the old. The outcome does not affect the return value: the level
  // itself stays usable without a clear.
  Models::ReadNested(json, "b", JsonPresence::Required, reason, [&](const Json& value, std::string* why) {
    auto clear = std::make_shared<ActBossInfoVo>();
    if (!clear->Update(value, why)) return false;
    zuiJiaInfoVo = std::move(clear);
    return true;
  });
  return true;
}

bool WuXianBossModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WuXianBossModel::Update, this, json);
  using M = WuXianBossModel;
  static const JsonLayout<M> layout = JsonLayout<M>()
                                          .Int32("a", &M::nowLevel)
                                          .Int32("b", &M::hadAtkNum)
                                          .Int64("d", &M::startTime)
                                          .Int64("e", &M::endTime)
                                          .Int64("f", &M::hadloseHp);
  constexpr const char* where = "WuXianBossModel.Update";
  if (!Models::ReadWhole(layout, *this, json, where, 1017)) return false;
  if (const Json* list = Models::FindArray(json, "c", where, 1017)) {
    // The old list is not passed in, so a record obtained earlier through GetWuXianBossVo is not
    // updated by later messages; look it up again.
    levels = KeyedMerge::ReadAll<WuXianBossVo>(
        *list,
        [](WuXianBossVo& level, const Json& element, std::string* notes) { return level.Update(element, notes); },
        {where, 1017, "level"});
  }
  return true;
}

std::shared_ptr<WuXianBossVo> WuXianBossModel::GetWuXianBossVo(int32_t level) const {
  VEYRUN_HOTFIX(&WuXianBossModel::GetWuXianBossVo, this, level);
  // A linear scan; with duplicate levels the first one wins.
  for (const std::shared_ptr<WuXianBossVo>& vo : levels)
    if (vo->level == level) return vo;
  return nullptr;
}

const std::vector<ResponseTable::Row> WuXianBossModel::responseRows{
    {1017, {MSG(wuXianBossModel, WuXianBossModel, Update)}},  // RESPONSE_WUXIANBOSS
};

}  // namespace Veyrun
