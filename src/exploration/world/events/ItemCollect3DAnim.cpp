#include "exploration/world/events/ItemCollect3DAnim.h"

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {

void ItemCollect3DAnim::Create(TanSuo3DResourceCell* resourceCell, std::shared_ptr<const StaticTanSuoMapEventVo> vo,
                               TanSuo3DScene* tansuoMap) {
  VEYRUN_HOTFIX(&ItemCollect3DAnim::Create, this, resourceCell, vo, tansuoMap);
}

void ItemCollect3DAnim::PlayAnim() { VEYRUN_HOTFIX(&ItemCollect3DAnim::PlayAnim, this); }

}  // namespace Veyrun
