#include "exploration/world/events/TanSuo3DCellAnim.h"

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {

void TanSuo3DCellAnim::Create(std::shared_ptr<const StaticTanSuoMapEventVo> vo, TanSuo3DScene* tansuoMap,
                              std::function<void()> endCallback) {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::Create, this, vo, tansuoMap, endCallback);
}

void TanSuo3DCellAnim::AddCell(TanSuo3DBaseCell* cell) { VEYRUN_HOTFIX(&TanSuo3DCellAnim::AddCell, this, cell); }

}  // namespace Veyrun
