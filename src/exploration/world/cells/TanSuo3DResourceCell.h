#pragma once
// A resource or box of the map. Its behaviour comes with its own issue; until then it keeps what
// the scene and the joystick read.

#include <memory>

#include "exploration/world/cells/TanSuo3DBaseCell.h"

namespace Veyrun {

struct StaticTanSuoResourceVo;

class TanSuo3DResourceCell : public TanSuo3DBaseCell {
 public:
  std::shared_ptr<const StaticTanSuoResourceVo> staticTanSuoResourceVo;

  // Keeps the kind's row; the kind's behaviour comes with its own issue.
  virtual void Init(std::shared_ptr<const StaticTanSuoResourceVo> staticTanSuoResourceVo);
  // Collected on approach, without the action button.
  bool autoCollect = false;

  bool IsResourceCell() const override;
  // The box can be opened now.
  bool GetBoxEnabled() override;
  bool IsAutoCollect() const override;
  // Collects the resource when the avatar comes within reach; nothing until the kind's issue.
  virtual void AutoCollect();
};

}  // namespace Veyrun
