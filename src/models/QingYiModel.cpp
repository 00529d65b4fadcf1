/*
 * Merges the records of response 1212 into qingYiVos, one per hero template id. Each element is
 * read into a spare record first, then replaces the contents of the matching record or of a new
 * one at the end of the list. Records the message does not mention stay as they were.
 */
#include "models/QingYiModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool QingYiVo::Update(const Json& data, std::string* reason) {
  VEYRUN_HOTFIX(&QingYiVo::Update, this, data, reason);
  static const JsonLayout<QingYiVo> layout =
      JsonLayout<QingYiVo>().Int32("a", &QingYiVo::templateId).Int32List("b", &QingYiVo::indexes);
  return layout.Read(*this, data, reason);
}

bool QingYiModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&QingYiModel::Update, this, json);
  const Json* list = Models::FindArray(json, "a", "QingYiModel.Update", 1212);
  if (!list) return false;
  // A refused element returns before qingYiVos is touched, and Update still returns true for the
  // message. The final assignment overwrites the record itself and not its pointer, so holders of
  // a Record see the new values.
  Models::ForEachElement(*list, "QingYiModel.Update", 1212, "hero", [this](const Json& element, std::string& reason) {
    QingYiVo incoming;
    if (!incoming.Update(element, &reason)) return false;
    Record vo = GetQingYiVo(incoming.templateId);
    if (!vo) {
      vo = std::make_shared<QingYiVo>();
      qingYiVos.push_back(vo);
    }
    *vo = std::move(incoming);
    return true;
  });
  return true;
}

QingYiModel::Record QingYiModel::GetQingYiVo(int32_t templateId) const {
  VEYRUN_HOTFIX(&QingYiModel::GetQingYiVo, this, templateId);
  for (const Record& vo : qingYiVos)
    if (vo->templateId == templateId) return vo;
  return nullptr;
}

const std::vector<ResponseTable::Row> QingYiModel::responseRows{
    {1212, {MSG(qingYiModel, QingYiModel, Update)}},  // RESPONSE_QINGYI
};

}  // namespace Veyrun
