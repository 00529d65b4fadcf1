#include "models/XianDingZhaoMuModel.h"

#include "base/HotFix.h"

namespace Veyrun {

XianDingZhaoMuModel::XianDingZhaoMuModel(int32_t modelIdValue) : modelId(modelIdValue) {}

bool XianDingZhaoMuModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&XianDingZhaoMuModel::Update, this, json);
  return true;
}

void XianDingZhaoMuModel::InitReview() { VEYRUN_HOTFIX(&XianDingZhaoMuModel::InitReview, this); }

}  // namespace Veyrun
