#pragma once
// A building of the map. Its behaviour comes with its own issue; until then it keeps what
// the scene and the joystick read.

#include <memory>

#include "exploration/world/cells/TanSuo3DBaseCell.h"

namespace Veyrun {

struct StaticTanSuoBuildingVo;

class TanSuo3DBuildingCell : public TanSuo3DBaseCell {
 public:
  std::shared_ptr<const StaticTanSuoBuildingVo> staticTanSuoBuildingVo;

  // Keeps the kind's row; the kind's behaviour comes with its own issue.
  virtual void Init(std::shared_ptr<const StaticTanSuoBuildingVo> staticTanSuoBuildingVo);
};

}  // namespace Veyrun
