/*
 * Merges title messages into the list of owned titles and keeps the id of the title in use. The
 * list is handled before the id in use, and lookups scan it by id.
 */
#include "models/collections/ChengHaoModel.h"

#include <string>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/KeyedMerge.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool ChengHaoModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ChengHaoModel::Update, this, json);
  constexpr const char* kWhere = "ChengHaoModel.Update";
  if (!Models::IsMessage(json, kWhere, 1086)) return false;
  // A null list skips only the merge; "a" is still read below.
  if (const Json* list = Models::FindArray(json, "als", kWhere, 1086)) {
    KeyedMerge::MergeEach(
        chengHaoVos, *list, [](const ChengHaoVo& vo) { return vo.id; }, KeyedMerge::IdKey<int32_t>{"a"},
        [](ChengHaoVo& vo, const Json& element, std::string* notes) { return vo.Update(element, notes); },
        {kWhere, 1086, "title"});
  }
  std::string notes;
  JsonFields::ReadKey(json, "a", nowUseId, &notes);
  Models::LogKept(kWhere, 1086, notes);
  return true;
}

ChengHaoModel::Title ChengHaoModel::GetChengHaoVo(int32_t id) const {
  VEYRUN_HOTFIX(&ChengHaoModel::GetChengHaoVo, this, id);
  // Returns the shared handle, so the caller sees later merges into the same record.
  for (const Title& vo : chengHaoVos)
    if (vo->id == id) return vo;
  return nullptr;
}

const std::vector<ResponseTable::Row> ChengHaoModel::responseRows{
    {1086, {MSG(chengHaoModel, ChengHaoModel, Update)}},  // RESPONSE_CHENGHAO
};

}  // namespace Veyrun
