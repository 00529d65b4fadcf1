#include "models/EverydayFuBenModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool EverydayFuBenModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&EverydayFuBenModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> EverydayFuBenModel::responseRows{
    {1216, {MSG(everydayFuBenModel, EverydayFuBenModel, Update)}},  // RESPONSE_FUBEN_EVERYDAY
};

}  // namespace Veyrun
