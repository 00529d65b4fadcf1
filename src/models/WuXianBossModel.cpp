#include "models/WuXianBossModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool WuXianBossModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WuXianBossModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> WuXianBossModel::responseRows{
    {1017, {MSG(wuXianBossModel, WuXianBossModel, Update)}},  // RESPONSE_WUXIANBOSS
};

}  // namespace Veyrun
