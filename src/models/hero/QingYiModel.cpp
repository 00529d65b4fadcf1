/*
 * Merges each 1212 message into a kept list of affection records, with the template id serving
 * both as the key read from an element and as the key of a stored record. The record's own reader
 * does the field work, and lookups scan the same list.
 */
#include "models/hero/QingYiModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool QingYiVo::Update(const Json& data, std::string* reason) {
  VEYRUN_HOTFIX(&QingYiVo::Update, this, data, reason);
  // Built once on the first call and shared by all records, so it must hold nothing that belongs
  // to a single record.
  static const JsonLayout<QingYiVo> layout =
      JsonLayout<QingYiVo>().Int32("a", &QingYiVo::templateId, JsonPresence::Id).Int32List("b", &QingYiVo::indexes);
  return layout.Read(*this, data, reason);
}

bool QingYiModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&QingYiModel::Update, this, json);
  constexpr const char* kWhere = "QingYiModel.Update";
  if (!Models::IsMessage(json, kWhere, 1212)) return false;
  if (const Json* list = Models::FindArray(json, "a", kWhere, 1212)) {
    KeyedMerge::MergeEach(
        qingYiVos, *list, [](const QingYiVo& vo) { return vo.templateId; }, KeyedMerge::IdKey<int32_t>{"a"},
        [](QingYiVo& vo, const Json& element, std::string* notes) { return vo.Update(element, notes); },
        {kWhere, 1212, "hero"});
  }
  return true;
}

QingYiModel::Record QingYiModel::GetQingYiVo(int32_t templateId) const {
  VEYRUN_HOTFIX(&QingYiModel::GetQingYiVo, this, templateId);
  // The caller gets the stored record itself, so a change made through the handle shows in the
  // list.
  for (const Record& vo : qingYiVos)
    if (vo->templateId == templateId) return vo;
  return nullptr;
}

const std::vector<ResponseTable::Row> QingYiModel::responseRows{
    {1212, {MSG(qingYiModel, QingYiModel, Update)}},  // RESPONSE_QINGYI
};

}  // namespace Veyrun
