#include "models/ShopModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool ShopModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ShopModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> ShopModel::responseRows{
    {1052, {MSG(shopModel, ShopModel, Update)}},  // RESPONSE_SHOP
};

}  // namespace Veyrun
