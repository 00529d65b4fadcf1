/*
 * Accepts message 1227 without reading it: Update returns true and leaves the model as it was.
 */
#include "models/WuJinModel2.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool WuJinModel2::Update(const Json& json) {
  VEYRUN_HOTFIX(&WuJinModel2::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> WuJinModel2::responseRows{
    {1227, {MSG(wujinModel2, WuJinModel2, Update)}},  // RESPONSE_WUJING2
};

}  // namespace Veyrun
