#include "exploration/world/events/BoxOpen3DAnim.h"

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {

void BoxOpen3DAnim::Create(TanSuo3DResourceCell* resourceCell, std::shared_ptr<const StaticTanSuoMapEventVo> vo,
                           TanSuo3DScene* tansuoMap, std::function<void()> onFinish) {
  VEYRUN_HOTFIX(&BoxOpen3DAnim::Create, this, resourceCell, vo, tansuoMap, onFinish);
}

void BoxOpen3DAnim::PlayAnim() { VEYRUN_HOTFIX(&BoxOpen3DAnim::PlayAnim, this); }

void BoxOpen3DAnim::SetToEnd() { VEYRUN_HOTFIX(&BoxOpen3DAnim::SetToEnd, this); }

}  // namespace Veyrun
