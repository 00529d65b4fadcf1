/*
 * Applies gem messages to the owned list and keeps the results of the last synthesis beside it.
 * Update reads the action first, then either erases gems by index or merges the entries into
 * baoshis. Both lists hold shared pointers, so a gem can be in both without being copied.
 */
#include "models/hero/BaoShiModel.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "core/defines/GameEventTypeDefine.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

namespace {

constexpr const char* kWhere = "BaoShiModel.Update";

struct GemIndex {
  int32_t index = 0;
};

const JsonLayout<GemIndex>& IndexLayout() {
  static const JsonLayout<GemIndex> layout = JsonLayout<GemIndex>().Int32("a", &GemIndex::index, JsonPresence::Id);
  return layout;
}

}  // namespace

bool BaoShiModel::Update(const Json& data) {
  VEYRUN_HOTFIX(&BaoShiModel::Update, this, data);
  // The action says what the message does: without it nothing can be applied.
  struct Action {
    int32_t kind = 0;
  } action;
  static const JsonLayout<Action> actionLayout = JsonLayout<Action>().Int32("a", &Action::kind, JsonPresence::Id);
  std::string reason;
  if (!actionLayout.Read(action, data, &reason)) return Models::Refuse(kWhere, 1228, reason);
  const int32_t kind = action.kind;
  // An unknown action counts as handled: it returns true and touches neither list.
  if (kind != kAddOrChange && kind != kRemove && kind != kSynthesis) return true;
  const Json* list = Models::FindArray(data, "b", kWhere, 1228);
  // Cleared before the merge, so results of an earlier synthesis never mix with the new ones.
  if (kind == kSynthesis) heChengBaoshis.clear();
  if (list && kind == kRemove) {
    Models::ForEachElement(*list, kWhere, 1228, "gem", [this](const Json& entry, std::string& notes) {
      GemIndex gem;
      if (!IndexLayout().Read(gem, entry, &notes)) return false;
      auto it = std::find_if(baoshis.begin(), baoshis.end(), [&](const Gem& held) { return held->index == gem.index; });
      // Erasing drops only this list's reference; a caller that holds the gem keeps it alive. An
      // index that is not owned is skipped.
      if (it != baoshis.end()) baoshis.erase(it);
      return true;
    });
    return true;
  }
  if (list) {
    KeyedMerge::MergeEach(
        baoshis, *list, [](const BaoShiVo& gem) { return gem.index; }, KeyedMerge::IdKey<int32_t>{"a"},
        [](BaoShiVo& gem, const Json& entry, std::string* notes) { return gem.Update(entry, notes); },
        {kWhere, 1228, "gem"},
        [this, kind](Gem& gem) {
          if (kind == kSynthesis) heChengBaoshis.push_back(gem);
        });
  }
  // Raised after the merge so that listeners find both lists filled.
  if (kind == kSynthesis) EventCenter::instance().CallEvent(GameEventTypeDefine::BAOSHI_HECHENG);
  return true;
}

BaoShiModel::Gem BaoShiModel::GetBaoShiVoByIndex(int32_t index) const {
  VEYRUN_HOTFIX(&BaoShiModel::GetBaoShiVoByIndex, this, index);
  for (const Gem& gem : baoshis)
    if (gem->index == index) return gem;
  return nullptr;
}

const std::vector<ResponseTable::Row> BaoShiModel::responseRows{
    {1228, {MSG(baoshiModel, BaoShiModel, Update)}},  // RESPONSE_BAOSHI
};

}  // namespace Veyrun
