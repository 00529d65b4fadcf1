/*
 * Merges achievement progress into a list of records and links each record to its table row on
 * demand. The model passes each element to ChengJiuVo::Update, which reads it through one shared
 * layout. Group lookups go through the record's cached row, because the group is known only to the
 * table.
 */
#include "models/collections/ChengJiuModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/KeyedMerge.h"
#include "models/ResponseRows.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/TitleTables.h"

namespace Veyrun {

namespace {

const JsonLayout<ChengJiuVo>& ProgressLayout() {
  static const JsonLayout<ChengJiuVo> layout =
      JsonLayout<ChengJiuVo>()
          .Int32("id", &ChengJiuVo::id, JsonPresence::Id)
          .Int32("num", &ChengJiuVo::num, JsonPresence::Optional)
          .Int32("param", &ChengJiuVo::param, JsonPresence::Optional)
          .Bool("hadGetReward", &ChengJiuVo::hadGetReward, JsonPresence::Optional);
  return layout;
}

const StaticChengJiuPool* AchievementTable() {
  // Both the store and its pool may be null, so callers must handle a null table.
  StaticDataPool* store = StaticDataPool::instance;
  return store ? store->staticChengJiuPool.get() : nullptr;
}

}  // namespace

bool ChengJiuVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&ChengJiuVo::Update, this, json, reason);
  return ProgressLayout().Read(*this, json, reason);
}

const StaticChengJiuVo* ChengJiuVo::staticChengJiuVo() {
  VEYRUN_HOTFIX(&ChengJiuVo::staticChengJiuVo, this);
  // A row kept for another id is stale.
  if (_staticChengJiuVo && resolvedId_ == id) return _staticChengJiuVo.get();
  // Cleared first, so if the table is not loaded the caller gets null and not the row of the
  // previous id.
  _staticChengJiuVo.reset();
  if (const StaticChengJiuPool* table = AchievementTable()) {
    _staticChengJiuVo = table->Hold(table->GetStaticDataVo(id));
    // Recorded even when no row was found. The cache test above also needs a non-null row, so a
    // missing row is looked up again on the next call.
    resolvedId_ = id;
  }
  return _staticChengJiuVo.get();
}

bool ChengJiuModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ChengJiuModel::Update, this, json);
  constexpr const char* kWhere = "ChengJiuModel.Update";
  if (!Models::IsMessage(json, kWhere, 1085)) return false;
  if (const Json* list = Models::FindArray(json, "als", kWhere, 1085)) {
    // The first function gives the id of a stored record, IdKey reads the id of the incoming
    // element, and the last one reads the element into the record chosen for it.
    KeyedMerge::MergeEach(
        cells, *list, [](const ChengJiuVo& vo) { return vo.id; }, KeyedMerge::IdKey<int32_t>{"id"},
        [](ChengJiuVo& vo, const Json& element, std::string* notes) { return vo.Update(element, notes); },
        {kWhere, 1085, "achievement"});
  }
  return true;
}

ChengJiuModel::Cell ChengJiuModel::GetChengJiuVo(int32_t id) const {
  VEYRUN_HOTFIX(&ChengJiuModel::GetChengJiuVo, this, id);
  for (const Cell& vo : cells)
    if (vo->id == id) return vo;
  return nullptr;
}

std::vector<ChengJiuModel::Cell> ChengJiuModel::GetChengJiuVoByGroup(int32_t groupId) const {
  VEYRUN_HOTFIX(&ChengJiuModel::GetChengJiuVoByGroup, this, groupId);
  std::vector<Cell> found;
  // The method is const, but the cells point to mutable records, so this loop may fill their row
  // caches.
  for (const Cell& vo : cells) {
    const StaticChengJiuVo* row = vo->staticChengJiuVo();
    if (row && row->groupId == groupId) found.push_back(vo);
  }
  return found;
}

const std::vector<ResponseTable::Row> ChengJiuModel::responseRows{
    {1085, {MSG(chengjiuModel, ChengJiuModel, Update)}},  // RESPONSE_CHENGJIU
};

}  // namespace Veyrun
