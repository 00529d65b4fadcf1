#include "exploration/world/TanSuo3DChuanSongCell.h"

#include "base/HotFix.h"

namespace Veyrun {

bool TanSuo3DChuanSongCell::IsChuanSongCell() const {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::IsChuanSongCell, this);
  return true;
}

bool TanSuo3DChuanSongCell::CheckChuanSong() {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::CheckChuanSong, this);
  return true;
}

}  // namespace Veyrun
