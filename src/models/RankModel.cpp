#include "models/RankModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool RankModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&RankModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
