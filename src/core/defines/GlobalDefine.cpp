/*
 * Sorts panel ids into depth bands by plain threshold tests. The two methods cut differently at
 * the ends, so an index cannot be used to look up Layer.
 */
#include "core/defines/GlobalDefine.h"

#include "base/HotFix.h"

namespace Veyrun {

int32_t GlobalDefine::GetLayer(int32_t panelId) {
  VEYRUN_HOTFIX(&GlobalDefine::GetLayer, panelId);
  if (panelId < 1000) return Layer[0];
  if (panelId < 2000) return Layer[1];
  if (panelId < 3000) return Layer[2];
  if (panelId < 4000) return Layer[3];
  return Layer[4];
}

int32_t GlobalDefine::GetLayerIndex(int32_t panelId) {
  VEYRUN_HOTFIX(&GlobalDefine::GetLayerIndex, panelId);
  if (panelId < -1) return 0;
  // 4999 gives 4999 / 1000 + 1 = 5 and 5000 gives 6, though GetLayer returns 4000 for both.
  if (panelId >= 5000) return 6;
  // -1 to 999 is index 1, then one index per thousand.
  return panelId < 1000 ? 1 : panelId / 1000 + 1;
}

}  // namespace Veyrun
