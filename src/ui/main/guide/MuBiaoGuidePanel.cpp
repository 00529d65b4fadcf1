#include "ui/main/guide/MuBiaoGuidePanel.h"

#include "base/HotFix.h"

namespace Veyrun {

void MuBiaoGuidePanel::Create(int32_t taskType) {
  VEYRUN_HOTFIX(&MuBiaoGuidePanel::Create, this, taskType);
}

}  // namespace Veyrun
