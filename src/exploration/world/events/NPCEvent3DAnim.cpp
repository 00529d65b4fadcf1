#include "exploration/world/events/NPCEvent3DAnim.h"

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {

void NPCEvent3DAnim::Create(TanSuo3DBaseCell* cell, std::shared_ptr<const StaticTanSuoMapEventVo> eventVo,
                            TanSuo3DScene* tansuoMap, std::function<void()> onEnd) {
  VEYRUN_HOTFIX(&NPCEvent3DAnim::Create, this, cell, eventVo, tansuoMap, onEnd);
}

void NPCEvent3DAnim::PlayAnim() { VEYRUN_HOTFIX(&NPCEvent3DAnim::PlayAnim, this); }

}  // namespace Veyrun
