#include "exploration/world/cells/TanSuo3DBuildingCell.h"

#include <utility>

#include "base/HotFix.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {

void TanSuo3DBuildingCell::Init(std::shared_ptr<const StaticTanSuoBuildingVo> staticTanSuoBuildingVo_) {
  VEYRUN_HOTFIX(&TanSuo3DBuildingCell::Init, this, staticTanSuoBuildingVo_);
  staticTanSuoBuildingVo = std::move(staticTanSuoBuildingVo_);
}

}  // namespace Veyrun
