/*
 * Gives the tip's Create a body that holds nothing beyond the hot-fix hook, so openers can call it
 * though the arguments aren't displayed.
 */
#include "exploration/ui/TanSuoChuanSongWeiJieTipPanel.h"

#include "base/HotFix.h"
#include "tables/exploration/ExplorationTaskTables.h"

namespace Veyrun {

void TanSuoChuanSongWeiJieTipPanel::Create(std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo,
                                           std::vector<StaticTanSuoTaskCondition> conditions) {
  VEYRUN_HOTFIX(&TanSuoChuanSongWeiJieTipPanel::Create, this, staticTanSuoTaskVo, conditions);
}

}  // namespace Veyrun
