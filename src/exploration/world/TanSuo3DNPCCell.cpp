#include "exploration/world/TanSuo3DNPCCell.h"

#include "base/HotFix.h"
#include "tables/exploration/ExplorationTaskTables.h"

namespace Veyrun {

bool TanSuo3DNPCCell::IsNPCCell() const {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::IsNPCCell, this);
  return true;
}

const StaticTanSuoTaskVo* TanSuo3DNPCCell::MiaoShaTaskRow() const {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::MiaoShaTaskRow, this);
  return staticTanSuoTaskVo.get();
}

void TanSuo3DNPCCell::ClearDefaultTalk() { VEYRUN_HOTFIX(&TanSuo3DNPCCell::ClearDefaultTalk, this); }

}  // namespace Veyrun
