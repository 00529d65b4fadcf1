#pragma once
// A teleport point of the map. Its behaviour comes with its own issue; until then it keeps what
// the scene and the joystick read.

#include <memory>

#include "exploration/world/TanSuo3DBaseCell.h"

namespace Veyrun {

class TanSuo3DChuanSongCell : public TanSuo3DBaseCell {
 public:
  bool IsChuanSongCell() const override;
  // The teleport can be used now.
  bool CheckChuanSong() override;
};

}  // namespace Veyrun
