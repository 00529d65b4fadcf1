#pragma once
// An NPC of the map: walks, follows, talks and gives tasks. Its behaviour comes with its own issue; until then it keeps
// what the scene and the joystick read.

#include <memory>

#include "exploration/world/TanSuo3DBaseCell.h"

namespace Veyrun {

struct StaticTanSuoTaskVo;

class TanSuo3DNPCCell : public TanSuo3DBaseCell {
 public:
  std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo;  // may be null
  float nowSpeed = 64;

  // Drops the default talk bubble over the NPC.
  virtual void ClearDefaultTalk();

  bool IsNPCCell() const override;
  const StaticTanSuoTaskVo* MiaoShaTaskRow() const override;
};

}  // namespace Veyrun
