/*
 * Routes codes 1219 and 1220 to one Update on two separate instances, which modelId tells apart.
 * Update reads nothing from its message and reports success.
 */
#include "models/XianDingZhaoMuModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

XianDingZhaoMuModel::XianDingZhaoMuModel(int32_t modelIdValue) : modelId(modelIdValue) {}

bool XianDingZhaoMuModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&XianDingZhaoMuModel::Update, this, json);
  return true;
}

void XianDingZhaoMuModel::InitReview() { VEYRUN_HOTFIX(&XianDingZhaoMuModel::InitReview, this); }

const std::vector<ResponseTable::Row> XianDingZhaoMuModel::responseRows{
    {1219, {MSG(xianDingZhaoMuModel, XianDingZhaoMuModel, Update)}},   // RESPONSE_XIANDINGZHAOMU
    {1220, {MSG(xianDingZhaoMu2Model, XianDingZhaoMuModel, Update)}},  // RESPONSE_XIANDINGZHAOMU2
};

}  // namespace Veyrun
