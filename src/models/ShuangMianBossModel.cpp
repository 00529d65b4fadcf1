#include "models/ShuangMianBossModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool ShuangMianBossModel::UpdateBossData(const Json& json) {
  VEYRUN_HOTFIX(&ShuangMianBossModel::UpdateBossData, this, json);
  return true;
}

bool ShuangMianBossModel::UpdateMeData(const Json& json) {
  VEYRUN_HOTFIX(&ShuangMianBossModel::UpdateMeData, this, json);
  return true;
}

}  // namespace Veyrun
