#pragma once
// A teleport point of the map. Its behaviour comes with its own issue; until then it keeps what
// the scene and the joystick read.

#include <memory>

#include "exploration/world/cells/TanSuo3DBaseCell.h"

namespace Veyrun {

struct StaticTanSuoChuanSongVo;

class TanSuo3DChuanSongCell : public TanSuo3DBaseCell {
 public:
  std::shared_ptr<const StaticTanSuoChuanSongVo> staticTanSuoChuanSongVo;

  // Keeps the kind's row; the kind's behaviour comes with its own issue.
  virtual void Init(std::shared_ptr<const StaticTanSuoChuanSongVo> staticTanSuoChuanSongVo);
  bool IsChuanSongCell() const override;
  // The teleport can be used now.
  bool CheckChuanSong() override;
};

}  // namespace Veyrun
