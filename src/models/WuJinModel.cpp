/*
 * Accepts message 1008 without reading it. Its response row still lists two refresh steps after
 * Update: the task check of TanSuoModel and the update of SystemOpenModel.
 */
#include "models/WuJinModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"
#include "models/SystemOpenModel.h"
#include "models/TanSuoModel.h"

namespace Veyrun {

bool WuJinModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WuJinModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> WuJinModel::responseRows{
    {1008,
     {MSG(wujinModel, WuJinModel, Update), REFRESH(tanSuoModel, TanSuoModel, CheckTaskFinish),
      REFRESH(systemOpenModel, SystemOpenModel, Update)}},  // RESPONSE_WUJING
};

}  // namespace Veyrun
