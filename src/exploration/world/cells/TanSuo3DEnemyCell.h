#pragma once
// An enemy waiting in its cell for a fight. Its behaviour comes with its own issue; until then it keeps what
// the scene and the joystick read.

#include <memory>

#include "exploration/world/cells/TanSuo3DBaseCell.h"

namespace Veyrun {

struct StaticTanSuoEnemyVo;

class TanSuo3DEnemyCell : public TanSuo3DBaseCell {
 public:
  std::shared_ptr<const StaticTanSuoEnemyVo> staticTanSuoEnemyVo;

  // Keeps the kind's row; the kind's behaviour comes with its own issue.
  virtual void Init(std::shared_ptr<const StaticTanSuoEnemyVo> staticTanSuoEnemyVo);

  bool IsEnemyCell() const override;
  const StaticTanSuoEnemyVo* MiaoShaEnemyRow() const override;
};

}  // namespace Veyrun
