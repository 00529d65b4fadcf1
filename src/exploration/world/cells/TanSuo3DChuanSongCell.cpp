#include "exploration/world/cells/TanSuo3DChuanSongCell.h"

#include <utility>

#include "base/HotFix.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {

bool TanSuo3DChuanSongCell::IsChuanSongCell() const {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::IsChuanSongCell, this);
  return true;
}

bool TanSuo3DChuanSongCell::CheckChuanSong() {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::CheckChuanSong, this);
  return true;
}

void TanSuo3DChuanSongCell::Init(std::shared_ptr<const StaticTanSuoChuanSongVo> staticTanSuoChuanSongVo_) {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::Init, this, staticTanSuoChuanSongVo_);
  staticTanSuoChuanSongVo = std::move(staticTanSuoChuanSongVo_);
}

}  // namespace Veyrun
