#include "exploration/world/cells/TanSuo3DAnimCell.h"

#include <utility>

#include "base/HotFix.h"
#include "platform/engine/objects/GameObject.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {

void TanSuo3DAnimCell::Create(std::shared_ptr<const StaticTanSuoMapEventVo> staticTanSuoMapEventVo_,
                              TanSuo3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&TanSuo3DAnimCell::Create, this, staticTanSuoMapEventVo_, tansuoMap_);
  staticTanSuoMapEventVo = std::move(staticTanSuoMapEventVo_);
  tansuoMap = tansuoMap_;
}

void TanSuo3DAnimCell::AddCell(TanSuo3DBaseCell* cell) {
  VEYRUN_HOTFIX(&TanSuo3DAnimCell::AddCell, this, cell);
  storedNpc.emplace_back(cell);
}

void TanSuo3DAnimCell::OnFinish() { VEYRUN_HOTFIX(&TanSuo3DAnimCell::OnFinish, this); }

void TanSuo3DAnimCell::OnDestroy() { VEYRUN_HOTFIX(&TanSuo3DAnimCell::OnDestroy, this); }

}  // namespace Veyrun
